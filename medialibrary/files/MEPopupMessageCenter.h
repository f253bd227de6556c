#pragma once
// The media explorer's warning boxes. A caller names a message type (and may
// bring its own text); the box is shown half a second after the last request,
// from the GUI thread's event loop, so that the caller's own work finishes
// first. One message waits at a time: a request within those 500 ms replaces
// the one before. Boxes go through Prompt. GUI thread only.

#include "MECustomMessage.h"

#include <QMap>
#include <QObject>
#include <QTimer>

class MEPopupMessageCenter : public QObject
{
    Q_OBJECT
public:
    enum MsgType {
        DeleteFileFailed = 0,
        FileInUploadQueue = 1,
        DeleteFolderFailed = 2,
        ForbiddenCharacters = 3,
        NameTooLong = 4,
        FileMissing = 5,
        FileExists = 6,
        FileInUse = 7,
        FolderInUse = 8,
        AccessDenied = 9,
        NoImageToYouTube = 10,
        CompareImagesOnly = 11,
        TypeCannotBeUploaded = 12,
    };
    Q_ENUM(MsgType)

    // Box kinds: the QMessageBox function the box is shown like.
    enum BoxKind { About = 0, Information = 1, Warning = 2, Critical = 3, Question = 4 };

    static constexpr int ShowDelayMs = 500;

    // The one instance, made on first use (GUI thread).
    static MEPopupMessageCenter* acquireInst();

    // Schedules a box of `type`; the message's own text, when not empty,
    // replaces the type's text. Replaces a message still waiting.
    void showMessageBox(MsgType type, const MECustomMessage& message = MECustomMessage());
    // Refills the texts in the current language.
    void retranslate();

    // The text of a type as the table holds it now; empty for an unknown type.
    QString messageText(int type) const { return m_texts.value(type); }
    // Whether a box is waiting to be shown.
    bool isPending() const { return m_timer.isActive(); }

public slots:
    void doShowMessageBox();

private:
    MEPopupMessageCenter();
    ~MEPopupMessageCenter() override;
    void fillTexts(bool retranslated);

    QTimer m_timer;
    QMap<int, QString> m_texts;
    QMap<int, int> m_kinds;
    MECustomMessage m_current;
};
