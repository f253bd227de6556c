#pragma once

#include <QValidator>

// Keeps the characters that cannot stand in a file name out of a name
// field, and tells each decision: invalidValue() for a refused edit,
// acceptValue(text) for every accepted one (the empty text included), so the
// owner can show and hide a warning and remember the last good text.
//
// The answer is only ever Invalid or Acceptable; a field refuses an edit
// that is Invalid, so a refused keystroke or paste leaves the field as it
// was. `pos` is never changed.
class LineEditValidator : public QValidator
{
    Q_OBJECT
public:
    explicit LineEditValidator(QObject* parent = nullptr);

    State validate(QString& input, int& pos) const override;

    // The nine refused characters: \ / : * ? " < > |
    static bool containsProhibited(const QString& text);
    // `text` without the refused characters.
    static QString withoutProhibited(QString text);

signals:
    void invalidValue() const;
    void acceptValue(QString text) const;
};
