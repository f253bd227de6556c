/*
 * Keeps popupOpen in step with the font list, changing it before the base class acts.
 */
#include "FontComboBox.h"

FontComboBox::FontComboBox(QWidget* parent)
    : QFontComboBox(parent)
{
}

void FontComboBox::showPopup()
{
    popupOpen = true;
    QFontComboBox::showPopup();
}

void FontComboBox::hidePopup()
{
    popupOpen = false;
    QFontComboBox::hidePopup();
}
