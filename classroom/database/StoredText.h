#pragma once
// Which texts the class database stores. SQLite keeps texts as UTF-8 and
// converts the UTF-16 that is bound; a lone surrogate has no UTF-8 form and
// SQLite would merge it with the character after it, and SQLite reads the
// non-characters U+FFFE and U+FFFF back as U+FFFD, so a text holding any of
// these is refused (InvalidText) rather than changed. Qt binds texts to
// SQLite as UTF-16, and SQLite takes a U+FEFF at the start of such a text
// for a byte-order mark and drops it ("\uFEFFid" would be stored as, and
// found as, "id"): a text that begins with U+FEFF is refused as well. Every
// other character, the other non-characters, NUL and U+FEFF after the start
// among them, is stored and read back as it was.
// Keys (student ids, class subjects) are compared under SQLite's NOCASE,
// which ends a comparison at a NUL: a key holding NUL is refused as well, so
// that two ids that differ only after it never become one student.

#include "KiruVisionClass.h"
#include "KiruVisionClassDBManagerIntf.h"
#include "KiruVisionStudent.h"
#include "KiruVisionTeacher.h"

#include <QString>
#include <QStringView>

namespace ClassDB {

constexpr int InvalidText = KiruVisionClassDBManagerIntf::InvalidText;

// Valid UTF-16 (every high surrogate followed by a low one, no low one
// alone) without U+FFFE or U+FFFF, not beginning with U+FEFF.
bool isStorableText(QStringView text);
// A storable text without NUL.
bool isStorableKey(QStringView key);

// The key as a lookup binds it: one that cannot have been stored becomes a
// null text (bound as NULL), which matches no row.
QString lookupKey(const QString& key);

// Success, or InvalidText, logged with the field's name under `signature`,
// when a text of the record (or the single text) cannot be stored.
int checkStoredTexts(const KiruVisionStudent& student, const char* signature);
int checkStoredTexts(const KiruVisionClass& cls, const char* signature);
int checkStoredTexts(const KiruVisionTeacher& teacher, const char* signature);
int checkStoredText(const QString& text, const char* field, const char* signature);
int checkStoredKey(const QString& key, const char* field, const char* signature);

} // namespace ClassDB
