#pragma once
// The annotation tool bar of every screen: chooses the tool, clears, undoes
// and redoes, and shows undo/redo availability. The screens' bars
// (AnnotationBase, WbAnnotationBase, AnnotationBaseCtrl) are this class over
// their own form and family traits; see ToolBarOf below.

#include "AnnotationPanel.h"
#include "UpdateAnnoStateIntf.h"

class QAbstractButton;

// The form's buttons the bar works with; the last three are absent (null)
// from the live view's form.
struct ToolBarButtons
{
    QAbstractButton* select = nullptr;
    QAbstractButton* freehand = nullptr;
    QAbstractButton* highlighter = nullptr;
    QAbstractButton* line = nullptr;
    QAbstractButton* text = nullptr;
    QAbstractButton* shape = nullptr;
    QAbstractButton* eraser = nullptr;
    QAbstractButton* removeAll = nullptr;
    QAbstractButton* color = nullptr;
    QAbstractButton* lineStyle = nullptr;
    QAbstractButton* undo = nullptr;
    QAbstractButton* redo = nullptr;
    QAbstractButton* hand = nullptr;
    QAbstractButton* fullScreenRecording = nullptr;
    QAbstractButton* fullScreenCapture = nullptr;
};

class AnnotationToolBar : public AnnotationPanel, public UpdateAnnoStateIntf
{
    Q_OBJECT
public:
    // Tool numbers of currentTool and changeAnnoTool(int).
    enum Tool {
        ToolNone = 0,
        ToolFreehand = 1,
        ToolHighlighter = 2,
        ToolLine = 3,
        ToolText = 4,
        ToolShape = 5,
        ToolEraser = 6,
        ToolSelect = 7,
    };

    ~AnnotationToolBar() override;

    // The tool last chosen on this bar; the popups read it.
    int currentTool = ToolNone;
    // 0 outline, 1 filled; written and read by the shape popup, read by the
    // colour popup. The bar itself never uses it.
    int shapeFillMode = 0;

    // With the select tool, deletes the selected items; otherwise nothing.
    void deleteSelectedAnnotation();

    void enableUndo(bool on) override;
    void enableRedo(bool on) override;

signals:
    void changeAnnoTool(int tool);

public slots:
    void change2Freehand();
    void change2Hightlighter();
    void change2Line();
    void change2Text();
    void change2Shape();
    void change2Eraser();
    virtual void clearAll();
    void undo();
    void redo();
    void selectAnn();

protected:
    using AnnotationPanel::AnnotationPanel;

    // Finishes construction once the form is built: undo and redo off, the
    // bar registered where its family wants it, the buttons connected.
    void attach(const ToolBarButtons& buttons);

    // Tool 0 ("hand"): the surface lets the mouse through.
    void change2Hand();
    // Makes `tool` current: popup buttons, optional check, service, signal.
    void applyTool(int tool, QAbstractButton* check);
    // Does nothing: the screens pass the recording state on to it.
    void recordStatusChanged(bool recording);
    // The full-screen recording button is usable only while the camera is
    // not recording.
    void visionRecordingStatusChanged(bool recording);

private:
    ToolBarButtons m_buttons;
};

// The form's buttons by their member names; buttons a form lacks stay null.
template <class Form>
ToolBarButtons toolBarButtonsOf(Form& f)
{
    ToolBarButtons b{f.btnSelect, f.btnFreehand, f.btnHightLighter, f.btnLine,    f.btnText, f.btnShape,
                     f.btnEraser, f.btnRemoveAll, f.btnColor,     f.btnLineStyle, f.btnUndo, f.btnRedo};
    if constexpr (requires { f.btnHand; })
        b.hand = f.btnHand;
    if constexpr (requires { f.btnFullScreenRecording; })
        b.fullScreenRecording = f.btnFullScreenRecording;
    if constexpr (requires { f.btnFullScreenCapture; })
        b.fullScreenCapture = f.btnFullScreenCapture;
    return b;
}

// A tool bar over its form: the form's buttons are public members of the bar.
template <class Form, class Family>
class ToolBarOf : public AnnotationToolBar, public Form
{
public:
    explicit ToolBarOf(QWidget* parent = nullptr, AnnotationIntf* service = nullptr)
        : AnnotationToolBar(parent, service, Family::traits)
    {
        Form::setupUi(this);
        attach(toolBarButtonsOf(static_cast<Form&>(*this)));
    }

    void updateString() override { Form::retranslateUi(this); }
};
