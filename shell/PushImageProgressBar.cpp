/*
 * A notice of fixed size that paints its own frame and starts the timer that hides it whenever it
 * is shown. The owner therefore only shows and places it.
 */
#include "PushImageProgressBar.h"

#include "ui_PushImageProgressBar.h"

#include <QLinearGradient>
#include <QPainter>
#include <QTimer>

PushImageProgressBar::PushImageProgressBar(QWidget* parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui_PushImageProgressBar>())
{
    ui->setupUi(this);
    // No window type is among these flags, so a bar with a parent stays a child and move() works
    // in the parent's coordinates.
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    for (QWidget* w : {static_cast<QWidget*>(ui->label), static_cast<QWidget*>(this)}) {
        QPalette pal = w->palette();
        const QBrush white(QColor(255, 255, 255), Qt::SolidPattern);
        // Active and Inactive are both set, so the text stays white when the window loses the
        // focus.
        pal.setBrush(QPalette::Active, QPalette::WindowText, white);
        pal.setBrush(QPalette::Inactive, QPalette::WindowText, white);
        w->setPalette(pal);
    }
    setFixedSize(BarWidth, BarHeight);
    ui->label->setText(tr("Sending..."));
}

PushImageProgressBar::~PushImageProgressBar() = default;

void PushImageProgressBar::setText(const QString& text)
{
    ui->label->setText(text);
}

QString PushImageProgressBar::text() const
{
    return ui->label->text();
}

void PushImageProgressBar::centreOn(const QRect& area)
{
    const QPoint c = area.center();
    // For an area of 1920x1080 at 0,0 the centre is 959,539, and the 280x70 bar goes to 819,504.
    move(c.x() - width() / 2, c.y() - height() / 2);
}

void PushImageProgressBar::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // With this object as the timer's context, the call is dropped if the bar is destroyed first.
    QTimer::singleShot(ShownMs, this, &QWidget::hide);
}

void PushImageProgressBar::paintEvent(QPaintEvent*)
{
    const int w = width();
    const int h = height();
    QPainter painter(this);
    // A 2-pixel grey frame, a black line inside it, and a grey gradient that
    // darkens towards the bottom; the children lie on top.
    painter.fillRect(QRect(QPoint(0, 0), QPoint(w - 1, h - 1)), QColor(150, 150, 150));
    // A QRect made from two points includes both. At a width of 280 the black spans columns 2 to
    // 277 and the gradient 3 to 276, which leaves a black line one pixel wide.
    painter.fillRect(QRect(QPoint(2, 2), QPoint(w - 3, h - 3)), Qt::black);
    QLinearGradient gradient(QPointF(w / 2, 0), QPointF(w / 2, h));
    gradient.setColorAt(0.2, QColor(190, 190, 190));
    gradient.setColorAt(0.5, QColor(150, 150, 150));
    gradient.setColorAt(1.0, QColor(50, 50, 50));
    painter.fillRect(QRect(QPoint(3, 3), QPoint(w - 4, h - 4)), gradient);
}
