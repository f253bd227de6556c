/*
 * Keeps one row of student-pen controls in step with the pen bound to the row's id. Binding a pen
 * and releasing it switch the row between its two states, and status callbacks feed the two
 * displayers in between. Button clicks change nothing here: they leave as signals carrying the id,
 * and the row alters when its owner later calls setupWithStudentPen or releaseStudentPen.
 */
#include "StudentPenDataSource.h"

#include "BatteryStatusDisplayer.h"
#include "KiruPenStudentPen.h"
#include "SignalStatusDisplayer.h"

#include <QCoreApplication>

StudentPenDataSource::StudentPenDataSource(int penId, QObject* parent)
    : QObject(parent)
    , index(penId)
{
    assignButton = new QPushButton(tr("Add"));
    queryWidget = new QWidget;
    // The button is a child of queryWidget and dies with it, so the destructor's list leaves it
    // out.
    queryButton = new QPushButton(tr("Query"), queryWidget);
    queryButton->resize(QueryButtonWidth, QueryButtonHeight);
    queryButton->hide();
    batteryStatusDisplayer = new BatteryStatusDisplayer;
    signalStatusDisplayer = new SignalStatusDisplayer;
    connect(assignButton, &QPushButton::clicked, this, &StudentPenDataSource::addRemoveBtnClicked);
    connect(queryButton, &QPushButton::clicked, this, &StudentPenDataSource::queryBtnClicked);
}

StudentPenDataSource::~StudentPenDataSource()
{
    if (studentPen)
        studentPen->release();
    // The widgets went into the table's cells; a row whose table row is
    // removed first has them deleted by the table, so only what has no
    // parent is deleted here.
    for (QWidget* widget : {static_cast<QWidget*>(assignButton), queryWidget,
                            static_cast<QWidget*>(batteryStatusDisplayer),
                            static_cast<QWidget*>(signalStatusDisplayer)}) {
        // A widget that still has a parent may be in use by its table cell, so its deletion waits
        // for the event loop.
        if (widget && !widget->parent())
            delete widget;
        else if (widget)
            widget->deleteLater();
    }
}

void StudentPenDataSource::setupWithStudentPen(KiruPenStudentPen* pen)
{
    // Row 3 ignores pen 4: a pen is taken when its id equals the row's.
    if (!pen || pen->getPenID() != index)
        return;
    if (studentPen)
        studentPen->release();
    studentPen = pen;
    studentPen->incRef();
    batteryStatusDisplayer->enableStatusChange(true);
    signalStatusDisplayer->enableStatusChange(true);
    // Read from the pen at once, so the row need not wait for a first status callback.
    batteryStatusDisplayer->statusChanged(pen->getBatteryStatus());
    signalStatusDisplayer->statusChange(pen->getSignalStatus());
    assignButton->setText(tr("Remove"));
    queryButton->show();
    assigned = true;
}

void StudentPenDataSource::releaseStudentPen()
{
    // A free row holds no reference, so a second call does nothing.
    if (!studentPen)
        return;
    studentPen->release();
    studentPen = nullptr;
    batteryStatusDisplayer->enableStatusChange(false);
    signalStatusDisplayer->enableStatusChange(false);
    assignButton->setText(tr("Add"));
    queryButton->hide();
    assigned = false;
}

void StudentPenDataSource::changeLanguage()
{
    assignButton->setText(assigned ? tr("Remove") : tr("Add"));
    queryButton->setText(tr("Query"));
}

void StudentPenDataSource::signalStatusChanged(KiruPenSet*, KiruPen_Pen*, int penId, KiruPenSignalStatus status)
{
    // Rows listen to the same pen set and so hear of each other's pens; the id picks out this
    // row's own.
    if (studentPen && studentPen->getPenID() == penId)
        signalStatusDisplayer->statusChange(status);
}

void StudentPenDataSource::batteryStatusChanged(KiruPenSet*, KiruPen_Pen*, int penId, KiruPenBatteryStatus status)
{
    if (studentPen && studentPen->getPenID() == penId)
        batteryStatusDisplayer->statusChanged(status);
}

void StudentPenDataSource::addRemoveBtnClicked()
{
    if (assigned)
        emit removePen(index);
    else
        emit addPen(index);
}

void StudentPenDataSource::queryBtnClicked()
{
    if (studentPen)
        emit queryPen(index);
}
