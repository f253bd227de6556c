#pragma once
// The text popup's point-size box (not editable).

#include "PopupFlag.h"

#include <QComboBox>

class SizeComboBox : public PopupFlag<QComboBox>
{
    Q_OBJECT
public:
    using PopupFlag::PopupFlag;
};
