/*
 * Turns a text description into camera plans, and plans into reference-counted cameras that are
 * announced by signal as they come and go. Parsing happens at construction, but cameras appear
 * only in start(), which also enters the backend in a list of running ones. The static plug and
 * unplug calls work through that list, so they have no effect before a start.
 */
#include "SyntheticCameraBackend.h"

#include "CameraConstants.h"
#include "CameraLog.h"
#include "SyntheticCamera.h"

#include <QRegularExpression>

using namespace KiruCamera;

namespace {
// Kept in order of starting: the last entry is the one plug() adds to.
QList<SyntheticCameraBackend*> s_running; // GUI thread only
}

SyntheticCameraBackend::SyntheticCameraBackend(const QString& description, QObject* parent)
    : CameraBackend(parent)
    , m_initial(parse(description))
{
}

SyntheticCameraBackend::~SyntheticCameraBackend()
{
    // Leaves the list first, so plug() and unplug() cannot reach a dying backend.
    s_running.removeAll(this);
    // Gives back the hold that addCamera() took on each camera.
    for (SyntheticCamera* camera : std::as_const(m_cameras))
        camera->release();
}

// "web:Desk:1280x720|640x480@15" gives a web camera named Desk with two sizes at 15 fps. A bad
// entry is skipped as a whole, and the others still count.
QList<SyntheticCameraBackend::CameraPlan> SyntheticCameraBackend::parse(const QString& description)
{
    QList<CameraPlan> plans;
    if (description.trimmed().isEmpty()) {
        plans.append(CameraPlan{KindDocumentCamera, QStringLiteral("KiruVision Synthetic"), {QSize(1920, 1080)}, 30});
        return plans;
    }
    static const QRegularExpression sizeRe(QStringLiteral("^(\\d{2,5})x(\\d{2,5})$"));
    const QStringList entries = description.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (const QString& entry : entries) {
        const QStringList parts = entry.split(QLatin1Char(':'));
        // A name cannot contain a colon, as that would make a fourth part.
        if (parts.size() != 3) {
            _CameraLog::log(3, "synthetic camera entry not understood: %s", qUtf8Printable(entry));
            continue;
        }
        CameraPlan plan;
        const QString kind = parts[0].trimmed().toLower();
        if (kind == QLatin1String("doc"))
            plan.kind = KindDocumentCamera;
        else if (kind == QLatin1String("web"))
            plan.kind = KindWebCamera;
        else {
            _CameraLog::log(3, "synthetic camera kind not understood: %s", qUtf8Printable(entry));
            continue;
        }
        plan.name = parts[1].trimmed();
        QString sizes = parts[2].trimmed();
        const int at = sizes.indexOf(QLatin1Char('@'));
        bool ok = true;
        // The rate is cut off before the sizes are split, so it holds for the whole entry; without
        // "@" the plan keeps its 30.
        if (at >= 0) {
            plan.fps = sizes.mid(at + 1).toInt(&ok);
            sizes.truncate(at);
        }
        for (const QString& s : sizes.split(QLatin1Char('|'), Qt::SkipEmptyParts)) {
            const auto m = sizeRe.match(s.trimmed());
            if (!m.hasMatch()) {
                // One malformed size rejects the entire entry, not just that size.
                ok = false;
                break;
            }
            plan.sizes.append(QSize(m.captured(1).toInt(), m.captured(2).toInt()));
        }
        if (!ok || plan.sizes.isEmpty() || plan.name.isEmpty() || plan.fps < 1 || plan.fps > 120) {
            _CameraLog::log(3, "synthetic camera entry not understood: %s", qUtf8Printable(entry));
            continue;
        }
        // The two special-format models offer their whole size tables.
        const QList<QSize> start{plan.sizes.first()};
        if (plan.name == QLatin1String(Zx3ModelName))
            for (const auto& r : Zx3Resolutions)
                plan.sizes.append(QSize(r.width, r.height));
        if (plan.name == QLatin1String(Hq8nModelName))
            for (const auto& r : Hq8nQualities)
                plan.sizes.append(QSize(r.width, r.height));
        // Duplicates go but the order stays, so the first size written in the entry remains first,
        // and that is the one the camera starts with.
        QList<QSize> unique;
        for (const QSize& s : std::as_const(plan.sizes))
            if (!unique.contains(s))
                unique.append(s);
        plan.sizes = unique;
        plans.append(plan);
    }
    return plans;
}

void SyntheticCameraBackend::start()
{
    // A second start would otherwise plug the initial cameras again.
    if (m_started)
        return;
    m_started = true;
    s_running.append(this);
    // Announcing here and not in the constructor lets listeners connect to the signal beforehand.
    for (const CameraPlan& plan : std::as_const(m_initial))
        addCamera(plan);
}

QString SyntheticCameraBackend::addCamera(const CameraPlan& plan)
{
    const QString id = QStringLiteral("SYN-%1").arg(m_nextId++);
    auto* camera = new SyntheticCamera(plan.kind, id, plan.name, plan.sizes, plan.fps);
    // Taken before the signal, so a listener that takes and drops its own reference cannot drop
    // the last one.
    camera->incRef(); // the backend's own hold
    m_cameras.append(camera);
    emit cameraAppeared(camera);
    return id;
}

bool SyntheticCameraBackend::unplugId(const QString& id)
{
    for (SyntheticCamera* camera : std::as_const(m_cameras)) {
        if (camera->getCameraId() == id) {
            // This changes the list being walked, so the loop must not continue afterwards; the
            // return below ensures that.
            m_cameras.removeAll(camera);
            emit cameraVanished(camera);
            // Released last, so the camera still exists while listeners handle its vanishing.
            camera->release();
            return true;
        }
    }
    return false;
}

QString SyntheticCameraBackend::plug(const QString& description)
{
    if (s_running.isEmpty())
        return {};
    const QList<CameraPlan> plans = parse(description);
    // parse() answers an empty text with the default camera, so that case is refused here
    // explicitly.
    if (plans.isEmpty() || description.trimmed().isEmpty())
        return {};
    // Every plan is plugged, but only the first id is returned: with SYN-1 already used, two
    // entries become SYN-2 and SYN-3 and the answer is SYN-2.
    QString first;
    for (const CameraPlan& plan : plans) {
        const QString id = s_running.last()->addCamera(plan);
        if (first.isEmpty())
            first = id;
    }
    return first;
}

bool SyntheticCameraBackend::unplug(const QString& id)
{
    // Asks the backends in starting order and stops at the first that knows the id.
    for (SyntheticCameraBackend* backend : std::as_const(s_running))
        if (backend->unplugId(id))
            return true;
    return false;
}
