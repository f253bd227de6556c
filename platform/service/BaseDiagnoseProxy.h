#pragma once

#include "BaseProxy.h"

namespace KiruTrellis {

// The built-in diagnose service: activate() pings the server; a session
// whose server does not answer is ended (the connector then reports it
// closed).
class BaseDiagnoseProxy : public BaseProxy
{
    Q_OBJECT
public:
    explicit BaseDiagnoseProxy(QObject* parent = nullptr);
    ~BaseDiagnoseProxy() override;

    QList<quint16> getSupportedProtocolVersionList() const override;
    // Answers whether the server replied.
    bool activate();
};

}
