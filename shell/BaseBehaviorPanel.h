#pragma once

#include <QWidget>

// Base of the pop-up tool and control panels. It declares enterPanel() and
// leavePanel() for the panel hosts to connect, but emits neither: the hosts
// track the pointer with their own enter and leave events. Entering or
// leaving a panel therefore emits nothing and does not reach QWidget.
class BaseBehaviorPanel : public QWidget
{
    Q_OBJECT
public:
    explicit BaseBehaviorPanel(QWidget* parent = nullptr);
    ~BaseBehaviorPanel() override;

signals:
    void enterPanel();
    void leavePanel();

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
};
