#pragma once
// What a caller hands the popup message centre with a request. The centre
// reads the title and the text; it chooses the box kind itself and always
// shows one OK button, so the remaining fields have no effect.

#include <QString>

struct MECustomMessage
{
    int code = 0;
    QString title;
    QString text; // empty: the centre's own text for the message type
    int kind = 0;
    int buttons = 0;
    int defaultButton = 0;
};
