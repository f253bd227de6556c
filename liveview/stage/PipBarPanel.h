#pragma once

#include "ui_PipBarPanel.h"

#include <QWidget>

// The transparent pad laid over the picture-in-picture: four corner moves,
// enlarge/reduce and close, shown while the pointer is over it.
class PipBarPanel : public QWidget, public Ui_PipBarPanel
{
    Q_OBJECT
public:
    explicit PipBarPanel(QWidget* parent = nullptr);
    ~PipBarPanel() override;

    void hidePipToolbar();
    void showPipToolbar();
    void updateString();

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void initPipToolbar();
    QList<QToolButton*> buttons() const;
};
