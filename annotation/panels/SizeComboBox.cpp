/*
 * Keeps popupOpen in step with the size list around the base class calls.
 */
#include "SizeComboBox.h"

SizeComboBox::SizeComboBox(QWidget* parent)
    : QComboBox(parent)
{
}

void SizeComboBox::showPopup()
{
    popupOpen = true;
    QComboBox::showPopup();
}

void SizeComboBox::hidePopup()
{
    popupOpen = false;
    QComboBox::hidePopup();
}
