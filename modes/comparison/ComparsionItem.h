#pragma once
// One cell of the comparison layout: a live camera picture or a still image,
// with a hover control panel along its bottom edge and a frame that marks
// the current pane. Panes take their mouse input from the layout, which
// hands them made events in its own coordinates (non-spontaneous); real
// events that reach a pane are left to its parents, so every event is
// mapped the same way.

#include <QCursor>
#include <QEvent>
#include <QRect>
#include <QWidget>

class CameraObjectIntf;
class ComparsionView;
class InsidePanel;
class QLabel;
class QMouseEvent;

class ComparsionItem : public QWidget
{
    Q_OBJECT
public:
    ~ComparsionItem() override;

    virtual void setIndexOfItem(int index);
    // Draws the orange frame when `index` is this pane's, the black one
    // otherwise.
    virtual void checkBorderClickIndex(int index);
    virtual void showControlPanel(bool shown);
    virtual bool getIsVision() const = 0;
    // The widget the layout gives the whole area in fit to screen; none for
    // an empty pane.
    virtual QWidget* getWidget() = 0;
    // The control panel's rectangle in the pane.
    virtual QRect getPanelRect() const;
    virtual void setCamereaAndWidget(CameraObjectIntf* camera, QWidget* widget);
    virtual void setButtonEnable(bool enabled);
    virtual void updateString() = 0;
    // Before (true) and after (false) the comparison picture is taken: the
    // frame and the control panel stay out of it.
    virtual void handleCapturedWidgets(bool hide) = 0;

    int indexOfItem() const { return m_index; }
    int currentIndex() const { return m_current; }
    bool isCurrentFrame() const { return m_index == m_current; }
    InsidePanel* controlPanel() const { return panel; }

    static constexpr const char* CurrentFrameSheet = "#border {\nborder: 2px solid rgb(255,154,0);\n}";
    static constexpr const char* OtherFrameSheet = "#border {\nborder: 1px solid rgb(0,0,0);\n}";

signals:
    void pressed(int index);
    void changeCursor(QCursor cursor);

public slots:
    virtual void zoomIn() = 0;
    virtual void zoomOut() = 0;
    virtual void rotate() = 0;
    virtual void antiRotate() = 0;
    virtual void resetZoom() = 0;
    virtual void fitToScreen(bool fit) = 0;

protected:
    // `layout` is the parent and the receiver of the panel's fit and remove
    // buttons.
    explicit ComparsionItem(ComparsionView* layout);
    // Called by the subclass once its form is built.
    void attachForm(QLabel* frame, QWidget* placeholder);

    // The control panel along the bottom edge, the frame over the pane.
    void arrangeFrameAndPanel();
    // A made event's position in the pane's coordinates.
    QPoint panePoint(const QMouseEvent* event) const;
    // Sends the control panel a made event of `type` at `p` (pane
    // coordinates) when `p` lies in it; answers whether it did.
    bool forwardToPanel(QEvent::Type type, QPoint p);

    QLabel* frameLabel = nullptr;
    QWidget* formWidget = nullptr;
    InsidePanel* panel = nullptr;

private:
    int m_index = 0;
    int m_current = -1;
};
