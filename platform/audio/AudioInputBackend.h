#pragma once

#include "AudioCapture.h"

#include <QList>
#include <QObject>
#include <QString>

#include <memory>

struct AudioInputInfo
{
    QString id;
    QString name;
};

// One source of audio inputs (the sound system, or synthetic inputs). Lives
// in the service's thread.
class AudioInputBackend : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // Present inputs, the default one first.
    virtual QList<AudioInputInfo> inputs() const = 0;
    // Opens input `id` (present); null when it cannot be opened.
    virtual std::unique_ptr<AudioCapture> open(const QString& id) = 0;

signals:
    void inputsChanged();
};
