#pragma once
// The shape popup of every tool bar: four shapes, each filled or as an
// outline. A pick (and every showing of the popup) selects the shape tool of
// the service; the outline-or-fill choice is remembered in the bar's
// shapeFillMode. Each screen's popup (AnnotationShape, WbAnnotationShape,
// AnnoCtrlShape) is PopupOf this over its form and family.

#include "AnnotationIntf.h"
#include "AnnotationPanel.h"

#include <array>

class QAbstractButton;

class ShapePopup : public AnnotationPopup
{
    Q_OBJECT
public:
    // Indexed by fill (0 outline, 1 filled), then by AnnotationIntf::SHAPE.
    using Buttons = std::array<std::array<QAbstractButton*, 4>, 2>;
    template <class Form>
    static Buttons formWidgets(Form& f)
    {
        return {{{f.btnDrawCircle, f.btnDrawOval, f.btnDrawRect, f.btnDrawTri},
                 {f.btnFillCircle, f.btnFillOval, f.btnFillRect, f.btnFillTri}}};
    }

    ~ShapePopup() override;

    // Re-applies the service's current shape with the bar's fill mode; the
    // holder calls it before it shows the popup. Needs the bar.
    void setDefaultShape();

public slots:
    void change2DrawCircle();
    void change2DrawOval();
    void change2DrawRect();
    void change2DrawTriangle();
    void change2FillCircle();
    void change2FillOval();
    void change2FillRect();
    void change2FillTriangle();

protected:
    using AnnotationPopup::AnnotationPopup;
    void attach(const Buttons& buttons);

private:
    void pick(AnnotationIntf::SHAPE shape, bool filled);

    Buttons m_buttons{};
};
