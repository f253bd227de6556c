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

    // The whole name of what the tile stands for (its title may be elided):
    // the tile's accessible name, and its menu button is "Menu of <name>".
    void setTileName(const QString& name);

protected:
    void changeEvent(QEvent* event) override;

private:
    void nameMenuButton();
};
