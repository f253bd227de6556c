#pragma once

#include "ui_SettingDialog.h"

#include <QDialog>
#include <QPointer>

#include <memory>

class AccountsPage;
class KiruVisionCameraBase;
class MicrophoneChooser;
class NamingPage;
class PadlensPage;
class SettingImpl;
class SpeechPage;
class TuningPage;
class UploadIntf;
class VelorAudioDeviceIntf;
class VelorDataManager;
class VelorTTSIntf;
class WirelessCameraHold;

// The options window: a frameless, draggable, application-modal tool window
// with the Image, Video, Image process, Padlens and Upload pages (a speech
// page is built and wired but not shown), OK and Cancel. It loads its pages
// when its broker client is ready and writes them on OK; the wireless bit
// rate, the noise reduction and the microphone take effect at once. Every
// way of closing (OK, Cancel, the cross, Escape) rejects the dialog, which
// the settings module then deletes.
class SettingDialog : public QDialog, public Ui::SettingDialog
{
    Q_OBJECT
public:
    // What the dialog works with. Null members are acquired by the dialog;
    // given ones are used as they are (a given broker client is taken over
    // and deleted with the dialog, given holds are released with it).
    struct Services
    {
        VelorDataManager* dataManager = nullptr;
        VelorAudioDeviceIntf* audio = nullptr;
        KiruVisionCameraBase* cameraBase = nullptr;
        VelorTTSIntf* tts = nullptr;
        // The upload module behind the Upload page. When none is given and
        // the program has no upload module, the page stays disabled.
        UploadIntf* upload = nullptr;
    };

    SettingDialog(SettingImpl* settingModule, QWidget* parent);
    SettingDialog(SettingImpl* settingModule, QWidget* parent, const Services& services);
    ~SettingDialog() override;

    // Shows the page a caller asks for (a SettingIntf::Page); other values
    // show the Image page.
    void selectPage(int page);
    // True once the pages hold the stored values.
    bool isLoaded() const { return m_loaded; }

    NamingPage* namingPage() const { return m_naming; }
    MicrophoneChooser* microphoneChooser() const { return m_microphone; }
    TuningPage* tuningPage() const { return m_tuning; }
    SpeechPage* speechPage() const { return m_speech; }
    PadlensPage* padlensPage() const { return m_padlens; }
    AccountsPage* accountsPage() const { return m_accounts; }
    const WirelessCameraHold& wirelessCameras() const;

public slots:
    // Fills every page from the broker; nothing is written while loading.
    void dataManagerReady();
    // OK: writes every page and closes. Before a load has run nothing is
    // written to the broker.
    void saveData();
    // Cancel and the close cross.
    void onClose();
    // The IP search box of the Padlens page.
    void showIpDialog();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void acquireServices(const Services& services);
    void shapeWindow();
    void connectFrame();

    VelorDataManager* m_dataManager = nullptr;
    QPointer<VelorAudioDeviceIntf> m_audio;
    KiruVisionCameraBase* m_cameraBase = nullptr;
    VelorTTSIntf* m_tts = nullptr;
    QPointer<SettingImpl> m_settingModule;
    UploadIntf* m_upload = nullptr;

    PadlensPage* m_padlens = nullptr;
    NamingPage* m_naming = nullptr;
    MicrophoneChooser* m_microphone = nullptr;
    SpeechPage* m_speech = nullptr;
    TuningPage* m_tuning = nullptr;
    AccountsPage* m_accounts = nullptr;

    int m_keptRecordValue = 0;
    bool m_loaded = false;
    bool m_closing = false;
    bool m_dragging = false;
    QPoint m_dragOffset;
};
