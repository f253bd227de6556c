#pragma once
// The class text that devices show before joining: the subject, the
// separator "ccKiru" and the teacher's name. It is cut to a length that
// keeps every announcement datagram well under 1500 bytes.

#include <QString>

namespace ClassText {

// Longest class text, in UTF-16 code units.
inline constexpr int MaxUnits = 200;

// subject + "ccKiru" + teacherName, cut to MaxUnits without splitting a
// surrogate pair.
QString make(const QString& subject, const QString& teacherName);

} // namespace ClassText
