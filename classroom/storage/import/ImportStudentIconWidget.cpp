/*
 * Shows one student's cell and keeps its picked state together with the matching background. All
 * state changes go through showSelected; select() and a mouse press then emit eSelectStudent,
 * while unselect() stays silent. The state is set before the signal, because the grid's slot reads
 * isSelected() to learn what happened.
 */
#include "ImportStudentIconWidget.h"

#include "ClassWindowSupport.h"

#include <QMouseEvent>
#include <QPixmap>

namespace {
const QPixmap& background(bool selected)
{
    // Loaded on first use and shared by all cells; pixmaps need the GUI application to exist by
    // then.
    static const QPixmap picked(QStringLiteral(":/classManagement/pics/StudentInfo/bg_selectStudent.png"));
    static const QPixmap unpicked(QStringLiteral(":/classManagement/pics/StudentInfo/bg_unselectStudent.png"));
    return selected ? picked : unpicked;
}
}

ImportStudentIconWidget::ImportStudentIconWidget(QWidget* parent)
    : QWidget(parent)
{
    setupUi(this);
    ClassWindows::placeBesidePicture(headIcon, background, {firstName, lastName});
    resize(cellSize());
    setFixedSize(cellSize());
}

ImportStudentIconWidget::~ImportStudentIconWidget() = default;

void ImportStudentIconWidget::select()
{
    if (m_duplicate)
        return;
    showSelected(true);
    emit eSelectStudent(this);
}

void ImportStudentIconWidget::unselect()
{
    showSelected(false);
}

void ImportStudentIconWidget::showSelected(bool selected)
{
    m_selected = selected;
    // The member label hides the function of the same name, hence the leading colons.
    this->background->setPixmap(::background(selected));
}

void ImportStudentIconWidget::setDuplicate(bool duplicate)
{
    m_duplicate = duplicate;
    duplicateMark->setVisible(duplicate);
    setEnabled(!duplicate);
}

void ImportStudentIconWidget::updateString()
{
    retranslateUi(this);
}

void ImportStudentIconWidget::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    if (m_duplicate)
        return;
    showSelected(!m_selected);
    emit eSelectStudent(this);
}
