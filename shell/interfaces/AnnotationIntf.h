#pragma once
// The annotation service: drawing surfaces, tools, pens, colours, fonts,
// undo and the annotation file. Implemented by AnnotationImpl, reached only
// through acquireAnnotationImpl(). A plain abstract class (no QObject): the
// implementation derives from QObject first and from this second.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QSize>
#include <QString>

class QWidget;
class UpdateAnnoStateIntf;

class AnnotationIntf
{
public:
    // Line styles of freehand, line and highlighter; values are stored and
    // compared as integers elsewhere.
    enum STYLE : int {
        StylePlain = 0,
        StyleArrow = 1,
        StyleDotted = 2,
        StyleDoubleArrow = 3,
    };

    // Shapes of the shape tool.
    enum SHAPE : int {
        ShapeCircle = 0,
        ShapeOval = 1,
        ShapeRectangle = 2,
        ShapeTriangle = 3,
    };

    // Drops a use; the service is never acquired with a count above one, so
    // holders normally do not call this (the service lives until exit).
    virtual void release() = 0;

    // A new drawing surface of `size` under `parent`, made the active one,
    // with no tool active. `opacity` (0..255, clamped) dims the surface;
    // `noFocus` keeps it from taking focus. Null when it cannot be made.
    virtual QWidget* allocateCanvasWidget(QSize size, QWidget* parent, int opacity, bool noFocus) = 0;
    // Deletes a surface made by allocateCanvasWidget; null is ignored.
    virtual void releaseCanvasWidget(QWidget* surface) = 0;
    virtual void showCanvasWidgetScrollBar(QWidget* surface, bool show) = 0;
    // Registers the one receiver of undo/redo availability (the last one set).
    virtual void setStateUpdater(UpdateAnnoStateIntf* updater) = 0;
    virtual void setActiveCanvasWidget(QWidget* surface) = 0;
    virtual int getCanvasOpacity(QWidget* surface) const = 0;
    virtual void setCanvasOpacity(QWidget* surface, int opacity) = 0;
    virtual void setCanvasSize(QWidget* surface, int width, int height) = 0;
    // Inserts an image file into the active surface.
    virtual void insertImage(QString path) = 0;
    // The surface's annotations as an image; null when none can be made.
    virtual QImage snapshot(QWidget* surface) = 0;
    virtual double getCanvasScale(QWidget* surface) = 0;
    virtual void scaleCanvas(QWidget* surface, double factor) = 0;
    // Degrees.
    virtual double getCanvasRotation(QWidget* surface) = 0;
    virtual void rotateCanvas(QWidget* surface, double degrees) = 0;
    virtual bool getCanvasMirror(QWidget* surface) = 0;
    virtual void mirrorCanvas(QWidget* surface, bool mirrored) = 0;

    virtual void switchToFreehand() = 0;
    virtual void switchToSelect() = 0;
    virtual void switchToLine() = 0;
    virtual void switchToShapeCreator() = 0;
    virtual void switchToText() = 0;
    virtual void switchToHighlighter() = 0;
    virtual void switchToEraser() = 0;
    // No tool: the surface lets the mouse through.
    virtual void switchToNone() = 0;

    // Deletes the selected items.
    virtual void deleteGraphic() = 0;
    // Clears the active surface.
    virtual void clearAll(bool clearUndo, bool flag) = 0;
    // Clears `surface`.
    virtual void clearAll(QWidget* surface, bool clearUndo, bool flag) = 0;
    virtual void undo() = 0;
    virtual void redo() = 0;
    virtual void clearUndoStack() = 0;

    virtual unsigned int getFreehandWidth() = 0;
    virtual void setFreehandWidth(unsigned int width) = 0;
    virtual void setFreehandStyle(AnnotationIntf::STYLE style) = 0;
    virtual AnnotationIntf::STYLE getFreehandStyle() = 0;
    virtual QColor getFreehandColor() = 0;
    virtual void setFreehandColor(QColor color) = 0;

    virtual unsigned int getLineWidth() = 0;
    virtual void setLineWidth(unsigned int width) = 0;
    virtual QColor getLineColor() = 0;
    virtual void setLineColor(QColor color) = 0;
    virtual void setLineStyle(AnnotationIntf::STYLE style) = 0;
    virtual AnnotationIntf::STYLE getLineStyle() = 0;

    virtual AnnotationIntf::SHAPE getShape() = 0;
    virtual void setShape(AnnotationIntf::SHAPE shape) = 0;
    virtual unsigned int getShapeWidth() = 0;
    virtual void setShapeWidth(unsigned int width) = 0;
    // Outline colour.
    virtual QColor getShapeColor() = 0;
    virtual void setShapeColor(QColor color) = 0;
    // An invalid colour means "not filled".
    virtual QColor getShapeFillColor() = 0;
    virtual void setShapeFillColor(QColor color) = 0;

    // Font of the text tool.
    virtual QFont getFont() = 0;
    virtual QColor getFontColor() = 0;
    virtual void setFontFamily(QString family) = 0;
    virtual void setFontPointSize(double size) = 0;
    virtual void setFontColor(QColor color) = 0;
    virtual void setFontBold(bool on) = 0;
    virtual void setFontItalic(bool on) = 0;
    virtual void setFontUnderline(bool on) = 0;

    virtual unsigned int getHighlighterWidth() = 0;
    virtual void setHighlighterWidth(unsigned int width) = 0;
    virtual QColor getHighlighterColor() = 0;
    virtual void setHighlighterColor(QColor color) = 0;
    virtual void setHighlighterStyle(AnnotationIntf::STYLE style) = 0;
    virtual AnnotationIntf::STYLE getHighlighterStyle() = 0;

    // Reads an annotation file into `surface`.
    virtual bool openFile(QWidget& surface, QString path) = 0;
    // Writes `surface` to an annotation file.
    virtual bool saveFile(QWidget const& surface, QString path) = 0;
    virtual bool isCanvasEmpty(QWidget const& surface) const = 0;

    // Declared after the operations on purpose: it follows them in the
    // virtual table.
    virtual ~AnnotationIntf() {}
};

// The process-wide annotation service: created on the first call, later calls
// return the same object and add no use. Never null.
AnnotationIntf* acquireAnnotationImpl();
