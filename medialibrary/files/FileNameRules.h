#pragma once
// What a file or folder name typed or pasted into the explorer must obey, and
// the popup message type that refuses it.

#include <QList>
#include <QString>

namespace FileNameRules {

// The nine characters a name may not hold (besides NUL), in the editor's order.
const QList<QChar>& prohibitedCharacters();

enum class Verdict {
    Accepted,
    Blank,          // empty or only blanks: the edit is dropped, the name stays
    Forbidden,      // one of the nine characters, a NUL, ".", ".." or a leading "."
    TooLong,        // more than 255 bytes in UTF-8
};

Verdict check(const QString& name);

// The popup message type for a refusing verdict (MEPopupMessageCenter::MsgType);
// -1 for Accepted and Blank, which show nothing.
int messageType(Verdict verdict);

// The longest name, in bytes of UTF-8, the file systems of the suite take.
inline constexpr int MaxNameBytes = 255;

}
