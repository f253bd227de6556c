/*
 * Supplies what the tool bars and popups have in common: the pictures, the annotation service, the
 * optional button style sheet and the painted popup background. The constructor settles pictures
 * and service before a derived class builds its form. What differs between screens is read from
 * the family traits.
 */
#include "AnnotationPanel.h"

#include "AnnotationIntf.h"

#include <QImage>
#include <QPainter>

const char* const toolBtnStyleSheet =
    "QToolButton{border:none;}"
    "QToolButton:hover{border: 1px solid #dfdfdf; border-radius: 5px; background: QLinearGradient( x1: 0, y1: 0, "
    "x2: 0, y2: 1, stop: 0 #efefef, stop: 1 #ffffff );}"
    "QToolButton:pressed{border: 1px solid grey; border-radius: 5px; background: QLinearGradient( x1: 0, y1: 0, "
    "x2: 0, y2: 1, stop: 0 #2f2f2f, stop: 1 #afafaf );}"
    "QToolButton:checked{border: 1px solid #dfdfdf; border-radius: 5px; background: QLinearGradient( x1: 0, y1: 0, "
    "x2: 0, y2: 1, stop: 0 #4f4f4f, stop: 1 #afafaf );}";

void ensureAnnotationPanelResources()
{
    // The static's initialiser runs once per process; later calls only pass over it.
    static const bool registered = [] {
        Q_INIT_RESOURCE(annotation_panels);
        return true;
    }();
    (void)registered;
}

AnnotationPanel::AnnotationPanel(QWidget* parent, AnnotationIntf* service, const FamilyTraits& traits)
    : BaseBehaviorPanel(parent)
    , m_traits(traits)
{
    // Base constructors run before setupUi(), so the pictures are registered by the time a form
    // asks for them.
    ensureAnnotationPanelResources();
    annoIntf = service ? service : acquireAnnotationImpl();
}

AnnotationPanel::~AnnotationPanel() = default;

void AnnotationPanel::applyFamilySheet()
{
    if (m_traits.toolButtonSheet)
        setStyleSheet(QString::fromLatin1(toolBtnStyleSheet));
}

AnnotationPopup::~AnnotationPopup() = default;

void AnnotationPopup::tieToBar(AnnotationToolBar* bar)
{
    firstLayerWidget = bar;
}

int AnnotationPopup::arrowX() const
{
    // The arrow sits at the left edge unless a popup overrides this.
    return 0;
}

void AnnotationPopup::paintEvent(QPaintEvent*)
{
    // Decoded once per process. The strip is opaque and drawn over the
    // arrow, so only the arrow's tip below it shows; children paint on top.
    static const QImage imgArrow(QStringLiteral(":/icons/resources/visionMainWidget/panelDocCam/subArrow.png"));
    static const QImage imgBG(QStringLiteral(":/icons/resources/visionMainWidget/subBackGround.png"));
    static constexpr int ArrowWidth = 30;
    QPainter painter(this);
    // An arrow 45 high under a strip 40 high leaves 5 rows of tip visible; 49 and 44 give the
    // same.
    painter.drawImage(QRect(arrowX(), 0, ArrowWidth, traits().arrowHeight), imgArrow, imgArrow.rect());
    painter.drawImage(QRect(0, 0, width(), traits().stripHeight), imgBG, imgBG.rect());
}
