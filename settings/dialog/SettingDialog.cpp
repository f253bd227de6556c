#include "SettingDialog.h"

#include "AccountsPage.h"
#include "CameraConstants.h"
#include "DialogLook.h"
#include "KiruVisionCameraBase.h"
#include "MicrophoneChooser.h"
#include "NamingPage.h"
#include "PadlensPage.h"
#include "SettingImpl.h"
#include "SettingsResources.h"
#include "ShellResources.h"
#include "SpeechPage.h"
#include "StoredOptions.h"
#include "TuningPage.h"
#include "UploadIntf.h"
#include "VelorAudioDeviceIntf.h"
#include "VelorDataManager.h"
#include "VelorTTSIntf.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QMouseEvent>
#include <QSignalBlocker>

#include <vector>

// Corvik2 links the upload module; a program or test without it gets a
// disabled Upload page instead of a link error.
extern UploadIntf* acquireUploadImpl() __attribute__((weak));

namespace {
constexpr int FontGrowthPoints = 2;
}

SettingDialog::SettingDialog(SettingImpl* settingModule, QWidget* parent)
    : SettingDialog(settingModule, parent, Services())
{
}

SettingDialog::SettingDialog(SettingImpl* settingModule, QWidget* parent, const Services& services)
    : QDialog(parent), m_settingModule(settingModule)
{
    ensureShellResources();
    ensureSettingsResources();
    setupUi(this);
    setWindowModality(Qt::ApplicationModal);
    acquireServices(services);

    m_padlens = new PadlensPage(this, this, m_cameraBase);
    if (m_settingModule)
        checkPadlensUpdate->setChecked(m_settingModule->getIsShowPadlensUpdateMessage());

    m_naming = new NamingPage(this, this);
    m_microphone = new MicrophoneChooser(comboBoxMicName, progressBar, m_audio, this);
    m_speech = new SpeechPage(this, m_tts, this);
    m_tuning = new TuningPage(this, m_dataManager, m_cameraBase, &m_padlens->wirelessCameras(), this);
    connectFrame();
    shapeWindow();
    // The accounts come from the upload module, not the broker: the page is
    // filled at once, with the dialog's final fonts for the shortened folders.
    m_accounts = new AccountsPage(this, this, m_upload, this);
    connect(this, &QDialog::finished, m_accounts, &AccountsPage::endWaits);
    m_accounts->load();

    if (m_dataManager->isReady())
        dataManagerReady();
    else
        connect(m_dataManager, &VelorDataManager::serverReady, this, &SettingDialog::dataManagerReady);
}

SettingDialog::~SettingDialog()
{
    m_microphone->stop();
    if (m_audio)
        m_audio->release();
    delete m_dataManager;
    // The page gives its cameras back before the camera base is let go.
    delete m_padlens;
    m_padlens = nullptr;
    m_tuning = nullptr;
    if (m_cameraBase) {
        m_cameraBase->disconnect(this);
        m_cameraBase->release();
    }
    delete m_accounts;
    m_accounts = nullptr;
    if (m_upload)
        m_upload->release();
}

void SettingDialog::acquireServices(const Services& services)
{
    m_dataManager = services.dataManager ? services.dataManager : new VelorDataManager(QString());
    m_audio = services.audio ? services.audio : acquireAudioDeviceImpl();
    m_tts = services.tts ? services.tts : acquireTTSImpl();
    m_cameraBase = services.cameraBase ? services.cameraBase : acquireKiruVisionCameraBaseImpl(QString());
    m_upload = services.upload ? services.upload : (acquireUploadImpl ? acquireUploadImpl() : nullptr);
}

const WirelessCameraHold& SettingDialog::wirelessCameras() const
{
    return m_padlens->wirelessCameras();
}

void SettingDialog::connectFrame()
{
    connect(btnClose, &QPushButton::clicked, this, &SettingDialog::onClose);
    connect(btnClose_2, &QPushButton::clicked, this, &SettingDialog::onClose);
    connect(btnSave, &QPushButton::clicked, this, &SettingDialog::saveData);
    // However the dialog ends, the microphone meter stops with it.
    connect(this, &QDialog::finished, m_microphone, &MicrophoneChooser::stop);
    connect(m_dataManager, &VelorDataManager::favotiteDocCamsChanged, m_padlens,
            &PadlensPage::udpateFavorirePadlenss);
}

void SettingDialog::shapeWindow()
{
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    btnValidate->hide();
    btnGoogledriveFolder->hide();
    youtubeClearButton->hide();
    picasaClearButton->hide();
    ftpClearButton->hide();
    dropLinkbutton->setFixedWidth(80);
    // The speech page stays built and wired but is not offered.
    tabWidget->removeTab(tabWidget->indexOf(tab_3));
    tabWidget->setCurrentWidget(tab);
    DialogLook::adaptFonts(this, FontGrowthPoints);
}

void SettingDialog::selectPage(int page)
{
    switch (page) {
    case SettingIntf::VideoPage:
        tabWidget->setCurrentWidget(tab_2);
        break;
    case SettingIntf::ImageProcessPage:
        tabWidget->setCurrentWidget(tab_4);
        break;
    case SettingIntf::UploadPage:
        tabWidget->setCurrentWidget(tab_6);
        break;
    case SettingIntf::PadlensPage:
        tabWidget->setCurrentWidget(advancePage);
        break;
    default:
        tabWidget->setCurrentWidget(tab);
        break;
    }
}

void SettingDialog::dataManagerReady()
{
    if (!m_dataManager->isReady())
        return;
    CaptureOptions capture;
    RecordOptions record;
    if (!capture.read(*m_dataManager) || !record.read(*m_dataManager))
        return;
    int voice = 0;
    int speed = 0;
    m_dataManager->getVisionTtsVars(voice, speed);

    // Loading shows values; it must not look like the user changing them
    // (a late broker would otherwise push bit rates to the broker and the
    // cameras). The pages call what they need themselves.
    std::vector<std::unique_ptr<QSignalBlocker>> blockers;
    const QList<QWidget*> controls = tabWidget->findChildren<QWidget*>();
    for (QWidget* control : controls) {
        if (qobject_cast<QAbstractButton*>(control) || qobject_cast<QComboBox*>(control)
            || qobject_cast<QAbstractSlider*>(control) || qobject_cast<QLineEdit*>(control))
            blockers.push_back(std::make_unique<QSignalBlocker>(control));
    }

    m_tuning->load();
    VelorDataManager::VISION_TYPE kind = VelorDataManager::VISION_DOCCAM;
    QString mainId;
    m_dataManager->askForMainVision(kind, mainId, QString());
    const QList<QString> favourites = m_dataManager->getFavotiteDocCams();
    m_padlens->load(favourites, kind == VelorDataManager::VISION_WIRELESS && favourites.contains(mainId));
    m_naming->load(capture, record);
    m_keptRecordValue = record.extra;
    m_speech->load(voice, speed);
    m_microphone->load(record.microphone);
    m_loaded = true;
}

void SettingDialog::saveData()
{
    if (m_closing)
        return;
    m_closing = true;
    disconnect(btnSave, &QPushButton::clicked, this, &SettingDialog::saveData);

    if (m_loaded) {
        CaptureOptions capture;
        m_naming->fill(capture);
        capture.write(*m_dataManager);
        RecordOptions record;
        m_naming->fill(record);
        record.microphone = m_microphone->currentMicrophoneId();
        record.extra = m_keptRecordValue;
        record.write(*m_dataManager);
        m_tuning->save();
        m_dataManager->setFavotiteDocCams(m_padlens->mergedFavourites());
    }
    // The accounts were loaded from the upload module at construction, so
    // they are stored whether or not the broker was ever reachable.
    m_accounts->save();
    m_accounts->endWaits();
    // The notice flag came from the module, not the broker: it is kept
    // whether or not the broker was ever reachable.
    if (m_settingModule)
        m_settingModule->setIsShowPadlensUpdateMessage(checkPadlensUpdate->isChecked());
    close();
}

void SettingDialog::onClose()
{
    if (m_closing)
        return;
    m_closing = true;
    m_accounts->finish();
    // A dialog that was never shown emits no finished() on close: its rows
    // stop waiting here as well.
    m_accounts->endWaits();
    close();
}

void SettingDialog::showIpDialog()
{
    m_padlens->showIpDialog();
}

void SettingDialog::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        m_dragging = true;
        m_dragOffset = event->position().toPoint();
    }
}

void SettingDialog::mouseMoveEvent(QMouseEvent* event)
{
    if (m_dragging)
        move(event->globalPosition().toPoint() - m_dragOffset);
}

void SettingDialog::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_dragging = false;
}
