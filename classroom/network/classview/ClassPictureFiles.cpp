/*
 * Turns a picture and an untrusted name into a new JPEG file inside a given folder. saveJpeg()
 * runs the steps in order: clean the name, check that the target stays inside the allowed folder,
 * ask the storage checker, reserve a free name and write the picture over the reservation. Nothing
 * is written by this code until the first checks have passed, and each way out carries a status
 * that describe() turns into log text.
 */
#include "ClassPictureFiles.h"

#include "SuitePaths.h"
#include "VelorCheck4ProjectIntf.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QSaveFile>

namespace ClassPictureFiles {

namespace {
// Makes the path absolute and resolves "." and ".." as text, so a path that does not exist yet can
// be compared too.
QString cleaned(const QString& path)
{
    return QDir::cleanPath(QDir(path).absolutePath());
}

bool storageAllows(const QString& folder)
{
    VelorCheck4ProjectIntf* checker = acquireVelorCheck4ProjectImpl();
    // Free space is asked for only when access was granted. The result is kept in a variable so
    // that the checker is released on both outcomes.
    const bool ok = checker->checkFolderAccess(folder, false, nullptr) == VelorCheck4ProjectIntf::Ok
        && checker->checkFreeSpace(folder, RequiredFreeBytes, nullptr, false) == VelorCheck4ProjectIntf::Ok;
    checker->release();
    return ok;
}

// Writes into the reserved (empty) file at `path`; removes it on failure.
bool writeReserved(const QImage& image, const QString& path)
{
    // QSaveFile writes to a temporary file, and commit() renames it over the reservation, so a
    // reader sees either the empty file or the whole picture.
    QSaveFile file(path);
    bool ok = file.open(QIODevice::WriteOnly);
    if (ok) {
        QImageWriter writer(&file, "jpg");
        ok = writer.write(image) && file.commit();
    }
    if (!ok) {
        file.cancelWriting();
        // Without this the empty reservation would remain and keep the name taken.
        QFile::remove(path);
    }
    return ok;
}
} // namespace

QString safeComponent(const QString& text)
{
    QString safe;
    safe.reserve(text.size());
    int bytes = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        QString unit(text.at(i));
        // Joins a surrogate pair into one unit, so the length cap cannot cut a character in half.
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            unit.append(text.at(++i));
        const char32_t code = unit.toUcs4().value(0);
        const bool loneSurrogate = unit.size() == 1 && unit.at(0).isSurrogate();
        if (unit == QLatin1String("/") || unit == QLatin1String("\\") || QChar::category(code) == QChar::Other_Control
            || loneSurrogate)
            unit = QStringLiteral("_");
        // Measured after the replacement, so a "_" counts as one byte. At 178 bytes a four-byte
        // emoji would make 182, over the cap of 180, and the name ends before it.
        const int length = int(unit.toUtf8().size());
        if (bytes + length > MaxComponentBytes)
            break;
        bytes += length;
        safe += unit;
    }
    // "." and ".." would name the folder itself or its parent instead of a file in it.
    if (safe.isEmpty() || safe == QLatin1String(".") || safe == QLatin1String(".."))
        return QStringLiteral("_");
    return safe;
}

bool liesUnder(const QString& path, const QString& folder)
{
    const QString base = cleaned(folder);
    const QString inner = cleaned(path);
    // The added slash stops "/a/Class2" from passing as a child of "/a/Class", and makes a folder
    // not lie under itself. The root "/" already ends in one.
    return inner.startsWith(base.endsWith(QLatin1Char('/')) ? base : base + QLatin1Char('/'));
}

QString classPicturesRoot()
{
    return SuitePaths::documentsFolder() + QStringLiteral("/Kiru/Media Library/Picture/Class/");
}

QString classFolder(const QString& root, const QString& subject)
{
    // The root is joined as it stands, so it must end in a slash, as classPicturesRoot() does.
    return root + safeComponent(subject) + QLatin1Char('/');
}

SaveResult saveJpeg(const QImage& image, const QString& folder, const QString& baseName, const QString& confineTo)
{
    SaveResult result;
    if (image.isNull()) {
        result.status = SaveStatus::NullImage;
        return result;
    }
    const QString base = safeComponent(baseName);
    // The file's path is tested, not the folder's, so the folder may be confineTo itself.
    if (!liesUnder(folder + QLatin1Char('/') + base, confineTo)) {
        result.status = SaveStatus::OutsideFolder;
        return result;
    }
    if (!storageAllows(folder)) {
        result.status = SaveStatus::StorageRefused;
        return result;
    }
    const QString stem = cleaned(folder) + QLatin1Char('/') + base;
    // Tries "x.jpg", "x_2.jpg" and so on up to "x_10000.jpg". Even the longest is 180 + 6 + 4 =
    // 190 bytes.
    for (int attempt = 1; attempt <= MaxNameAttempts; ++attempt) {
        const QString path =
            stem + (attempt == 1 ? QString() : QLatin1Char('_') + QString::number(attempt)) + QStringLiteral(".jpg");
        QFile reservation(path);
        if (!reservation.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            // A taken name leads to the next number; exists() follows links, so a dangling link
            // needs its own test. Any other failure, such as a missing folder, would hit every
            // name alike and ends the loop.
            if (QFileInfo::exists(path) || QFileInfo(path).isSymLink())
                continue;
            break;
        }
        reservation.close();
        // A failed write is not retried under another number.
        if (!writeReserved(image, path))
            break;
        result.status = SaveStatus::Saved;
        result.path = path;
        return result;
    }
    result.status = SaveStatus::WriteFailed;
    return result;
}

QString describe(SaveStatus status)
{
    switch (status) {
    case SaveStatus::Saved: return QStringLiteral("saved");
    case SaveStatus::NullImage: return QStringLiteral("no picture");
    case SaveStatus::OutsideFolder: return QStringLiteral("outside the class folder");
    case SaveStatus::StorageRefused: return QStringLiteral("folder not writable or disk full");
    case SaveStatus::WriteFailed: return QStringLiteral("write failed");
    }
    return QString();
}

} // namespace ClassPictureFiles
