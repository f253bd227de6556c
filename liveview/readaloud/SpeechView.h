#pragma once
// The read-aloud view: a transparent graphics view laid over the camera
// picture. Its scene has the pixel size of the frame being read, so
// selections and word highlights are kept in frame pixels; the view stretches
// the scene over itself exactly as the camera view stretches the frame.

#include "StagePorts.h"

#include <QBrush>
#include <QHash>
#include <QImage>
#include <QPen>
#include <QRectF>

class QGraphicsItem;
class QGraphicsRectItem;

class SpeechView : public StageSpeechView
{
    Q_OBJECT
public:
    // Highlights fade out over this time once a newer one is shown.
    static constexpr int FadeOutMs = 400;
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

    // Fades the earlier highlights out and shows a new one for word `id`:
    // a glass box over `rect`, or the bulging `word` picture centred on it.
    // The same id as the current highlight adds nothing.
    void addHighlight(int id, const QRectF& rect);
    void addHighlight(int id, const QImage& word, const QRectF& rect);

    // Id of the highlight shown last and not fading, -1 when none.
    int currentHighlightId() const { return currentId; }
    // Scene box of that highlight (null when none).
    QRectF currentHighlightRect() const { return currentId >= 0 ? currentRect : QRectF(); }

public slots:
    // Fades every highlight out.
    void speechEnded();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void fadeOutAll();
    void showHighlight(int id, QGraphicsItem* item, const QRectF& shownRect);
    QRectF dragRect(const QPointF& end) const;

    int mode = ToolNone;
    QGraphicsRectItem* selectionItem = nullptr;
    bool dragging = false;
    QPointF dragStart;

    QPen glassPen;
    QBrush glassBrush;
    double glassOpacity = 0.5;
    double bulgeScale = 1.5;
    bool bulgeInvert = false;

    QGraphicsItem* currentItem = nullptr;
    int currentId = -1;
    QRectF currentRect;
    // Highlights on show, each with the opacity it was shown at.
    QHash<QGraphicsItem*, double> highlights;
};
