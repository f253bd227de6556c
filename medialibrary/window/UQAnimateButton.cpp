/*
 * Plays a 20 by 20 picture over a tool button, moved by a timer along two paths. start() resets
 * the position and runs the timer; each tick advances one step and requests a repaint, and
 * painting asks pictureRect() where the picture lies. The entry path runs once, then the idle path
 * repeats until stop() drops the picture.
 */
#include "UQAnimateButton.h"

#include <QPainter>

namespace {
constexpr int PictureSide = 20;
constexpr int PictureLeft = 10;
}

UQAnimateButton::UQAnimateButton(QWidget* parent)
    : QToolButton(parent)
{
    defineAnimateBehavior();
    connect(&m_timer, &QTimer::timeout, this, &UQAnimateButton::animateTimeout);
}

void UQAnimateButton::defineAnimateBehavior()
{
    // Rising in from below the button (26 skipped; the last point settles back to 1).
    QList<QPoint> entry;
    for (int y : {32, 30, 28, 24, 22, 20, 18, 16, 14, 12, 10, 8, 6, 4, 2, 0, 1})
        entry.append(QPoint(0, y));
    // Bobbing while the uploads wait.
    QList<QPoint> idle;
    for (int i = 0; i < 12; ++i)
        idle.append(QPoint(0, 1));
    for (int y : {0, 0, -1, -1, 0, 0, 1, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 4, 3, 3, 2, 2, 1, 2, 3, 4, 4, 5, 4, 3})
        idle.append(QPoint(0, y));
    for (int i = 0; i < 6; ++i)
        idle.append(QPoint(0, 1));
    m_paths.append(entry);
    m_paths.append(idle);
}

void UQAnimateButton::init()
{
    defineAnimateBehavior();
    m_armed = true;
}

void UQAnimateButton::start(const QImage& picture, unsigned long long intervalMs)
{
    if (!m_armed)
        return;
    m_timer.stop();
    m_pathIndex = 0;
    m_step = 0;
    m_picture = picture;
    m_timer.start(int(intervalMs));
}

void UQAnimateButton::stop()
{
    m_timer.stop();
    // A null picture makes pictureRect() answer a null rectangle, so the repaint shows the bare
    // button.
    m_picture = QImage();
    update();
}

void UQAnimateButton::animateTimeout()
{
    changeStep();
    update();
}

void UQAnimateButton::changeStep()
{
    ++m_step;
    // The entry path has 17 points, so step 17 switches to the idle path at step 0; the 48 idle
    // points then wrap within index 1.
    if (m_pathIndex == 0 && m_step >= m_paths.value(0).size()) {
        m_pathIndex = 1;
        m_step = 0;
    } else if (m_pathIndex == 1 && m_step >= m_paths.value(1).size()) {
        m_step = 0;
    }
}

QRect UQAnimateButton::pictureRect() const
{
    if (m_picture.isNull() || m_pathIndex >= m_paths.size() || m_step >= m_paths.at(m_pathIndex).size())
        return QRect();
    const QPoint point = m_paths.at(m_pathIndex).at(m_step);
    // In a button 64 high, y 32 gives 64, just below the edge, y 16 gives 32 and the resting y 1
    // gives 2.
    return QRect(width() * point.x() / 32 + PictureLeft, height() * point.y() / 32, PictureSide, PictureSide);
}

void UQAnimateButton::paintEvent(QPaintEvent* event)
{
    QToolButton::paintEvent(event);
    const QRect target = pictureRect();
    if (target.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, m_picture);
}
