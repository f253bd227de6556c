#pragma once
// Desktop services the rest of the program needs from the platform.

#include <QImage>
#include <QString>

class QPrinter;
class QWidget;

// Moves `path` into the user's Trash (freedesktop Trash). False when the file
// does not exist or could not be moved. Its .trashinfo holds the original
// path percent-encoded, as the freedesktop Trash format requires.
bool moveFileToTrash(const QString& path);

// Whether the removable disk that holds `path` is present. Relative paths and
// paths outside the removable-media mount roots (/media/<user>/,
// /run/media/<user>/, /mnt/) count as present.
bool isDiskExist(const QString& path);

// Prints one picture through the print dialog: scaled to fit the page, at the
// top of the page, turned by 90 degrees when paper and picture lie
// differently. A null or empty picture does nothing and shows no dialog.
void printQImage(const QImage& image);

// The same without the dialog, on a printer that is already set up.
void printQImageTo(QPrinter& printer, const QImage& image);

// Whether printing on paper of `paperSize` turns `image` by 90 degrees.
bool printTurnsImage(const QSizeF& paperSize, const QSize& imageSize);

// Turns a top-level widget into a frameless window without a shadow that does
// not take the focus from the active window when shown or clicked.
void setWidgetNonActivating(QWidget* widget);

// Opens a file with the desktop's default viewer. Tests replace the opener.
using FileOpener = bool (*)(const QString& path);
bool openWithDefaultViewer(const QString& path);
void setFileOpener(FileOpener opener);
