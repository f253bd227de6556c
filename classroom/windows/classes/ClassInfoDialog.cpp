#include "ClassInfoDialog.h"

#include "ClassWindowSupport.h"

#include <QAction>
#include <QIcon>

namespace {
// The grades in the order of the stored grade numbers. The school years are
// translated too: a teacher reads "5th" in her own language.
const char* const GradeNames[ClassInfoDialog::GradeCount] = {
    QT_TRANSLATE_NOOP("ClassInfoDialog", "Kindergarten"), QT_TRANSLATE_NOOP("ClassInfoDialog", "1st"),
    QT_TRANSLATE_NOOP("ClassInfoDialog", "2nd"),          QT_TRANSLATE_NOOP("ClassInfoDialog", "3rd"),
    QT_TRANSLATE_NOOP("ClassInfoDialog", "4th"),          QT_TRANSLATE_NOOP("ClassInfoDialog", "5th"),
    QT_TRANSLATE_NOOP("ClassInfoDialog", "6th"),          QT_TRANSLATE_NOOP("ClassInfoDialog", "7th"),
    QT_TRANSLATE_NOOP("ClassInfoDialog", "8th"),          QT_TRANSLATE_NOOP("ClassInfoDialog", "9th"),
    QT_TRANSLATE_NOOP("ClassInfoDialog", "10th"),         QT_TRANSLATE_NOOP("ClassInfoDialog", "11th"),
    QT_TRANSLATE_NOOP("ClassInfoDialog", "12th"),         QT_TRANSLATE_NOOP("ClassInfoDialog", "Higher Education"),
};
}

ClassInfoDialog::ClassInfoDialog(QWidget* parent)
    : QDialog(parent, Qt::FramelessWindowHint)
{
    ClassWindows::ensureResources();
    setupUi(this);
    setWindowFlags(Qt::FramelessWindowHint | Qt::Tool);
    setAttribute(Qt::WA_TranslucentBackground);

    for (int grade = 0; grade < GradeCount; ++grade)
        gradeComboBox->addItem(QString());
    nameGrades();

    // The passcode is masked; the eye at its end shows it while checked.
    m_reveal = passcodeEdit->addAction(QIcon(QStringLiteral(":/classManagement/pics/StudentInfo/icon_reveal.png")),
                                       QLineEdit::TrailingPosition);
    m_reveal->setCheckable(true);
    m_reveal->setToolTip(tr("Show passcode"));
    connect(m_reveal, &QAction::toggled, this, &ClassInfoDialog::revealPasscode);

    connect(btnSave, &QPushButton::clicked, this, &ClassInfoDialog::createClass);
    connect(btnCancel, &QPushButton::clicked, this, &ClassInfoDialog::cancel);
    connect(btnClose, &QToolButton::clicked, this, &ClassInfoDialog::cancel);
    m_icon = 1;
    ClassWindows::enlargeFonts(this, 2);
    // The visible title names the window for screen readers too.
    setWindowTitle(classInfoDescription_2->text());
}

ClassInfoDialog::~ClassInfoDialog() = default;

void ClassInfoDialog::load(const KiruVisionClass& c)
{
    subjectEdit->setText(c.subject);
    descriptionEdit->setPlainText(c.description);
    gradeComboBox->setCurrentIndex(c.grade < unsigned(GradeCount) ? int(c.grade) : -1);
    passcodeEdit->setText(c.password);
    m_reveal->setChecked(false);
    // A loaded class keeps its picture unless one is chosen.
    m_icon = c.icon;
}

void ClassInfoDialog::clearForNewClass()
{
    subjectEdit->clear();
    descriptionEdit->clear();
    passcodeEdit->clear();
    gradeComboBox->setCurrentIndex(0);
    m_reveal->setChecked(false);
}

void ClassInfoDialog::editClass(KiruVisionClass c)
{
    load(c);
    m_editMode = true;
    m_duplicateMode = false;
    m_working = c;
    m_unedited = c;
}

void ClassInfoDialog::duplicateEditClass(KiruVisionClass source, KiruVisionClass newClass)
{
    load(newClass);
    // A duplicate looks like its source.
    m_icon = source.icon;
    m_duplicateMode = true;
    m_editMode = false;
    m_working = newClass;
    m_source = source;
}

void ClassInfoDialog::fill(KiruVisionClass& c) const
{
    c.subject = subjectEdit->text();
    c.description = descriptionEdit->toPlainText();
    // With no grade picked (a stored grade outside the list), the record's
    // own grade stays.
    if (gradeComboBox->currentIndex() >= 0)
        c.grade = unsigned(gradeComboBox->currentIndex());
    c.password = passcodeEdit->text();
    c.icon = m_icon;
    c.isActive = true;
}

bool ClassInfoDialog::checkClassContent()
{
    // A title of blanks only could not be told from no title on a tile.
    if (!subjectEdit->text().trimmed().isEmpty())
        return true;
    ClassWindows::warn(this, tr("Title field cannot be empty."));
    return false;
}

void ClassInfoDialog::createClass()
{
    if (!checkClassContent())
        return;
    if (m_duplicateMode) {
        fill(m_working);
        m_duplicateMode = false;
        emit eDuplicateEditClass(m_source, m_working);
        accept();
        return;
    }
    if (m_editMode) {
        fill(m_working);
        m_editMode = false;
        if (m_unedited.subject != m_working.subject)
            emit eChangeSubject(m_unedited, m_working.subject);
        emit eEditClass(m_working);
        accept();
        return;
    }
    KiruVisionClass created;
    m_icon = 1;
    fill(created);
    emit addClass(created);
    accept();
}

void ClassInfoDialog::leaveModes()
{
    m_editMode = false;
    m_duplicateMode = false;
}

void ClassInfoDialog::cancel()
{
    reject();
}

void ClassInfoDialog::reject()
{
    leaveModes();
    QDialog::reject();
}

void ClassInfoDialog::checkIcon1()
{
    m_icon = 1;
}

void ClassInfoDialog::checkIcon2()
{
    m_icon = 2;
}

void ClassInfoDialog::checkIcon3()
{
    m_icon = 3;
}

void ClassInfoDialog::checkIcon4()
{
    m_icon = 4;
}

void ClassInfoDialog::revealPasscode(bool reveal)
{
    passcodeEdit->setEchoMode(reveal ? QLineEdit::Normal : QLineEdit::Password);
    m_reveal->setToolTip(reveal ? tr("Hide passcode") : tr("Show passcode"));
}

void ClassInfoDialog::updateString()
{
    retranslateUi(this);
    nameGrades();
    revealPasscode(m_reveal->isChecked());
    // The visible title names the window for screen readers too.
    setWindowTitle(classInfoDescription_2->text());
}

void ClassInfoDialog::nameGrades()
{
    for (int grade = 0; grade < GradeCount; ++grade)
        gradeComboBox->setItemText(grade, tr(GradeNames[grade]));
}

void ClassInfoDialog::mousePressEvent(QMouseEvent* event)
{
    m_drag.press(this, event, topFrame);
}

void ClassInfoDialog::mouseReleaseEvent(QMouseEvent* event)
{
    m_drag.release(event);
}

void ClassInfoDialog::mouseMoveEvent(QMouseEvent* event)
{
    m_drag.move(this, event);
}

void ClassInfoDialog::paintEvent(QPaintEvent*)
{
    // The look comes from backgroundWidget; the dialog itself is clear.
}
