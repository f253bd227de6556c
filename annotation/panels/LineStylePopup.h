#pragma once
// The line-style popup of every tool bar: three widths and four styles for
// the stroke tools (freehand, highlighter, line). Building one resets the
// three stroke widths of the shared service to 4. Each screen's popup
// (AnnotationLineStyle, WbAnnotationLineStyle, AnnoCtrlLineStyle) is
// LineStylePopupOf over its form and family.

#include "AnnotationFamily.h"
#include "BaseBehaviorPanel.h"

#include <array>

class AnnotationIntf;
class AnnotationToolBar;
class QAbstractButton;

class LineStylePopup : public BaseBehaviorPanel
{
    Q_OBJECT
public:
    ~LineStylePopup() override;

    // x of the pointer arrow, set by the holder when it moved the popup left
    // to keep it on the screen; the live family's arrow stays at 0.
    int shiftX = 0;
    AnnotationIntf* annoIntf = nullptr;
    AnnotationToolBar* firstLayerWidget = nullptr;

    virtual void updateString() = 0;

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
    // Small, middle, large.
    using SizeButtons = std::array<QAbstractButton*, 3>;
    // Indexed by AnnotationIntf::STYLE: plain, arrow, dotted, double arrow.
    using StyleButtons = std::array<QAbstractButton*, 4>;

    LineStylePopup(QWidget* parent, AnnotationIntf* service, const FamilyTraits& traits);
    void attach(const SizeButtons& sizes, const StyleButtons& styles);
    void tieToBar(AnnotationToolBar* bar);
    void paintEvent(QPaintEvent* event) override;

private:
    void setWidth(unsigned int width);
    void setStyle(int style);

    const FamilyTraits& m_traits;
    SizeButtons m_sizes{};
    StyleButtons m_styles{};
};

template <class Form, class Family>
class LineStylePopupOf : public LineStylePopup, public Form
{
public:
    explicit LineStylePopupOf(QWidget* parent = nullptr, AnnotationIntf* service = nullptr)
        : LineStylePopup(parent, service, Family::traits)
    {
        Form::setupUi(this);
        attach({this->btnSmall, this->btnMiddle, this->btnLarge},
               {this->btnNormalLine, this->btnArrow, this->btnDottedLine, this->btnDoubleArrow});
    }

    // Ties the popup to its bar and follows the bar's tool announcements.
    void setFirstLayerWidget(typename Family::Bar* bar) { tieToBar(bar); }
    void updateString() override { Form::retranslateUi(this); }
};
