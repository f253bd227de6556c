/*
 * Turns button clicks into calls on the camera in use and shows that camera's state on the
 * buttons. Focus, zoom and rotation go straight to the camera, while pausing goes through its
 * picture control. The pause state comes back as a report, which updates both m_frozen and the
 * button. Without a camera the requests do nothing.
 */
#include "WidgetModeDocCamCtrlPanel.h"

#include "DocCamResult.h"
#include "DocCamVisionControl.h"
#include "KiruDocCam.h"

WidgetModeDocCamCtrlPanel::WidgetModeDocCamCtrlPanel(QWidget* parent)
    : QFrame(parent)
    , m_form(new Ui::WidgetModeDocCamCtrlPanel)
{
    m_form->setupUi(this);
    // Must follow setupUi(), which creates the buttons; the icon size they have now becomes their
    // resting size.
    for (EnlargePushButton* button : {m_form->focusBtn, m_form->pauseBtn, m_form->zoomInBtn, m_form->zoomOutBtn,
                                      m_form->zoomResetBtn, m_form->rotateBtn})
        button->memorizeOriginIconSize();
    connect(m_form->focusBtn, &QPushButton::clicked, this, &WidgetModeDocCamCtrlPanel::autoFocusRequest);
    connect(m_form->pauseBtn, &QPushButton::clicked, this, &WidgetModeDocCamCtrlPanel::visionPauseRequest);
    connect(m_form->zoomInBtn, &QPushButton::clicked, this, &WidgetModeDocCamCtrlPanel::zoomInRequest);
    connect(m_form->zoomOutBtn, &QPushButton::clicked, this, &WidgetModeDocCamCtrlPanel::zoomOutRequest);
    connect(m_form->zoomResetBtn, &QPushButton::clicked, this, &WidgetModeDocCamCtrlPanel::zoomResetRequest);
    connect(m_form->rotateBtn, &QPushButton::clicked, this, &WidgetModeDocCamCtrlPanel::visionRotateRequest);
}

WidgetModeDocCamCtrlPanel::~WidgetModeDocCamCtrlPanel()
{
    delete m_form;
}

// Neither object is owned. The request slots test only for null, so the caller has to pass null,
// null before either object is destroyed.
void WidgetModeDocCamCtrlPanel::setMainCamera(KiruDocCam* camera, DocCamVisionControl* control)
{
    m_camera = camera;
    m_control = control;
}

void WidgetModeDocCamCtrlPanel::updateString()
{
    m_form->retranslateUi(this);
}

void WidgetModeDocCamCtrlPanel::freezeStatusChanged(GeneralCamera* camera, bool frozen)
{
    // Reports of other cameras are dropped, so the pause button speaks for the camera in use
    // alone.
    if (!camera || camera != m_camera)
        return;
    m_frozen = frozen;
    m_form->pauseBtn->setChecked(frozen);
}

void WidgetModeDocCamCtrlPanel::autoFocusRequest()
{
    if (m_camera)
        m_camera->autoFocus();
}

void WidgetModeDocCamCtrlPanel::zoomInRequest()
{
    if (m_camera)
        m_camera->zoomIn();
}

void WidgetModeDocCamCtrlPanel::zoomOutRequest()
{
    if (m_camera)
        m_camera->zoomOut();
}

void WidgetModeDocCamCtrlPanel::zoomResetRequest()
{
    if (m_camera)
        m_camera->zoomReset();
}

void WidgetModeDocCamCtrlPanel::visionPauseRequest()
{
    if (!m_camera || !m_control) {
        // Nothing to pause: the button keeps showing the picture running.
        m_form->pauseBtn->setChecked(m_frozen);
        return;
    }
    // Asks for the opposite of the last reported state. m_frozen itself waits for
    // freezeStatusChanged().
    m_control->freeze(!m_frozen);
}

void WidgetModeDocCamCtrlPanel::visionRotateRequest()
{
    if (!m_camera)
        return;
    // Each click adds a quarter turn: 0 becomes 90, and 270 becomes 360 % 360 = 0.
    int degrees = 0;
    m_camera->getRotation(&degrees);
    // Taken modulo 360: the camera knows 0, 90, 180 and 270 only.
    m_camera->setRotation((degrees + 90) % 360);
}

void WidgetModeDocCamCtrlPanel::visionMirrorRequest()
{
    if (m_camera)
        m_camera->setMirror(true);
}

void WidgetModeDocCamCtrlPanel::actionStatusChangeUI(uint status)
{
    // The position in this list is the bit number, so the order must not change. A status of 17
    // (bits 0 and 4) enables focus and pause and disables the other four.
    const QList<QPushButton*> buttons{m_form->focusBtn,    m_form->zoomInBtn, m_form->zoomOutBtn,
                                      m_form->zoomResetBtn, m_form->pauseBtn,  m_form->rotateBtn};
    for (int bit = 0; bit < buttons.size(); ++bit)
        buttons[bit]->setEnabled(status & (1u << bit));
}

void WidgetModeDocCamCtrlPanel::freezeStatusChangeUI(bool frozen)
{
    m_form->pauseBtn->setChecked(frozen);
}
