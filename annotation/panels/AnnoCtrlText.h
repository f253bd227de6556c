#pragma once
// The live view's text popup.

#include "TextPopup.h"
#include "ui_AnnoCtrlText.h"

class AnnoCtrlText : public PopupOf<TextPopup, Ui_AnnoCtrlText, LiveFamily>
{
    Q_OBJECT
public:
    using PopupOf::PopupOf;
};
