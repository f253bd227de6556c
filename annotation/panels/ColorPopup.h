#pragma once
// The colour popup of every tool bar: five fixed colours and a sixth button
// for any colour, applied to the tool current on the bar. Each screen's
// popup (AnnotationColor, WbAnnotationColor, AnnoCtrlColor) is PopupOf this
// over its form and family.

#include "AnnotationPanel.h"

#include <QColor>

#include <array>
#include <functional>

class QAbstractButton;
class VelorDataManager;

class ColorPopup : public AnnotationPopup
{
    Q_OBJECT
public:
    // Asks the user for a colour, starting at `initial`; an invalid colour
    // means the user cancelled. Tests replace the standard colour dialog.
    using ColorChooser = std::function<QColor(const QColor& initial, QWidget* parent)>;
    static void setColorChooser(ColorChooser chooser);

    // Red, green, blue, yellow, black, custom.
    using Buttons = std::array<QAbstractButton*, 6>;
    template <class Form>
    static Buttons formWidgets(Form& f)
    {
        return {f.btnRed, f.btnGreen, f.btnBlue, f.btnYellow, f.btnBlack, f.btnCustom};
    }

    ~ColorPopup() override;

    // A broker client of the popup's own, asked only whether it is ready.
    VelorDataManager* dataManager = nullptr;

    // Gives the colour to the tool current on the bar; tools without a
    // colour (hand, eraser, select) and a popup not yet tied to a bar
    // change nothing.
    void setColor(QColor color);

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
    using AnnotationPopup::AnnotationPopup;
    void attach(const Buttons& buttons);
    void tieToBar(AnnotationToolBar* bar) override;

private:
    Buttons m_buttons{};
};
