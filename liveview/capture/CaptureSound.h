#pragma once
// The capture sound: a short click compiled into the program, played once
// per capture. Silent where no audio output exists.

#include <QObject>

class QSoundEffect;

class CaptureSound : public QObject
{
    Q_OBJECT
public:
    explicit CaptureSound(QObject* parent = nullptr);
    ~CaptureSound() override;

    void play();
    // Plays asked for so far (whether or not a device could sound them).
    int playCount() const { return plays; }

private:
    QSoundEffect* effect = nullptr;
    int plays = 0;
};
