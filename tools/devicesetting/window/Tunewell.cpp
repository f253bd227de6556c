#include "Tunewell.h"

#include "DeviceSettingResources.h"
#include "DocCamSetting.h"
#include "VelorDataManager.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QEventLoop>

Tunewell::Tunewell(QWidget* parent)
    : QMainWindow(parent)
{
    ensureDeviceSettingResources();
    setupUi(this);
    docCamSetting = new DocCamSetting;
    docCamSetting->setObjectName(QStringLiteral("docCamSetting"));
    teacherPenSetting = new QWidget;
    studentPenSetting = new QWidget;
    stackedWidget->addWidget(docCamSetting);
    stackedWidget->addWidget(teacherPenSetting);
    stackedWidget->addWidget(studentPenSetting);
    btnDeviceI->hide();
    btnDeviceII->hide();

    dataManager = new VelorDataManager(QString());
    if (dataManager->isReady())
        dataManagerReady();
    else
        connect(dataManager, &VelorDataManager::serverReady, this, &Tunewell::dataManagerReady);

    stackedWidget->setCurrentIndex(0);
    closeRetryTimer.setInterval(CloseRetryMs);
    closeRetryTimer.setSingleShot(true);

    connect(btnDocCamSetting, &QPushButton::clicked, this, &Tunewell::change2DocCamSetting);
    connect(btnDeviceI, &QPushButton::clicked, this, &Tunewell::change2TeacherPenSetting);
    connect(btnDeviceII, &QPushButton::clicked, this, &Tunewell::change2StudentPenSetting);
    connect(btnOk, &QPushButton::clicked, this, &Tunewell::saveAndExit);
    connect(btnCancel, &QPushButton::clicked, this, &Tunewell::close);
    connect(btnApply, &QPushButton::clicked, this, &Tunewell::save);
    connect(dataManager, &VelorDataManager::languageSettingChanged, this, &Tunewell::changeLanguage);
    connect(dataManager, &VelorDataManager::receiveString, this, &Tunewell::reveiveStringFromDataMng);
    connect(&closeRetryTimer, &QTimer::timeout, this, &Tunewell::close);
}

Tunewell::~Tunewell()
{
    closeRetryTimer.stop();
    delete studentPenSetting;
    delete teacherPenSetting;
    delete docCamSetting; // ends its use of the camera library if closing did not
    delete dataManager;
    QCoreApplication::quit();
}

void Tunewell::dataManagerReady()
{
    QString lang;
    dataManager->getCurrentLang(lang);
    changeLanguage(lang);
    docCamSetting->setDataManager(dataManager);
}

void Tunewell::changeLanguage(QString lang)
{
    translator.load(lang);
    retranslateUi(this);
    docCamSetting->changeLanguage();
}

void Tunewell::change2DocCamSetting()
{
    stackedWidget->setCurrentIndex(0);
}

void Tunewell::change2TeacherPenSetting()
{
    stackedWidget->setCurrentIndex(1);
}

void Tunewell::change2StudentPenSetting()
{
    stackedWidget->setCurrentIndex(2);
}

void Tunewell::updateAllButtons()
{
    btnDocCamSetting->setChecked(false);
    btnDeviceI->setChecked(false);
    btnDeviceII->setChecked(false);
    switch (stackedWidget->currentIndex()) {
    case 0: btnDocCamSetting->setChecked(true); break;
    case 1: btnDeviceI->setChecked(true); break;
    case 2: btnDeviceII->setChecked(true); break;
    default: break;
    }
}

void Tunewell::save()
{
    btnOk->setEnabled(false);
    btnCancel->setEnabled(false);
    btnApply->setEnabled(false);
    docCamSetting->save();
    btnOk->setEnabled(true);
    btnCancel->setEnabled(true);
    btnApply->setEnabled(true);
}

void Tunewell::saveAndExit()
{
    btnOk->setEnabled(false);
    btnCancel->setEnabled(false);
    dataManager->setIsReceiveMessage(false);
    docCamSetting->save();
    // Let queued work of the saves be delivered before the window goes.
    QEventLoop settle;
    QTimer::singleShot(SaveSettleMs, &settle, &QEventLoop::quit);
    settle.exec();
    close();
}

void Tunewell::closeEvent(QCloseEvent* event)
{
    if (docCamSetting->isStillProcessing()) {
        event->ignore();
        closeRetryTimer.start();
        return;
    }
    docCamSetting->stopDocCamManager();
    event->accept();
}
