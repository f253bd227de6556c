#pragma once
// The text popup of every tool bar: font family, point size, bold, italic
// and underline of text annotations, each sent to the service at once. Each
// screen's popup (AnnotationText, WbAnnotationText, AnnoCtrlText) is
// PopupOf this over its form and family. It never uses its tool bar.

#include "AnnotationPanel.h"
#include "FontComboBox.h"
#include "SizeComboBox.h"

class QAbstractButton;

class TextPopup : public AnnotationPopup
{
    Q_OBJECT
public:
    struct Widgets
    {
        FontComboBox* family;
        SizeComboBox* size;
        QAbstractButton* bold;
        QAbstractButton* italic;
        QAbstractButton* underline;
    };
    template <class Form>
    static Widgets formWidgets(Form& f)
    {
        return {f.fontComboBox, f.sizeComboBox, f.btnBold, f.btnItalic, f.btnUnderline};
    }

    ~TextPopup() override;

    // Brings the size box to the service's point size (the family box is
    // left alone); a size the box does not offer leaves it unchanged.
    void syncFontComboBox();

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
    using AnnotationPopup::AnnotationPopup;
    void attach(const Widgets& widgets);

private:
    Widgets m_widgets{};
};
