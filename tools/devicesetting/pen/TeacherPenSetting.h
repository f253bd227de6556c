#pragma once

#include "KiruPenBindingEventListener.h"
#include "KiruPen_PenStatusEventListener.h"
#include "ui_TeacherPenSetting.h"

#include <QWidget>

class KiruPenSet;
class ProgressDialog;
class Tunewell;
class VelorDataManager;

// The teacher-pen page: whether the teacher's dongle (a type-2 pen set) is
// plugged in, binding the teacher pen or removing it, its battery and signal
// pictures, its cursor speed and the function of its right button (the mode
// stored in the shared settings). Pen-library callbacks come in the GUI
// thread.
class TeacherPenSetting : public QWidget,
                          public KiruPenBindingEventListener,
                          public KiruPen_PenStatusEventListener,
                          public Ui::TeacherPenSetting
{
    Q_OBJECT
public:
    static constexpr int BindingTimeoutMs = 60000;

    explicit TeacherPenSetting(QWidget* parent = nullptr);
    ~TeacherPenSetting() override;

    void setupVelorSetting(Tunewell* window) { mainWindow = window; }
    void setDataManager(VelorDataManager* dm);
    void changeLanguage(QString lang);
    int penSetDetected(KiruPenSet* set);
    int penSetRemoved(KiruPenSet* set);

    // Tests shorten the binding time-out handed to the pen library.
    void setBindingTimeout(int ms) { bindingTimeoutMs = ms; }
    ProgressDialog* bindingDialog() const { return progressDialog; }
    KiruPenSet* currentSet() const { return penSet; }

    // Listener parts (pen library).
    void teacherPenBound(KiruPenSet* set, KiruPenTeacherPen* pen) override;
    void studentPenBound(KiruPenSet*, KiruPenStudentPen*, int) override {}
    void penBindingFailed(KiruPenSet* set, int penId, int code) override;
    void penBindingRemoved(KiruPenSet* set, KiruPen_Pen* pen, int penId) override;
    void firmwareVersionReported(KiruPenSet*, KiruPen_Pen*, int, int) override {}
    void signalStatusChanged(KiruPenSet* set, KiruPen_Pen* pen, int penId, KiruPenSignalStatus status) override;
    void batteryStatusChanged(KiruPenSet* set, KiruPen_Pen* pen, int penId, KiruPenBatteryStatus status) override;
    void rollCallAnswered(KiruPenSet*, KiruPenStudentPen*, int) override {}
    void mouseSpeedReported(KiruPenSet* set, KiruPen_Pen* pen, int penId, unsigned int speed) override;
    void votingModuleAttached(KiruPenSet*, KiruPenStudentPen*, int, KiruPenVotingModuleType) override {}
    void votingModuleDetached(KiruPenSet*, KiruPenStudentPen*, int) override {}

public slots:
    void startToBindTeacherPen();
    void teacherPenChangeMode(int index);
    void changeSpeed(int position);

private slots:
    void velorDataManagerReady();

private:
    void startUpTeacherPen();
    void stopTeacherPen();
    void checkCurrentMode();
    void modeChangedUI();
    void checkUIChanged();
    void runProgress(const QString& text);

    KiruPenSet* penSet = nullptr;
    KiruPenTeacherPen* teacherPen = nullptr;
    int functionMode = 0;
    Tunewell* mainWindow = nullptr;
    VelorDataManager* dataManager = nullptr;
    bool dataManagerIsReady = false;
    bool penStarted = false;
    ProgressDialog* progressDialog = nullptr;
    int bindingTimeoutMs = BindingTimeoutMs;
};
