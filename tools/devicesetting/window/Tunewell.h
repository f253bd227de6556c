#pragma once

#include "ProgramTranslator.h"
#include "ui_VelorSetting.h"

#include <QMainWindow>
#include <QString>
#include <QTimer>

class DocCamSetting;
class VelorDataManager;

// The device-setting tool's one window, "Device Manager": page buttons on
// the left, the pages on the right, OK, Cancel and Apply below. Everything
// it stores goes through its broker client, which it hands to the pages.
// It closes only once the camera page has no connection under way (tried
// again every CloseRetryMs).
class Tunewell : public QMainWindow, public Ui::VelorSetting
{
    Q_OBJECT
public:
    static constexpr int CloseRetryMs = 1000;
    // How long OK lets queued work of the saves run before closing.
    static constexpr int SaveSettleMs = 50;

    explicit Tunewell(QWidget* parent = nullptr);
    ~Tunewell() override;

    DocCamSetting* cameraPage() const { return docCamSetting; }
    VelorDataManager* broker() const { return dataManager; }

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

    ProgramTranslator translator{QStringLiteral("Tunewell_")};
    VelorDataManager* dataManager = nullptr;
    DocCamSetting* docCamSetting = nullptr;
    QWidget* teacherPenSetting = nullptr;
    QWidget* studentPenSetting = nullptr;
    QTimer closeRetryTimer;
};
