/*
 * Helpers shared by the upload windows, most of them free functions without state. The clock and
 * the modal runner are the exceptions: each is a replaceable function kept in a static, and while
 * it is empty the real clock or QDialog::exec is used. TitleBarDrag keeps the state of one drag
 * and expects the window to pass on its press, move and release events.
 */
#include "UploadSupport.h"

#include "SuitePaths.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QImageReader>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTextEdit>
#include <QWidget>
#include <QWindow>

#include <sys/stat.h>

namespace UploadSupport {

namespace {
// A static inside a function is built on first use, so the clock also works during the start-up of
// other statics.
std::function<QDateTime()>& clock()
{
    static std::function<QDateTime()> installed;
    return installed;
}
}

QDateTime now()
{
    return clock() ? clock()() : QDateTime::currentDateTime();
}

void setClock(std::function<QDateTime()> c)
{
    clock() = std::move(c);
}

QString dataFile(const QString& name)
{
    return SuitePaths::dataLocation() + QStringLiteral("/Kiru/") + name;
}

bool isRegularFile(const QString& path)
{
    struct stat st {};
    // stat follows symbolic links, so a link to a regular file counts as one, and a missing file
    // gives false.
    return !path.isEmpty() && ::stat(QFile::encodeName(path).constData(), &st) == 0 && S_ISREG(st.st_mode);
}

QPixmap pictureThumbnail(const QString& path, const QSize& size)
{
    if (!isRegularFile(path))
        return {}; // a FIFO in a picture's place must not hold the window
    QImageReader reader(path);
    reader.setAutoTransform(true);
    const QSize full = reader.size();
    // Set before read so that the decoder can scale: 4000 x 3000 fitted into 80 x 80 becomes 80 x
    // 60. If the format does not tell its size beforehand, the picture is read unscaled.
    if (full.isValid())
        reader.setScaledSize(full.scaled(size, Qt::KeepAspectRatio));
    const QImage image = reader.read();
    return image.isNull() ? QPixmap() : QPixmap::fromImage(image);
}

void nameControls(QWidget* root)
{
    auto name = [](QWidget* w, const QString& text) {
        // A name set earlier is kept. The shortcut mark is removed, so "&Open" is announced as
        // "Open".
        if (w->accessibleName().isEmpty() && !text.isEmpty())
            w->setAccessibleName(QString(text).remove(QLatin1Char('&')));
    };
    for (QWidget* w : root->findChildren<QWidget*>()) {
        if (auto* b = qobject_cast<QAbstractButton*>(w))
            name(b, b->text().isEmpty() ? b->toolTip() : b->text());
        else if (qobject_cast<QLineEdit*>(w) || qobject_cast<QTextEdit*>(w) || qobject_cast<QComboBox*>(w))
            name(w, w->toolTip().isEmpty() ? w->objectName() : w->toolTip());
    }
}

namespace {
std::function<int(QDialog*)>& modalRunner()
{
    static std::function<int(QDialog*)> runner;
    return runner;
}
}

int runModal(QDialog* dialog)
{
    return modalRunner() ? modalRunner()(dialog) : dialog->exec();
}

void setModalRunner(std::function<int(QDialog*)> runner)
{
    modalRunner() = std::move(runner);
}

QString applicationName()
{
    return QStringLiteral("Corvik2");
}

bool TitleBarDrag::press(QWidget* window, QWidget* titleBar, QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !titleBar)
        return false;
    const QPoint inBar = titleBar->mapFromGlobal(event->globalPosition().toPoint());
    if (!titleBar->rect().contains(inBar))
        return false;
    // m_dragging stays false on this path, so move does nothing and isDragging answers false
    // although press returned true.
    if (QWindow* handle = window->windowHandle(); handle && handle->startSystemMove())
        return true; // the window system moves it
    m_dragging = true;
    // The grip point within the frame. Pressed at (500, 300) with the frame at (450, 280) it is
    // (50, 20); a pointer at (520, 310) then puts the window at (470, 290).
    m_offset = event->globalPosition().toPoint() - window->frameGeometry().topLeft();
    return true;
}

void TitleBarDrag::move(QWidget* window, QMouseEvent* event)
{
    if (m_dragging)
        window->move(event->globalPosition().toPoint() - m_offset);
}

void TitleBarDrag::release(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_dragging = false;
}

}
