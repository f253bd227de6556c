/*
 * Filters key presses before QLineEdit handles them: a prohibited key, or a period typed at
 * position 0, is dropped, and everything else goes on to the base class.
 */
#include "FileNameEdit.h"

#include "TimingTipWidget.h"

#include <QKeyEvent>

const QList<Qt::Key> FileNameEdit::FileNameProhibitedChar = {
    Qt::Key_Backslash, Qt::Key_Slash, Qt::Key_Asterisk, Qt::Key_Colon, Qt::Key_Question,
    Qt::Key_QuoteDbl,  Qt::Key_Less,  Qt::Key_Greater,  Qt::Key_Bar,
};

FileNameEdit::FileNameEdit(QWidget* parent)
    : QLineEdit(parent)
    , m_tip(new TimingTipWidget(nullptr))
{
    // The tip is kept for its text; nothing shows it, refused keys pass silently.
    m_tip->setStyleSheet(QStringLiteral("background-color:white;"));
    m_tip->setText(tr("File name cannot include") + QStringLiteral(" \\/:?\"<>|"));
}

FileNameEdit::~FileNameEdit()
{
    // The tip was made without a parent widget that would delete it, so the editor owns it.
    delete m_tip;
}

void FileNameEdit::keyPressEvent(QKeyEvent* event)
{
    const auto key = static_cast<Qt::Key>(event->key());
    if (FileNameProhibitedChar.contains(key)) {
        event->ignore();
        return;
    }
    if (cursorPosition() == 0 && key == Qt::Key_Period) {
        event->ignore();
        return;
    }
    QLineEdit::keyPressEvent(event);
}
