#pragma once
// The text popup's font family box.

#include "PopupFlag.h"

#include <QFontComboBox>

class FontComboBox : public PopupFlag<QFontComboBox>
{
    Q_OBJECT
public:
    using PopupFlag::PopupFlag;
};
