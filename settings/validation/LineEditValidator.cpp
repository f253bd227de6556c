#include "LineEditValidator.h"

#include <QRegularExpression>

namespace {
const QRegularExpression& prohibited()
{
    static const QRegularExpression pattern(QStringLiteral(R"([\\/:*?"<>|])"));
    return pattern;
}
}

LineEditValidator::LineEditValidator(QObject* parent) : QValidator(parent)
{
}

QValidator::State LineEditValidator::validate(QString& input, int&) const
{
    if (containsProhibited(input)) {
        // The field undoes a refused edit on its own; this only shortens the
        // copy it handed over.
        input.chop(1);
        emit invalidValue();
        return Invalid;
    }
    emit acceptValue(input);
    return Acceptable;
}

bool LineEditValidator::containsProhibited(const QString& text)
{
    return text.contains(prohibited());
}

QString LineEditValidator::withoutProhibited(QString text)
{
    return text.remove(prohibited());
}
