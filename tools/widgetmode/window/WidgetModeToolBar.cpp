/*
 * The toolbar window ties together the camera manager, the settings broker, the folder checker and
 * the recorder process. The constructor builds the form, connects these services and launches the
 * recorder; showing the window starts the choice of a camera. The buttons sit in a strip with two
 * layouts, tools or camera panel, whose positions are computed once and then switched by the
 * camera button. Signals from the broker and the recorder keep language, camera and Record button
 * up to date. Closing stops recording and stream, and the destructor gives the services back.
 */
#include "WidgetModeToolBar.h"

#include "AccessibleNames.h"
#include "DocCamManager.h"
#include "DocCamVisionControl.h"
#include "KiruDocCam.h"
#include "ModuleLogs.h"
#include "ProgramTranslator.h"
#include "RecorderProtocol.h"
#include "SuitePaths.h"
#include "VelorCheck4ProjectIntf.h"
#include "VelorRecorderConnector.h"
#include "WidgetModeDocCamCtrlPanel.h"
#include "WidgetModeResources.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QPropertyAnimation>
#include <QScreen>

WidgetModeToolBar::WidgetModeToolBar(QWidget* parent, WidgetModeServices services)
    : QWidget(parent, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    , m_services(std::move(services))
    , m_translator(std::make_unique<ProgramTranslator>(QStringLiteral("Miniband_")))
{
    // Before setupUi(), so that pictures the form takes from the resource can be found.
    ensureWidgetModeResources();
    // A tool strip: clicks on it leave the focus with the teacher's program.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setWindowFlag(Qt::WindowDoesNotAcceptFocus);

    // 3, 4.
    setupUi(this);
    // Parented to a widget that setupUi() creates, and placed later by buildLayoutStates().
    m_panel = new WidgetModeDocCamCtrlPanel(toolsContainer);
    // The camera button has no tool tip; screen readers still need its name.
    docCamBtn->setAccessibleName(tr("Camera controls"));
    AccessibleNames::nameTreeFromToolTips(this);
    // 5, 6, 7.
    for (EnlargePushButton* button : {captureBtn, docCamBtn, recordingBtn, closeBtn, showHideBtn})
        button->memorizeOriginIconSize();
    labelBack->hide();
    // Starts with the camera, capture and record buttons disabled; docCamConnectedChangedUI()
    // enables them.
    docCamDisconnectedChagnedUI();

    // 8.
    m_manager = DocCamManager::getDocCamManager({});
    // 9.
    m_broker = new VelorDataManager(QString(), this);
    connect(m_broker, &VelorDataManager::mainVisionChanged, this, &WidgetModeToolBar::curMainVisionChanged);
    connect(m_broker, &VelorDataManager::visionPasscodeChanged, this, &WidgetModeToolBar::wifiPasswordChanged);
    // 10.
    m_checker = acquireVelorCheck4ProjectImpl();
    // 11, 12.
    if (m_broker->isReady())
        dataManagerReady();
    else
        connect(m_broker, &VelorDataManager::serverReady, this, &WidgetModeToolBar::dataManagerReady);
    connect(m_broker, &VelorDataManager::languageSettingChanged, this, &WidgetModeToolBar::changeLanguage);

    // 13.
    m_retryTimer.setSingleShot(true);
    m_retryTimer.setInterval(RetryMs);
    // When the signal is emitted in another thread, Qt queues it to this object's thread, the only
    // one in which the QTimer may be started.
    connect(this, &WidgetModeToolBar::triggerTimerInNormalThread, this, &WidgetModeToolBar::timerInNormalThread);
    connect(&m_retryTimer, &QTimer::timeout, this, &WidgetModeToolBar::selectOneDocCam);

    // 14.
    connect(docCamBtn, &QPushButton::clicked, this, &WidgetModeToolBar::docCamBtnClicked);
    connect(showHideBtn, &QPushButton::clicked, this, &WidgetModeToolBar::showHideVision);
    connect(recordingBtn, &QPushButton::clicked, this, &WidgetModeToolBar::startRecording);
    connect(captureBtn, &QPushButton::clicked, this, &WidgetModeToolBar::startCapture);
    connect(closeBtn, &QPushButton::clicked, this, &WidgetModeToolBar::close);

    // 15.
    buildLayoutStates();

    // 16.
    const QString program =
        m_services.recorderProgram.isEmpty() ? defaultRecorderProgram() : m_services.recorderProgram;
    VelorRecorderConnector::Flavour flavour;
    // The line is passed as an argument, not as the format, so a percent sign in it is printed as
    // it stands.
    flavour.log = [](int level, const QString& line) { _Log::log(level, "%s", qUtf8Printable(line)); };
    flavour.logBusyLaunch = true;
    // Made without a parent, hence the explicit delete in the destructor.
    m_recorder = new VelorRecorderConnector(program, nullptr, flavour);
    // The Record button follows the recorder: a recording it starts or ends
    // by itself (its own stop, a full disk, the recorder ending) shows here.
    connect(m_recorder, &VelorRecorderConnector::triggerScreenRecordingStart, this,
            [this] { startStopRecording(true); });
    connect(m_recorder, &VelorRecorderConnector::triggerScreenRecordingStop, this,
            [this] { startStopRecording(false); });
    connect(m_recorder, &VelorRecorderConnector::serverClosed, this, [this] { startStopRecording(false); });
    connect(m_recorder, &VelorRecorderConnector::triggerScreenRecordingFailed, this,
            &WidgetModeToolBar::screenRecordingFailed);
    m_recorder->launchServer();

}

// Takes things down in dependency order: the camera is let go first, while manager and broker
// still exist. The manager is left only if this object was listening.
WidgetModeToolBar::~WidgetModeToolBar()
{
    if (m_selected || m_control)
        unSelectDocCam();
    if (m_manager) {
        if (m_listening) {
            m_manager->unregisterListener(this);
            m_manager->release();
        }
        m_manager = nullptr;
    }
    // Disconnected before deletion, so that no late broker signal runs a slot of a half-destroyed
    // toolbar.
    m_broker->disconnect(this);
    delete m_broker;
    m_broker = nullptr;
    for (KiruDocCam* camera : std::as_const(m_detected))
        camera->release();
    m_detected.clear();
    if (m_checker)
        m_checker->release();
    delete m_recorder;
}

QString WidgetModeToolBar::defaultRecorderProgram()
{
    return SuitePaths::siblingProgram(RecorderProtocol::HelperProgram);
}

QPoint WidgetModeToolBar::homePosition(const QRect& available, int width)
{
    // Top right corner: an available area 1920 wide starting at (0, 30) and a width of 350 give
    // (1570, 30).
    return {available.left() + available.width() - width, available.top()};
}

void WidgetModeToolBar::buildLayoutStates()
{
    // 1.
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(homePosition(screen->availableGeometry(), width()));
    // 2, 3.
    const int shift = width() - docCamBtn->x();
    m_placements.clear();
    for (QWidget* fixed : {static_cast<QWidget*>(docCamBtn), static_cast<QWidget*>(line)})
        m_placements.append({fixed, fixed->pos(), fixed->pos()});
    for (QWidget* moving : {static_cast<QWidget*>(recordingBtn), static_cast<QWidget*>(captureBtn),
                            static_cast<QWidget*>(line_2), static_cast<QWidget*>(showHideBtn),
                            static_cast<QWidget*>(closeBtn)})
        m_placements.append({moving, moving->pos(), QPoint(moving->x() + shift, docCamBtn->y())});
    // In the tools state the panel waits one full width to the left; in the panel state it begins
    // at the separator line.
    m_placements.append({m_panel, QPoint(-width(), 0), QPoint(line->x(), 0)});
    // 5.
    applyLayoutState(false);
}

void WidgetModeToolBar::applyLayoutState(bool panel)
{
    m_panelState = panel;
    for (const Placement& placement : std::as_const(m_placements)) {
        // Moved first, because the visibility test below looks at the new geometry.
        placement.widget->move(panel ? placement.panel : placement.tools);
        // What a state moves out of the 350-pixel strip is hidden too: else
        // it still counts as shown (to a screen reader, to a click through
        // the accessibility bus) at its place past the screen's edge.
        const QRect inStrip(QPoint(0, 0), placement.widget->parentWidget()->size());
        placement.widget->setVisible(inStrip.intersects(placement.widget->geometry()));
    }
}

void WidgetModeToolBar::showHideVision(bool hide)
{
    auto* animation = new QPropertyAnimation(this, "size", this);
    animation->setDuration(AnimationMs);
    animation->setStartValue(size());
    // Hiding leaves the 50-pixel strip; showing adds the picture area's height to it.
    animation->setEndValue(hide ? QSize(350, 50) : QSize(350, visionContainer->height() + 50));
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void WidgetModeToolBar::changeLanguage(QString lang)
{
    // The translator is installed even when nothing loads: texts stay English.
    m_translator->load(lang);
    // Warnings carry it as their title. The display name, not the
    // application name: the latter would move the program's own folders.
    QGuiApplication::setApplicationDisplayName(tr("WidgetMode"));
    retranslateUi(this);
    // The panel has a form of its own, which the toolbar's retranslateUi() does not reach.
    m_panel->updateString();
}

void WidgetModeToolBar::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // This name is set in code, so it is renewed here. Qt sends LanguageChange when a translator
    // is installed or removed.
    if (event->type() == QEvent::LanguageChange)
        docCamBtn->setAccessibleName(tr("Camera controls"));
}

QWidget* WidgetModeToolBar::getVisionContainer()
{
    return visionContainer;
}

void WidgetModeToolBar::docCamBtnClicked(bool checked)
{
    // docCamBtn's checked state mirrors the layout state.
    applyLayoutState(checked);
    if (checked) {
        // As a child of the button the label moves with it, and (2, 2) counts from the button's
        // corner. setParent() hides a widget, so show() must come after it.
        labelBack->setParent(docCamBtn);
        labelBack->move(2, 2);
        labelBack->show();
    } else {
        labelBack->setParent(this);
        labelBack->hide();
    }
}

void WidgetModeToolBar::docCamConnectedChangedUI(QString)
{
    docCamBtn->setEnabled(true);
    captureBtn->setEnabled(true);
    recordingBtn->setEnabled(true);
}

void WidgetModeToolBar::docCamDisconnectedChagnedUI()
{
    // A click rather than setChecked(), because the clicked signal is what brings the tools layout
    // back. It must come before disabling: click() does nothing on a disabled button.
    if (docCamBtn->isChecked())
        docCamBtn->click();
    docCamBtn->setEnabled(false);
    captureBtn->setEnabled(false);
    recordingBtn->setEnabled(false);
}

void WidgetModeToolBar::closeEvent(QCloseEvent* event)
{
    // A recording left running would go on with nobody to stop it.
    if (recordingBtn->isChecked()) {
        m_recorder->stopFullScreenRecording(QString());
        recordingBtn->setChecked(false);
    }
    // The toolbar object outlives this event, as runMiniband() destroys it only after the event
    // loop ends; the camera is let go already here.
    if (m_selected) {
        stopVideoStream();
        unSelectDocCam();
    }
    event->accept();
}

void WidgetModeToolBar::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Runs at every show event, so selectOneDocCam() can be called more than once in the toolbar's
    // life.
    selectOneDocCam();
}
