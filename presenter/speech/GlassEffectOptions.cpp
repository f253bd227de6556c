/*
 * Maps the checked colour button to a fixed colour and reads the opacity straight from its slider.
 */
#include "GlassEffectOptions.h"

#include "AccessibleNames.h"
#include "PresenterResources.h"

// The order is that of the buttons: getSettings picks by index.
const std::array<QColor, 4> GlassEffectOptions::Colors = {
    QColor(255, 0, 0),
    QColor(82, 224, 82),
    QColor(42, 127, 213),
    QColor(255, 255, 0),
};

GlassEffectOptions::GlassEffectOptions(QWidget* parent)
    : QWidget(parent)
{
    ensurePresenterResources();
    setupUi(this);
    AccessibleNames::nameTreeFromToolTips(this);
    // Gives a new page a definite choice, Colors[2].
    btnColor3->setChecked(true);
}

GlassEffectOptions::~GlassEffectOptions() = default;

void GlassEffectOptions::getSettings(QColor& colour, uint& opacity) const
{
    if (btnColor1->isChecked())
        colour = Colors[0];
    else if (btnColor2->isChecked())
        colour = Colors[1];
    else if (btnColor4->isChecked())
        colour = Colors[3];
    else
        colour = Colors[2];
    opacity = uint(sliderOpacity->value());
}

void GlassEffectOptions::updateString()
{
    retranslateUi(this);
    AccessibleNames::nameTreeFromToolTips(this);
}
