#pragma once
// The buttons of the toolbar and the camera panel: the icon grows by 3 pixels
// while the pointer is over an enabled button, and the pointer is a hand.

#include <QPushButton>

class EnlargePushButton : public QPushButton
{
    Q_OBJECT
public:
    explicit EnlargePushButton(QWidget* parent = nullptr);

    // Takes the current icon size as the resting size; until then the icon
    // never changes size.
    void memorizeOriginIconSize();
    QSize originIconSize() const { return m_rest; }

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QSize m_rest{-1, -1};
};
