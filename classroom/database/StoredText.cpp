/*
 * Decides whether a text would survive storage in SQLite unchanged, and checks whole records
 * before they are written. Each record overload lists its fields as keys or plain texts and hands
 * them to checkFields, which stops at the first one refused. Lookups use the same key rule but
 * turn a bad key into a null text instead of an error.
 */
#include "StoredText.h"

#include "ClassDBSupport.h"
#include "ModuleLogs.h"

#include <initializer_list>
#include <utility>

namespace ClassDB {

namespace {

using Field = std::pair<const char*, const QString*>;

int refuse(const char* field, const char* signature)
{
    // Only the field's name is logged, not its content, which may be a password or personal data.
    _KCDBLog::log(2, "The %s is refused: it begins with U+FEFF or holds a lone surrogate, U+FFFE, U+FFFF or, in a key, NUL (%s)", field, signature);
    return InvalidText;
}

int checkFields(std::initializer_list<Field> keys, std::initializer_list<Field> texts, const char* signature)
{
    // Keys are tested before texts, so with several bad fields the log names a key first. The
    // pairs hold pointers into the caller's record and are valid for this call only.
    for (const Field& key : keys)
        if (!isStorableKey(*key.second))
            return refuse(key.first, signature);
    for (const Field& text : texts)
        if (!isStorableText(*text.second))
            return refuse(text.first, signature);
    return Success;
}

} // namespace

bool isStorableText(QStringView text)
{
    // Null and empty texts pass; whether a field may be empty is not decided here.
    return text.isValidUtf16() && !text.contains(QChar(0xFFFE)) && !text.contains(QChar(0xFFFF))
        && !text.startsWith(QChar(0xFEFF));
}

bool isStorableKey(QStringView key)
{
    // "a", NUL, "b" is a storable text but not a storable key.
    return isStorableText(key) && !key.contains(QChar(0));
}

QString lookupKey(const QString& key)
{
    return isStorableKey(key) ? key : QString();
}

int checkStoredTexts(const KiruVisionStudent& s, const char* signature)
{
    return checkFields({{"student id", &s.studentId}},
                       {{"first name", &s.firstName},
                        {"last name", &s.lastName},
                        {"phone", &s.phone},
                        {"e-mail", &s.email},
                        {"address", &s.address},
                        {"parent's name", &s.parentName},
                        {"parent's phone", &s.parentPhone},
                        {"parent's e-mail", &s.parentEmail},
                        {"photo path", &s.photoPath}},
                       signature);
}

int checkStoredTexts(const KiruVisionClass& c, const char* signature)
{
    return checkFields({{"class subject", &c.subject}},
                       {{"class description", &c.description}, {"class password", &c.password}}, signature);
}

int checkStoredTexts(const KiruVisionTeacher& t, const char* signature)
{
    // No field of a teacher is treated as a key here, so NUL is accepted in all of them.
    return checkFields({},
                       {{"teacher's first name", &t.firstName},
                        {"teacher's last name", &t.lastName},
                        {"teacher's e-mail", &t.email},
                        {"teacher's photo path", &t.photoPath}},
                       signature);
}

int checkStoredText(const QString& text, const char* field, const char* signature)
{
    return checkFields({}, {{field, &text}}, signature);
}

int checkStoredKey(const QString& key, const char* field, const char* signature)
{
    return checkFields({{field, &key}}, {}, signature);
}

} // namespace ClassDB
