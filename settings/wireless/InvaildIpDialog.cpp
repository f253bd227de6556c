/*
 * Shows one of three pages in a single box by switching the visibility of its widgets. The three
 * public show methods go through showPage(), which records the page for page(), shows the box and
 * then sets each page-dependent widget, so no widget of the former page is left over.
 */
#include "InvaildIpDialog.h"

#include "DialogLook.h"
#include "SettingsResources.h"
#include "ShellResources.h"

InvaildIpDialog::InvaildIpDialog(QWidget* parent) : QDialog(parent)
{
    ensureShellResources();
    ensureSettingsResources();
    setupUi(this);
    DialogLook::adaptFonts(this, 0);
    setModal(true);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    connect(btnOK, &QPushButton::clicked, this, &InvaildIpDialog::clickOK);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);
}

void InvaildIpDialog::showWaiting()
{
    showPage(Page::Waiting);
}

void InvaildIpDialog::showInvalidIp()
{
    showPage(Page::Invalid);
}

void InvaildIpDialog::showSuccess()
{
    showPage(Page::Success);
}

void InvaildIpDialog::showPage(Page page)
{
    m_page = page;
    show();
    labelImage->setVisible(page == Page::Invalid);
    labelSuccess->setVisible(page == Page::Success);
    labelInvalidIP->setVisible(page == Page::Invalid);
    labelWait->setVisible(page == Page::Waiting);
    progressBar->setVisible(page == Page::Waiting);
    // While waiting there is no OK; the close cross and Escape remain, and both end in reject().
    btnOK->setVisible(page != Page::Waiting);
}

void InvaildIpDialog::clickOK()
{
    // Hiding is not rejecting: rejected() is not emitted, so OK on an answer page is not taken for
    // giving up the search.
    hide();
}

void InvaildIpDialog::mousePressEvent(QMouseEvent* event)
{
    m_drag.press(this, titleBar, event);
}

void InvaildIpDialog::mouseMoveEvent(QMouseEvent* event)
{
    m_drag.move(this, event);
}

void InvaildIpDialog::mouseReleaseEvent(QMouseEvent* event)
{
    m_drag.release(event);
}
