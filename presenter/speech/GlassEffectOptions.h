#pragma once

#include "ui_GlassEffectOptions.h"

#include <QColor>
#include <QWidget>

#include <array>

// The "Glass" settings of the speech effect popup: the colour of the box
// laid over the spoken word and its opacity in percent.
class GlassEffectOptions : public QWidget, public Ui_GlassEffectOptions
{
    Q_OBJECT
public:
    // The colours of btnColor1 to btnColor4.
    static const std::array<QColor, 4> Colors;

    explicit GlassEffectOptions(QWidget* parent);
    ~GlassEffectOptions() override;

    // The checked button's colour (blue when none is checked) and the
    // slider's opacity (10 to 40).
    void getSettings(QColor& colour, uint& opacity) const;
    void updateString();
};
