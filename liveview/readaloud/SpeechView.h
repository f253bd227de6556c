#pragma once
// The read-aloud view: a transparent graphics view laid over the camera
// picture. Its scene has the pixel size of the frame being read, so
// selections and word highlights are kept in frame pixels; the view stretches
// the scene over itself exactly as the camera view stretches the frame.

#include "StagePorts.h"

#include <QBrush>
#include <QImage>
#include <QPen>
#include <QPointer>
#include <QRectF>

class HighlightItem;
class SelectionFrame;

class SpeechView : public StageSpeechView
{
    Q_OBJECT
public:
    // A highlight fades out in FadeSteps steps of FadeStepMs once a newer
    // one is shown: a box dims by a quarter each step and is gone at the
    // last, a word picture goes at the first.
    static constexpr int FadeStepMs = 200;
    static constexpr int FadeSteps = 4;
    // A selection narrower or lower than this is refused.
    static constexpr int MinSelectionSize = 5;

    explicit SpeechView(QWidget* parent);
    ~SpeechView() override;

    // ToolArea: the teacher drags a selection (cross cursor); ToolNone: the
    // mouse goes through to the picture.
    void setToolMode(int mode) override;
    int toolMode() const { return mode; }

    // The selection in scene pixels, rounded; null when there is none.
    QRect getSelection() const;
    // Replaces the selection; refused (false) below MinSelectionSize.
    bool setSelection(const QRect& selection);
    void clearSelection();
    // The selection frame (null when none), for its caption.
    const SelectionFrame* selectionFrame() const { return frame; }

    // Removes every highlight at once.
    void clearHighlights();
    void resetTx() override;
    // Stretches the scene over the view.
    void fitInView();

    // Glass: a box in `brush` with `pen` at `opacity` (0 to 1).
    void setHighlightStyle(const QPen& pen, const QBrush& brush, double opacity);
    // Bulge: the word's picture enlarged by `scale` (1.0 = as is), inverted
    // when `invert`.
    void setHighlightStyle(double scale, bool invert);
    QBrush highlightBrush() const { return glassBrush; }
    double highlightOpacity() const { return glassOpacity; }
    double highlightScale() const { return bulgeScale; }
    bool isInvertingHighlights() const { return bulgeInvert; }

    // Fades the present highlights out and shows a new one for word `id`:
    // a glass box over `rect`, or the `word` picture enlarged about `rect`.
    // Nothing new while a highlight of that id, fading or not, is present.
    void addHighlight(int id, const QRectF& rect);
    void addHighlight(int id, const QImage& word, const QRectF& rect);

    // Id of the highlight shown last and not fading, -1 when none.
    int currentHighlightId() const;
    // Scene box of that highlight (null when none).
    QRectF currentHighlightRect() const;
    // Highlights in the scene, fading or not.
    QList<HighlightItem*> highlightItems() const;

public slots:
    // Fades every highlight out.
    void speechEnded();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Starts the fade of every highlight; answers whether one carries `id`.
    bool fadeOutAll(int id = -1);
    void showHighlight(HighlightItem* item);
    SelectionFrame* makeFrame(const QString& caption);
    QPointF clampedToScene(const QPointF& point) const;

    int mode = ToolNone;
    SelectionFrame* frame = nullptr;
    bool dragging = false;
    QPointF dragStart;

    QPen glassPen;
    QBrush glassBrush;
    double glassOpacity = 0.5;
    double bulgeScale = 1.5;
    bool bulgeInvert = false;

    QPointer<HighlightItem> current;
};
