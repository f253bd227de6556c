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
    // The bar's tool tip ("Enlarge" or "Reduce") says what its size button
    // does; the button, which has no tool tip of its own, is named by it.
    bool event(QEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void initPipToolbar();
    QList<QToolButton*> buttons() const;
};
