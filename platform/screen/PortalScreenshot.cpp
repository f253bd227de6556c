/*
 * Asks the portal for one picture at a time and turns the answer into a ScreenPicture for a
 * callback. take() keeps the callback in `pending` and creates `request`, which also marks the
 * object as busy. Both the failed and the answered handler end in finish(), which clears the two
 * and then calls back. The picture itself comes as a file named by a URI in the answer.
 */
#include "PortalScreenshot.h"

#include "PortalRequest.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QUrl>

namespace {
// KDE's portal saves the picture into the user's pictures folder and answers
// "cancelled" when that folder is missing: it is made first there.
void preparePicturesFolder()
{
    // The variable may list several names: "ubuntu:GNOME" gives two, neither of them KDE, so no
    // folder is made.
    const QStringList desktops = QProcessEnvironment::systemEnvironment()
                                     .value(QStringLiteral("XDG_CURRENT_DESKTOP"))
                                     .split(QLatin1Char(':'), Qt::SkipEmptyParts);
    if (!desktops.contains(QStringLiteral("KDE"), Qt::CaseInsensitive))
        return;
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (!pictures.isEmpty())
        QDir().mkpath(pictures);
}
}

PortalScreenshot::PortalScreenshot(const QDBusConnection& connection, QObject* parent)
    : QObject(parent)
    , bus(connection)
    , answerMs(PortalRequest::DefaultAnswerMs)
{
}

PortalScreenshot::~PortalScreenshot() = default;

void PortalScreenshot::take(std::function<void(const ScreenPicture&)> done)
{
    // The running request and its callback stay as they are; the refusal goes to the new callback
    // alone.
    if (request) {
        ScreenPicture refused;
        refused.error = ScreenError::Failed;
        refused.detail = QStringLiteral("a screenshot is already under way");
        done(refused);
        return;
    }
    pending = std::move(done);
    request = new PortalRequest(bus, this);
    request->setAnswerTime(answerMs);
    connect(request, &PortalRequest::failed, this, [this](ScreenError error, const QString& detail) {
        ScreenPicture picture;
        picture.error = error;
        picture.detail = detail;
        finish(picture);
    });
    connect(request, &PortalRequest::answered, this, [this](const QVariantMap& results) {
        ScreenPicture picture;
        const QUrl uri(results.value(QStringLiteral("uri")).toString());
        // An answer without a uri gives an empty QUrl, which is no local file either and ends here
        // too.
        if (!uri.isLocalFile()) {
            picture.error = ScreenError::NoPicture;
            picture.detail = QStringLiteral("the portal named no local file (%1)").arg(uri.toString());
            finish(picture);
            return;
        }
        const QString path = uri.toLocalFile();
        QImageReader reader(path);
        picture.image = reader.read();
        // A missing file and one that cannot be decoded both give a null image; the reader's error
        // text tells them apart.
        if (picture.image.isNull()) {
            picture.error = ScreenError::NoPicture;
            picture.detail = QStringLiteral("%1: %2").arg(path, reader.errorString());
        }
        // The portal's copy: the caller keeps the picture where it wants it.
        QFile::remove(path);
        finish(picture);
    });
    preparePicturesFolder();
    // A picture of everything, without asking the teacher where the portal
    // lets us; the portal shows its dialog where it must.
    request->call(QStringLiteral("org.freedesktop.portal.Screenshot"), QStringLiteral("Screenshot"),
                  {QString()}, {{QStringLiteral("interactive"), false}, {QStringLiteral("modal"), false}});
}

void PortalScreenshot::finish(const ScreenPicture& picture)
{
    // Deleted later, since this runs inside the request's own signal. `request` and `pending` are
    // cleared before the callback, so that it may call take() again at once.
    request->deleteLater();
    request = nullptr;
    auto done = std::move(pending);
    pending = nullptr;
    if (done)
        done(picture);
}
