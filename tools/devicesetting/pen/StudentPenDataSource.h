#pragma once

#include "KiruPen_PenStatusEventListener.h"

#include <QObject>
#include <QPushButton>

class BatteryStatusDisplayer;
class KiruPenStudentPen;
class SignalStatusDisplayer;
class QWidget;

// One row of the student-pen table: the pen id it stands for, the pen bound
// to it (one reference held), its "Add"/"Remove" button, its pictures and
// its "Query" button. The table owns the row's widgets once they are placed;
// the page owns the row.
class StudentPenDataSource : public QObject, public KiruPen_PenStatusEventListener
{
    Q_OBJECT
public:
    static constexpr int QueryButtonWidth = 118;
    static constexpr int QueryButtonHeight = 30;

    explicit StudentPenDataSource(int penId, QObject* parent = nullptr);
    ~StudentPenDataSource() override;

    int getIndex() const { return index; }
    bool isStudentPenAssigned() const { return assigned; }
    QPushButton* getAssignBtn() { return assignButton; }
    QWidget* getQueryWidget() { return queryWidget; }
    QPushButton* getQueryBtn() { return queryButton; }
    BatteryStatusDisplayer* getBatteryStatusDisplayer() { return batteryStatusDisplayer; }
    SignalStatusDisplayer* getSignalStatusDisplayer() { return signalStatusDisplayer; }

    void setupWithStudentPen(KiruPenStudentPen* pen);
    void releaseStudentPen();
    void changeLanguage();

    void firmwareVersionReported(KiruPenSet*, KiruPen_Pen*, int, int) override {}
    void signalStatusChanged(KiruPenSet* set, KiruPen_Pen* pen, int penId, KiruPenSignalStatus status) override;
    void batteryStatusChanged(KiruPenSet* set, KiruPen_Pen* pen, int penId, KiruPenBatteryStatus status) override;
    void rollCallAnswered(KiruPenSet*, KiruPenStudentPen*, int) override {}
    void votingModuleAttached(KiruPenSet*, KiruPenStudentPen*, int, KiruPenVotingModuleType) override {}
    void votingModuleDetached(KiruPenSet*, KiruPenStudentPen*, int) override {}

signals:
    void addPen(int penId);
    void removePen(int penId);
    void queryPen(int penId);

private slots:
    void addRemoveBtnClicked();
    void queryBtnClicked();

private:
    const int index;
    KiruPenStudentPen* studentPen = nullptr;
    bool assigned = false;
    // Created without parent; the table takes them over (QPointer-free: the
    // row deletes what the table has not taken).
    QPushButton* assignButton = nullptr;
    QWidget* queryWidget = nullptr;
    QPushButton* queryButton = nullptr;
    BatteryStatusDisplayer* batteryStatusDisplayer = nullptr;
    SignalStatusDisplayer* signalStatusDisplayer = nullptr;
};
