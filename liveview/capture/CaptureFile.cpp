#include "CaptureFile.h"

#include "CaptureJpeg.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QRandomGenerator>

#include <cerrno>
#include <unistd.h>

namespace CaptureFile {

namespace {
// Candidates tried before giving up; far beyond what a folder of captures
// holds under one name, and few enough to be tried in a moment.
constexpr int MaxCandidates = 10000;

bool hasControlCharacter(const QString& text)
{
    for (const QChar c : text) {
        if (c.category() == QChar::Other_Control)
            return true;
    }
    return false;
}
constexpr int CaptureQuality = 100;

// A hidden file beside the capture, made by open(2) with mode 0666 so that
// the user's umask decides the capture's mode, as for every other file in
// Documents (QTemporaryFile would make it 0600). It is removed when it goes;
// the capture keeps its own link.
class StagingFile : public QFile
{
public:
    explicit StagingFile(const QString& folder)
        : m_folder(folder)
    {
    }
    ~StagingFile() override
    {
        if (!fileName().isEmpty())
            remove();
    }
    bool open()
    {
        constexpr QFileDevice::Permissions Everyone = QFileDevice::ReadOwner | QFileDevice::WriteOwner
            | QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther | QFileDevice::WriteOther;
        for (int attempt = 0; attempt < 100; ++attempt) {
            setFileName(m_folder + QStringLiteral("/.capture-")
                        + QString::number(QRandomGenerator::global()->generate64(), 36));
            if (QFile::open(QIODevice::WriteOnly | QIODevice::NewOnly, Everyone))
                return true;
            if (!exists())
                break; // not a clash: the folder refuses
        }
        setFileName(QString());
        return false;
    }

private:
    QString m_folder;
};
}

QString captureFileName(const QString& brokerName)
{
    QString name = brokerName.mid(brokerName.lastIndexOf(QLatin1Char('/')) + 1);
    // A NUL or other control character (typed into the prefix, or a damaged
    // setting) would cut or garble the name the system sees: drop them here,
    // once, before any name is tried.
    name.removeIf([](QChar c) { return c.category() == QChar::Other_Control; });
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return QString();
    return name;
}

QString uniqueCandidate(const QString& path, int n)
{
    if (n <= 0)
        return path;
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    const int dot = path.lastIndexOf(QLatin1Char('.'));
    const QString number = QLatin1Char('_') + QString::number(n);
    if (dot <= slash)
        return path + number;
    return path.left(dot) + number + path.mid(dot);
}

QByteArray writerFormat(const QString& format)
{
    const QString f = format.trimmed().toLower();
    return f.isEmpty() ? QByteArrayLiteral("jpeg") : f.toLatin1();
}

WriteResult writeExclusive(const QImage& picture, const QString& path, const QString& format,
                           QString* writtenPath)
{
    // Encode first: a failed encode leaves nothing on disk.
    const QByteArray encoder = writerFormat(format);
    QByteArray data;
    if ((encoder == "jpeg" || encoder == "jpg") && CaptureJpeg::canEncode(picture)) {
        // The same file as QImageWriter's, without its row copies.
        data = CaptureJpeg::encode(picture, CaptureQuality);
        if (data.isEmpty())
            return WriteResult::EncodeFailed;
    } else {
        QBuffer buffer(&data);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, encoder);
        writer.setQuality(CaptureQuality);
        if (!writer.write(picture))
            return WriteResult::EncodeFailed;
    }

    // A name the system would cut at a NUL: no candidate of it can be free.
    if (hasControlCharacter(path))
        return WriteResult::WriteFailed;

    const QString folder = QFileInfo(path).absolutePath();
    // The data goes into a temporary file beside the target and is then
    // linked to the free name: link() fails when the name exists, so nothing
    // is replaced, and the name never shows a partial file.
    StagingFile staging(folder);
    const bool staged = staging.open() && staging.write(data) == data.size() && staging.flush();
    if (staged)
        staging.close();

    for (int n = 0; n < MaxCandidates; ++n) {
        const QString candidate = uniqueCandidate(path, n);
        if (QFileInfo::exists(candidate) || QFileInfo(candidate).isSymLink())
            continue;
        if (staged) {
            const QByteArray from = QFile::encodeName(staging.fileName());
            const QByteArray to = QFile::encodeName(candidate);
            if (::link(from.constData(), to.constData()) == 0) {
                if (writtenPath)
                    *writtenPath = candidate;
                return WriteResult::Written;
            }
            if (errno == EEXIST)
                continue;
            // File systems without hard links (FAT on USB sticks) fall
            // through to an exclusive create.
        }
        QFile file(candidate);
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            if (file.exists())
                continue;
            return WriteResult::WriteFailed;
        }
        if (file.write(data) != data.size() || !file.flush()) {
            file.close();
            file.remove();
            return WriteResult::WriteFailed;
        }
        file.close();
        if (writtenPath)
            *writtenPath = candidate;
        return WriteResult::Written;
    }
    return WriteResult::NoFreeName;
}

}
