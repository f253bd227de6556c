/*
 * Sends a click on a width or style button to the annotation service, for the tool current on the
 * bar, and in the other direction checks the buttons that match a newly announced tool. Both
 * directions find the tool in one table of getters and setters, so freehand, highlighter and line
 * share the same code. Clicks change nothing until a bar is tied; the width reset in attach()
 * needs only the service.
 */
#include "LineStylePopup.h"

#include "AnnotationIntf.h"
#include "AnnotationToolBar.h"

#include <QAbstractButton>

namespace {

// Small, middle and large. The size slots write these values and updateWhenChangeTool() compares
// against them, so a width set here is recognised when it is read back.
constexpr unsigned int widths[] = {4, 8, 12};

// The service's width and style of each stroke tool.
struct StrokeTool
{
    // Plain functions rather than pointers to members: GCC's sanitizer
    // builds take a call through a pointer to a virtual member for a read of
    // an uninitialised temporary.
    unsigned int (*getWidth)(AnnotationIntf&);
    void (*setWidth)(AnnotationIntf&, unsigned int);
    AnnotationIntf::STYLE (*getStyle)(AnnotationIntf&);
    void (*setStyle)(AnnotationIntf&, AnnotationIntf::STYLE);
};

// Finds a tool's row by its number less one, so the rows must stay in the order of the tool
// numbers: tool 2 takes the second row, the highlighter's. Returns null outside the range from
// freehand to line, which callers take as nothing to do.
const StrokeTool* strokeOf(int tool)
{
    // Static, so the address of a row stays valid after the function returns.
    static constexpr StrokeTool strokes[] = {
        {[](AnnotationIntf& a) { return a.getFreehandWidth(); }, [](AnnotationIntf& a, unsigned int w) { a.setFreehandWidth(w); },
         [](AnnotationIntf& a) { return a.getFreehandStyle(); },
         [](AnnotationIntf& a, AnnotationIntf::STYLE s) { a.setFreehandStyle(s); }},
        {[](AnnotationIntf& a) { return a.getHighlighterWidth(); }, [](AnnotationIntf& a, unsigned int w) { a.setHighlighterWidth(w); },
         [](AnnotationIntf& a) { return a.getHighlighterStyle(); },
         [](AnnotationIntf& a, AnnotationIntf::STYLE s) { a.setHighlighterStyle(s); }},
        {[](AnnotationIntf& a) { return a.getLineWidth(); }, [](AnnotationIntf& a, unsigned int w) { a.setLineWidth(w); },
         [](AnnotationIntf& a) { return a.getLineStyle(); },
         [](AnnotationIntf& a, AnnotationIntf::STYLE s) { a.setLineStyle(s); }},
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
    // The style buttons are picked by enumerator, not by position on the form, because the array
    // follows the numbering of STYLE.
    connect(styles[AnnotationIntf::StylePlain], &QAbstractButton::clicked, this, &LineStylePopup::styleNormalClick);
    connect(styles[AnnotationIntf::StyleArrow], &QAbstractButton::clicked, this, &LineStylePopup::styleArrowClick);
    connect(styles[AnnotationIntf::StyleDoubleArrow], &QAbstractButton::clicked, this,
            &LineStylePopup::styleDoubleArrowClick);
    connect(styles[AnnotationIntf::StyleDotted], &QAbstractButton::clicked, this, &LineStylePopup::styleDottedClick);
    applyFamilySheet();
}

void LineStylePopup::tieToBar(AnnotationToolBar* bar)
{
    // The pointer answers which tool is current at the time of a click; the signal keeps the
    // checked buttons in step between clicks.
    firstLayerWidget = bar;
    connect(bar, &AnnotationToolBar::changeAnnoTool, this, &LineStylePopup::updateWhenChangeTool);
}

// The holder sets shiftX without asking about the family, so the family's trait decides here
// whether it counts.
int LineStylePopup::arrowX() const
{
    return traits().arrowFollowsShift ? shiftX : 0;
}

// Reads the tool at the moment of the click, so the popup keeps no copy that could go stale. With
// a tool outside the table the click has no effect on the service.
void LineStylePopup::setWidth(unsigned int width)
{
    if (!firstLayerWidget)
        return;
    if (const StrokeTool* stroke = strokeOf(firstLayerWidget->currentTool))
        stroke->setWidth(*annoIntf, width);
}

void LineStylePopup::setStyle(int style)
{
    if (!firstLayerWidget)
        return;
    if (const StrokeTool* stroke = strokeOf(firstLayerWidget->currentTool))
        stroke->setStyle(*annoIntf, static_cast<AnnotationIntf::STYLE>(style));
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
    const unsigned int width = stroke->getWidth(*annoIntf);
    const int style = stroke->getStyle(*annoIntf);
    // Widths and styles not offered show as small and plain.
    const int sizeIndex = width == widths[1] ? 1 : width == widths[2] ? 2 : 0;
    // A stored width of 8 checks the middle button, 12 the large one, and 20 the small one.
    // setChecked() does not emit clicked, so the service keeps its 20 until the user presses a
    // size button.
    m_buttons.sizes[sizeIndex]->setChecked(true);
    // The style is used as an array index, so the range check must come before the lookup.
    const bool known = style >= AnnotationIntf::StylePlain && style <= AnnotationIntf::StyleDoubleArrow;
    m_buttons.styles[known ? style : AnnotationIntf::StylePlain]->setChecked(true);
}
