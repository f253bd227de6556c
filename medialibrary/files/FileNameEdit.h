#pragma once
// The line editor for a new file or folder name. Typing keeps out the nine
// characters a name must not hold and a period as first character; pasted or
// dropped text is not filtered here but checked when the edit is committed
// (FileNameRules).

#include <QLineEdit>
#include <QList>

class TimingTipWidget;

class FileNameEdit : public QLineEdit
{
    Q_OBJECT
public:
    // The refused keys, in order: \ / * : ? " < > |
    static const QList<Qt::Key> FileNameProhibitedChar;

    explicit FileNameEdit(QWidget* parent = nullptr);
    ~FileNameEdit() override;

    TimingTipWidget* tipLabel() const { return m_tip; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    TimingTipWidget* m_tip = nullptr;
};
