#pragma once
// The popup holder of the comparison and whiteboard screens: owns the four
// popups of its tool bar, shows one of them at a time at its top-left
// corner with that popup's size, and tells its screen with
// mouseLeaveTimeOut() once the pointer has stayed away for LeaveDelayMs,
// unless a list of the text popup is open. SecondLayer and WbSecondLayer
// are PopupHolderOf over their own form and popups.

#include "AnnotationFamily.h"

#include <QWidget>

class AnnotationIntf;
class ColorPopup;
class LineStylePopup;
class ShapePopup;
class TextPopup;

class PopupHolder : public QWidget
{
    Q_OBJECT
public:
    // The page to show.
    enum WIDGET_INDEX {
        COLOR_WIDGET = 0,
        SHAPE_WIDGET = 1,
        TEXT_WIDGET = 2,
        LINESTYLE_WIDGET = 3,
    };

    static constexpr int LeaveDelayMs = 3000;

    ~PopupHolder() override;

    // True once the leave delay ran out with no list open; the screen hides
    // the holder on mouseLeaveTimeOut() only while it is true.
    bool readyToHide = true;

    // Shows the page's popup, sizes the holder to it and starts the leave
    // delay. The shape page re-selects the shape tool first; the text page
    // brings its size box to the service's size. Values outside the four
    // pages show the last popup again. The holder itself is neither shown
    // nor moved.
    void setWidgetIndex(WIDGET_INDEX index);
    // The page's popup, null for values outside the four pages.
    QWidget* getWidget(WIDGET_INDEX index) const;
    // Where the line-style popup's arrow sits: how far the screen moved the
    // holder left of the line-style button.
    void setShiftX(int x);
    void updateString();

signals:
    void mouseLeaveTimeOut();

public slots:
    void enterPanel();
    void leavePanel();

protected:
    explicit PopupHolder(QWidget* parent);
    // Takes the four popups (children of the holder), hidden.
    void adopt(ColorPopup* color, ShapePopup* shape, TextPopup* text, LineStylePopup* lineStyle);

    void timerEvent(QTimerEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void stopLeaveTimer();
    void startLeaveTimer();

    QWidget* currentWidget = nullptr;
    int leaveTimerId = 0;
    ColorPopup* m_color = nullptr;
    ShapePopup* m_shape = nullptr;
    TextPopup* m_text = nullptr;
    LineStylePopup* m_lineStyle = nullptr;
};

template <class Form, class Family, class Color, class Shape, class Text, class LineStyle>
class PopupHolderOf : public PopupHolder, public Form
{
public:
    // `service` null: the process-wide annotation service.
    explicit PopupHolderOf(QWidget* parent = nullptr, AnnotationIntf* service = nullptr)
        : PopupHolder(parent)
    {
        Form::setupUi(this);
        colorWidget = new Color(this, service);
        colorWidget->hide();
        shapeWidget = new Shape(this, service);
        shapeWidget->hide();
        textWidget = new Text(this, service);
        textWidget->hide();
        lineStyleWidget = new LineStyle(this, service);
        lineStyleWidget->hide();
        adopt(colorWidget, shapeWidget, textWidget, lineStyleWidget);
    }

    // Ties the four popups to the screen's tool bar.
    void setAnnoBase(typename Family::Bar* bar)
    {
        colorWidget->setFirstLayerWidget(bar);
        shapeWidget->setFirstLayerWidget(bar);
        textWidget->setFirstLayerWidget(bar);
        lineStyleWidget->setFirstLayerWidget(bar);
    }

    Color* colorWidget = nullptr;
    Shape* shapeWidget = nullptr;
    Text* textWidget = nullptr;
    LineStyle* lineStyleWidget = nullptr;
};
