#pragma once
// The text popup's font family box; popupOpen tells the popup holder that
// its list is open, so that the holder stays up while the user chooses.

#include <QFontComboBox>

class FontComboBox : public QFontComboBox
{
    Q_OBJECT
public:
    explicit FontComboBox(QWidget* parent = nullptr);

    // True from showPopup() until hidePopup().
    bool popupOpen = false;

    void showPopup() override;
    void hidePopup() override;
};
