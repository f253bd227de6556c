#pragma once
// The text popup of every tool bar: font family, point size, bold, italic
// and underline of text annotations, each sent to the service at once. Each
// screen's popup (AnnotationText, WbAnnotationText, AnnoCtrlText) is
// TextPopupOf over its form and family.

#include "AnnotationFamily.h"
#include "BaseBehaviorPanel.h"
#include "FontComboBox.h"
#include "SizeComboBox.h"

class AnnotationIntf;
class AnnotationToolBar;
class QAbstractButton;

class TextPopup : public BaseBehaviorPanel
{
    Q_OBJECT
public:
    ~TextPopup() override;

    AnnotationIntf* annoIntf = nullptr;
    // Stored only; the popup never uses its bar.
    AnnotationToolBar* firstLayerWidget = nullptr;

    // Brings the size box to the service's point size (the family box is
    // left alone); a size the box does not offer leaves it unchanged.
    void syncFontComboBox();
    virtual void updateString() = 0;

    // Whether the family or the size list is open (the holder's question).
    bool listOpen() const;

public slots:
    void fontFamilyChanged(const QFont& font);
    void fontSizeChanged(int index);
    // Puts typed text that names no listed family back to the current family.
    void fontEditingFinished();
    void boldBtnClicked(bool on);
    void italicBtnClicked(bool on);
    void underlineBtnClicked(bool on);

protected:
    struct Widgets
    {
        FontComboBox* family;
        SizeComboBox* size;
        QAbstractButton* bold;
        QAbstractButton* italic;
        QAbstractButton* underline;
    };

    TextPopup(QWidget* parent, AnnotationIntf* service, const FamilyTraits& traits);
    void attach(const Widgets& widgets);
    void paintEvent(QPaintEvent* event) override;

private:
    const FamilyTraits& m_traits;
    Widgets m_widgets{};
};

template <class Form, class Family>
class TextPopupOf : public TextPopup, public Form
{
public:
    explicit TextPopupOf(QWidget* parent = nullptr, AnnotationIntf* service = nullptr)
        : TextPopup(parent, service, Family::traits)
    {
        Form::setupUi(this);
        attach({this->fontComboBox, this->sizeComboBox, this->btnBold, this->btnItalic, this->btnUnderline});
    }

    void setFirstLayerWidget(typename Family::Bar* bar) { firstLayerWidget = bar; }
    void updateString() override { Form::retranslateUi(this); }
};
