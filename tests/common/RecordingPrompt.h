#pragma once
// A prompt that answers from a queue and records what was asked.

#include "Prompt.h"

#include <QList>
#include <QPointer>
#include <QQueue>

class RecordingPrompt : public Prompt
{
public:
    struct Asked
    {
        Message message;
        QString label; // for text questions; the start folder of folder questions
        QStringList choices; // the button texts of a named-button question
    };

    RecordingPrompt() { Prompt::setInstance(this); }
    ~RecordingPrompt() override { Prompt::setInstance(nullptr); }

    QMessageBox::StandardButton showMessage(QWidget* parent, const Message& message) override
    {
        asked.append({message, {}, {}});
        messageParents.append(parent);
        if (!buttonAnswers.isEmpty())
            return buttonAnswers.dequeue();
        return message.defaultButton != QMessageBox::NoButton ? message.defaultButton : QMessageBox::Ok;
    }

    QString getText(QWidget*, const QString& title, const QString& label, QLineEdit::EchoMode,
                    const QString&, bool* ok) override
    {
        Message m;
        m.title = title;
        asked.append({m, label, {}});
        const bool answered = !textAnswers.isEmpty();
        if (ok)
            *ok = answered;
        return answered ? textAnswers.dequeue() : QString();
    }

    // Answers from folderAnswers; cancelled (empty) when none is queued.
    QString getExistingDirectory(QWidget*, const QString& caption, const QString& folder) override
    {
        Message m;
        m.title = caption;
        asked.append({m, folder, {}});
        return folderAnswers.isEmpty() ? QString() : folderAnswers.dequeue();
    }

    // File questions answer from their queues; cancelled (empty) when none is
    // queued. `label` records the start folder, `choices` the filter.
    QString getOpenFileName(QWidget*, const QString& caption, const QString& folder, const QString& filter) override
    {
        Message m;
        m.title = caption;
        asked.append({m, folder, {filter}});
        return openFileAnswers.isEmpty() ? QString() : openFileAnswers.dequeue();
    }

    QString getSaveFileName(QWidget*, const QString& caption, const QString& folder, const QString& filter) override
    {
        Message m;
        m.title = caption;
        asked.append({m, folder, {filter}});
        return saveFileAnswers.isEmpty() ? QString() : saveFileAnswers.dequeue();
    }

    // Named-button questions answer the next queued index, else the default.
    int askChoice(QWidget*, const Choice& choice) override
    {
        Message m;
        m.icon = choice.icon;
        m.title = choice.title;
        m.text = choice.text;
        asked.append({m, {}, choice.buttons});
        if (!choiceAnswers.isEmpty())
            return choiceAnswers.dequeue();
        return choice.defaultIndex;
    }

    QList<Asked> asked;
    // The parent of each message box, in the order they were shown.
    QList<QPointer<QWidget>> messageParents;
    QQueue<int> choiceAnswers;
    QQueue<QMessageBox::StandardButton> buttonAnswers;
    QQueue<QString> textAnswers;
    QQueue<QString> folderAnswers;
    QQueue<QString> openFileAnswers;
    QQueue<QString> saveFileAnswers;
};
