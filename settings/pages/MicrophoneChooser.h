#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class QComboBox;
class QProgressBar;
class VelorAudioDeviceIntf;

// The microphone list of the Video page with its level meter, kept in step
// with the audio input service. A choice is handed to the service at once
// (it is what the meter measures); the stored microphone changes on OK only.
class MicrophoneChooser : public QObject
{
    Q_OBJECT
public:
    // `audio` may be null (no audio service): the list stays empty.
    MicrophoneChooser(QComboBox* list, QProgressBar* meter, VelorAudioDeviceIntf* audio, QObject* parent);

    // Shows the present inputs and chooses `storedId`, or the first input
    // when it is not present.
    void load(const QString& storedId);
    // The id of the chosen input; empty when there is none.
    QString currentMicrophoneId() const;
    // Ends the level report (the dialog is closing).
    void stop();

    const QList<QString>& audioDeviceIds() const { return m_ids; }

public slots:
    // A new list of inputs; the chosen one stays chosen while present.
    void syncAudioDevice(QList<QString> ids);
    // Chooses an input by display name; a name not in the list chooses the
    // first input.
    void selectAudioDevice(QString name);
    // Levels outside 0..100 leave the meter alone.
    void updateAudioLevel(uint level);

private:
    void chooseIndex(int index);

    QComboBox* m_list;
    QProgressBar* m_meter;
    QPointer<VelorAudioDeviceIntf> m_audio;
    QString m_currentAudioDevice;
    QList<QString> m_ids;
    QList<QString> m_names;
};
