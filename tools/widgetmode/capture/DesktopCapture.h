#pragma once
// Where a desktop capture is saved and in which format: the broker's capture
// folder and file name, checked before anything is written. A capture is
// written nowhere but where the settings say (or, when they say not to keep
// captures, as "capture.jpg" in the private temporary folder), never over an
// existing file of the folder ("_1", "_2", ... are added), and a failure is
// always told.

#include <QByteArray>
#include <QImage>
#include <QString>

class VelorCheck4ProjectIntf;

namespace DesktopCapture {

struct Settings
{
    QString folder;             // capture folder
    bool saveIntoFolder = true; // false: "capture.jpg" in the temporary folder
    bool openAfterSaving = false;
    QString fileName;           // name for the capture, extension included
};

struct Outcome
{
    QString path;      // the file written; empty when nothing was
    bool open = false; // the file is to be opened
    QString error;     // the message for the teacher; empty on success
};

// Free space a capture needs before it is written.
constexpr qint64 RequiredFreeBytes = 2048000;

// Image format of a file name by its extension (any case): "JPG" for jpg and
// jpeg, "PNG", "TIFF" for tif and tiff, "BMP"; empty for anything else.
QByteArray formatOf(const QString& fileName);

// A plain file name: not empty, no "/", "\" or NUL, not "." or "..".
bool isPlainName(const QString& fileName);

// Saves `picture` as the settings say. `tempFolder` receives "capture.jpg"
// when captures are not kept; `checker` checks the capture folder (null: no
// check).
Outcome save(const QImage& picture, const Settings& settings, VelorCheck4ProjectIntf* checker,
             const QString& tempFolder);

// Plays the capture sound (compiled in; silent without an audio output).
void playSound();

}
