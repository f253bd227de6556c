#include "CaptureSound.h"

#include <QSoundEffect>
#include <QUrl>

static void initCaptureResources()
{
    Q_INIT_RESOURCE(capture);
}

CaptureSound::CaptureSound(QObject* parent)
    : QObject(parent)
{
    // Resources of a static library are registered by hand, once.
    static const bool registered = (initCaptureResources(), true);
    Q_UNUSED(registered);
}

CaptureSound::~CaptureSound() = default;

void CaptureSound::play()
{
    ++plays;
    // Made on first use: most stages never capture.
    if (!effect) {
        effect = new QSoundEffect(this);
        effect->setSource(QUrl(QStringLiteral("qrc:/liveview/capture/capture.wav")));
    }
    effect->play();
}
