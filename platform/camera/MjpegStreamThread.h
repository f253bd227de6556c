#pragma once

#include <QImage>
#include <QString>
#include <QThread>

#include <atomic>
#include <functional>

// Reads one MJPEG stream over HTTP on a thread of its own and decodes its
// pictures there. `onFrame` runs on that thread for every picture; `onEnded`
// runs once when the stream breaks or ends without stop().
class MjpegStreamThread : public QThread
{
    Q_OBJECT
public:
    // The longest wait for the first picture and between two pictures.
    static constexpr int PictureTimeoutMs = 3000;

    MjpegStreamThread(QString host, quint16 port, QByteArray path, std::function<void(const QImage&)> onFrame,
                      std::function<void(const QString&)> onEnded);
    ~MjpegStreamThread() override;

    // Ends the stream and waits for the thread; no callback runs afterwards.
    void stop();

protected:
    void run() override;

private:
    const QString m_host;
    const quint16 m_port;
    const QByteArray m_path;
    std::function<void(const QImage&)> m_onFrame;
    std::function<void(const QString&)> m_onEnded;
    std::atomic<bool> m_stopping{false};
};
