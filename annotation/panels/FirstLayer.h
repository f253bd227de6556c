#pragma once
// The comparison screen's tool-bar frame; holds its form through `ui`.

#include "ToolBarFrame.h"
#include "ui_FirstLayer.h"

#include <memory>

class FirstLayer : public ToolBarFrame
{
    Q_OBJECT
public:
    explicit FirstLayer(QWidget* parent = nullptr)
        : ToolBarFrame(parent)
        , ui(std::make_unique<Ui_FirstLayer>())
    {
        ui->setupUi(this);
    }

private:
    std::unique_ptr<Ui_FirstLayer> ui;
};
