#pragma once
// What the live-view stage and its panel rows need of the widgets that other
// subsystems build: the annotation tool bar and style panels, the capture,
// recording, presentation-tools and speech pages, the camera control pages,
// the view bar, the recording timer, the time-lapse status, the area-capture
// and speech overlays and the push progress bar.
//
// Each port is a widget base with the operations and signals the stage calls
// and a harmless default, which is also the least the neighbour's contract
// asks for, so the stage runs before the neighbour lands. A neighbour's real
// widget derives from its port (its form supplies the buttons under the same
// object names) and is handed to the stage by a StagePartsFactory.

#include "BaseBehaviorPanel.h"
#include "UpdateAnnoStateIntf.h"

#include <QAbstractButton>
#include <QGraphicsView>
#include <QLabel>
#include <QPointer>
#include <QRect>
#include <QStringList>

class QTimer;
class AnnotationIntf;

// Operations on any page or panel of the rows, whatever its class (through
// the factory in force, which knows the classes it made).
namespace StagePanels {
void updateString(QWidget* panel);
void macOpenUrlPatch(QWidget* panel);
// Posts leave events to every button of the panel.
void postLeaveToButtons(QWidget* panel);
// The panel's button of that object name, null when there is none.
QAbstractButton* button(const QWidget* panel, const QString& name);
// The panel's button of that object name, if it has one, runs `slot`.
template <class Receiver>
void linkButton(const QWidget* panel, const char* name, Receiver* receiver, void (Receiver::*slot)())
{
    if (QAbstractButton* b = button(panel, QString::fromLatin1(name)))
        QObject::connect(b, &QAbstractButton::clicked, receiver, slot);
}
// A panel made after its row was made comes at the end of its window's
// focus chain; this puts its focusable widgets back after the row's own
// (the place they had when the row made every panel at once).
void placeInRowFocusChain(QWidget* row, QWidget* panel);
}

// A page of the first row or a panel of the second row.
class StagePanel : public BaseBehaviorPanel
{
    Q_OBJECT
public:
    // `buttonNames`: tool buttons made for a stand-in, one per object name, in
    // a row; real panels pass none and build their form.
    explicit StagePanel(QWidget* parent, const QStringList& buttonNames = {});
    ~StagePanel() override;

    virtual void updateString() {}
    // After an outside application was opened: posts leave events to the
    // panel's buttons so that none keeps its hover look.
    virtual void macOpenUrlPatch();

    // The panel's button of that object name, null when there is none.
    QAbstractButton* button(const QString& name) const;

protected:
    // Stand-in buttons follow the language.
    void changeEvent(QEvent* event) override;
};

// The live view's annotation tool bar. Tools: 1 freehand, 2 highlighter,
// 3 line, 4 text, 5 shape, 6 eraser, 7 select.
class StageAnnotationBar : public StagePanel, public UpdateAnnoStateIntf
{
    Q_OBJECT
public:
    static constexpr int SelectTool = 7;

    explicit StageAnnotationBar(QWidget* parent, const QStringList& buttonNames = {});
    ~StageAnnotationBar() override;

    virtual int currentTool() const { return tool; }
    // Freehand becomes the current tool; emits changeAnnoTool(1).
    virtual void change2Freehand();
    // With the select tool current: deletes the selected items.
    virtual void deleteSelectedAnnotation();
    // Applies the current tool to the annotation module again.
    virtual void iniPanel();
    virtual void registerStateUpdater();
    virtual void setCtrlCanvasWidget(QWidget* surface) { canvasWidget = surface; }

    void enableUndo(bool enabled) override;
    void enableRedo(bool enabled) override;

signals:
    void changeAnnoTool(int tool);

protected:
    // Makes `newTool` current and switches the annotation module to it.
    void selectTool(int newTool);

    int tool = 0;
    QWidget* canvasWidget = nullptr;
};

// An annotation style panel of the second row (colour, shape, text, line
// style).
class StageStylePanel : public StagePanel
{
    Q_OBJECT
public:
    using StagePanel::StagePanel;
    virtual void setFirstLayerWidget(StageAnnotationBar* toolBar) { annotationBar = toolBar; }
    // Shape panel: select the shape the annotation module draws.
    virtual void setDefaultShape() {}
    // Text panel: font boxes follow the annotation module's font.
    virtual void syncFontComboBox() {}
    // Text panel: true while its font or size list is open.
    virtual bool isListOpen() const { return false; }
    // The panel was made after its bar announced `tool` (changeAnnoTool):
    // it shows what it would show had it followed that announcement.
    virtual void followAnnouncedTool(int tool) { Q_UNUSED(tool) }

protected:
    StageAnnotationBar* annotationBar = nullptr;
};

class StageRecordPage : public StagePanel
{
    Q_OBJECT
public:
    using StagePanel::StagePanel;
    // The camera-recording state the page keeps; not recording by default.
    virtual void getVisionRecordingStatus(bool& recording, bool& paused, int& hours, int& minutes, int& seconds);

signals:
    void startRecTimer(int hours, int minutes, int seconds);
    void stopTimer();
    void pauseTimer(bool paused);
    void recordingStarted();
};

class StageCapturePage : public StagePanel
{
    Q_OBJECT
public:
    using StagePanel::StagePanel;

signals:
    void switchToNonAreaCapture();
};

class StageSpeechPage : public StagePanel
{
    Q_OBJECT
public:
    using StagePanel::StagePanel;
    // Stores the text; the play button is enabled exactly when it is not empty.
    virtual void setSpeechText(const QString& text);
    QString speechText() const { return text; }

signals:
    void fullVisionTTS();
    void areaTTS();
    void showTTSOption(QWidget* button);
    void hideTTSOption();

private:
    QString text;
};

class StageTeachToolPage : public StagePanel
{
    Q_OBJECT
public:
    using StagePanel::StagePanel;
    virtual void setVisorAndSpotlight(QWidget* visor, QWidget* spotlight);

protected:
    QWidget* visorWidget = nullptr;
    QWidget* spotlightWidget = nullptr;
};

class StageContCapturePanel : public StagePanel
{
    Q_OBJECT
public:
    using StagePanel::StagePanel;

public slots:
    // Unchecks the start button and enables the controls again.
    virtual void endTimeLapseImageCapture() {}
};

// The live-view bar.
class StageViewBar : public QWidget
{
    Q_OBJECT
public:
    // `withStandInButtons`: a stand-in makes its push button itself.
    explicit StageViewBar(QWidget* parent, bool withStandInButtons = false);
    ~StageViewBar() override;

    virtual void updateString() {}
    virtual void setFullScreenSelected(bool) {}
    virtual void setHighResolutionEnabled(bool) {}
    virtual void setFormatSeleteionEnabled(bool) {}
    virtual void updateZX3SelectedFormat(int) {}
    virtual void updateHQ8NSelectedFormat(int) {}
    virtual void updateSelectedFormat(bool) {}
    // Checks "Original size" (true) or "Fit to screen" (false).
    virtual void setDisplayModeChecked(bool) {}
    // The "Toolbar" entry.
    virtual void setToolbarChecked(bool) {}
    // The push-image button; null when the bar has none.
    virtual QAbstractButton* pushImageButton() const;

signals:
    void mouseEnterPanel();
    void mouseLeavePanel();
    void showPipMode(bool show);

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
};

// Elapsed-recording label: counts on every 1000 ms while running.
class StageRecTimer : public QLabel
{
    Q_OBJECT
public:
    explicit StageRecTimer(QWidget* parent);
    ~StageRecTimer() override;
    virtual void updateString() {}

public slots:
    virtual void startRecTimer(int hours, int minutes, int seconds);
    virtual void stopTimer();
    virtual void pauseTimer(bool paused);

private:
    void showTime();
    QTimer* ticker;
    int elapsed = 0;
};

// Time-lapse progress label "%1/%2".
class StageTimeLapseStatus : public QLabel
{
    Q_OBJECT
public:
    explicit StageTimeLapseStatus(QWidget* parent);
    ~StageTimeLapseStatus() override;
    virtual void updateString() {}

public slots:
    virtual void updateProgress(unsigned done, unsigned total);
    virtual void hideProgress();

signals:
    void sizeChanged();
};

// Rubber-band overlay over the camera view.
class StageAreaCapture : public QWidget
{
    Q_OBJECT
public:
    explicit StageAreaCapture(QWidget* parent);
    ~StageAreaCapture() override;
    virtual void enterAreaCaptureMode();
    virtual void leaveAreaCaptureMode();
    virtual bool isAreaCaptureMode() const { return areaMode; }

signals:
    // A dragged rectangle, in the overlay's coordinates.
    void captureVisionArea(QRect area);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool areaMode = false;
    QPoint pressPos;
};

// Transparent graphics view of the read-aloud highlights.
class StageSpeechView : public QGraphicsView
{
    Q_OBJECT
public:
    enum ToolMode { ToolNone = 0, ToolArea = 1 };
    explicit StageSpeechView(QWidget* parent);
    ~StageSpeechView() override;
    virtual void setToolMode(int mode);
    virtual void resetTx() { resetTransform(); }

signals:
    void startTTS();
};

