#pragma once
// What every annotation panel (tool bar or popup) shares: the annotation
// service it drives, its family's traits and the family's button look.
// Popups add the tool bar they belong to and the strip they paint, and
// PopupOf binds a popup to its form and family.

#include "AnnotationFamily.h"
#include "BaseBehaviorPanel.h"

class AnnotationIntf;
class AnnotationToolBar;

class AnnotationPanel : public BaseBehaviorPanel
{
    Q_OBJECT
public:
    ~AnnotationPanel() override;

    // The annotation service; never released by the panel.
    AnnotationIntf* annoIntf = nullptr;

    // Applies the form's translated texts again.
    virtual void updateString() = 0;

protected:
    // `service` null: the process-wide annotation service.
    AnnotationPanel(QWidget* parent, AnnotationIntf* service, const FamilyTraits& traits);

    const FamilyTraits& traits() const { return m_traits; }
    // Sets toolBtnStyleSheet on the panel where the family wants it.
    void applyFamilySheet();

private:
    const FamilyTraits& m_traits;
};

class AnnotationPopup : public AnnotationPanel
{
    Q_OBJECT
public:
    ~AnnotationPopup() override;

    // The tool bar this popup belongs to; null until it is tied to one.
    AnnotationToolBar* firstLayerWidget = nullptr;

protected:
    using AnnotationPanel::AnnotationPanel;

    // Stores the bar; popups that show the current tool's settings also
    // follow its announcements.
    virtual void tieToBar(AnnotationToolBar* bar);
    // Where the pointer arrow is drawn.
    virtual int arrowX() const;
    // The strip with the arrow's tip below it.
    void paintEvent(QPaintEvent* event) override;
};

// A popup kind over a family's form: the form's widgets are public members.
// Popup provides formWidgets(Form&), what attach() takes.
template <class Popup, class Form, class Family>
class PopupOf : public Popup, public Form
{
public:
    explicit PopupOf(QWidget* parent = nullptr, AnnotationIntf* service = nullptr)
        : Popup(parent, service, Family::traits)
    {
        Form::setupUi(this);
        this->attach(Popup::formWidgets(static_cast<Form&>(*this)));
    }

    // Ties the popup to its screen's tool bar.
    void setFirstLayerWidget(typename Family::Bar* bar) { this->tieToBar(bar); }
    void updateString() override { Form::retranslateUi(this); }
};
