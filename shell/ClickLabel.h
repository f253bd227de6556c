#pragma once

#include <QLabel>

// A label that reports clicks: clicked() on the release of any mouse button.
// The label keeps the mouse from press to release, so a release after the
// pointer has left it still counts.
class ClickLabel : public QLabel
{
    Q_OBJECT
public:
    explicit ClickLabel(QWidget* parent = nullptr);
    ~ClickLabel() override;

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};
