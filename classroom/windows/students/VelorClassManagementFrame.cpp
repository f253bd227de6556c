// The student window's frame: moving by the title strip, maximising,
// resizing by the eight edge strips, and placing the frame's parts.

#include "StudentNameIconView.h"
#include "SelectDateMenu.h"
#include "VelorClassManagement.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>

namespace {
// Turns mouse input into window geometry and lays out the child widgets by hand whenever that
// geometry changes. Dragging the title moves the window, the edge strips resize it from a
// rectangle saved at the start, and maxToggled swaps between the desktop area and m_savedGeometry.
// A change of size arrives in resizeEvent, which calls relayout, so the strips and buttons follow.
// While m_maximised is set the strips neither resize nor change the cursor.
constexpr int StripWidth = 5;
constexpr int TitleHeight = 27;
// The toolbar starts 5 pixels into the window; its parts are placed from
// the window's right edge.
constexpr int ToolbarLeft = 5;

// A pressed button is also hovered, and of two equally specific rules the later one wins, so the
// pressed rule has to stay last.
QString frameButtonStyle(const char* up, const char* over, const char* pressed)
{
    const QString base = QStringLiteral(":/classManagement/pics/mainFrame/");
    return QStringLiteral("QToolButton{border:none;background-image:url(%1%2)} "
                          "QToolButton:hover{background-image:url(%1%3)} "
                          "QToolButton:pressed{background-image:url(%1%4)}")
        .arg(base, QLatin1String(up), QLatin1String(over), QLatin1String(pressed));
}

// The area leaves out taskbars and docks; the fixed rectangle serves only when there is no screen.
QRect availableDesktop()
{
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}
}

QList<QWidget*> VelorClassManagement::resizers() const
{
    return {topResizer,     leftResizer,     rightResizer,    bottomResizer,
            leftUpResizer,  leftDownResizer, rightUpResizer,  rightDownResizer};
}

void VelorClassManagement::maxToggled(bool maximise)
{
    if (maximise) {
        // Has to be saved before setGeometry, or restoring would bring back the maximised size.
        m_savedGeometry = geometry();
        setGeometry(availableDesktop());
        btnMax->setStyleSheet(frameButtonStyle("restore_up.png", "restore_over.png", "restore_select.png"));
        btnMax->setToolTip(tr("Restore"));
        m_maximised = true;
    } else {
        // Still invalid if the window was never maximised; the geometry is then left alone.
        if (m_savedGeometry.isValid())
            setGeometry(m_savedGeometry);
        btnMax->setStyleSheet(frameButtonStyle("shrinksrc_up.png", "shrinksrc_over.png", "shrinksrc_select.png"));
        btnMax->setToolTip(tr("Maximize"));
        m_maximised = false;
    }
}

void VelorClassManagement::desktopAreaChanged()
{
    // m_savedGeometry is not touched, so a later restore still returns to the size before
    // maximising.
    if (m_maximised)
        setGeometry(availableDesktop());
}

void VelorClassManagement::startResizer()
{
    if (m_maximised)
        return;
    m_resizeStart = geometry();
}

// The offset is applied to the rectangle that startResizer saved, not to the current one, so it
// must be the whole distance since the drag began. The strip is known from sender(): called
// directly, outside a signal, this changes nothing.
void VelorClassManagement::resizeWindow(QPoint offset)
{
    if (m_maximised)
        return;
    QRect next = geometry();
    auto* strip = qobject_cast<QWidget*>(sender());
    const auto is = [strip](std::initializer_list<QWidget*> strips) {
        return std::find(strips.begin(), strips.end(), strip) != strips.end();
    };
    const int dx = offset.x();
    const int dy = offset.y();
    if (is({leftResizer, leftUpResizer, leftDownResizer})) {
        // Position and width change together or not at all, otherwise the window would slide once
        // it reached its minimum. From x 100 and width 800, an offset of -50 gives x 50 and width
        // 850, and the right edge stays where it was.
        if (m_resizeStart.width() - dx > minimumWidth()) {
            next.setX(m_resizeStart.x() + dx);
            next.setWidth(m_resizeStart.width() - dx);
        }
    } else if (is({rightResizer, rightUpResizer, rightDownResizer})) {
        if (m_resizeStart.width() + dx > minimumWidth())
            next.setWidth(m_resizeStart.width() + dx);
    }
    // Tested apart from the horizontal strips because a corner strip is in both groups and changes
    // both directions. One direction can stop at its minimum while the other goes on.
    if (is({topResizer, leftUpResizer, rightUpResizer})) {
        if (m_resizeStart.height() - dy > minimumHeight()) {
            next.setY(m_resizeStart.y() + dy);
            next.setHeight(m_resizeStart.height() - dy);
        }
    } else if (is({bottomResizer, leftDownResizer, rightDownResizer})) {
        if (m_resizeStart.height() + dy > minimumHeight())
            next.setHeight(m_resizeStart.height() + dy);
    }
    setGeometry(next);
}

void VelorClassManagement::changeCursor()
{
    QWidget* strip = nullptr;
    for (QWidget* each : resizers()) {
        if (each->underMouse())
            strip = each;
    }
    Qt::CursorShape shape = Qt::ArrowCursor;
    if (!m_maximised && strip) {
        if (strip == topResizer || strip == bottomResizer)
            shape = Qt::SizeVerCursor;
        else if (strip == leftResizer || strip == rightResizer)
            shape = Qt::SizeHorCursor;
        else if (strip == leftUpResizer || strip == rightDownResizer)
            shape = Qt::SizeFDiagCursor;
        else
            shape = Qt::SizeBDiagCursor;
    }
    setCursor(shape);
}

void VelorClassManagement::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || btnMax->isChecked())
        return;
    const QPoint inWindow = event->position().toPoint();
    if (!topFrame->geometry().contains(topFrame->parentWidget()->mapFrom(this, inWindow)))
        return;
    m_dragging = true;
    m_pressPos = inWindow;
}

void VelorClassManagement::mouseMoveEvent(QMouseEvent* event)
{
    // m_pressPos is the grabbed point inside the window, so subtracting it gives the new top left
    // corner. Grabbed at (200, 10) with the pointer now at (500, 300), the window moves to (300,
    // 290).
    if (m_dragging)
        move(event->globalPosition().toPoint() - m_pressPos);
}

void VelorClassManagement::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_dragging = false;
}

void VelorClassManagement::mouseDoubleClickEvent(QMouseEvent* event)
{
    const QPoint inParent = topFrame->parentWidget()->mapFrom(this, event->position().toPoint());
    if (!topFrame->geometry().contains(inParent))
        return;
    // The press before the double click may have begun a drag, which would pull the window along
    // after its size changed.
    m_dragging = false;
    btnMax->toggle();
}

void VelorClassManagement::showEvent(QShowEvent* event)
{
    // Only the first showing centres the window; later ones keep the place the user gave it. On
    // the 1024 by 768 fallback area, a window of 800 by 600 lands at (111, 83).
    if (!m_placed) {
        m_placed = true;
        const QRect desktop = availableDesktop();
        move(desktop.center() - QPoint(width() / 2, height() / 2));
    }
    QMainWindow::showEvent(event);
    update();
    relayout();
}

void VelorClassManagement::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    relayout();
}

void VelorClassManagement::relayout()
{
    const int w = width();
    const int h = height();
    btnMin->move(w - 80, 3);
    btnMax->move(w - 55, 3);
    btnClose->move(w - 30, 3);
    mainFrame->setGeometry(0, 0, w, h - 7);
    topFrame->setGeometry(0, 0, w, TitleHeight);
    appLabel->setGeometry(90, 3, qMax(0, w - 180), 22);
    topFrame->raise();
    btnMin->raise();
    btnMax->raise();
    btnClose->raise();
    tabBar->move(5, 35);
    fitWidget->setGeometry(tabBar->x(), tabBar->y(), mainFrame->width() - 11, mainFrame->height() - 35);
    // Applies the layout now, so that content has its new geometry before the background copies
    // it.
    fitWidget->layout()->activate();
    background->setGeometry(fitWidget->x() + content->x(), fitWidget->y() + content->y(), content->width(),
                            content->height());
    background->lower();
    // Toolbar parts, placed from the window's right edge.
    btnSort->move(w - 50 - ToolbarLeft, 8);
    btnToday->move(w - 340 - ToolbarLeft, 8);
    btnWeek->move(w - 255 - ToolbarLeft, 8);
    btnMonth->move(w - 155 - ToolbarLeft, 8);
    menuBackground->move(w - 360 - ToolbarLeft, 5);
    // isVisibleTo ignores whether the window itself is on screen yet, so the label leaves room for
    // the add button even before the first showing.
    tabInfo->move(toolBtns->x() + (btnAdd->isVisibleTo(this) ? toolBtns->width() + 10 : 10), 12);
    tabBar->raise();
    topResizer->setGeometry(StripWidth, 0, w - 2 * StripWidth, StripWidth);
    leftResizer->setGeometry(0, StripWidth, StripWidth, h - 2 * StripWidth);
    rightResizer->setGeometry(w - StripWidth, StripWidth, StripWidth, h - 2 * StripWidth);
    bottomResizer->setGeometry(StripWidth, h - StripWidth, w - 2 * StripWidth, StripWidth);
    leftUpResizer->setGeometry(0, 0, StripWidth, StripWidth);
    leftDownResizer->setGeometry(0, h - StripWidth, StripWidth, StripWidth);
    rightUpResizer->setGeometry(w - StripWidth, 0, StripWidth, StripWidth);
    rightDownResizer->setGeometry(w - StripWidth, h - StripWidth, StripWidth, StripWidth);
    // Raised last so that the frame and title, which cover the same edges, do not take the strips'
    // mouse events.
    for (QWidget* strip : resizers())
        strip->raise();
    // The menus were placed under their buttons when opened, and those buttons have just moved.
    m_weekMenu->hide();
    m_monthMenu->hide();
}
