/*
 * Turns pen signal states into pictures for StatusPicture, starting from no signal. Painting is
 * left to the event loop, which can merge several quick changes into one.
 */
#include "SignalStatusDisplayer.h"

SignalStatusDisplayer::SignalStatusDisplayer(QWidget* parent)
    : StatusPicture(&SignalStatusDisplayer::pictureOf, KIRUPEN_SIGNAL_NONE, parent)
{
}

QString SignalStatusDisplayer::pictureOf(int status)
{
    switch (status) {
    case KIRUPEN_SIGNAL_GOOD: return QStringLiteral(":/PenSetting/Signal_Connect");
    case KIRUPEN_SIGNAL_WEAK:
    case KIRUPEN_SIGNAL_NONE: return QStringLiteral(":/PenSetting/Signal_Disconnect");
    default: return {};
    }
}

void SignalStatusDisplayer::statusChange(KiruPenSignalStatus status)
{
    showStatus(status, Paint::Later);
}
