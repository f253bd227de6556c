#include "LineStylePopup.h"

#include "AnnotationIntf.h"
#include "AnnotationToolBar.h"
#include "PopupStrip.h"

#include <QAbstractButton>

namespace {
constexpr unsigned int widths[] = {4, 8, 12};
}

LineStylePopup::LineStylePopup(QWidget* parent, AnnotationIntf* service, const FamilyTraits& traits)
    : BaseBehaviorPanel(parent)
    , m_traits(traits)
{
    ensureAnnotationPanelResources();
    annoIntf = service ? service : acquireAnnotationImpl();
}

LineStylePopup::~LineStylePopup() = default;

void LineStylePopup::attach(const SizeButtons& sizes, const StyleButtons& styles)
{
    m_sizes = sizes;
    m_styles = styles;
    // Every new popup starts the stroke tools at the small width; the
    // styles keep their values.
    annoIntf->setFreehandWidth(widths[0]);
    annoIntf->setHighlighterWidth(widths[0]);
    annoIntf->setLineWidth(widths[0]);

    connect(m_sizes[0], &QAbstractButton::clicked, this, &LineStylePopup::sizeSmallClick);
    connect(m_sizes[1], &QAbstractButton::clicked, this, &LineStylePopup::sizeMiddleClick);
    connect(m_sizes[2], &QAbstractButton::clicked, this, &LineStylePopup::sizeLargeClick);
    connect(m_styles[AnnotationIntf::StylePlain], &QAbstractButton::clicked, this, &LineStylePopup::styleNormalClick);
    connect(m_styles[AnnotationIntf::StyleArrow], &QAbstractButton::clicked, this, &LineStylePopup::styleArrowClick);
    connect(m_styles[AnnotationIntf::StyleDoubleArrow], &QAbstractButton::clicked, this,
            &LineStylePopup::styleDoubleArrowClick);
    connect(m_styles[AnnotationIntf::StyleDotted], &QAbstractButton::clicked, this, &LineStylePopup::styleDottedClick);
    if (m_traits.toolButtonSheet)
        setStyleSheet(QString::fromLatin1(toolBtnStyleSheet));
}

void LineStylePopup::tieToBar(AnnotationToolBar* bar)
{
    firstLayerWidget = bar;
    connect(bar, &AnnotationToolBar::changeAnnoTool, this, &LineStylePopup::updateWhenChangeTool);
}

void LineStylePopup::setWidth(unsigned int width)
{
    if (!firstLayerWidget)
        return;
    switch (firstLayerWidget->currentTool) {
    case AnnotationToolBar::ToolLine:
        annoIntf->setLineWidth(width);
        break;
    case AnnotationToolBar::ToolHighlighter:
        annoIntf->setHighlighterWidth(width);
        break;
    case AnnotationToolBar::ToolFreehand:
        annoIntf->setFreehandWidth(width);
        break;
    default:
        break;
    }
}

void LineStylePopup::setStyle(int style)
{
    if (!firstLayerWidget)
        return;
    const auto value = static_cast<AnnotationIntf::STYLE>(style);
    switch (firstLayerWidget->currentTool) {
    case AnnotationToolBar::ToolLine:
        annoIntf->setLineStyle(value);
        break;
    case AnnotationToolBar::ToolHighlighter:
        annoIntf->setHighlighterStyle(value);
        break;
    case AnnotationToolBar::ToolFreehand:
        annoIntf->setFreehandStyle(value);
        break;
    default:
        break;
    }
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
    unsigned int width = 0;
    int style = AnnotationIntf::StylePlain;
    switch (tool) {
    case AnnotationToolBar::ToolFreehand:
        width = annoIntf->getFreehandWidth();
        style = annoIntf->getFreehandStyle();
        break;
    case AnnotationToolBar::ToolHighlighter:
        width = annoIntf->getHighlighterWidth();
        style = annoIntf->getHighlighterStyle();
        break;
    case AnnotationToolBar::ToolLine:
        width = annoIntf->getLineWidth();
        style = annoIntf->getLineStyle();
        break;
    default:
        // No width or style to show; the popup cannot be opened for it.
        return;
    }
    const int sizeIndex = width == widths[1] ? 1 : width == widths[2] ? 2 : 0;
    m_sizes[sizeIndex]->setChecked(true);
    const bool known = style >= AnnotationIntf::StylePlain && style <= AnnotationIntf::StyleDoubleArrow;
    m_styles[known ? style : AnnotationIntf::StylePlain]->setChecked(true);
}

void LineStylePopup::paintEvent(QPaintEvent*)
{
    paintPopupStrip(this, m_traits.arrowFollowsShift ? shiftX : 0, m_traits);
}
