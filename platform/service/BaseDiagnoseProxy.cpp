/*
 * Checks that the server still answers by sending it one empty request through BaseProxy, and ends
 * the session when the reply does not come in time.
 */
#include "BaseDiagnoseProxy.h"

#include "LocalConnector.h"
#include "ServiceWire.h"

namespace KiruTrellis {

BaseDiagnoseProxy::BaseDiagnoseProxy(QObject* parent)
    : BaseProxy(DiagnoseService, parent)
{
}

BaseDiagnoseProxy::~BaseDiagnoseProxy() = default;

QList<quint16> BaseDiagnoseProxy::getSupportedProtocolVersionList() const
{
    return {1};
}

bool BaseDiagnoseProxy::activate()
{
    const quint32 result = sendRequest(DiagnosePing, QByteArray());
    if (result == Result::Ok)
        return true;
    // A server that no longer answers is as good as gone.
    if (result == Result::TimedOut && connector())
        connector()->dropSession();
    // Other results, such as NotConnected, leave the session as it is.
    return false;
}

}
