/*
 * Builds release fixtures on disk: Ed25519 keys and signatures through OpenSSL, zip archives
 * through KiruZip::Writer, and the text files that tie them together. A manifest or list is first
 * put together as bytes in memory, and those same bytes are both signed and stored, so the
 * signature matches its file byte for byte. Archives have to exist before writeSite runs, because
 * it reads them back to publish their sizes and SHA-256 hashes. No state is kept between calls;
 * failures come back as false, an empty array or an empty key pair.
 */
#include "UpdateSigning.h"

#include "ZipWriter.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <openssl/evp.h>

#include <memory>
#include <unistd.h>

namespace UpdateSigning {

namespace {
using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;

// Ed25519 takes exactly 32 raw bytes; for another length OpenSSL returns null, so callers test the
// Key before using it.
Key loadPrivate(const QByteArray& privateKey)
{
    return Key(EVP_PKEY_new_raw_private_key(EVP_PKEY_ED25519, nullptr,
                                            reinterpret_cast<const unsigned char*>(privateKey.constData()),
                                            size_t(privateKey.size())),
               &EVP_PKEY_free);
}

QByteArray rawPublic(EVP_PKEY* key)
{
    // OpenSSL reads length as the room in the buffer and writes back the bytes used, so it has to
    // start at 32.
    size_t length = 32;
    QByteArray out(32, '\0');
    if (EVP_PKEY_get_raw_public_key(key, reinterpret_cast<unsigned char*>(out.data()), &length) != 1)
        return {};
    return out;
}

bool writeFile(const QString& path, const QByteArray& data)
{
    // Creating the parents here lets callers name nested paths in a new folder; if it fails, the
    // open below fails too.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(data) == data.size();
}

// An unreadable file and an empty one both come back as an empty array.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
}

KeyPair generateKey()
{
    KeyPair pair;
    std::unique_ptr<EVP_PKEY_CTX, decltype(&EVP_PKEY_CTX_free)> context(EVP_PKEY_CTX_new_id(EVP_PKEY_ED25519, nullptr),
                                                                       &EVP_PKEY_CTX_free);
    EVP_PKEY* raw = nullptr;
    if (!context || EVP_PKEY_keygen_init(context.get()) != 1 || EVP_PKEY_keygen(context.get(), &raw) != 1)
        return pair;
    // From here the smart pointer frees the key on both return paths.
    Key key(raw, &EVP_PKEY_free);
    size_t length = 32;
    pair.privateKey.resize(32);
    if (EVP_PKEY_get_raw_private_key(key.get(), reinterpret_cast<unsigned char*>(pair.privateKey.data()), &length) != 1)
        return {};
    pair.publicKey = rawPublic(key.get());
    return pair;
}

KeyPair keyFromPrivate(const QByteArray& privateKey)
{
    KeyPair pair;
    Key key = loadPrivate(privateKey);
    if (!key)
        return pair;
    pair.privateKey = privateKey;
    pair.publicKey = rawPublic(key.get());
    return pair;
}

// The result is 89 bytes: a 64-byte signature makes 88 base64 characters, plus the newline. A key
// that does not load gives an empty array.
QByteArray sign(const QByteArray& privateKey, const QByteArray& message)
{
    Key key = loadPrivate(privateKey);
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    // Ed25519 does its own hashing, so the digest argument must be null and the message goes
    // through one EVP_DigestSign call.
    if (!key || !context || EVP_DigestSignInit(context.get(), nullptr, nullptr, nullptr, key.get()) != 1)
        return {};
    QByteArray signature(64, '\0');
    size_t length = 64;
    if (EVP_DigestSign(context.get(), reinterpret_cast<unsigned char*>(signature.data()), &length,
                       reinterpret_cast<const unsigned char*>(message.constData()), size_t(message.size()))
        != 1)
        return {};
    return signature.toBase64() + '\n';
}

QByteArray sha256Hex(const QByteArray& data)
{
    return QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex();
}

bool writeZip(const QString& path, const QList<QPair<QString, QByteArray>>& entries)
{
    KiruZip::Writer zip;
    if (zip.open(path) != 0)
        return false;
    for (const auto& [name, data] : entries) {
        if (zip.openEntry(name, 6) != 0)
            return false;
        qsizetype done = 0;
        while (done < data.size()) {
            // Pieces of at most 1 MiB keep the length within an unsigned int: 2,621,440 bytes go
            // out as 1,048,576 twice, then 524,288. Empty data skips the loop, yet its entry is
            // still opened and closed.
            const unsigned int piece = unsigned(std::min<qsizetype>(data.size() - done, 1 << 20));
            if (zip.write(data.constData() + done, piece) != 0)
                return false;
            done += piece;
        }
        if (zip.closeEntry() != 0)
            return false;
    }
    return zip.close() == 0;
}

QByteArray manifestOf(const QString& version, const Tree& tree)
{
    QByteArray text = "version " + version.toLatin1() + '\n';
    // QMap iterates in key order, so the same tree gives the same bytes whatever order it was
    // filled in. The mode is printed in octal, 0644 as "644", and the path stands last, so spaces
    // in it do not shift the other fields.
    for (auto it = tree.constBegin(); it != tree.constEnd(); ++it) {
        text += "file " + sha256Hex(it->data) + ' ' + QByteArray::number(it->mode, 8) + ' '
            + QByteArray::number(it->data.size()) + ' ' + it.key().toUtf8() + '\n';
    }
    return text;
}

bool writeSuiteArchive(const QString& path, const QString& version, const Tree& tree, const QByteArray& privateKey,
                       const QList<QPair<QString, QByteArray>>& extra)
{
    const QByteArray manifest = manifestOf(version, tree);
    QList<QPair<QString, QByteArray>> entries;
    entries.append({QStringLiteral("kiru-manifest.txt"), manifest});
    entries.append({QStringLiteral("kiru-manifest.txt.sig"), sign(privateKey, manifest)});
    for (auto it = tree.constBegin(); it != tree.constEnd(); ++it)
        entries.append({it.key(), it->data});
    entries.append(extra);
    return writeZip(path, entries);
}

bool writeLanguagePack(const QString& path, const QString& code, const QMap<QString, QByteArray>& files)
{
    QList<QPair<QString, QByteArray>> entries;
    // The pack carries no signature of its own; writeSite publishes its hash in the signed
    // language list.
    for (auto it = files.constBegin(); it != files.constEnd(); ++it)
        entries.append({code + QLatin1Char('/') + it.key(), it.value()});
    return writeZip(path, entries);
}

bool writeSite(const QString& folder, const Site& site, const QByteArray& privateKey)
{
    const QDir root(folder);
    QByteArray cfg = "MacVersion = \"" + site.version.toUtf8() + "\"\n"
        + "MacInstallerPath = \"" + site.installerUrl.toUtf8() + "\"\n"
        + "MacReleaseDate = \"2026/12/01\"\n";
    if (!site.installerFile.isEmpty()) {
        const QByteArray installer = readFile(site.installerFile);
        // The KB figure is the whole kilobytes plus one: 2047 bytes give 2, 2048 give 3. The exact
        // count is in MacInstallerBytes.
        cfg += "MacFileSize = \"" + QByteArray::number(installer.size() / 1024 + 1) + " KB\"\n"
            + "MacInstallerBytes = \"" + QByteArray::number(installer.size()) + "\"\n"
            + "MacInstallerSHA256 = \"" + sha256Hex(installer) + "\"\n";
        // The stored name is the last segment of the URL path, so the installer lies where
        // installerUrl points only if that path is VelorZadoz/suite/<name>.
        const QString name = QUrl(site.installerUrl).fileName();
        if (!writeFile(root.filePath(QStringLiteral("VelorZadoz/suite/") + name), installer))
            return false;
    } else {
        cfg += "MacFileSize = \"0 KB\"\n";
    }
    cfg += "ReleaseDate = \"2026/12/02\"\n";
    QByteArray langs = "AvailableLangs = \"";
    QStringList codes;
    for (const auto& pack : site.packs)
        codes << pack.first;
    langs += codes.join(QLatin1Char(' ')).toUtf8() + "\"\n";
    for (const auto& [code, name] : site.packs) {
        langs += code.toUtf8() + " = \"" + name.toUtf8() + "\"\n";
        const QByteArray pack = readFile(site.packFiles.value(code));
        langs += code.toUtf8() + "_FileSize = \"" + QByteArray::number(pack.size() / 1024 + 1) + " KB\"\n";
        langs += code.toUtf8() + "_Bytes = \"" + QByteArray::number(pack.size()) + "\"\n";
        langs += code.toUtf8() + "_SHA256 = \"" + sha256Hex(pack) + "\"\n";
        if (site.packVersions.contains(code))
            langs += code.toUtf8() + "_Version = \"" + site.packVersions.value(code).toUtf8() + "\"\n";
        // The bytes hashed above are the ones written here, without a second read, so list and
        // pack agree.
        if (!writeFile(root.filePath(QStringLiteral("VelorZadoz/langs/") + code + QStringLiteral(".kilang")), pack))
            return false;
    }
    const QString cfgPath = root.filePath(QStringLiteral("VelorZadoz/check4Update/update.cfg"));
    const QString langsPath = root.filePath(QStringLiteral("VelorZadoz/langs/KILangs.lst"));
    // The chain stops at the first failed write; files written before it stay on disk.
    return writeFile(cfgPath, cfg) && writeFile(cfgPath + QStringLiteral(".sig"), sign(privateKey, cfg))
        && writeFile(langsPath, langs) && writeFile(langsPath + QStringLiteral(".sig"), sign(privateKey, langs));
}

bool writeInstallTree(const QString& root, const QString& version, const Tree& tree)
{
    const QDir dir(root);
    const QString relative = QStringLiteral("versions/") + version;
    for (auto it = tree.constBegin(); it != tree.constEnd(); ++it) {
        const QString path = dir.filePath(relative + QLatin1Char('/') + it.key());
        if (!writeFile(path, it->data))
            return false;
        // Exactly 0755 adds the execute bits; with another mode the file keeps the permissions it
        // was created with.
        if (it->mode == 0755)
            QFile::setPermissions(path, QFile::permissions(path) | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther);
    }
    if (!writeFile(dir.filePath(relative + QStringLiteral("/kiru-manifest.txt")), manifestOf(version, tree)))
        return false;
    const QString link = dir.filePath(QStringLiteral("current"));
    // symlink fails when the name exists, so an older link goes first; having none to remove is
    // fine. The target is relative ("versions/1.2"), so the tree still works after its root is
    // moved.
    QFile::remove(link);
    return ::symlink(QFile::encodeName(relative).constData(), QFile::encodeName(link).constData()) == 0;
}

}
