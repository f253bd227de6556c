#pragma once

#include "KiruPenManagerEventListener.h"
#include "ProgramTranslator.h"
#include "ui_VelorSetting.h"

#include <QMainWindow>
#include <QString>
#include <QTimer>

class DocCamSetting;
class KiruPenManager;
class StudentPenSetting;
class TeacherPenSetting;
class VelorDataManager;

// The device-setting tool's one window, "Device Manager": page buttons on
// the left, the pages on the right, OK, Cancel and Apply below. Everything
// it stores goes through its broker client, which it hands to the pages.
// It closes only once the camera page has no connection under way (tried
// again every CloseRetryMs). Pen sets reported by the pen manager go to the
// pen pages: type-2 sets to the teacher page, the set of the chosen
// student-pen model to the student page; the pen buttons show while either
// page has a set.
class Tunewell : public QMainWindow, public KiruPenManagerEventListener, public Ui::VelorSetting
{
    Q_OBJECT
public:
    static constexpr int CloseRetryMs = 1000;
    // How long OK lets queued work of the saves run before closing.
    static constexpr int SaveSettleMs = 50;

    explicit Tunewell(QWidget* parent = nullptr);
    ~Tunewell() override;

    DocCamSetting* cameraPage() const { return docCamSetting; }
    TeacherPenSetting* teacherPenPage() const { return teacherPenSetting; }
    StudentPenSetting* studentPenPage() const { return studentPenSetting; }
    VelorDataManager* broker() const { return dataManager; }

    void penSetDetected(KiruPenSet* set) override;
    void penSetRemoved(KiruPenSet* set) override;
    void penSetModeReset(KiruPenSet*) override {}

    // The teacher page ends a wait that OK had started.
    void unlockOKandCancelButton();

protected:
    void closeEvent(QCloseEvent* event) override;

private slots:
    void saveAndExit();
    void save();
    void change2DocCamSetting();
    void change2TeacherPenSetting();
    void change2StudentPenSetting();
    void changeLanguage(QString lang);
    void dataManagerReady();
    void reveiveStringFromDataMng(QString) {}

private:
    void updateAllButtons();
    void checkPenSetBtns();
    void offerStudentPage();

    ProgramTranslator translator{QStringLiteral("Tunewell_")};
    VelorDataManager* dataManager = nullptr;
    KiruPenManager* penManager = nullptr;
    bool hasStudentPenSet = false;
    bool hasTeacherPenSet = false;
    KiruPenSet* penSetType1 = nullptr; // one reference held
    KiruPenSet* penSetType2 = nullptr; // one reference held
    QTimer closeRetryTimer;
    DocCamSetting* docCamSetting = nullptr;
    TeacherPenSetting* teacherPenSetting = nullptr;
    StudentPenSetting* studentPenSetting = nullptr;
};
