/*
 * Lays out one small tile from its form and, in selection mode, turns a mouse press into a
 * highlight change and a signal.
 */
#include "StudentNameIconWidget.h"

#include "ClassWindowSupport.h"

StudentNameIconWidget::StudentNameIconWidget(bool reportMode, QWidget* parent)
    : QWidget(parent)
    , m_reportMode(reportMode)
{
    ClassWindows::ensureResources();
    setupUi(this);
    // Report mode keeps the form's own geometry; the compact layout replaces it here, before
    // placeBesidePicture() receives the widgets.
    if (!reportMode) {
        setFixedSize(selectionSize());
        imageLabel->hide();
        for (QLabel* name : {firstName, lastName}) {
            QFont small = name->font();
            small.setPointSize(7);
            name->setFont(small);
        }
        firstName->setGeometry(80, 0, 40, 31);
        lastName->setGeometry(80, 16, 40, 31);
        headIcon->setGeometry(15, 0, 68, 71);
        background->setGeometry(15, 0, 116, 74);
    }
    ClassWindows::placeBesidePicture(headIcon, background, {firstName, lastName});
}

StudentNameIconWidget::~StudentNameIconWidget() = default;

// The flag and the background change together, so isSelected() agrees with the picture set here.
void StudentNameIconWidget::setSelected(bool selected)
{
    m_selected = selected;
    background->setPixmap(QPixmap(selected ? QStringLiteral(":/classManagement/pics/StudentInfo/bg_selectStudent.png")
                                           : QStringLiteral(":/classManagement/pics/StudentInfo/bg_unselectStudent.png")));
}

void StudentNameIconWidget::updateString()
{
}

void StudentNameIconWidget::mousePressEvent(QMouseEvent*)
{
    if (m_reportMode)
        return;
    // Toggles before emitting, because the grid reads isSelected() in its slot.
    setSelected(!m_selected);
    emit eSelectStudent(this);
}
