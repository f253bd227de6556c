/*
 * Builds the top bar from its generated form and keeps its texts, accessible names and inner frame
 * in step with language and size changes.
 */
#include "WbUpperPanel.h"

#include "AccessibleNames.h"
#include "AnnotationFamily.h"
#include "ModeResources.h"

WbUpperPanel::WbUpperPanel(QWidget* parent)
    : QWidget(parent)
{
    ensureModeResources();
    setupUi(this);
    setStyleSheet(QString::fromLatin1(toolBtnStyleSheet));
    AccessibleNames::nameTreeFromToolTips(this);
}

WbUpperPanel::~WbUpperPanel() = default;

void WbUpperPanel::updateString()
{
    retranslateUi(this);
    btnSideBySide->setText(tr("Side by Side"));
    btnStandard->setText(tr("Doc Camera"));
    btnWhiteboard->setText(tr("Whiteboard"));
    // Has to follow retranslateUi(), which rewrites the tool tips the names come from.
    AccessibleNames::nameTreeFromToolTips(this);
}

void WbUpperPanel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    frame->resize(size());
}
