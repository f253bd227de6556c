#pragma once

#include "ui_BulgeEffectOptions.h"

#include <QWidget>

// The "Bulge" settings of the speech effect popup: how much the spoken
// word's picture grows, in percent, and whether its colours are inverted.
class BulgeEffectOptions : public QWidget, public Ui_BulgeEffectOptions
{
    Q_OBJECT
public:
    explicit BulgeEffectOptions(QWidget* parent);
    ~BulgeEffectOptions() override;

    // The slider's value (10 to 35) and whether "Invert" is checked.
    void getSettings(uint& scale, bool& invert) const;
    void updateString();
};
