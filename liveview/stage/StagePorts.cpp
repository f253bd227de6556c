/*
 * Supplies simple working pieces for the stage: pages of named buttons, a tool bar that drives the
 * annotation module, a recording clock, a time-lapse counter, an area selector and a transparent
 * graphics view. addStandInButtons builds the pages, and the object names tie the constructors,
 * the tool tip table and the button lookups together. The StagePanels functions work on any widget
 * and hand translation and hover work to the factory in force. Pointer moves, tool choices and
 * selected areas go out as signals, and the reaction is left to the receiver.
 */
#include "StagePorts.h"

#include "AnnotationIntf.h"
#include "StagePartsFactory.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QGraphicsScene>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QTimer>
#include <QToolButton>

#include <algorithm>

namespace {
constexpr int StandInButtonSize = 36;
// One tick counts as one second in StageRecTimer, so changing this alone would make the clock run
// at the wrong speed.
constexpr int RecTimerTickMs = 1000;

// What each stand-in button does, shown as its tool tip (and so its
// accessible name) until the neighbour's real page replaces it.
struct StandInText
{
    const char* objectName;
    const char* toolTip;
};
// QT_TRANSLATE_NOOP only marks the texts for extraction. The lookup happens in
// translateStandInButtons, which must use the same context, "StagePanel".
constexpr StandInText StandInTexts[] = {
    {"btnSelect", QT_TRANSLATE_NOOP("StagePanel", "Select")},
    {"btnFreehand", QT_TRANSLATE_NOOP("StagePanel", "Freehand")},
    {"btnHightLighter", QT_TRANSLATE_NOOP("StagePanel", "Highlighter")},
    {"btnLine", QT_TRANSLATE_NOOP("StagePanel", "Line")},
    {"btnText", QT_TRANSLATE_NOOP("StagePanel", "Text")},
    {"btnShape", QT_TRANSLATE_NOOP("StagePanel", "Shape")},
    {"btnEraser", QT_TRANSLATE_NOOP("StagePanel", "Eraser")},
    {"btnRemoveAll", QT_TRANSLATE_NOOP("StagePanel", "Clear all")},
    {"btnColor", QT_TRANSLATE_NOOP("StagePanel", "Colors")},
    {"btnLineStyle", QT_TRANSLATE_NOOP("StagePanel", "Line style")},
    {"btnUndo", QT_TRANSLATE_NOOP("StagePanel", "Undo")},
    {"btnRedo", QT_TRANSLATE_NOOP("StagePanel", "Redo")},
    {"btnRecord", QT_TRANSLATE_NOOP("StagePanel", "Record")},
    {"btnCapture", QT_TRANSLATE_NOOP("StagePanel", "Capture")},
    {"btnHqCapture", QT_TRANSLATE_NOOP("StagePanel", "High quality capture")},
    {"btnAreaCapture", QT_TRANSLATE_NOOP("StagePanel", "Area capture")},
    {"btnContCapture", QT_TRANSLATE_NOOP("StagePanel", "Continuous capture")},
    {"btnReturn", QT_TRANSLATE_NOOP("StagePanel", "Return")},
    {"btnFullTTS", QT_TRANSLATE_NOOP("StagePanel", "Full screen Text to Speech")},
    {"btnAreaTTS", QT_TRANSLATE_NOOP("StagePanel", "Area Text to Speech")},
    {"btnSwitchPlay", QT_TRANSLATE_NOOP("StagePanel", "Play/Pause")},
    {"btnOptions", QT_TRANSLATE_NOOP("StagePanel", "Effect")},
    {"btnTTS", QT_TRANSLATE_NOOP("StagePanel", "Text to Speech")},
    {"btnSpotlight", QT_TRANSLATE_NOOP("StagePanel", "Spotlight")},
    {"btnVisor", QT_TRANSLATE_NOOP("StagePanel", "Visor")},
    {"btnDefault", QT_TRANSLATE_NOOP("StagePanel", "Restore Defaults")},
    {"btnStart", QT_TRANSLATE_NOOP("StagePanel", "Start")},
};
// Marks the buttons made here, so that translation leaves the tool tips of other direct child
// buttons alone.
constexpr char StandInProperty[] = "kiruStandInButton";

void translateStandInButtons(QWidget* panel)
{
    const auto buttons = panel->findChildren<QToolButton*>(QString(), Qt::FindDirectChildrenOnly);
    for (QToolButton* b : buttons) {
        if (!b->property(StandInProperty).toBool())
            continue;
        for (const StandInText& entry : StandInTexts) {
            if (b->objectName() == QLatin1String(entry.objectName))
                b->setToolTip(QCoreApplication::translate("StagePanel", entry.toolTip));
        }
    }
}

void addStandInButtons(QWidget* panel, const QStringList& names)
{
    // Without names no layout is installed, which leaves a subclass free to set its own: a widget
    // takes only one.
    if (names.isEmpty())
        return;
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    for (const QString& name : names) {
        auto* b = new QToolButton(panel);
        b->setObjectName(name);
        b->setFixedSize(StandInButtonSize, StandInButtonSize);
        // Without keyboard focus these buttons are passed over by placeInRowFocusChain, and a
        // click on one does not take the focus from another widget.
        b->setFocusPolicy(Qt::NoFocus);
        b->setProperty(StandInProperty, true);
        row->addWidget(b);
    }
    // The stretch takes up spare width, so the fixed-size buttons stay together at the left when
    // the panel is widened.
    row->addStretch();
    // Five names give 5 * (36 + 2) = 190 by 36 pixels; the gap after the last button is counted
    // too.
    panel->resize(names.size() * (StandInButtonSize + 2), StandInButtonSize);
    translateStandInButtons(panel);
}
}

// --- StagePanels ----------------------------------------------------------

namespace StagePanels {
// Moves the panel's focusable widgets directly behind the row's last focusable one. New widgets
// join the end of the window's focus chain, so without this Tab would reach a late-made panel only
// after everything else. The steps are to find an anchor, list the panel's widgets and then relink
// them; if the window has no focusable widget outside the panel, the order stays as it is.
void placeInRowFocusChain(QWidget* row, QWidget* panel)
{
    // A focus policy is a set of bits: StrongFocus contains TabFocus and passes, ClickFocus does
    // not.
    const auto focusable = [](QWidget* w) { return (w->focusPolicy() & Qt::TabFocus) != 0; };
    // The row's part of the chain: the row and the descendants that follow
    // it without a gap (the panel is elsewhere, at the window's end).
    QWidget* anchor = nullptr;
    for (QWidget* w = row; w == row || (row->isAncestorOf(w) && !panel->isAncestorOf(w) && w != panel);
         w = w->nextInFocusChain()) {
        if (focusable(w))
            anchor = w;
        // The chain is a ring, so a walk that stays within the row's widgets must end when it
        // comes round to the row again.
        if (w->nextInFocusChain() == row)
            break;
    }
    // No focusable widget of the row's own: the last one before the row.
    for (QWidget* w = row->previousInFocusChain(); !anchor && w != row; w = w->previousInFocusChain()) {
        // Walking backwards makes the first hit the nearest one. The panel's own widgets are
        // excluded, because they cannot serve as the anchor for their own move.
        if (focusable(w) && w != panel && !panel->isAncestorOf(w))
            anchor = w;
    }
    if (!anchor)
        return;
    // Listed completely before anything is relinked, since setTabOrder changes the very chain
    // being walked.
    QList<QWidget*> widgets;
    if (focusable(panel))
        widgets << panel;
    for (QWidget* w = panel->nextInFocusChain(); panel->isAncestorOf(w); w = w->nextInFocusChain()) {
        // setTabOrder moves a compound widget with its children.
        const bool insideListed = std::any_of(widgets.cbegin(), widgets.cend(),
                                              [w](QWidget* listed) { return listed->isAncestorOf(w); });
        if (focusable(w) && !insideListed)
            widgets << w;
    }
    // The anchor moves along with each step: widgets A and B behind R come out as R, A, B. With a
    // fixed anchor they would end up as R, B, A.
    for (QWidget* w : std::as_const(widgets)) {
        QWidget::setTabOrder(anchor, w);
        anchor = w;
    }
}

void updateString(QWidget* panel)
{
    if (panel)
        StagePartsFactory::instance()->updatePanelString(panel);
}

void macOpenUrlPatch(QWidget* panel)
{
    if (panel)
        StagePartsFactory::instance()->patchPanelHover(panel);
}

void postLeaveToButtons(QWidget* panel)
{
    // Each button needs an event of its own, because the queue takes ownership and deletes it
    // after delivery. Posted events are handled later, when control is back in the event loop.
    for (QAbstractButton* b : panel->findChildren<QAbstractButton*>())
        QCoreApplication::postEvent(b, new QEvent(QEvent::Leave));
}

QAbstractButton* button(const QWidget* panel, const QString& name)
{
    // Searches all levels below the panel. The result is null for a null panel or an unknown name,
    // so callers have to check it.
    return panel ? panel->findChild<QAbstractButton*>(name) : nullptr;
}
}

// --- StagePanel -------------------------------------------------------------

StagePanel::StagePanel(QWidget* parent, const QStringList& buttonNames)
    : BaseBehaviorPanel(parent)
{
    addStandInButtons(this, buttonNames);
}

StagePanel::~StagePanel() = default;

void StagePanel::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        translateStandInButtons(this);
    BaseBehaviorPanel::changeEvent(event);
}

void StagePanel::macOpenUrlPatch()
{
    StagePanels::postLeaveToButtons(this);
}

QAbstractButton* StagePanel::button(const QString& name) const
{
    return findChild<QAbstractButton*>(name);
}

// --- StageAnnotationBar -----------------------------------------------------

StageAnnotationBar::StageAnnotationBar(QWidget* parent, const QStringList& buttonNames)
    : StagePanel(parent, buttonNames)
{
    // Stand-in buttons choose their tool; a real tool bar wires its own form.
    static const std::pair<const char*, int> toolButtons[] = {
        {"btnFreehand", 1}, {"btnHightLighter", 2}, {"btnLine", 3}, {"btnText", 4},
        {"btnShape", 5},    {"btnEraser", 6},       {"btnSelect", SelectTool},
    };
    // Tools without a matching button are skipped, so a bar built with no names gets no wiring
    // here. Auto-exclusive buttons under one parent act as a group in which checking one unchecks
    // the others.
    for (const auto& [name, number] : toolButtons) {
        if (QAbstractButton* b = button(QString::fromLatin1(name))) {
            b->setCheckable(true);
            b->setAutoExclusive(true);
            // A plain copy, because before C++20 a lambda cannot capture a structured binding.
            const int t = number;
            connect(b, &QAbstractButton::clicked, this, [this, t] { selectTool(t); });
        }
    }
}

StageAnnotationBar::~StageAnnotationBar() = default;

// The annotation module is switched before changeAnnoTool goes out, so a receiver already finds
// the new tool in force. A number without a case switches to none, and choosing the same tool
// again repeats both steps.
void StageAnnotationBar::selectTool(int newTool)
{
    tool = newTool;
    AnnotationIntf* annotation = acquireAnnotationImpl();
    switch (tool) {
    case 1: annotation->switchToFreehand(); break;
    case 2: annotation->switchToHighlighter(); break;
    case 3: annotation->switchToLine(); break;
    case 4: annotation->switchToText(); break;
    case 5: annotation->switchToShapeCreator(); break;
    case 6: annotation->switchToEraser(); break;
    case SelectTool: annotation->switchToSelect(); break;
    default: annotation->switchToNone(); break;
    }
    emit changeAnnoTool(tool);
}

void StageAnnotationBar::change2Freehand()
{
    if (QAbstractButton* b = button(QStringLiteral("btnFreehand")))
        b->setChecked(true);
    // setChecked does not emit clicked, so the tool has to be selected explicitly, and this does
    // not select it twice.
    selectTool(1);
}

void StageAnnotationBar::deleteSelectedAnnotation()
{
    // With any other tool active the request is ignored.
    if (tool == SelectTool)
        acquireAnnotationImpl()->deleteGraphic();
}

void StageAnnotationBar::iniPanel()
{
    // Applies the remembered tool again and announces it; at 0 the module is left as it is and
    // nothing is emitted.
    if (tool != 0)
        selectTool(tool);
}

void StageAnnotationBar::registerStateUpdater()
{
    acquireAnnotationImpl()->setStateUpdater(this);
}

void StageAnnotationBar::enableUndo(bool enabled)
{
    if (QAbstractButton* b = button(QStringLiteral("btnUndo")))
        b->setEnabled(enabled);
}

void StageAnnotationBar::enableRedo(bool enabled)
{
    if (QAbstractButton* b = button(QStringLiteral("btnRedo")))
        b->setEnabled(enabled);
}

// --- pages --------------------------------------------------------------------

void StageRecordPage::getVisionRecordingStatus(bool& recording, bool& paused, int& hours, int& minutes,
                                               int& seconds)
{
    // Always answers that nothing is being recorded, at time zero. All five outputs are written,
    // so the caller need not initialise them.
    recording = false;
    paused = false;
    hours = minutes = seconds = 0;
}

void StageSpeechPage::setSpeechText(const QString& newText)
{
    text = newText;
    // With an empty text there is nothing to play, so the button is disabled until a text arrives.
    if (QAbstractButton* b = button(QStringLiteral("btnSwitchPlay")))
        b->setEnabled(!text.isEmpty());
}

void StageTeachToolPage::setVisorAndSpotlight(QWidget* visor, QWidget* spotlight)
{
    visorWidget = visor;
    spotlightWidget = spotlight;
}

// --- StageViewBar -------------------------------------------------------------

StageViewBar::StageViewBar(QWidget* parent, bool withStandInButtons)
    : QWidget(parent)
{
    resize(684, 32);
    if (withStandInButtons) {
        auto* push = new QToolButton(this);
        push->setObjectName(QStringLiteral("btnPushImage"));
        push->setGeometry(0, 2, 44, 28);
    }
}

StageViewBar::~StageViewBar() = default;

QAbstractButton* StageViewBar::pushImageButton() const
{
    return findChild<QAbstractButton*>(QStringLiteral("btnPushImage"));
}

void StageViewBar::enterEvent(QEnterEvent*)
{
    emit mouseEnterPanel();
}

void StageViewBar::leaveEvent(QEvent*)
{
    emit mouseLeavePanel();
}

// --- StageRecTimer ------------------------------------------------------------

StageRecTimer::StageRecTimer(QWidget* parent)
    : QLabel(parent)
    , ticker(new QTimer(this))
{
    ticker->setInterval(RecTimerTickMs);
    connect(ticker, &QTimer::timeout, this, [this] {
        // Time is counted in ticks and not read from a clock, so only the timeouts that arrive are
        // added.
        ++elapsed;
        showTime();
    });
    hide();
}

StageRecTimer::~StageRecTimer() = default;

void StageRecTimer::showTime()
{
    // 3725 seconds give 3725 / 3600 = 1, 62 % 60 = 2 and 3725 % 60 = 5, shown as 01:02:05. Two
    // digits are a minimum, so hours from 100 on simply take more room.
    setText(QStringLiteral("%1:%2:%3")
                .arg(elapsed / 3600, 2, 10, QLatin1Char('0'))
                .arg(elapsed / 60 % 60, 2, 10, QLatin1Char('0'))
                .arg(elapsed % 60, 2, 10, QLatin1Char('0')));
    adjustSize();
}

void StageRecTimer::startRecTimer(int hours, int minutes, int seconds)
{
    // The start time may be other than zero, so the clock can join a recording already under way.
    elapsed = hours * 3600 + minutes * 60 + seconds;
    showTime();
    show();
    ticker->start();
}

void StageRecTimer::stopTimer()
{
    ticker->stop();
    // Hidden before the reset, so the label is not seen jumping back to 00:00:00.
    hide();
    elapsed = 0;
    showTime();
}

// Keeps the elapsed time. Resuming begins a full new interval, so the part of a second before the
// pause is not counted. Call it only between startRecTimer and stopTimer, since resuming starts
// the ticker even while the label is hidden.
void StageRecTimer::pauseTimer(bool paused)
{
    if (paused)
        ticker->stop();
    else
        ticker->start();
}

// --- StageTimeLapseStatus ------------------------------------------------------

StageTimeLapseStatus::StageTimeLapseStatus(QWidget* parent)
    : QLabel(parent)
{
}

StageTimeLapseStatus::~StageTimeLapseStatus() = default;

void StageTimeLapseStatus::updateProgress(unsigned done, unsigned total)
{
    // An impossible count is dropped and the last text stays. Equal values pass, so 5 of 5 is
    // shown as 5/5.
    if (done > total)
        return;
    setText(QStringLiteral("%1/%2").arg(done).arg(total));
    adjustSize();
    show();
    // Comes after adjustSize, so a receiver that repositions the label reads its new size.
    emit sizeChanged();
}

void StageTimeLapseStatus::hideProgress()
{
    hide();
}

// --- StageAreaCapture ----------------------------------------------------------

StageAreaCapture::StageAreaCapture(QWidget* parent)
    : QWidget(parent)
{
}

StageAreaCapture::~StageAreaCapture() = default;

void StageAreaCapture::enterAreaCaptureMode()
{
    areaMode = true;
    setCursor(Qt::CrossCursor);
}

void StageAreaCapture::leaveAreaCaptureMode()
{
    areaMode = false;
    setCursor(Qt::ArrowCursor);
}

void StageAreaCapture::mousePressEvent(QMouseEvent* event)
{
    // Recorded in either mode; whether the drag counts is decided at the release.
    pressPos = event->position().toPoint();
}

void StageAreaCapture::mouseReleaseEvent(QMouseEvent* event)
{
    if (!areaMode)
        return;
    // A drag may run in any direction, so the corners are put in order first. QRect counts both
    // corner points: a click without movement is 1 by 1 and is dropped, while a drag from (10,10)
    // to (11,11) is 2 by 2 and is reported.
    const QRect area = QRect(pressPos, event->position().toPoint()).normalized();
    if (area.width() > 1 && area.height() > 1)
        emit captureVisionArea(area);
}

// --- StageSpeechView -----------------------------------------------------------

StageSpeechView::StageSpeechView(QWidget* parent)
    : QGraphicsView(parent)
{
    // setScene does not take ownership, so the view is made the scene's parent in order to delete
    // it.
    setScene(new QGraphicsScene(this));
    setStyleSheet(QStringLiteral("background: transparent; border: none;"));
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

StageSpeechView::~StageSpeechView() = default;

void StageSpeechView::setToolMode(int mode)
{
    // The cursor is set on the viewport, because in a scroll area that child is the widget under
    // the pointer. Every mode other than ToolArea gets the arrow.
    if (mode == ToolArea)
        viewport()->setCursor(Qt::CrossCursor);
    else
        viewport()->setCursor(Qt::ArrowCursor);
}

// Our meta-objects are compiled with this file, so that a user of these
// classes does not link the meta-objects of the whole library.
#include "moc_StagePorts.cpp"
