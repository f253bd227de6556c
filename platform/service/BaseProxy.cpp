/*
 * Ties a service number to the connector in `owner`: requests go out through it, and the
 * destructor takes the proxy off its list.
 */
#include "BaseProxy.h"

#include "LocalConnector.h"
#include "ServiceWire.h"

namespace KiruTrellis {

BaseProxy::BaseProxy(quint16 serviceId, QObject* parent)
    : QObject(parent)
    , service(serviceId)
{
}

BaseProxy::~BaseProxy()
{
    if (owner)
        owner->removeProxy(this);
}

void BaseProxy::dispatchServiceMessage(quint16, QByteArray)
{
}

quint32 BaseProxy::sendRequest(quint16 id, const QByteArray& payload, QByteArray* reply, int timeoutMs)
{
    // True for a proxy not yet added, one removed, and one that outlived its connector.
    if (!owner)
        return Result::NotConnected;
    return owner->request(service, id, payload, reply, timeoutMs);
}

}
