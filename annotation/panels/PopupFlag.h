#pragma once
// A combo box that tells whether its list is open: popupOpen is true from
// showPopup() until hidePopup(). The popup holder reads it to stay up while
// the user chooses from a list, which is a window of its own.

template <class Box>
class PopupFlag : public Box
{
public:
    using Box::Box;

    bool popupOpen = false;

    void showPopup() override
    {
        popupOpen = true;
        Box::showPopup();
    }
    void hidePopup() override
    {
        popupOpen = false;
        Box::hidePopup();
    }
};
