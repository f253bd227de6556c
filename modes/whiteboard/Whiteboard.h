#pragma once
// The holder the whiteboard pages lie on: a widget painted white.

#include <QWidget>

class Whiteboard : public QWidget
{
    Q_OBJECT
public:
    explicit Whiteboard(QWidget* parent = nullptr);
    ~Whiteboard() override;

protected:
    void paintEvent(QPaintEvent* event) override;
};
