#pragma once
// The text popup's point-size box (not editable); popupOpen as in
// FontComboBox.

#include <QComboBox>

class SizeComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit SizeComboBox(QWidget* parent = nullptr);

    // True from showPopup() until hidePopup().
    bool popupOpen = false;

    void showPopup() override;
    void hidePopup() override;
};
