#include "MEPopupMessageCenter.h"

#include "Prompt.h"

#include <QCoreApplication>

namespace {
// The nine characters a file name of the explorer may not hold, as the
// message lists them.
QString forbiddenCharacterList()
{
    return QStringLiteral("\" / \\ : * ? < > |");
}
}

MEPopupMessageCenter* MEPopupMessageCenter::acquireInst()
{
    // Function-local static: made once even when callers race, destroyed at exit.
    static MEPopupMessageCenter instance;
    return &instance;
}

MEPopupMessageCenter::MEPopupMessageCenter()
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &MEPopupMessageCenter::doShowMessageBox, Qt::QueuedConnection);
    fillTexts(false);
    for (int type = DeleteFileFailed; type <= TypeCannotBeUploaded; ++type)
        m_kinds.insert(type, Warning);
}

MEPopupMessageCenter::~MEPopupMessageCenter()
{
    m_timer.stop();
}

// The texts of types 0 to 12. The table made at creation is looked up in the
// context "QObject"; retranslate() uses this class's context, whose type 3
// wording has no "the". Translation files carry both contexts, so both lists
// are spelled out for lupdate.
#define ME_POPUP_TEXTS(CONTEXT, TYPE3)                                                                   \
    {                                                                                                    \
        QT_TRANSLATE_NOOP(CONTEXT, "Unable to delete file.\nThis file may be read-only or in use."),      \
        QT_TRANSLATE_NOOP(CONTEXT, "This file is in upload queue."),                                     \
        QT_TRANSLATE_NOOP(CONTEXT, "Unable to delete folder"),                                           \
        TYPE3,                                                                                           \
        QT_TRANSLATE_NOOP(CONTEXT, "File name is limited to 255 characters in length"),                  \
        QT_TRANSLATE_NOOP(CONTEXT, "File does not exist"),                                               \
        QT_TRANSLATE_NOOP(CONTEXT, "File already exists"),                                               \
        QT_TRANSLATE_NOOP(CONTEXT, "The file is being used by another person or program.\n"              \
                                   "Close any programs that might be using it and try again."),          \
        QT_TRANSLATE_NOOP(CONTEXT, "The folder is being used by another person or program.\n"            \
                                   "Close any programs that might be using it and try again."),          \
        QT_TRANSLATE_NOOP(CONTEXT, "Access is denied."),                                                 \
        QT_TRANSLATE_NOOP(CONTEXT, "You cannot upload an image file to YouTube."),                       \
        QT_TRANSLATE_NOOP(CONTEXT, "You can only compare image file"),                                   \
        QT_TRANSLATE_NOOP(CONTEXT, "Selected file type cannot be uploaded"),                             \
    }

namespace {
const char* const CreationTexts[] = ME_POPUP_TEXTS(
    "QObject", QT_TRANSLATE_NOOP("QObject", "File name cannot contain the following characters:"));
const char* const RetranslatedTexts[] = ME_POPUP_TEXTS(
    "MEPopupMessageCenter", QT_TRANSLATE_NOOP("MEPopupMessageCenter", "File name cannot contain following characters:"));
}

void MEPopupMessageCenter::fillTexts(bool retranslated)
{
    const char* const* sources = retranslated ? RetranslatedTexts : CreationTexts;
    const char* context = retranslated ? "MEPopupMessageCenter" : "QObject";
    for (int type = DeleteFileFailed; type <= TypeCannotBeUploaded; ++type) {
        QString text = QCoreApplication::translate(context, sources[type]);
        if (type == ForbiddenCharacters)
            text += QLatin1Char('\n') + forbiddenCharacterList();
        m_texts.insert(type, text);
    }
}

void MEPopupMessageCenter::retranslate()
{
    fillTexts(true);
}

void MEPopupMessageCenter::showMessageBox(MsgType type, const MECustomMessage& message)
{
    m_timer.stop();
    m_current = message;
    if (m_current.text.isEmpty())
        m_current.text = m_texts.value(type);
    m_current.kind = m_kinds.value(type, Warning);
    m_timer.start(ShowDelayMs);
}

void MEPopupMessageCenter::doShowMessageBox()
{
    m_timer.stop();
    Prompt::Message box;
    box.title = m_current.title;
    box.text = m_current.text;
    box.buttons = QMessageBox::Ok;
    switch (m_current.kind) {
    case About: box.icon = QMessageBox::NoIcon; break;
    case Information: box.icon = QMessageBox::Information; break;
    case Warning: box.icon = QMessageBox::Warning; break;
    case Critical: box.icon = QMessageBox::Critical; break;
    case Question: box.icon = QMessageBox::Question; break;
    default: return;
    }
    Prompt::instance()->showMessage(nullptr, box);
}
