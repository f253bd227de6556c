/*
 * Runs the settings window: three pages in a stack, the data manager they share and the pen
 * manager that reports pen sets. A detected set is remembered by type with a reference, then
 * offered to the teacher page if its type fits and to the student page if it matches the stored
 * model; penSetRemoved takes it back from both. Apply and OK call the save methods of the student
 * and doc cam pages. Closing is put off for as long as the doc cam page is still processing.
 */
#include "Tunewell.h"

#include "DeviceSettingResources.h"
#include "DocCamSetting.h"
#include "KiruPenManager.h"
#include "KiruPenSet.h"
#include "KiruPenTypes.h"
#include "StudentPenSetting.h"
#include "TeacherPenSetting.h"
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
    teacherPenSetting = new TeacherPenSetting;
    teacherPenSetting->setObjectName(QStringLiteral("teacherPenSetting"));
    studentPenSetting = new StudentPenSetting;
    studentPenSetting->setObjectName(QStringLiteral("studentPenSetting"));
    // The order matters: indexes 0, 1 and 2 are used as fixed numbers by the change2 methods,
    // updateAllButtons and checkPenSetBtns.
    stackedWidget->addWidget(docCamSetting);
    stackedWidget->addWidget(teacherPenSetting);
    stackedWidget->addWidget(studentPenSetting);
    btnDeviceI->hide();
    btnDeviceII->hide();

    dataManager = new VelorDataManager(QString());
    // May run dataManagerReady right here, which calls into all three pages, so they have to exist
    // by now.
    if (dataManager->isReady())
        dataManagerReady();
    else
        connect(dataManager, &VelorDataManager::serverReady, this, &Tunewell::dataManagerReady);
    teacherPenSetting->setupVelorSetting(this);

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
    // A postponed close is simply tried again, and closeEvent decides anew.
    connect(&closeRetryTimer, &QTimer::timeout, this, &Tunewell::close);
}

Tunewell::~Tunewell()
{
    closeRetryTimer.stop();
    // Drops the window's own references; a page that uses a set holds another until it is deleted
    // below.
    if (penSetType1)
        penSetType1->release();
    if (penSetType2)
        penSetType2->release();
    // The pages go before the data manager they point to, and before the pen manager.
    delete studentPenSetting;
    delete teacherPenSetting;
    delete docCamSetting; // ends its use of the camera library if closing did not
    delete dataManager;
    // Null if the data manager never became ready.
    if (penManager) {
        penManager->unregisterListener(this);
        penManager->release();
    }
    QCoreApplication::quit();
}

void Tunewell::dataManagerReady()
{
    QString lang;
    dataManager->getCurrentLang(lang);
    changeLanguage(lang);
    penManager = KiruPenManager::getKiruPenManager({});
    // Registered before start(), so that sets reported from the start on reach this window.
    penManager->registerListener(this);
    penManager->start();
    docCamSetting->setDataManager(dataManager);
    teacherPenSetting->setDataManager(dataManager);
    studentPenSetting->setDataManager(dataManager);
}

void Tunewell::changeLanguage(QString lang)
{
    translator.load(lang);
    retranslateUi(this);
    // Each page has a form of its own, which the window's retranslateUi does not cover.
    teacherPenSetting->changeLanguage(lang);
    studentPenSetting->changeLanguage(lang);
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
    // All three are cleared first, so the button of the page left behind does not stay checked.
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
    // The teacher page has no part in this, because it stores its mode as soon as the selector
    // changes.
    studentPenSetting->save();
    docCamSetting->save();
    btnOk->setEnabled(true);
    btnCancel->setEnabled(true);
    btnApply->setEnabled(true);
    // The student page takes the set of the model now stored.
    offerStudentPage();
}

void Tunewell::offerStudentPage()
{
    // True picks the type 1 set, false the type 2 set. The choice is null when that set is not
    // plugged in, and the student page then gives up a set it holds.
    KiruPenSet* set = dataManager->getIsPenIPriorityPlayGame() ? penSetType1 : penSetType2;
    if (studentPenSetting->penSetDetected(set) >= 0)
        hasStudentPenSet = true;
}

void Tunewell::unlockOKandCancelButton()
{
    btnOk->setEnabled(true);
    btnCancel->setEnabled(true);
}

void Tunewell::penSetDetected(KiruPenSet* set)
{
    if (!set)
        return;
    const int type = set->getType();
    if (type == KiruPen::SetTypeStudentPenI || type == KiruPen::SetTypeTeacherAndQl7) {
        // A reference to the member pointer, so the assignment below changes penSetType1 or
        // penSetType2 itself.
        KiruPenSet*& remembered = type == KiruPen::SetTypeStudentPenI ? penSetType1 : penSetType2;
        // A set that takes the place of a remembered one lets the old one go.
        set->incRef();
        // The new reference is taken before the old one is dropped: if the same set is reported
        // twice, the window's count goes from 1 to 2 and back to 1, not through 0.
        if (remembered)
            remembered->release();
        remembered = set;
        // The teacher page returns -1 when it already has a set, and the flag then stays as it
        // was.
        if (type == KiruPen::SetTypeTeacherAndQl7 && teacherPenSetting->penSetDetected(set) >= 0)
            hasTeacherPenSet = true;
    }
    offerStudentPage();
    updateAllButtons();
    checkPenSetBtns();
}

void Tunewell::penSetRemoved(KiruPenSet* set)
{
    if (!set)
        return;
    // The type is tested first, so the teacher page hears of the removal of its own type alone.
    if (set->getType() == KiruPen::SetTypeTeacherAndQl7 && teacherPenSetting->penSetRemoved(set) >= 0)
        hasTeacherPenSet = false;
    if (studentPenSetting->penSetRemoved(set) >= 0)
        hasStudentPenSet = false;
    // The window's reference goes last, so the set is still alive while the pages unregister from
    // it.
    if (set == penSetType1) {
        penSetType1->release();
        penSetType1 = nullptr;
    }
    if (set == penSetType2) {
        penSetType2->release();
        penSetType2 = nullptr;
    }
    updateAllButtons();
    checkPenSetBtns();
}

void Tunewell::checkPenSetBtns()
{
    // One flag is enough to show both buttons, even if just one of the two pages has a set.
    if (hasStudentPenSet || hasTeacherPenSet) {
        btnDeviceI->show();
        btnDeviceII->show();
        return;
    }
    btnDeviceI->hide();
    btnDeviceII->hide();
    const int page = stackedWidget->currentIndex();
    // The current page is about to lose its button, so the window falls back to the doc cam page.
    // On page 0 nothing needs to change.
    if (page == 1 || page == 2) {
        btnDeviceI->setChecked(false);
        btnDeviceII->setChecked(false);
        btnDocCamSetting->setChecked(true);
        stackedWidget->setCurrentIndex(0);
    }
}

void Tunewell::saveAndExit()
{
    btnOk->setEnabled(false);
    btnCancel->setEnabled(false);
    dataManager->setIsReceiveMessage(false);
    studentPenSetting->save();
    docCamSetting->save();
    // Let queued work of the saves be delivered before the window goes.
    QEventLoop settle;
    // The timer ends the local loop after SaveSettleMs; until then exec() keeps delivering events,
    // and close() waits its turn.
    QTimer::singleShot(SaveSettleMs, &settle, &QEventLoop::quit);
    settle.exec();
    close();
}

void Tunewell::closeEvent(QCloseEvent* event)
{
    if (docCamSetting->isStillProcessing()) {
        // The window stays open and asks again after CloseRetryMs. The timer is single-shot, so
        // each refused attempt has to start it anew.
        event->ignore();
        closeRetryTimer.start();
        return;
    }
    // Reached once processing has ended, so the manager is not stopped in the middle of its work.
    docCamSetting->stopDocCamManager();
    event->accept();
}
