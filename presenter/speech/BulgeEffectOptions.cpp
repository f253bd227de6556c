#include "BulgeEffectOptions.h"

#include "AccessibleNames.h"

BulgeEffectOptions::BulgeEffectOptions(QWidget* parent)
    : QWidget(parent)
{
    setupUi(this);
    AccessibleNames::fromTextOrToolTip(this);
}

BulgeEffectOptions::~BulgeEffectOptions() = default;

void BulgeEffectOptions::getSettings(uint& scale, bool& invert) const
{
    scale = uint(sliderScale->value());
    invert = checkBox->isChecked();
}

void BulgeEffectOptions::updateString()
{
    retranslateUi(this);
    AccessibleNames::fromTextOrToolTip(this, true);
}
