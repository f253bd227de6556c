#include "MEPopupMessageCenter.h"

#include "Prompt.h"

#include <QCoreApplication>

#include <iterator>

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

// The texts of types 0 to 12, in this class's context. Type 3 has two
// wordings: the table made at creation looks it up in the context "QObject"
// (with "the"), retranslate() in this class's context (without). Every
// marker names its context as a literal, so that lupdate collects it.
namespace {
const char* const Texts[] = {
    QT_TRANSLATE_NOOP("MEPopupMessageCenter", "Unable to delete file.\nThis file may be read-only or in use."),
    QT_TRANSLATE_NOOP("MEPopupMessageCenter", "This file is in upload queue."),
    QT_TRANSLATE_NOOP("MEPopupMessageCenter", "Unable to delete folder"),
    nullptr, // ForbiddenCharacters, below
    // The file system counts bytes of UTF-8 (FileNameRules::MaxNameBytes).
    QT_TRANSLATE_NOOP("MEPopupMessageCenter", "A file name, its extension included, may be at most 255 bytes long: "
                                              "255 Latin letters or digits, 127 Cyrillic letters, or 85 Chinese or "
                                              "Japanese characters."),
    QT_TRANSLATE_NOOP("MEPopupMessageCenter", "File does not exist"),
    QT_TRANSLATE_NOOP("MEPopupMessageCenter", "File already exists"),
    QT_TRANSLATE_NOOP("MEPopupMessageCenter", "The file is being used by another person or program.\n"
                                              "Close any programs that might be using it and try again."),
    QT_TRANSLATE_NOOP("MEPopupMessageCenter", "The folder is being used by another person or program.\n"
                                              "Close any programs that might be using it and try again."),
    QT_TRANSLATE_NOOP("MEPopupMessageCenter", "Access is denied."),
    QT_TRANSLATE_NOOP("MEPopupMessageCenter", "You cannot upload an image file to YouTube."),
    QT_TRANSLATE_NOOP("MEPopupMessageCenter", "You can only compare image file"),
    QT_TRANSLATE_NOOP("MEPopupMessageCenter", "Selected file type cannot be uploaded"),
};
static_assert(std::size(Texts) == MEPopupMessageCenter::TypeCannotBeUploaded + 1);
const char* const ForbiddenAtCreation = QT_TRANSLATE_NOOP("QObject", "File name cannot contain the following characters:");
const char* const ForbiddenRetranslated =
    QT_TRANSLATE_NOOP("MEPopupMessageCenter", "File name cannot contain following characters:");
}

void MEPopupMessageCenter::fillTexts(bool retranslated)
{
    for (int type = DeleteFileFailed; type <= TypeCannotBeUploaded; ++type) {
        QString text;
        if (type == ForbiddenCharacters) {
            text = retranslated ? QCoreApplication::translate("MEPopupMessageCenter", ForbiddenRetranslated)
                                : QCoreApplication::translate("QObject", ForbiddenAtCreation);
            text += QLatin1Char('\n') + forbiddenCharacterList();
        } else {
            text = QCoreApplication::translate("MEPopupMessageCenter", Texts[type]);
        }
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
