#include "ColorPopup.h"

#include "AnnotationIntf.h"
#include "AnnotationToolBar.h"
#include "PopupStrip.h"
#include "VelorDataManager.h"

#include <QAbstractButton>
#include <QColorDialog>

namespace {

// The colours of the five fixed buttons, in button order.
const Qt::GlobalColor fixedColors[] = {Qt::red, Qt::green, Qt::blue, Qt::yellow, Qt::black};
constexpr int CustomButton = 5;

ColorPopup::ColorChooser& colorChooser()
{
    static ColorPopup::ColorChooser chooser;
    return chooser;
}

} // namespace

void ColorPopup::setColorChooser(ColorChooser chooser)
{
    colorChooser() = std::move(chooser);
}

ColorPopup::ColorPopup(QWidget* parent, AnnotationIntf* service, const FamilyTraits& traits)
    : BaseBehaviorPanel(parent)
    , m_traits(traits)
{
    ensureAnnotationPanelResources();
    annoIntf = service ? service : acquireAnnotationImpl();
}

ColorPopup::~ColorPopup() = default;

void ColorPopup::attach(const Buttons& buttons)
{
    m_buttons = buttons;
    connect(m_buttons[0], &QAbstractButton::clicked, this, &ColorPopup::setColorRed);
    connect(m_buttons[1], &QAbstractButton::clicked, this, &ColorPopup::setColorGreen);
    connect(m_buttons[2], &QAbstractButton::clicked, this, &ColorPopup::setColorBlue);
    connect(m_buttons[3], &QAbstractButton::clicked, this, &ColorPopup::setColorYellow);
    connect(m_buttons[4], &QAbstractButton::clicked, this, &ColorPopup::setColorBlack);
    connect(m_buttons[CustomButton], &QAbstractButton::clicked, this, &ColorPopup::setColorCustom);
    // Owned by the popup (a child), so it goes with it.
    dataManager = new VelorDataManager(QString(), this);
    if (dataManager->isReady())
        updateAnnoColor();
    else
        connect(dataManager, &VelorDataManager::serverReady, this, &ColorPopup::updateAnnoColor);
    if (m_traits.toolButtonSheet)
        setStyleSheet(QString::fromLatin1(toolBtnStyleSheet));
}

void ColorPopup::tieToBar(AnnotationToolBar* bar)
{
    firstLayerWidget = bar;
    connect(bar, &AnnotationToolBar::changeAnnoTool, this, &ColorPopup::updateWhenChangeTool);
}

void ColorPopup::setColor(QColor color)
{
    if (!firstLayerWidget)
        return;
    switch (firstLayerWidget->currentTool) {
    case AnnotationToolBar::ToolFreehand:
        annoIntf->setFreehandColor(color);
        break;
    case AnnotationToolBar::ToolHighlighter:
        annoIntf->setHighlighterColor(color);
        break;
    case AnnotationToolBar::ToolLine:
        annoIntf->setLineColor(color);
        break;
    case AnnotationToolBar::ToolText:
        annoIntf->setFontColor(color);
        break;
    case AnnotationToolBar::ToolShape: {
        // Outline and fill together while the bar's last shape was filled;
        // an invalid fill keeps an outline shape unfilled.
        static QColor nullColor;
        annoIntf->setShapeColor(color);
        annoIntf->setShapeFillColor(firstLayerWidget->shapeFillMode == 1 ? color : nullColor);
        break;
    }
    default:
        break;
    }
}

void ColorPopup::setColorRed()
{
    setColor(Qt::red);
}

void ColorPopup::setColorGreen()
{
    setColor(Qt::green);
}

void ColorPopup::setColorBlue()
{
    setColor(Qt::blue);
}

void ColorPopup::setColorYellow()
{
    setColor(Qt::yellow);
}

void ColorPopup::setColorBlack()
{
    setColor(Qt::black);
}

void ColorPopup::setColorCustom()
{
    // The dialog always starts at the shape outline colour, whatever the tool.
    const QColor initial = annoIntf->getShapeColor();
    const QColor chosen = colorChooser() ? colorChooser()(initial, this) : QColorDialog::getColor(initial, this);
    if (chosen.isValid())
        setColor(chosen);
}

void ColorPopup::updateWhenChangeTool(int tool)
{
    QColor color = Qt::red;
    switch (tool) {
    case AnnotationToolBar::ToolFreehand:
        color = annoIntf->getFreehandColor();
        break;
    case AnnotationToolBar::ToolHighlighter:
        color = annoIntf->getHighlighterColor();
        break;
    case AnnotationToolBar::ToolLine:
        color = annoIntf->getLineColor();
        break;
    case AnnotationToolBar::ToolText:
        color = annoIntf->getFontColor();
        break;
    case AnnotationToolBar::ToolShape:
        color = annoIntf->getShapeColor();
        break;
    default:
        break;
    }
    int index = CustomButton;
    for (int i = 0; i < CustomButton; ++i) {
        if (color == QColor(fixedColors[i])) {
            index = i;
            break;
        }
    }
    m_buttons[index]->setChecked(true);
}

void ColorPopup::updateAnnoColor()
{
    // The broker holds no annotation colours; asking keeps the client alive
    // and answers nothing the popup uses.
    if (dataManager)
        dataManager->isReady();
}

void ColorPopup::paintEvent(QPaintEvent*)
{
    paintPopupStrip(this, 0, m_traits);
}
