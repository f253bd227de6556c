#pragma once
// Capture of a mode screen's picture: the merge of the annotation layer onto
// it, the file format a capture name selects, and the saver that copies the
// picture to the clipboard, plays the capture sound and writes the file as
// the shared capture settings say.

#include <QImage>
#include <QObject>
#include <QString>

class CaptureSound;
class QWidget;
class VelorCheck4ProjectIntf;
class VelorDataManager;

namespace ModeCapture {

// Paints `overlay` onto `picture` and returns the result: scaled smoothly to
// the picture's size, keeping its aspect ratio and centred when
// `fitCentred` (offsets halved toward zero), stretched to exactly that size
// when not. A null picture or overlay returns the picture unchanged.
QImage combineWithCanvas(QImage picture, const QImage& overlay, bool fitCentred);

// Where a layer of `overlaySize` lands on a picture of `pictureSize`.
QRect overlayTarget(const QSize& overlaySize, const QSize& pictureSize, bool fitCentred);

// The format a capture name selects: the upper-cased name is searched for
// "JPG", then "PNG", "TIFF" and "BMP"; the first found wins, "JPG" when none
// is found.
QString formatForName(const QString& name);

}

class ModeCaptureSaver : public QObject
{
    Q_OBJECT
public:
    static constexpr qint64 RequiredFreeBytes = 2048000;
    // The copy of a capture that is only opened, not kept.
    static constexpr const char* TemporaryName = "capture.jpg";

    enum class Result {
        Saved,          // written into the capture folder
        Opened,         // written as the temporary copy and opened
        NoSettings,     // the settings could not be read
        BadName,        // no usable file name
        FolderRefused,  // the folder cannot be written (or made)
        NoSpace,        // less than RequiredFreeBytes free
        EncodeFailed,   // the format cannot be written, or encoding failed
        WriteFailed,    // the file could not be written
    };

    // `broker` and `checker` are the screen's and stay theirs.
    ModeCaptureSaver(VelorDataManager* broker, VelorCheck4ProjectIntf* checker, QObject* parent = nullptr);
    ~ModeCaptureSaver() override;

    // The whole capture of one picture: clipboard, sound, file, opening.
    // Every failure after the clipboard is told to the teacher in a warning.
    Result capture(const QImage& picture);

    // The file written by the last capture; empty when none was.
    QString lastWrittenPath() const { return lastWritten; }
    CaptureSound* sound() const { return captureSound; }

private:
    Result save(const QImage& picture);
    Result saveTemporary(const QImage& picture);
    void tell(Result result);

    VelorDataManager* broker;
    VelorCheck4ProjectIntf* checker;
    CaptureSound* captureSound;
    QString lastWritten;
};
