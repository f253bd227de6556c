/*
 * Runs the teacher-pen page for one pen set at a time, held from penSetDetected until
 * penSetRemoved or destruction. The pen comes either with the set or later through
 * teacherPenBound; both ways lead to startUpTeacherPen, and stopTeacherPen undoes it. One button
 * serves for binding and removing: startToBindTeacherPen asks the set and waits in the progress
 * dialog, which the callbacks close. The stored mode is shown once the data manager is ready and a
 * pen has been started, in whichever order that happens.
 */
#include "TeacherPenSetting.h"

#include "DeviceSettingResources.h"
#include "KiruPenSet.h"
#include "KiruPenTeacherPen.h"
#include "ProgressDialog.h"
#include "Tunewell.h"
#include "VelorDataManager.h"

using namespace KiruPen;

TeacherPenSetting::TeacherPenSetting(QWidget* parent)
    : QWidget(parent)
{
    ensureDeviceSettingResources();
    progressDialog = new ProgressDialog;
    setupUi(this);
    connect(btn_assign, &QPushButton::clicked, this, &TeacherPenSetting::startToBindTeacherPen);
    checkUIChanged();
    widget_3->hide();
    errMsg->show();
    label_5->hide();
    modeSelector->hide();
}

TeacherPenSetting::~TeacherPenSetting()
{
    if (penSet) {
        // The page is registered in two listener roles, and both must end before it is destroyed,
        // or the set would call a dead object.
        penSet->unregisterBindingListener(this);
        penSet->unregisterPenStatusListener(this);
        penSet->release();
    }
    // The pen the page held goes back too.
    if (teacherPen)
        teacherPen->release();
    delete progressDialog;
}

void TeacherPenSetting::setDataManager(VelorDataManager* dm)
{
    dataManager = dm;
    if (!dataManager)
        return;
    // If the manager is not ready yet, velorDataManagerReady does the rest later. The unique
    // connection keeps a repeated call from connecting twice.
    dataManagerIsReady = dataManager->isReady();
    if (dataManagerIsReady)
        checkCurrentMode();
    else
        connect(dataManager, &VelorDataManager::serverReady, this, &TeacherPenSetting::velorDataManagerReady,
                Qt::UniqueConnection);
}

void TeacherPenSetting::velorDataManagerReady()
{
    dataManagerIsReady = true;
    checkCurrentMode();
}

int TeacherPenSetting::penSetDetected(KiruPenSet* set)
{
    // Unlike the student page, this one does not swap sets: the first is kept until it is removed,
    // and another gets -1.
    if (penSet || !set)
        return -1;
    penSet = set;
    penSet->incRef();
    penSet->registerBindingListener(this);
    penSet->registerPenStatusListener(this);
    teacherPen = penSet->getTeacherPen(); // with a reference for us
    if (teacherPen)
        startUpTeacherPen();
    widget_3->show();
    errMsg->hide();
    checkUIChanged();
    modeChangedUI();
    return 0;
}

int TeacherPenSetting::penSetRemoved(KiruPenSet* set)
{
    if (mainWindow)
        mainWindow->unlockOKandCancelButton();
    int result = -1;
    if (set && set == penSet) {
        penSet->unregisterBindingListener(this);
        penSet->unregisterPenStatusListener(this);
        penSet->release();
        penSet = nullptr;
        // Comes after the set is let go; the page has its own reference to the pen and gives it
        // back here.
        stopTeacherPen();
        // A binding or removal under way ends with its set.
        progressDialog->close();
        // runProgress disabled the button, and with the set gone no binding callback will enable
        // it again.
        btn_assign->setEnabled(true);
        result = 0;
    }
    widget_3->hide();
    errMsg->show();
    checkUIChanged();
    modeChangedUI();
    return result;
}

void TeacherPenSetting::startUpTeacherPen()
{
    // Expects teacherPen to be set. The statuses are read from the pen at once, so the pictures
    // need no first callback.
    statusDisplayer->enableStatusChange(true);
    batteryDisplayer->enableStatusChange(true);
    statusDisplayer->statusChange(teacherPen->getSignalStatus());
    batteryDisplayer->statusChanged(teacherPen->getBatteryStatus());
    // Must be set before checkCurrentMode, which leaves the selector alone while no pen is
    // started.
    penStarted = true;
    connect(modeSelector, &QComboBox::currentIndexChanged, this, &TeacherPenSetting::teacherPenChangeMode,
            Qt::UniqueConnection);
    connect(speedSlider, &QSlider::valueChanged, this, &TeacherPenSetting::changeSpeed, Qt::UniqueConnection);
    checkCurrentMode();
    checkUIChanged();
}

// Lets go of the teacher pen the page holds.
void TeacherPenSetting::stopTeacherPen()
{
    if (!teacherPen)
        return;
    teacherPen->release();
    teacherPen = nullptr;
    statusDisplayer->enableStatusChange(false);
    batteryDisplayer->enableStatusChange(false);
    // With null for signal and slot, this cuts every connection from the selector to the page, so
    // moving it without a pen stores nothing. startUpTeacherPen connects it again.
    disconnect(modeSelector, nullptr, this, nullptr);
    disconnect(speedSlider, nullptr, this, nullptr);
    penStarted = false;
}

void TeacherPenSetting::checkUIChanged()
{
    // The texts are set anew on each call, so this also puts the right wording back after a
    // retranslation.
    btn_assign->setText(tr("Assign"));
    label->setText(tr("Assign teacher pen:"));
    if (teacherPen) {
        btn_assign->setText(tr("Remove"));
        label->setText(tr("Remove teacher pen:"));
        statusWidget->show();
        btn_assign->repaint();
    } else {
        statusWidget->hide();
    }
}

void TeacherPenSetting::checkCurrentMode()
{
    if (dataManagerIsReady && penStarted) {
        // Starts as true, which stands if the call below writes nothing.
        bool presenter = true;
        dataManager->getTeacherPenIsPresentationMode(presenter);
        // Shown without storing it back: the selector's signal is held.
        const QSignalBlocker block(modeSelector);
        // Selector index and functionMode run opposite ways: index 0 is mode 1 (presentation),
        // index 1 is mode 0 (right click).
        modeSelector->setCurrentIndex(presenter ? 0 : 1);
        functionMode = presenter ? 1 : 0;
    }
    modeChangedUI();
}

void TeacherPenSetting::modeChangedUI()
{
    label_rightclick->setText(functionMode == 1 ? tr("Enter/Leave presentation") : tr("Right click"));
}

void TeacherPenSetting::teacherPenChangeMode(int index)
{
    if (!teacherPen)
        return;
    // Another index, such as the -1 of an empty selection, keeps the mode as it was.
    if (index == 0)
        functionMode = 1;
    else if (index == 1)
        functionMode = 0;
    // Stored at once, without waiting for Apply or OK.
    if (dataManager)
        dataManager->setTeacherPenIsPresentationMode(functionMode == 1);
    modeChangedUI();
}

void TeacherPenSetting::changeSpeed(int position)
{
    if (!teacherPen || !penSet)
        return;
    // Slider positions count from 1 and the table from 0: position 3 sends MouseSpeeds[2].
    // Position 1 and values outside 2 to 4 send the first entry.
    unsigned int speed = MouseSpeeds[0];
    if (position >= 2 && position <= 4)
        speed = MouseSpeeds[position - 1];
    penSet->setMouseSpeed(TeacherPenId, speed);
}

void TeacherPenSetting::mouseSpeedReported(KiruPenSet* set, KiruPen_Pen*, int penId, unsigned int speed)
{
    if (set != penSet || penId != TeacherPenId)
        return;
    // The reverse of changeSpeed: a speed equal to MouseSpeeds[2] puts the slider at 3. A speed
    // that is not in the table leaves the slider where it is.
    for (int position = 1; position <= 4; ++position) {
        if (MouseSpeeds[position - 1] != speed)
            continue;
        // Shown without sending the speed back to the pen.
        const QSignalBlocker block(speedSlider);
        speedSlider->setValue(position);
        return;
    }
}

void TeacherPenSetting::signalStatusChanged(KiruPenSet* set, KiruPen_Pen* pen, int, KiruPenSignalStatus status)
{
    if (set == penSet && pen && pen->getPenID() == TeacherPenId)
        statusDisplayer->statusChange(status);
}

void TeacherPenSetting::batteryStatusChanged(KiruPenSet* set, KiruPen_Pen* pen, int, KiruPenBatteryStatus status)
{
    if (set == penSet && pen && pen->getPenID() == TeacherPenId)
        batteryDisplayer->statusChanged(status);
}

void TeacherPenSetting::runProgress(const QString& text)
{
    // Not enabled again here: teacherPenBound, penBindingFailed, penBindingRemoved and
    // penSetRemoved each do that when the request ends.
    btn_assign->setEnabled(false);
    progressDialog->setText(text);
    progressDialog->centreOn(this);
    progressDialog->exec();
}

void TeacherPenSetting::startToBindTeacherPen()
{
    if (!penSet)
        return;
    // Whether a pen is held decides what the click means. A refused request returns before
    // runProgress, so the button stays usable.
    if (teacherPen) {
        if (penSet->removeBinding(TeacherPenId) < 0)
            return;
        runProgress(tr("Removing"));
    } else {
        if (penSet->startBinding(TeacherPenId, bindingTimeoutMs) < 0)
            return;
        runProgress(tr("Binding"));
    }
}

void TeacherPenSetting::teacherPenBound(KiruPenSet* set, KiruPenTeacherPen* pen)
{
    if (set != penSet || !pen)
        return;
    // The wait ends before the checks below, since those may return without taking the pen.
    progressDialog->close();
    btn_assign->setEnabled(true); // also when the pen is already held
    if (set->getType() == SetTypeStudentPenI || teacherPen)
        return;
    teacherPen = pen;
    // The callback's pen needs a reference of the page's own, whereas getTeacherPen already hands
    // one over.
    teacherPen->incRef();
    startUpTeacherPen();
    checkUIChanged();
}

void TeacherPenSetting::penBindingFailed(KiruPenSet* set, int penId, int)
{
    if (set != penSet || penId != TeacherPenId)
        return;
    btn_assign->setEnabled(true);
    // A failed removal leaves the pen bound: its pictures stay.
    if (!teacherPen) {
        statusDisplayer->enableStatusChange(false);
        batteryDisplayer->enableStatusChange(false);
    }
    progressDialog->close();
}

void TeacherPenSetting::penBindingRemoved(KiruPenSet* set, KiruPen_Pen*, int penId)
{
    if (set != penSet)
        return;
    if (penId == TeacherPenId) {
        // Clears teacherPen, so that checkUIChanged below turns the button back to "Assign".
        stopTeacherPen();
        btn_assign->setEnabled(true);
        progressDialog->close();
    }
    modeChangedUI();
    checkUIChanged();
}

void TeacherPenSetting::changeLanguage(QString)
{
    const int mode = modeSelector->currentIndex();
    {
        // Refilling the selector would otherwise reach teacherPenChangeMode and store a mode that
        // nobody chose.
        const QSignalBlocker block(modeSelector);
        retranslateUi(this);
        // Needed after retranslateUi, which puts the form's own texts back even while a pen is
        // held.
        checkUIChanged();
        modeSelector->setCurrentIndex(mode);
    }
    modeChangedUI();
}
