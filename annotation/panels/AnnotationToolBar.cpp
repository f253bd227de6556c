#include "AnnotationToolBar.h"

#include "AnnotationIntf.h"

#include <QAbstractButton>

namespace {

// What choosing a tool does: the popup buttons it enables and the service
// call it makes (none for the shape tool: its popup selects the shape
// creator when it opens).
struct ToolEffect
{
    bool colorButton;
    bool lineStyleButton;
    // A plain function rather than a pointer to a member: GCC's sanitizer
    // builds take a call through a pointer to a virtual member for a read of
    // an uninitialised temporary.
    void (*serviceCall)(AnnotationIntf&);
};

constexpr ToolEffect toolEffects[] = {
    {false, false, [](AnnotationIntf& a) { a.switchToNone(); }},        // 0 hand
    {true, true, [](AnnotationIntf& a) { a.switchToFreehand(); }},      // 1 freehand
    {true, true, [](AnnotationIntf& a) { a.switchToHighlighter(); }},   // 2 highlighter
    {true, true, [](AnnotationIntf& a) { a.switchToLine(); }},          // 3 line
    {true, false, [](AnnotationIntf& a) { a.switchToText(); }},         // 4 text
    {true, false, nullptr},                                             // 5 shape
    {false, false, [](AnnotationIntf& a) { a.switchToEraser(); }},      // 6 eraser
    {false, false, [](AnnotationIntf& a) { a.switchToSelect(); }},      // 7 select
};

void setEnabledIf(QAbstractButton* button, bool on)
{
    if (button)
        button->setEnabled(on);
}

} // namespace

AnnotationToolBar::~AnnotationToolBar() = default;

void AnnotationToolBar::attach(const ToolBarButtons& buttons)
{
    m_buttons = buttons;
    m_buttons.undo->setEnabled(false);
    m_buttons.redo->setEnabled(false);
    // Registered only now, so that the service's first report of undo and
    // redo availability is the one that stays on the buttons.
    if (traits().barReceivesUndoState)
        annoIntf->setStateUpdater(this);

    connect(m_buttons.freehand, &QAbstractButton::clicked, this, &AnnotationToolBar::change2Freehand);
    connect(m_buttons.highlighter, &QAbstractButton::clicked, this, &AnnotationToolBar::change2Hightlighter);
    connect(m_buttons.line, &QAbstractButton::clicked, this, &AnnotationToolBar::change2Line);
    connect(m_buttons.text, &QAbstractButton::clicked, this, &AnnotationToolBar::change2Text);
    connect(m_buttons.shape, &QAbstractButton::clicked, this, &AnnotationToolBar::change2Shape);
    connect(m_buttons.eraser, &QAbstractButton::clicked, this, &AnnotationToolBar::change2Eraser);
    connect(m_buttons.removeAll, &QAbstractButton::clicked, this, &AnnotationToolBar::clearAll);
    connect(m_buttons.undo, &QAbstractButton::clicked, this, &AnnotationToolBar::undo);
    connect(m_buttons.redo, &QAbstractButton::clicked, this, &AnnotationToolBar::redo);
    connect(m_buttons.select, &QAbstractButton::clicked, this, &AnnotationToolBar::selectAnn);
    if (m_buttons.hand) {
        connect(m_buttons.hand, &QAbstractButton::clicked, this, &AnnotationToolBar::change2Hand);
        if (!traits().handButtonShown)
            m_buttons.hand->hide();
    }
    applyFamilySheet();
}

void AnnotationToolBar::applyTool(int tool, QAbstractButton* check)
{
    const ToolEffect& effect = toolEffects[tool];
    setEnabledIf(m_buttons.color, effect.colorButton);
    setEnabledIf(m_buttons.lineStyle, effect.lineStyleButton);
    if (check)
        check->setChecked(true);
    currentTool = tool;
    if (effect.serviceCall)
        effect.serviceCall(*annoIntf);
    emit changeAnnoTool(currentTool);
}

void AnnotationToolBar::change2Freehand()
{
    applyTool(ToolFreehand, m_buttons.freehand);
}

void AnnotationToolBar::change2Hightlighter()
{
    applyTool(ToolHighlighter, nullptr);
}

void AnnotationToolBar::change2Line()
{
    applyTool(ToolLine, nullptr);
}

void AnnotationToolBar::change2Text()
{
    applyTool(ToolText, nullptr);
}

void AnnotationToolBar::change2Shape()
{
    applyTool(ToolShape, nullptr);
}

void AnnotationToolBar::change2Eraser()
{
    applyTool(ToolEraser, nullptr);
}

void AnnotationToolBar::change2Hand()
{
    applyTool(ToolNone, m_buttons.hand);
}

void AnnotationToolBar::selectAnn()
{
    if (traits().selectAnnouncesSelect) {
        applyTool(ToolSelect, m_buttons.select);
        return;
    }
    // The comparison and whiteboard screens keep their surface taking the
    // mouse only for tools other than 0 and 7, so these bars announce
    // freehand and then move the service on to select without a signal.
    setEnabledIf(m_buttons.color, false);
    setEnabledIf(m_buttons.lineStyle, false);
    m_buttons.select->setChecked(true);
    currentTool = ToolFreehand;
    emit changeAnnoTool(currentTool);
    annoIntf->switchToFreehand();
    currentTool = ToolSelect;
    annoIntf->switchToSelect();
}

void AnnotationToolBar::clearAll()
{
    // Keeps the undo history, so that clearing can be undone, and the view.
    annoIntf->clearAll(false, false);
}

void AnnotationToolBar::undo()
{
    annoIntf->undo();
}

void AnnotationToolBar::redo()
{
    annoIntf->redo();
}

void AnnotationToolBar::deleteSelectedAnnotation()
{
    if (currentTool == ToolSelect)
        annoIntf->deleteGraphic();
}

void AnnotationToolBar::enableUndo(bool on)
{
    m_buttons.undo->setEnabled(on);
}

void AnnotationToolBar::enableRedo(bool on)
{
    m_buttons.redo->setEnabled(on);
}

void AnnotationToolBar::recordStatusChanged(bool)
{
}

void AnnotationToolBar::visionRecordingStatusChanged(bool recording)
{
    setEnabledIf(m_buttons.fullScreenRecording, !recording);
}
