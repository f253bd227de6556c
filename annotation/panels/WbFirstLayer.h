#pragma once
// The whiteboard's tool-bar frame; its form is a base.

#include "ToolBarFrame.h"
#include "ui_WbFirstLayer.h"

class WbFirstLayer : public ToolBarFrame, public Ui::WbFirstLayer
{
    Q_OBJECT
public:
    explicit WbFirstLayer(QWidget* parent = nullptr)
        : ToolBarFrame(parent)
    {
        setupUi(this);
    }
};
