#pragma once
// The line-style popup of every tool bar: three widths and four styles for
// the stroke tools (freehand, highlighter, line). Building one resets the
// three stroke widths of the shared service to 4. Each screen's popup
// (AnnotationLineStyle, WbAnnotationLineStyle, AnnoCtrlLineStyle) is
// PopupOf this over its form and family.

#include "AnnotationPanel.h"

#include <array>

class QAbstractButton;

class LineStylePopup : public AnnotationPopup
{
    Q_OBJECT
public:
    struct Buttons
    {
        // Small, middle, large.
        std::array<QAbstractButton*, 3> sizes;
        // Indexed by AnnotationIntf::STYLE: plain, arrow, dotted, double arrow.
        std::array<QAbstractButton*, 4> styles;
    };
    template <class Form>
    static Buttons formWidgets(Form& f)
    {
        return {{f.btnSmall, f.btnMiddle, f.btnLarge}, {f.btnNormalLine, f.btnArrow, f.btnDottedLine, f.btnDoubleArrow}};
    }

    ~LineStylePopup() override;

    // x of the pointer arrow, set by the holder when it moved the popup left
    // to keep it on the screen; the live family's arrow stays at 0.
    int shiftX = 0;

public slots:
    // Checks the width and style buttons of an announced stroke tool; other
    // tools leave the buttons as they are.
    void updateWhenChangeTool(int tool);
    void sizeSmallClick();
    void sizeMiddleClick();
    void sizeLargeClick();
    void styleNormalClick();
    void styleArrowClick();
    void styleDoubleArrowClick();
    void styleDottedClick();

protected:
    using AnnotationPopup::AnnotationPopup;
    void attach(const Buttons& buttons);
    void tieToBar(AnnotationToolBar* bar) override;
    int arrowX() const override;

private:
    void setWidth(unsigned int width);
    void setStyle(int style);

    Buttons m_buttons{};
};
