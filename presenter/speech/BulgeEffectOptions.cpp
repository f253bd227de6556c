/*
 * Shows the bulge controls and hands over their current values on request, keeping no copy.
 */
#include "BulgeEffectOptions.h"

#include "AccessibleNames.h"

BulgeEffectOptions::BulgeEffectOptions(QWidget* parent)
    : QWidget(parent)
{
    setupUi(this);
    AccessibleNames::nameTreeFromToolTips(this);
}

BulgeEffectOptions::~BulgeEffectOptions() = default;

void BulgeEffectOptions::getSettings(uint& scale, bool& invert) const
{
    scale = uint(sliderScale->value());
    invert = checkBox->isChecked();
}

void BulgeEffectOptions::updateString()
{
    // New translations replace the tooltips, from which the accessible names are then taken again.
    retranslateUi(this);
    AccessibleNames::nameTreeFromToolTips(this);
}
