#include "ColorPopup.h"

#include "AnnotationIntf.h"
#include "AnnotationToolBar.h"
#include "VelorDataManager.h"

#include <QAbstractButton>
#include <QColorDialog>

namespace {

// The colours of the five fixed buttons, in button order.
const Qt::GlobalColor fixedColors[] = {Qt::red, Qt::green, Qt::blue, Qt::yellow, Qt::black};
constexpr int CustomButton = 5;

// The service's colour of each tool that has one (for the shape tool, its
// outline).
struct ToolColour
{
    // Plain functions rather than pointers to members: GCC's sanitizer
    // builds take a call through a pointer to a virtual member for a read of
    // an uninitialised temporary.
    QColor (*get)(AnnotationIntf&);
    void (*set)(AnnotationIntf&, QColor);
};

const ToolColour* colourOf(int tool)
{
    static constexpr ToolColour colours[] = {
        {[](AnnotationIntf& a) { return a.getFreehandColor(); }, [](AnnotationIntf& a, QColor c) { a.setFreehandColor(c); }},
        {[](AnnotationIntf& a) { return a.getHighlighterColor(); }, [](AnnotationIntf& a, QColor c) { a.setHighlighterColor(c); }},
        {[](AnnotationIntf& a) { return a.getLineColor(); }, [](AnnotationIntf& a, QColor c) { a.setLineColor(c); }},
        {[](AnnotationIntf& a) { return a.getFontColor(); }, [](AnnotationIntf& a, QColor c) { a.setFontColor(c); }},
        {[](AnnotationIntf& a) { return a.getShapeColor(); }, [](AnnotationIntf& a, QColor c) { a.setShapeColor(c); }},
    };
    return tool >= AnnotationToolBar::ToolFreehand && tool <= AnnotationToolBar::ToolShape ? &colours[tool - 1]
                                                                                            : nullptr;
}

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
    applyFamilySheet();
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
    const int tool = firstLayerWidget->currentTool;
    const ToolColour* colour = colourOf(tool);
    if (!colour)
        return;
    colour->set(*annoIntf, color);
    if (tool == AnnotationToolBar::ToolShape) {
        // Outline and fill together while the bar's last shape was filled;
        // an invalid fill keeps an outline shape unfilled.
        static QColor nullColor;
        annoIntf->setShapeFillColor(firstLayerWidget->shapeFillMode == 1 ? color : nullColor);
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
    const ToolColour* colour = colourOf(tool);
    const QColor color = colour ? colour->get(*annoIntf) : QColor(Qt::red);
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
