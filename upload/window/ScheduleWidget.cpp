/*
 * Keeps one schedule text in step with a calendar and a time editor. A change in either rebuilds
 * m_schedule and the line that shows it, each showing of the window starts again from the present
 * time, and OK emits the text and closes.
 */
#include "ScheduleWidget.h"

#include "ItemInfo.h"
#include "UploadResources.h"

#include <QMouseEvent>

ScheduleWidget::ScheduleWidget(QWidget* parent) : QWidget(parent)
{
    ensureUploadResources();
    setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    connect(calendarWidget, &QCalendarWidget::selectionChanged, this, &ScheduleWidget::updateSelectTime);
    connect(timeEdit, &QTimeEdit::timeChanged, this, &ScheduleWidget::updateSelectTime);
    // saveScheduleToFile is both a slot without arguments and a signal carrying the text;
    // qOverload<> picks the slot.
    connect(btnScheduleOK, &QPushButton::clicked, this, qOverload<>(&ScheduleWidget::saveScheduleToFile));
    connect(btnClose, &QPushButton::clicked, this, &QWidget::close);
    connect(btnScheduleCancel, &QPushButton::clicked, this, &QWidget::close);
    QFont captionFont = title->font();
    captionFont.setPointSize(captionFont.pointSize() + 2);
    title->setFont(captionFont);
    for (QPushButton* button : findChildren<QPushButton*>()) {
        QFont f = button->font();
        f.setPointSize(f.pointSize() + 4);
        button->setFont(f);
    }
    m_schedule = UploadSupport::now().toString(ScheduleTimeFormat);
    lineEdit->setText(m_schedule);
    UploadSupport::nameControls(this);
}

void ScheduleWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    const QDateTime now = UploadSupport::now();
    m_schedule = now.toString(ScheduleTimeFormat);
    lineEdit->setText(m_schedule);
    // setTime() emits timeChanged only when the value differs, so an equal time needs the direct
    // call. Either way updateSelectTime() runs and composes the text again from the calendar's
    // selected day.
    if (timeEdit->time() == now.time())
        updateSelectTime();
    timeEdit->setTime(now.time());
}

void ScheduleWidget::updateSelectTime()
{
    m_selectedTime = timeEdit->time();
    const QDate day = calendarWidget->selectedDate();
    // Month and day are padded to two digits: 5 March 2024 at 9:07 gives "2024-03-05 09:07:00".
    m_schedule = QStringLiteral("%1-%2-%3 %4")
                     .arg(day.year())
                     .arg(day.month(), 2, 10, QLatin1Char('0'))
                     .arg(day.day(), 2, 10, QLatin1Char('0'))
                     .arg(m_selectedTime.toString(QStringLiteral("hh:mm:ss")));
    lineEdit->setText(m_schedule);
}

void ScheduleWidget::saveScheduleToFile()
{
    emit saveScheduleToFile(m_schedule);
    close();
}

void ScheduleWidget::updateString()
{
    retranslateUi(this);
    // retranslateUi() may put the form's own text back into the line, so the schedule is written
    // again.
    lineEdit->setText(m_schedule);
}

void ScheduleWidget::mousePressEvent(QMouseEvent* event)
{
    if (!m_drag.press(this, titleBar, event))
        QWidget::mousePressEvent(event);
}

void ScheduleWidget::mouseMoveEvent(QMouseEvent* event)
{
    m_drag.move(this, event);
}

void ScheduleWidget::mouseReleaseEvent(QMouseEvent* event)
{
    m_drag.release(event);
}
