#pragma once
// The colour popup of every tool bar: five fixed colours and a sixth button
// for any colour, applied to the tool current on the bar. Each screen's
// popup (AnnotationColor, WbAnnotationColor, AnnoCtrlColor) is ColorPopupOf
// over its form and family.

#include "AnnotationFamily.h"
#include "BaseBehaviorPanel.h"

#include <QColor>

#include <array>

#include <functional>

class AnnotationIntf;
class AnnotationToolBar;
class QAbstractButton;
class VelorDataManager;

class ColorPopup : public BaseBehaviorPanel
{
    Q_OBJECT
public:
    // Asks the user for a colour, starting at `initial`; an invalid colour
    // means the user cancelled. Tests replace the standard colour dialog.
    using ColorChooser = std::function<QColor(const QColor& initial, QWidget* parent)>;
    static void setColorChooser(ColorChooser chooser);

    ~ColorPopup() override;

    AnnotationIntf* annoIntf = nullptr;
    AnnotationToolBar* firstLayerWidget = nullptr;
    // A broker client of the popup's own, asked only whether it is ready.
    VelorDataManager* dataManager = nullptr;

    // Gives the colour to the tool current on the bar; tools without a
    // colour (hand, eraser, select) and a popup not yet tied to a bar
    // change nothing.
    void setColor(QColor color);
    virtual void updateString() = 0;

public slots:
    // Checks the button of the announced tool's colour (red for tools
    // without one, the custom button for colours not offered).
    void updateWhenChangeTool(int tool);
    void setColorRed();
    void setColorGreen();
    void setColorBlue();
    void setColorYellow();
    void setColorBlack();
    void setColorCustom();
    void updateAnnoColor();

protected:
    // Red, green, blue, yellow, black, custom.
    using Buttons = std::array<QAbstractButton*, 6>;

    ColorPopup(QWidget* parent, AnnotationIntf* service, const FamilyTraits& traits);
    void attach(const Buttons& buttons);
    void tieToBar(AnnotationToolBar* bar);
    void paintEvent(QPaintEvent* event) override;

private:
    const FamilyTraits& m_traits;
    Buttons m_buttons{};
};

template <class Form, class Family>
class ColorPopupOf : public ColorPopup, public Form
{
public:
    explicit ColorPopupOf(QWidget* parent = nullptr, AnnotationIntf* service = nullptr)
        : ColorPopup(parent, service, Family::traits)
    {
        Form::setupUi(this);
        attach({this->btnRed, this->btnGreen, this->btnBlue, this->btnYellow, this->btnBlack, this->btnCustom});
    }

    // Ties the popup to its bar and follows the bar's tool announcements.
    void setFirstLayerWidget(typename Family::Bar* bar) { tieToBar(bar); }
    void updateString() override { Form::retranslateUi(this); }
};
