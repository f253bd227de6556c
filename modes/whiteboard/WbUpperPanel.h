#pragma once
// The whiteboard's top bar: media library, the mode tabs, page navigation
// with the page label, push to students, "Add page" and full screen.

#include "ui_WbUpperPanel.h"

#include <QWidget>

class WbUpperPanel : public QWidget, public Ui_WbUpperPanel
{
    Q_OBJECT
public:
    explicit WbUpperPanel(QWidget* parent = nullptr);
    ~WbUpperPanel() override;

    void updateString();

protected:
    void resizeEvent(QResizeEvent* event) override;
};
