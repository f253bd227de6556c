#include "DocumentCameraIds.h"

#include "CameraConstants.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace {
// Models certified as document cameras, as {vendor, product}. Add a model
// here, and only here, once its USB ids are confirmed; none are yet, so
// until then document cameras are named through the environment.
const QList<QPair<quint16, quint16>> KnownDocumentCameras{};
} // namespace

bool DocumentCameraIds::isDocumentCamera(quint16 vendorId, quint16 productId)
{
    for (const auto& id : KnownDocumentCameras)
        if (id.first == vendorId && id.second == productId)
            return true;
    const QStringList extra
        = qEnvironmentVariable(KiruCamera::DocumentCameraIdsEnvVar).split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString& entry : extra) {
        bool okV = false;
        bool okP = false;
        const uint v = entry.section(QLatin1Char(':'), 0, 0).trimmed().toUInt(&okV, 16);
        const uint p = entry.section(QLatin1Char(':'), 1, 1).trimmed().toUInt(&okP, 16);
        if (okV && okP && v == vendorId && p == productId)
            return true;
    }
    return false;
}
