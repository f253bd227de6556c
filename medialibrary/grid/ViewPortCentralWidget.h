#pragma once
// The scroll area's plain viewport; it tells when its size changes.

#include <QWidget>

class ViewPortCentralWidget : public QWidget
{
    Q_OBJECT
public:
    explicit ViewPortCentralWidget(QWidget* parent = nullptr)
        : QWidget(parent)
    {
    }

signals:
    void sizeChanged();

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QWidget::resizeEvent(event);
        emit sizeChanged();
    }
};
