#include "LineStylePopup.h"

#include "AnnotationIntf.h"
#include "AnnotationToolBar.h"

#include <QAbstractButton>

namespace {

constexpr unsigned int widths[] = {4, 8, 12};

// The service's width and style of each stroke tool.
struct StrokeTool
{
    unsigned int (AnnotationIntf::*getWidth)();
    void (AnnotationIntf::*setWidth)(unsigned int);
    AnnotationIntf::STYLE (AnnotationIntf::*getStyle)();
    void (AnnotationIntf::*setStyle)(AnnotationIntf::STYLE);
};

const StrokeTool* strokeOf(int tool)
{
    static constexpr StrokeTool strokes[] = {
        {&AnnotationIntf::getFreehandWidth, &AnnotationIntf::setFreehandWidth, &AnnotationIntf::getFreehandStyle,
         &AnnotationIntf::setFreehandStyle},
        {&AnnotationIntf::getHighlighterWidth, &AnnotationIntf::setHighlighterWidth,
         &AnnotationIntf::getHighlighterStyle, &AnnotationIntf::setHighlighterStyle},
        {&AnnotationIntf::getLineWidth, &AnnotationIntf::setLineWidth, &AnnotationIntf::getLineStyle,
         &AnnotationIntf::setLineStyle},
    };
    return tool >= AnnotationToolBar::ToolFreehand && tool <= AnnotationToolBar::ToolLine ? &strokes[tool - 1]
                                                                                           : nullptr;
}

} // namespace

LineStylePopup::~LineStylePopup() = default;

void LineStylePopup::attach(const Buttons& buttons)
{
    m_buttons = buttons;
    // Every new popup starts the stroke tools at the small width; the
    // styles keep their values.
    annoIntf->setFreehandWidth(widths[0]);
    annoIntf->setHighlighterWidth(widths[0]);
    annoIntf->setLineWidth(widths[0]);

    const auto& sizes = m_buttons.sizes;
    const auto& styles = m_buttons.styles;
    connect(sizes[0], &QAbstractButton::clicked, this, &LineStylePopup::sizeSmallClick);
    connect(sizes[1], &QAbstractButton::clicked, this, &LineStylePopup::sizeMiddleClick);
    connect(sizes[2], &QAbstractButton::clicked, this, &LineStylePopup::sizeLargeClick);
    connect(styles[AnnotationIntf::StylePlain], &QAbstractButton::clicked, this, &LineStylePopup::styleNormalClick);
    connect(styles[AnnotationIntf::StyleArrow], &QAbstractButton::clicked, this, &LineStylePopup::styleArrowClick);
    connect(styles[AnnotationIntf::StyleDoubleArrow], &QAbstractButton::clicked, this,
            &LineStylePopup::styleDoubleArrowClick);
    connect(styles[AnnotationIntf::StyleDotted], &QAbstractButton::clicked, this, &LineStylePopup::styleDottedClick);
    applyFamilySheet();
}

void LineStylePopup::tieToBar(AnnotationToolBar* bar)
{
    firstLayerWidget = bar;
    connect(bar, &AnnotationToolBar::changeAnnoTool, this, &LineStylePopup::updateWhenChangeTool);
}

int LineStylePopup::arrowX() const
{
    return traits().arrowFollowsShift ? shiftX : 0;
}

void LineStylePopup::setWidth(unsigned int width)
{
    if (!firstLayerWidget)
        return;
    if (const StrokeTool* stroke = strokeOf(firstLayerWidget->currentTool))
        (annoIntf->*stroke->setWidth)(width);
}

void LineStylePopup::setStyle(int style)
{
    if (!firstLayerWidget)
        return;
    if (const StrokeTool* stroke = strokeOf(firstLayerWidget->currentTool))
        (annoIntf->*stroke->setStyle)(static_cast<AnnotationIntf::STYLE>(style));
}

void LineStylePopup::sizeSmallClick()
{
    setWidth(widths[0]);
}

void LineStylePopup::sizeMiddleClick()
{
    setWidth(widths[1]);
}

void LineStylePopup::sizeLargeClick()
{
    setWidth(widths[2]);
}

void LineStylePopup::styleNormalClick()
{
    setStyle(AnnotationIntf::StylePlain);
}

void LineStylePopup::styleArrowClick()
{
    setStyle(AnnotationIntf::StyleArrow);
}

void LineStylePopup::styleDoubleArrowClick()
{
    setStyle(AnnotationIntf::StyleDoubleArrow);
}

void LineStylePopup::styleDottedClick()
{
    setStyle(AnnotationIntf::StyleDotted);
}

void LineStylePopup::updateWhenChangeTool(int tool)
{
    // Tools without a width or style leave the buttons alone: the popup
    // cannot be opened for them.
    const StrokeTool* stroke = strokeOf(tool);
    if (!stroke)
        return;
    const unsigned int width = (annoIntf->*stroke->getWidth)();
    const int style = (annoIntf->*stroke->getStyle)();
    // Widths and styles not offered show as small and plain.
    const int sizeIndex = width == widths[1] ? 1 : width == widths[2] ? 2 : 0;
    m_buttons.sizes[sizeIndex]->setChecked(true);
    const bool known = style >= AnnotationIntf::StylePlain && style <= AnnotationIntf::StyleDoubleArrow;
    m_buttons.styles[known ? style : AnnotationIntf::StylePlain]->setChecked(true);
}
