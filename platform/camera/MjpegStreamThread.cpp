/*
 * Pulls an MJPEG stream off a socket inside the thread's own event loop, turning bytes into JPEG
 * pieces through the parser, then into images passed to the frame callback. A parser error, a bad
 * picture, silence, a socket error or a hang-up all leave through one exit that keeps a reason and
 * quits the loop. The atomic stop flag is what tells a requested end from a broken stream.
 */
#include "MjpegStreamThread.h"

#include "WirelessProtocol.h"

#include <QTcpSocket>
#include <QTimer>

MjpegStreamThread::MjpegStreamThread(QString host, quint16 port, QByteArray path,
                                     std::function<void(const QImage&)> onFrame,
                                     std::function<void(const QString&)> onEnded)
    : m_host(std::move(host))
    , m_port(port)
    , m_path(std::move(path))
    , m_onFrame(std::move(onFrame))
    , m_onEnded(std::move(onEnded))
{
}

MjpegStreamThread::~MjpegStreamThread()
{
    // The thread must be finished before the members that run() uses go away.
    stop();
}

void MjpegStreamThread::stop()
{
    // Set before quit(), so that run() sees it once the loop returns and skips the end callback.
    m_stopping = true;
    quit();
    wait();
}

void MjpegStreamThread::run()
{
    QTcpSocket socket;
    WirelessProtocol::MjpegParser parser;
    QString endReason;

    // The first reason wins: a disconnect that follows an error does not replace the error's text.
    auto end = [&](const QString& why) {
        if (endReason.isEmpty())
            endReason = why;
        quit();
    };
    // Every picture must follow the previous one (the first the connection)
    // within the time-out: a camera that stalls is lost like one that hangs up.
    QTimer pictureWatch;
    pictureWatch.setSingleShot(true);
    pictureWatch.setInterval(PictureTimeoutMs);
    // The socket is the context object of these connections because it lives on this thread. The
    // MjpegStreamThread object belongs to the thread that created it.
    QObject::connect(&pictureWatch, &QTimer::timeout, &socket, [&] { end(QStringLiteral("no picture in time")); });
    QObject::connect(&socket, &QTcpSocket::connected, &socket, [&] {
        socket.write("GET " + m_path + " HTTP/1.0\r\nHost: " + m_host.toUtf8() + "\r\n\r\n");
    });
    QObject::connect(&socket, &QTcpSocket::readyRead, &socket, [&] {
        QList<QByteArray> pictures;
        if (!parser.feed(socket.readAll(), &pictures)) {
            end(parser.error());
            return;
        }
        for (const QByteArray& jpeg : std::as_const(pictures)) {
            // One read can complete several pictures, so a stop is noticed between them.
            if (m_stopping)
                return;
            const QImage image = QImage::fromData(jpeg, "JPEG");
            if (image.isNull()) {
                end(QStringLiteral("undecodable picture"));
                return;
            }
            // Restarted only after a decoded picture: bytes that complete none do not extend the
            // wait.
            pictureWatch.start();
            m_onFrame(image);
        }
    });
    QObject::connect(&socket, &QTcpSocket::disconnected, &socket, [&] { end(QStringLiteral("stream closed")); });
    QObject::connect(&socket, &QTcpSocket::errorOccurred, &socket, [&] { end(socket.errorString()); });

    pictureWatch.start();
    socket.connectToHost(m_host, m_port);
    if (!m_stopping)
        exec();
    // Drops the connections first, as abort() may emit signals that would run the lambdas again.
    socket.disconnect();
    socket.abort();
    if (!m_stopping)
        m_onEnded(endReason.isEmpty() ? QStringLiteral("stream ended") : endReason);
}
