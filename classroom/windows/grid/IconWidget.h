#pragma once
// A tile of the icon grid: a picture, a title, a description line (hidden on
// class tiles) and a small menu button, hidden on the plain tile and shown by
// the class and student tiles.

#include "ui_IconWidget.h"

#include <QWidget>

class IconWidget : public QWidget, public Ui::IconWidget
{
    Q_OBJECT
public:
    explicit IconWidget(QWidget* parent);
    ~IconWidget() override;

    // Re-translates the tile's menu; nothing on the plain tile.
    virtual void updateString();
};
