#pragma once
// Every modal question or message of the suite goes through here, so that
// tests can answer them without windows and without sleeping.

#include <QLineEdit>
#include <QMessageBox>
#include <QString>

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
    };

    virtual ~Prompt() = default;

    // Shows `message` modally; answers the button chosen.
    virtual QMessageBox::StandardButton showMessage(QWidget* parent, const Message& message) = 0;
    // Asks for one line of text; `*ok` tells whether the user accepted.
    virtual QString getText(QWidget* parent, const QString& title, const QString& label,
                            QLineEdit::EchoMode mode, const QString& text, bool* ok) = 0;
    // Asks for an existing folder, starting in `folder` (folders only,
    // symbolic links not resolved); an empty answer when the user cancelled.
    virtual QString getExistingDirectory(QWidget* parent, const QString& caption, const QString& folder) = 0;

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
};
