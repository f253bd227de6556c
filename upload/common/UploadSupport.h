#pragma once
// Small things the upload windows share: the clock, the data files' paths,
// dragging frameless windows, accessible names, thumbnails at row size.

#include <QDateTime>
#include <QPixmap>
#include <QPoint>
#include <QString>

#include <functional>

class QWidget;
class QMouseEvent;
class QDialog;

namespace UploadSupport {

// The current local time; tests install their own clock.
QDateTime now();
void setClock(std::function<QDateTime()> clock);

// "<data location>/Kiru/<name>".
QString dataFile(const QString& name);

// Whether `path` is a regular file (asked without opening it).
bool isRegularFile(const QString& path);

// A picture scaled to fit `size`, decoded at that size (never the whole
// photo); null when it cannot be read.
QPixmap pictureThumbnail(const QString& path, const QSize& size);

// Gives every control below `root` without an accessible name the one its
// text or tool tip says.
void nameControls(QWidget* root);

// Runs a dialog modally; tests install a runner that answers at once.
int runModal(QDialog* dialog);
void setModalRunner(std::function<int(QDialog*)> runner);

// The program's name for message titles.
QString applicationName();

// Dragging a frameless window by its title bar: where the window system
// moves windows itself (Wayland) it is asked to; elsewhere the window
// follows the pointer.
class TitleBarDrag
{
public:
    // Answers whether the press started a drag (left button over `titleBar`).
    bool press(QWidget* window, QWidget* titleBar, QMouseEvent* event);
    void move(QWidget* window, QMouseEvent* event);
    void release(QMouseEvent* event);
    bool isDragging() const { return m_dragging; }

private:
    bool m_dragging = false;
    QPoint m_offset;
};

}
