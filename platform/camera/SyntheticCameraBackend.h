#pragma once

#include "CameraBackend.h"

#include <QList>
#include <QSize>
#include <QString>

class SyntheticCamera;

// Synthetic cameras described by a text (see KiruCamera::SyntheticCamerasEnvVar):
// "kind:name:WIDTHxHEIGHT[|WIDTHxHEIGHT...][@fps]" entries separated by ";".
// Ids are "SYN-1", "SYN-2", ... in order of plugging.
class SyntheticCameraBackend : public CameraBackend
{
    Q_OBJECT
public:
    struct CameraPlan
    {
        int kind = 0;
        QString name;
        QList<QSize> sizes;
        int fps = 30;
    };

    explicit SyntheticCameraBackend(const QString& description, QObject* parent = nullptr);
    ~SyntheticCameraBackend() override;

    QString backendName() const override { return QStringLiteral("synthetic"); }
    void start() override;

    // Parses one description; entries that do not parse are logged and left
    // out. An empty description gives the default document camera.
    static QList<CameraPlan> parse(const QString& description);

    // Plugging at run time (tests): into the most recently started synthetic
    // backend. plug answers the new camera's id, or "" when the description
    // does not parse or no synthetic backend runs.
    static QString plug(const QString& description);
    static bool unplug(const QString& id);

private:
    // Makes a camera from `plan` with the next "SYN-n" id, holds it and
    // reports it; answers the id.
    QString addCamera(const CameraPlan& plan);
    bool unplugId(const QString& id);

    QList<CameraPlan> m_initial;
    QList<SyntheticCamera*> m_cameras;
    int m_nextId = 1;
    bool m_started = false;
};
