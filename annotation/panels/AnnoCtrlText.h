#pragma once
// The live view's text popup.

#include "TextPopup.h"
#include "ui_AnnoCtrlText.h"

class AnnoCtrlText : public TextPopupOf<Ui_AnnoCtrlText, LiveFamily>
{
    Q_OBJECT
public:
    using TextPopupOf::TextPopupOf;
};
