#pragma once
// Every modal question or message of the suite goes through here, so that
// tests can answer them without windows and without sleeping.

#include <QLineEdit>
#include <QMessageBox>
#include <QString>
#include <QStringList>

class QWidget;

class Prompt
{
public:
    struct Message
    {
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QString title;
        QString text;
        QMessageBox::StandardButtons buttons = QMessageBox::Ok;
        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
        // Qt::PlainText for texts that hold outside data (names from devices
        // or files), so that markup in them is shown, not obeyed.
        Qt::TextFormat textFormat = Qt::AutoText;
    };

    // A question answered by one of its own named buttons.
    struct Choice
    {
        QMessageBox::Icon icon = QMessageBox::Question;
        QString title;
        QString text;
        // Button texts, left to right as the platform orders them.
        QStringList buttons;
        // Index of the default button; -1: none.
        int defaultIndex = -1;
    };

    virtual ~Prompt() = default;

    // Shows `message` modally; answers the button chosen.
    virtual QMessageBox::StandardButton showMessage(QWidget* parent, const Message& message) = 0;
    // Asks for one line of text; `*ok` tells whether the user accepted.
    virtual QString getText(QWidget* parent, const QString& title, const QString& label,
                            QLineEdit::EchoMode mode, const QString& text, bool* ok) = 0;
    // Asks `choice` modally; answers the index of the button chosen, or -1
    // when the box was closed or escaped without one. A prompt that does not
    // offer the form answers -1, so an unanswered question never acts.
    virtual int askChoice(QWidget* parent, const Choice& choice);
    // Asks for an existing folder, starting in `folder` (folders only,
    // symbolic links not resolved); an empty answer when the user cancelled.
    // A prompt that does not offer the form answers empty, so nothing changes.
    virtual QString getExistingDirectory(QWidget* parent, const QString& caption, const QString& folder);
    // Asks for an existing file to open, starting in `folder`, offering
    // `filter` ("Pictures (*.png);;All files (*)"); empty when cancelled.
    // A prompt that does not offer the form answers empty.
    virtual QString getOpenFileName(QWidget* parent, const QString& caption, const QString& folder,
                                    const QString& filter);
    // Asks for a file to save; the dialog asks before an existing file is
    // chosen, so an existing path answered here was confirmed. Empty when
    // cancelled; a prompt that does not offer the form answers empty.
    virtual QString getSaveFileName(QWidget* parent, const QString& caption, const QString& folder,
                                    const QString& filter);

    // The prompt in force; never null.
    static Prompt* instance();
    // Installs `prompt` (not owned); null restores the real dialogs.
    static void setInstance(Prompt* prompt);

    static QMessageBox::StandardButton information(QWidget* parent, const QString& title, const QString& text,
                                                   QMessageBox::StandardButtons buttons = QMessageBox::Ok);
    static QMessageBox::StandardButton warning(QWidget* parent, const QString& title, const QString& text,
                                               QMessageBox::StandardButtons buttons = QMessageBox::Ok);
    static QMessageBox::StandardButton critical(QWidget* parent, const QString& title, const QString& text,
                                                QMessageBox::StandardButtons buttons = QMessageBox::Ok);
    static QMessageBox::StandardButton question(QWidget* parent, const QString& title, const QString& text,
                                                QMessageBox::StandardButtons buttons = QMessageBox::Yes | QMessageBox::No,
                                                QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
    // A question with named buttons (see Choice); -1 for none.
    static int choose(QWidget* parent, const QString& title, const QString& text, const QStringList& buttons,
                      int defaultIndex = -1);
};
