#pragma once
// The annotation service: lends drawing surfaces to their holders, keeps one
// pen and stroke style per drawing tool, forwards editing, undo, file and
// view-transform requests to the one editor, and reports undo and redo
// availability to its one receiver.

#include "AnnotationIntf.h"

#include <QList>
#include <QObject>
#include <QPen>
#include <QPointer>

class Canvas;
class CanvasEditor;
class CanvasView;

class AnnotationImpl : public QObject, public AnnotationIntf
{
    Q_OBJECT
public:
    AnnotationImpl();
    ~AnnotationImpl() override;

    bool setupEditor();
    CanvasEditor* editor() const { return m_editor; }
    // The message of the last failed openFile or saveFile, for tools that
    // check files from outside.
    QString lastFileError() const { return m_lastFileError; }

    void release() override;
    QWidget* allocateCanvasWidget(QSize size, QWidget* parent, int opacity, bool noFocus) override;
    void releaseCanvasWidget(QWidget* surface) override;
    void showCanvasWidgetScrollBar(QWidget* surface, bool show) override;
    void setStateUpdater(UpdateAnnoStateIntf* updater) override;
    void setActiveCanvasWidget(QWidget* surface) override;
    int getCanvasOpacity(QWidget* surface) const override;
    void setCanvasOpacity(QWidget* surface, int opacity) override;
    void setCanvasSize(QWidget* surface, int width, int height) override;
    void insertImage(QString path) override;
    QImage snapshot(QWidget* surface) override;
    double getCanvasScale(QWidget* surface) override;
    void scaleCanvas(QWidget* surface, double factor) override;
    double getCanvasRotation(QWidget* surface) override;
    void rotateCanvas(QWidget* surface, double degrees) override;
    bool getCanvasMirror(QWidget* surface) override;
    void mirrorCanvas(QWidget* surface, bool mirrored) override;

    void switchToFreehand() override;
    void switchToSelect() override;
    void switchToLine() override;
    void switchToShapeCreator() override;
    void switchToText() override;
    void switchToHighlighter() override;
    void switchToEraser() override;
    void switchToNone() override;

    void deleteGraphic() override;
    void clearAll(bool clearUndo, bool resetView) override;
    void clearAll(QWidget* surface, bool clearUndo, bool resetView) override;
    void undo() override;
    void redo() override;
    void clearUndoStack() override;

    unsigned int getFreehandWidth() override;
    void setFreehandWidth(unsigned int width) override;
    void setFreehandStyle(AnnotationIntf::STYLE style) override;
    AnnotationIntf::STYLE getFreehandStyle() override;
    QColor getFreehandColor() override;
    void setFreehandColor(QColor color) override;

    unsigned int getLineWidth() override;
    void setLineWidth(unsigned int width) override;
    QColor getLineColor() override;
    void setLineColor(QColor color) override;
    void setLineStyle(AnnotationIntf::STYLE style) override;
    AnnotationIntf::STYLE getLineStyle() override;

    AnnotationIntf::SHAPE getShape() override;
    void setShape(AnnotationIntf::SHAPE shape) override;
    unsigned int getShapeWidth() override;
    void setShapeWidth(unsigned int width) override;
    QColor getShapeColor() override;
    void setShapeColor(QColor color) override;
    QColor getShapeFillColor() override;
    void setShapeFillColor(QColor color) override;

    QFont getFont() override;
    QColor getFontColor() override;
    void setFontFamily(QString family) override;
    void setFontPointSize(double size) override;
    void setFontColor(QColor color) override;
    void setFontBold(bool on) override;
    void setFontItalic(bool on) override;
    void setFontUnderline(bool on) override;

    unsigned int getHighlighterWidth() override;
    void setHighlighterWidth(unsigned int width) override;
    QColor getHighlighterColor() override;
    void setHighlighterColor(QColor color) override;
    void setHighlighterStyle(AnnotationIntf::STYLE style) override;
    AnnotationIntf::STYLE getHighlighterStyle() override;

    bool openFile(QWidget& surface, QString path) override;
    bool saveFile(QWidget const& surface, QString path) override;
    bool isCanvasEmpty(QWidget const& surface) const override;

    // The default pen of every drawing tool: red, 4 wide, round cap and join.
    static QPen defaultToolPen();

private slots:
    void enableUndo(bool b);
    void enableRedo(bool b);

private:
    // The widget as a surface (any CanvasView), or null.
    static CanvasView* asSurface(QWidget* widget);
    // The widget when it is one of the surfaces this service made, or null.
    CanvasView* ownSurface(QWidget* widget) const;
    void setToolWidth(QPen& pen, unsigned int width);
    void setToolColour(QPen& pen, const QColor& colour);
    void setToolStyle(QPen& pen, AnnotationIntf::STYLE& stored, AnnotationIntf::STYLE style);
    void handOver(const QPen& pen);
    // The receiver, unless it was a QObject that has been destroyed since.
    UpdateAnnoStateIntf* receiver();

    CanvasEditor* m_editor = nullptr;
    UpdateAnnoStateIntf* m_updater = nullptr;
    QPointer<QObject> m_updaterObject;
    bool m_updaterIsObject = false;
    bool m_undoAvailable = false;
    bool m_redoAvailable = false;
    QPen m_freehandPen;
    QPen m_linePen;
    QPen m_shapePen;
    QColor m_textColour = Qt::red;
    QPen m_hiliterPen;
    AnnotationIntf::STYLE m_freehandStyle = AnnotationIntf::StylePlain;
    AnnotationIntf::STYLE m_lineStyle = AnnotationIntf::StylePlain;
    AnnotationIntf::STYLE m_hiliterStyle = AnnotationIntf::StylePlain;
    QList<QPointer<CanvasView>> m_surfaces;
    QString m_lastFileError;
};
