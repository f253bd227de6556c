#pragma once
// The dark frame the comparison and whiteboard screens lay across their
// width behind the tool bar. FirstLayer and WbFirstLayer are this widget
// under their own forms.

#include <QWidget>

class ToolBarFrame : public QWidget
{
    Q_OBJECT
public:
    ~ToolBarFrame() override;

protected:
    explicit ToolBarFrame(QWidget* parent);
    // Stretches the frame picture over the whole frame (one row more than
    // the frame is high, so its last row falls outside).
    void paintEvent(QPaintEvent* event) override;
};
