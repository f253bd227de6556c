#pragma once
// "Upload schedule": a day and a time of day, composed into the text
// "yyyy-MM-dd hh:mm:ss" and handed on by saveScheduleToFile. Any moment is
// accepted, past ones included.

#include "UploadSupport.h"

#include <QTime>
#include <QWidget>

#include "ui_ScheduleWidget.h"

class ScheduleWidget : public QWidget, public Ui::ScheduleWidget
{
    Q_OBJECT
public:
    explicit ScheduleWidget(QWidget* parent = nullptr);
    QString scheduleText() const { return m_schedule; }
    void updateString();

public slots:
    void updateSelectTime();
    void saveScheduleToFile();

signals:
    void saveScheduleToFile(QString time);

protected:
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QString m_schedule;
    QTime m_selectedTime;
    UploadSupport::TitleBarDrag m_drag;
};
