#pragma once

#include "TitleDrag.h"
#include "ui_InvaildIpDialog.h"

#include <QDialog>

// The answer of an IP search: a waiting page while the search runs, then
// the invalid-address page or the success page. The holder switches pages;
// OK hides the box; the close cross and Escape reject it (the holder hears
// rejected() and gives up a search still waiting).
class InvaildIpDialog : public QDialog, public Ui::InvaildIpDialog
{
    Q_OBJECT
public:
    enum class Page { Waiting, Invalid, Success };

    explicit InvaildIpDialog(QWidget* parent = nullptr);

    void showWaiting();
    void showInvalidIp();
    void showSuccess();
    Page page() const { return m_page; }

public slots:
    void clickOK();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void showPage(Page page);

    TitleDrag m_drag;
    Page m_page = Page::Waiting;
};
