#pragma once

namespace KiruTrellis {

class LocalConnector;

// What a connector tells its owner about the session. Called in the
// connector's thread; every hook does nothing by default.
class LocalConnectorEventListener
{
public:
    virtual ~LocalConnectorEventListener() = default;
    // The program was started but no server answered in time.
    virtual void launchAndConnectTimeout(LocalConnector*) {}
    // Connected, the peer checked and the hello answered: requests may go.
    virtual void sessionHelloedAndReady(LocalConnector*) {}
    // The server (or the peer check) refused the session; `code` says why
    // (Result::HelloRefused, Result::PeerRefused, ...).
    virtual void sessionHelloFailed(LocalConnector*, int /*code*/) {}
    // A ready session ended.
    virtual void sessionClosed(LocalConnector*) {}
};

}
