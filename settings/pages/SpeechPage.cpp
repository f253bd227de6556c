/*
 * Ties the voice list, the speed slider and the test button to a speech engine. The controls hold
 * the current choice, and the slots pass it on when an engine exists.
 */
#include "SpeechPage.h"

#include "VelorTTSIntf.h"
#include "ui_SettingDialog.h"

SpeechPage::SpeechPage(Ui::SettingDialog* ui, VelorTTSIntf* tts, QObject* parent)
    : QObject(parent), ui(ui), m_tts(tts)
{
    connect(ui->btnTesterTTS, &QPushButton::clicked, this, &SpeechPage::testTTS);
    connect(ui->horizontalSlider, &QSlider::valueChanged, this, &SpeechPage::changeTTSSpeed);
    connect(ui->comboBoxTTSVoiceType, &QComboBox::currentIndexChanged, this, &SpeechPage::setTTSVoice);
}

void SpeechPage::load(int voice, int speed)
{
    if (m_tts) {
        m_tts->setSpeed(speed);
        m_tts->setVoice(voice);
    }
    ui->horizontalSlider->setValue(speed);
    showVoice(voice);
}

void SpeechPage::showVoice(int voice)
{
    // The index goes first because the sentence below reads the list's current text. A changed
    // index calls setTTSVoice and so this method again, but the repeated index then signals
    // nothing.
    ui->comboBoxTTSVoiceType->setCurrentIndex(voice);
    ui->lineEdit->setText(tr("You have selected %1 as the default voice.")
                              .arg(ui->comboBoxTTSVoiceType->currentText()));
}

void SpeechPage::setTTSVoice(int voice)
{
    if (m_tts)
        m_tts->stop();
    showVoice(voice);
    if (m_tts)
        m_tts->setVoice(voice);
}

void SpeechPage::changeTTSSpeed(int speed)
{
    if (m_tts)
        m_tts->setSpeed(speed);
    ui->horizontalSlider->setValue(speed);
}

void SpeechPage::testTTS()
{
    if (!m_tts)
        return;
    // Stops running speech, then sets voice and speed before speaking the text.
    m_tts->stop();
    m_tts->setVoice(ui->comboBoxTTSVoiceType->currentIndex());
    m_tts->setSpeed(ui->horizontalSlider->value());
    m_tts->speak(ui->lineEdit->text());
}
