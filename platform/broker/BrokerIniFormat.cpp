/*
 * Translates between the text of the store and two maps: values that parsed as JSON, and raw text
 * that did not. parse() checks the whole text first and then goes line by line, stopping at the
 * first line that is no setting. serialise() writes both maps back under one section.
 */
#include "BrokerIniFormat.h"

#include "BrokerKeys.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <QSet>
#include <QStringDecoder>

namespace BrokerIniFormat {

namespace {

constexpr char Section[] = "[Broker]";

bool parseValue(const QByteArray& text, QVariant* out)
{
    // A JSON literal on its own is not a JSON document; wrap it in an array.
    QJsonParseError error {};
    const QJsonDocument doc = QJsonDocument::fromJson('[' + text + ']', &error);
    // The size check refuses what the wrapping would let through: an empty value gives no
    // elements, and "1,2" gives two.
    if (error.error != QJsonParseError::NoError || !doc.isArray() || doc.array().size() != 1)
        return false;
    *out = doc.array().at(0).toVariant();
    return true;
}

QByteArray valueText(const QVariant& value)
{
    QJsonArray wrapper;
    wrapper.append(QJsonValue::fromVariant(value));
    QByteArray text = QJsonDocument(wrapper).toJson(QJsonDocument::Compact);
    // Cuts off the array brackets, so [60] becomes 60. Compact JSON escapes line breaks inside
    // strings, which keeps each setting on one line.
    return text.mid(1, text.size() - 2);
}

} // namespace

ParseResult parse(const QByteArray& text)
{
    ParseResult result;
    if (text.size() > MaxStoreBytes) {
        result.error = QStringLiteral("store is too large");
        return result;
    }
    // NUL is valid UTF-8, so the decoder below would not refuse it.
    if (text.contains('\0')) {
        result.error = QStringLiteral("store holds NUL bytes");
        return result;
    }
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString decoded = decoder.decode(text);
    if (decoder.hasError()) {
        result.error = QStringLiteral("store is not UTF-8 text");
        return result;
    }
    Q_UNUSED(decoded)

    int lineNumber = 0;
    for (QByteArray line : text.split('\n')) {
        ++lineNumber;
        if (line.endsWith('\r'))
            line.chop(1);
        const QByteArray trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(';') || trimmed.startsWith('#'))
            continue;
        // Section names are not looked at; keys from every section land in the same maps.
        if (trimmed.startsWith('[') && trimmed.endsWith(']'))
            continue;
        // The first "=" splits the line, so a value may contain more of them. A line starting with
        // "=" has no key and fails.
        const qsizetype eq = line.indexOf('=');
        const QString key = eq > 0 ? QString::fromUtf8(line.left(eq).trimmed()) : QString();
        if (key.isEmpty()) {
            // Contents may already hold the earlier lines at this point, so callers must look at
            // ok first.
            result.error = QStringLiteral("line %1 is not a setting").arg(lineNumber);
            return result;
        }
        const QByteArray value = line.mid(eq + 1).trimmed();
        QVariant parsed;
        if (parseValue(value, &parsed)) {
            result.contents.values.insert(key, parsed);
            // A key stays in one map only: "k=60" followed by "k=abc" leaves just the raw text
            // abc.
            result.contents.unparsed.remove(key);
        } else {
            result.contents.unparsed.insert(key, value);
            result.contents.values.remove(key);
        }
    }
    result.ok = true;
    return result;
}

QByteArray serialise(const Contents& contents)
{
    QByteArray out;
    out += Section;
    out += '\n';
    QSet<QString> written;
    auto writeKey = [&](const QString& key) {
        if (written.contains(key))
            return;
        if (contents.values.contains(key))
            out += key.toUtf8() + '=' + valueText(contents.values.value(key)) + '\n';
        else if (contents.unparsed.contains(key))
            out += key.toUtf8() + '=' + contents.unparsed.value(key) + '\n';
        else
            return;
        written.insert(key);
    };
    for (const BrokerKeys::Key& key : BrokerKeys::all())
        writeKey(QString::fromLatin1(key.name));
    // These lists include the known keys too; writeKey skips those already written. Sorting them
    // together puts parsed and raw settings in one order.
    QStringList others = contents.values.keys();
    others += contents.unparsed.keys();
    others.sort();
    for (const QString& key : std::as_const(others))
        writeKey(key);
    return out;
}

}
