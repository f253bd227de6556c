/*
 * Keeps a combo box of audio inputs and a level meter in step with the audio service. Ids and
 * display names lie in two lists that share the combo box's index. Code that changes the combo box
 * blocks its signals and calls selectAudioDevice directly, while a choice made in the list arrives
 * there through a queued call. That method moves the level report to the chosen input, and the
 * levels come back to updateAudioLevel.
 */
#include "MicrophoneChooser.h"

#include "VelorAudioDeviceIntf.h"

#include <QComboBox>
#include <QProgressBar>
#include <QSignalBlocker>

MicrophoneChooser::MicrophoneChooser(QComboBox* list, QProgressBar* meter, VelorAudioDeviceIntf* audio,
                                     QObject* parent)
    : QObject(parent), m_list(list), m_meter(meter), m_audio(audio)
{
    m_list->setPlaceholderText(tr("No microphone found"));
    if (m_audio) {
        connect(m_audio, &VelorAudioDeviceIntf::audioSourcesChanged, this, &MicrophoneChooser::syncAudioDevice);
        connect(m_audio, &VelorAudioDeviceIntf::audioLevelReported, this, &MicrophoneChooser::updateAudioLevel);
    }
    // Queued: the choice is handled once the list has finished changing.
    connect(m_list, &QComboBox::currentIndexChanged, this,
            [this](int index) { selectAudioDevice(m_list->itemText(index)); }, Qt::QueuedConnection);
}

void MicrophoneChooser::load(const QString& storedId)
{
    syncAudioDevice(m_audio ? m_audio->getAudioSources() : QList<QString>());
    const qsizetype index = m_ids.indexOf(storedId);
    chooseIndex(index >= 0 ? int(index) : 0);
}

QString MicrophoneChooser::currentMicrophoneId() const
{
    // With no current entry the index is -1, for which value() gives an empty string.
    return m_ids.value(m_list->currentIndex());
}

void MicrophoneChooser::stop()
{
    if (m_audio)
        m_audio->stopLevelReport();
}

void MicrophoneChooser::syncAudioDevice(QList<QString> ids)
{
    const QString kept = m_currentAudioDevice;
    m_ids = ids;
    m_names.clear();
    for (const QString& id : std::as_const(m_ids)) {
        QString name;
        // An input the service cannot name is shown by its id.
        if (!m_audio || !m_audio->getAudioSourceName(id, name) || name.isEmpty())
            name = id;
        m_names << name;
    }
    {
        const QSignalBlocker blocker(m_list);
        m_list->clear();
        m_list->addItems(m_names);
        m_list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        m_list->adjustSize();
    }
    const qsizetype byName = m_names.indexOf(kept);
    // The kept choice is a display name. It equals an id when the service could not name the input
    // earlier, so an input that has since gained a name is still found here.
    const qsizetype byId = m_ids.indexOf(kept);
    chooseIndex(byName >= 0 ? int(byName) : byId >= 0 ? int(byId) : 0);
}

void MicrophoneChooser::chooseIndex(int index)
{
    {
        const QSignalBlocker blocker(m_list);
        m_list->setCurrentIndex(m_names.isEmpty() ? -1 : index);
    }
    selectAudioDevice(m_names.value(index));
}

void MicrophoneChooser::selectAudioDevice(QString name)
{
    if (!m_audio)
        return;
    m_audio->stopLevelReport();
    qsizetype index = m_names.indexOf(name);
    // The list's own current entry wins over an equal name further down.
    if (m_list->currentIndex() >= 0 && m_names.value(m_list->currentIndex()) == name)
        index = m_list->currentIndex();
    // An unknown name falls back to entry 0. With empty lists, the name and the id passed on are
    // both empty.
    if (index < 0) {
        index = 0;
        name = m_names.value(0);
        const QSignalBlocker blocker(m_list);
        m_list->setCurrentIndex(m_names.isEmpty() ? -1 : 0);
    }
    m_currentAudioDevice = name;
    m_audio->setAudioSource(m_ids.value(index));
    m_audio->startLevelReport();
}

void MicrophoneChooser::updateAudioLevel(uint level)
{
    // The upper bound is compared unsigned and first, so a huge level never reaches the cast to
    // int, where it could turn negative.
    if (level <= uint(m_meter->maximum()) && int(level) >= m_meter->minimum())
        m_meter->setValue(int(level));
}
