#pragma once

#include "KiruCameraObject.h"
#include "WirelessProtocol.h"

#include <QHostAddress>
#include <QPointer>
#include <QTimer>

#include <memory>
#include <optional>

class MjpegStreamThread;
class WirelessControlChannel;

// A wireless camera reached through its control channel; its picture comes
// as MJPEG over HTTP once the camera granted a stream. When the control
// connection drops the camera tries to reach its address again a few times
// and then reports itself gone.
class WirelessCamera : public KiruCameraObject
{
    Q_OBJECT
public:
    static constexpr int ReconnectAttempts = 3;
    static constexpr int ReconnectDelayMs = 1000;
    // A connection counts as working once it has stayed open this long; only
    // then are the reconnection attempts renewed. A camera that greets and
    // then breaks the protocol at once uses them up and is dropped.
    static constexpr int SettledAfterMs = 5000;
    // How long startStreaming waits for the camera's answer: about one frame,
    // so the GUI thread never stalls on a slow network. A later answer is
    // kept and taken by the next startStreaming (the caller retries on 5).
    static constexpr int StreamReplyWaitMs = 30;
    // Tests and slow links may wait longer; applies to later requests.
    static void setStreamReplyWait(int ms);

    // Takes over `channel`, which has received a valid HELLO.
    WirelessCamera(WirelessControlChannel* channel, QObject* parent = nullptr);

    QString host() const;
    quint16 controlPort() const;
    WirelessProtocol::Owner owner() const { return m_owner; }
    // The computer that holds the camera while owner() is Other, when the
    // camera names it; null otherwise.
    QHostAddress holderAddress() const { return m_holder; }
    // Asks the camera to be handed over from the computer that holds it (the
    // presenter there confirms on the camera; the camera then reports itself
    // free). Sends the proof of the access password. Answers StartOk when
    // the camera took the request, StartPasswordFailed for a refused
    // password, StartTryLater without a control connection, and StartFailed
    // otherwise (no answer within ReplyTimeoutMs, a camera that does not know
    // the request).
    int requestTakeOver();
    // True while the camera greets but has not kept a connection open since
    // (see SettledAfterMs); when it is gone in that state it misbehaves
    // rather than being switched off.
    bool misbehaving() const { return m_unsettledGreetings > 1; }
    // The firmware the camera runs, and a newer one it is offered (empty
    // when none), as it last reported them.
    QString firmwareVersion() const { return m_firmware; }
    QString offeredFirmware() const { return m_offeredFirmware; }

signals:
    // Reaching the camera failed for good: the backend drops it.
    void gone(WirelessCamera* camera);
    // The camera reports a newer firmware than it runs: once per version
    // offered (a greeting again after a reconnection repeats nothing).
    void firmwareOffered(QString id, QString version);

protected:
    ~WirelessCamera() override;
    int openStream() override;
    void closeStream() override;
    int ownStatus() const override;
    int connectStatus() const override;
    bool applyControl(Control control, int value) override;

private:
    void adopt(WirelessControlChannel* channel);
    void handleEvent(const WirelessProtocol::Message& event);
    void handleClosed();
    void tryReconnect();
    void setOwner(WirelessProtocol::Owner owner, const QString& holder = QString());
    void setFirmware(const QString& running, const QString& offered);
    void endStream();
    int takeStreamReply(const WirelessProtocol::Message& reply);
    void forgetStreamRequest();

    QPointer<WirelessControlChannel> m_channel;
    QString m_host;
    quint16 m_port = 0;
    quint16 m_streamPort = 0;
    QByteArray m_nonce;
    WirelessProtocol::Owner m_owner = WirelessProtocol::Owner::Free;
    QHostAddress m_holder;
    QString m_firmware;
    QString m_offeredFirmware;
    std::unique_ptr<MjpegStreamThread> m_stream;
    QTimer m_reconnectTimer;
    QTimer m_settleTimer;
    int m_reconnectsLeft = 0;
    int m_unsettledGreetings = 0;
    // A STREAM request whose answer has not come yet, and an answer that
    // came after startStreaming stopped waiting.
    bool m_streamAsked = false;
    std::optional<WirelessProtocol::Message> m_lateStreamReply;
};
