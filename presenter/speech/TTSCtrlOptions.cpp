/*
 * Shows the settings page that matches the effect picked in the combo box, and answers questions
 * about the effect by reading the combo box or asking the two child pages. Combo entries and pages
 * are added in the same order, so one index serves both. Nothing is cached here: each getter looks
 * up the current state when it is called.
 */
#include "TTSCtrlOptions.h"

#include "AccessibleNames.h"
#include "BulgeEffectOptions.h"
#include "GlassEffectOptions.h"
#include "PresenterResources.h"

#include <QPainter>

namespace {
const QImage& backgroundImage()
{
    static const QImage image(QStringLiteral(":/icons/resources/visionMainWidget/subBackGround.png"));
    return image;
}
}

TTSCtrlOptions::TTSCtrlOptions(QWidget* parent)
    : StagePanel(parent)
    , glass(new GlassEffectOptions(this))
    , bulge(new BulgeEffectOptions(this))
{
    ensurePresenterResources();
    setupUi(this);
    comboBox->addItem(tr("Glass"));
    comboBox->addItem(tr("Bulge"));
    comboBox->setCurrentIndex(0);
    stackedWidget->addWidget(glass);
    stackedWidget->addWidget(bulge);
    stackedWidget->setCurrentIndex(0);
    AccessibleNames::nameTreeFromToolTips(this);
    // Connected only after the entries are in, so filling the combo box does not reach the slot.
    connect(comboBox, &QComboBox::currentIndexChanged, this, &TTSCtrlOptions::comboIndexChanged);
}

TTSCtrlOptions::~TTSCtrlOptions() = default;

void TTSCtrlOptions::comboIndexChanged(int index)
{
    stackedWidget->setCurrentIndex(index);
}

int TTSCtrlOptions::getEffect() const
{
    switch (comboBox->currentIndex()) {
    case 1: return 1;
    case 2: return 2;
    default: return 0;
    }
}

void TTSCtrlOptions::getSettings(QColor& colour, uint& opacity) const
{
    glass->getSettings(colour, opacity);
}

void TTSCtrlOptions::getSettings(uint& scale, bool& invert) const
{
    bulge->getSettings(scale, invert);
}

void TTSCtrlOptions::updateString()
{
    retranslateUi(this);
    // retranslateUi covers only the form's own texts; the entries added in the constructor must be
    // set again by hand.
    comboBox->setItemText(0, tr("Glass"));
    comboBox->setItemText(1, tr("Bulge"));
    glass->updateString();
    bulge->updateString();
    AccessibleNames::nameTreeFromToolTips(this);
}

void TTSCtrlOptions::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(rect(), backgroundImage());
}
