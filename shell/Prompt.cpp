/*
 * Routes modal questions through one replaceable object. The static helpers pack their arguments
 * into a Message or a Choice and hand it to instance(), which is the installed prompt or, without
 * one, a shared object that opens real Qt dialogs. The base class answers the optional forms with
 * "nothing chosen", so a replacement has to implement just messages and text input. The pointer in
 * force is a plain global without locking.
 */
#include "Prompt.h"

#include <QFileDialog>
#include <QInputDialog>
#include <QPushButton>

namespace {
// Holds no state, so one object serves the whole program. Its calls block in the dialog's own
// event loop, so a caller's objects can change before the answer comes back.
class DialogPrompt final : public Prompt
{
public:
    QMessageBox::StandardButton showMessage(QWidget* parent, const Message& message) override
    {
        QMessageBox box(message.icon, message.title, message.text, message.buttons, parent);
        // Set before the box is shown: with PlainText a name such as "<b>x</b>" appears letter by
        // letter.
        box.setTextFormat(message.textFormat);
        // NoButton leaves the choice of a default to Qt.
        if (message.defaultButton != QMessageBox::NoButton)
            box.setDefaultButton(message.defaultButton);
        // exec() returns the value of the standard button as an int. The cast holds because this
        // box is given standard buttons alone.
        return static_cast<QMessageBox::StandardButton>(box.exec());
    }

    QString getText(QWidget* parent, const QString& title, const QString& label, QLineEdit::EchoMode mode,
                    const QString& text, bool* ok) override
    {
        return QInputDialog::getText(parent, title, label, mode, text, ok);
    }

    QString getExistingDirectory(QWidget* parent, const QString& caption, const QString& folder) override
    {
        // With DontResolveSymlinks a folder reached through a link comes back under the link's
        // path, not its target's.
        return QFileDialog::getExistingDirectory(parent, caption, folder,
                                                 QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    }

    QString getOpenFileName(QWidget* parent, const QString& caption, const QString& folder,
                            const QString& filter) override
    {
        return QFileDialog::getOpenFileName(parent, caption, folder, filter);
    }

    QString getSaveFileName(QWidget* parent, const QString& caption, const QString& folder,
                            const QString& filter) override
    {
        return QFileDialog::getSaveFileName(parent, caption, folder, filter);
    }

    int askChoice(QWidget* parent, const Choice& choice) override
    {
        QMessageBox box(choice.icon, choice.title, choice.text, QMessageBox::NoButton, parent);
        // Keeps the buttons in the caller's order, whatever order the platform lays them out in,
        // so a position here is the index to answer.
        QList<QAbstractButton*> buttons;
        for (const QString& text : choice.buttons)
            buttons.append(box.addButton(text, QMessageBox::ActionRole));
        // An index outside the list, -1 included, sets no default: with two buttons, 2 is ignored.
        if (choice.defaultIndex >= 0 && choice.defaultIndex < buttons.size())
            box.setDefaultButton(qobject_cast<QPushButton*>(buttons.at(choice.defaultIndex)));
        // No escape button: Escape and the close button answer none.
        box.exec();
        // Clicking the second of three buttons gives 1; indexOf() gives -1 for a button that is
        // not in the list.
        return int(buttons.indexOf(box.clickedButton()));
    }
};

// Built before main() runs, which works because it makes no widget until it is asked something.
DialogPrompt g_dialogPrompt;
// Null selects g_dialogPrompt. An installed prompt must outlive its use here, or be taken out with
// setInstance(nullptr) first.
Prompt* g_prompt = nullptr;

QMessageBox::StandardButton show(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text,
                                 QMessageBox::StandardButtons buttons,
                                 QMessageBox::StandardButton defaultButton = QMessageBox::NoButton)
{
    // The text format is not passed, so it stays AutoText. Texts with outside data need
    // showMessage() with a Message of their own.
    return Prompt::instance()->showMessage(parent, {icon, title, text, buttons, defaultButton});
}
}

int Prompt::askChoice(QWidget*, const Choice&)
{
    return -1;
}

QString Prompt::getExistingDirectory(QWidget*, const QString&, const QString&)
{
    return {};
}

QString Prompt::getOpenFileName(QWidget*, const QString&, const QString&, const QString&)
{
    return {};
}

QString Prompt::getSaveFileName(QWidget*, const QString&, const QString&, const QString&)
{
    return {};
}

Prompt* Prompt::instance()
{
    return g_prompt ? g_prompt : &g_dialogPrompt;
}

void Prompt::setInstance(Prompt* prompt)
{
    g_prompt = prompt;
}

QMessageBox::StandardButton Prompt::information(QWidget* parent, const QString& title, const QString& text,
                                                QMessageBox::StandardButtons buttons)
{
    return show(parent, QMessageBox::Information, title, text, buttons);
}

QMessageBox::StandardButton Prompt::warning(QWidget* parent, const QString& title, const QString& text,
                                            QMessageBox::StandardButtons buttons)
{
    return show(parent, QMessageBox::Warning, title, text, buttons);
}

QMessageBox::StandardButton Prompt::critical(QWidget* parent, const QString& title, const QString& text,
                                             QMessageBox::StandardButtons buttons)
{
    return show(parent, QMessageBox::Critical, title, text, buttons);
}

QMessageBox::StandardButton Prompt::question(QWidget* parent, const QString& title, const QString& text,
                                             QMessageBox::StandardButtons buttons,
                                             QMessageBox::StandardButton defaultButton)
{
    return show(parent, QMessageBox::Question, title, text, buttons, defaultButton);
}

int Prompt::choose(QWidget* parent, const QString& title, const QString& text, const QStringList& buttons,
                   int defaultIndex)
{
    // The icon is not set here and stays the question mark of the struct's default.
    Choice choice;
    choice.title = title;
    choice.text = text;
    choice.buttons = buttons;
    choice.defaultIndex = defaultIndex;
    return instance()->askChoice(parent, choice);
}
