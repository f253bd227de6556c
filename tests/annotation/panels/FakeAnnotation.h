/*
 * Implements the annotation interface in memory, without a canvas or a file behind it. A tool
 * setter first logs its call and then stores the value in a public field; the matching getter
 * returns that field and logs nothing. A test can therefore seed fields before it builds a panel,
 * operate the panel, and compare take() with the expected strings. Canvas and file functions only
 * give fixed, neutral answers. The state updater is called back at one point alone, when it is
 * registered.
 */
#pragma once
// A stand-in annotation service for the panels: keeps the per-tool settings
// the panels read back and records every call that changes something, as
// "name" or "name(argument)".

#include "AnnotationIntf.h"
#include "UpdateAnnoStateIntf.h"

#include <QStringList>
#include <QWidget>

// Values are not checked: a width of 0 or an invalid colour is logged, stored and handed back as
// given.
class FakeAnnotation : public AnnotationIntf
{
public:
    QStringList calls;
    // Borrowed, not owned: whoever registers it must withdraw it with null or outlive its use
    // here.
    UpdateAnnoStateIntf* updater = nullptr;
    // Both flags are read only in setStateUpdater. Changing one later tells nobody; a test that
    // wants that calls the updater itself.
    bool undoAvailable = false;
    bool redoAvailable = false;

    // Every tool has its own fields, so a panel that writes to the wrong tool shows up in the
    // values as well as in the log.
    unsigned int freehandWidth = 4, lineWidth = 4, shapeWidth = 4, highlighterWidth = 4;
    STYLE freehandStyle = StylePlain, lineStyle = StylePlain, highlighterStyle = StylePlain;
    QColor freehandColor = Qt::red, lineColor = Qt::red, shapeColor = Qt::red, fontColor = Qt::red,
           highlighterColor = Qt::yellow;
    // Default-constructed and so invalid, unlike the other colours; it is logged as "invalid".
    QColor shapeFillColor;
    SHAPE shape = ShapeRectangle;
    QFont font = QFont(QStringLiteral("DejaVu Sans"), 12);

    // Calls recorded since the last take, and forget them.
    QStringList take()
    {
        // The copy keeps its entries when the member is cleared. Calling this once after building
        // a panel drops the calls made during construction.
        QStringList c = calls;
        calls.clear();
        return c;
    }

    void release() override {}
    // A plain widget stands in for the canvas. It is freed by its parent or by
    // releaseCanvasWidget, after which the pointer must not be used.
    QWidget* allocateCanvasWidget(QSize, QWidget* parent, int, bool) override { return new QWidget(parent); }
    void releaseCanvasWidget(QWidget* surface) override { delete surface; }
    void showCanvasWidgetScrollBar(QWidget*, bool) override {}
    void setStateUpdater(UpdateAnnoStateIntf* u) override
    {
        calls << QStringLiteral("setStateUpdater");
        updater = u;
        // A new updater hears the current state at once: with undoAvailable true and redoAvailable
        // false it gets enableUndo(true), then enableRedo(false). Null detaches it without a
        // callback but leaves the same log entry as attaching.
        if (u) {
            u->enableUndo(undoAvailable);
            u->enableRedo(redoAvailable);
        }
    }
    void setActiveCanvasWidget(QWidget*) override {}
    int getCanvasOpacity(QWidget*) const override { return 0; }
    void setCanvasOpacity(QWidget*, int) override {}
    void setCanvasSize(QWidget*, int, int) override {}
    void insertImage(QString) override {}
    QImage snapshot(QWidget*) override { return {}; }
    double getCanvasScale(QWidget*) override { return 1.0; }
    void scaleCanvas(QWidget*, double) override {}
    double getCanvasRotation(QWidget*) override { return 0.0; }
    void rotateCanvas(QWidget*, double) override {}
    bool getCanvasMirror(QWidget*) override { return false; }
    void mirrorCanvas(QWidget*, bool) override {}

    // No current tool is kept, so the log alone tells which tool was chosen, and choosing the same
    // tool twice gives two entries.
    void switchToFreehand() override { calls << QStringLiteral("switchToFreehand"); }
    void switchToSelect() override { calls << QStringLiteral("switchToSelect"); }
    void switchToLine() override { calls << QStringLiteral("switchToLine"); }
    void switchToShapeCreator() override { calls << QStringLiteral("switchToShapeCreator"); }
    void switchToText() override { calls << QStringLiteral("switchToText"); }
    void switchToHighlighter() override { calls << QStringLiteral("switchToHighlighter"); }
    void switchToEraser() override { calls << QStringLiteral("switchToEraser"); }
    void switchToNone() override { calls << QStringLiteral("switchToNone"); }

    void deleteGraphic() override { calls << QStringLiteral("deleteGraphic"); }
    void clearAll(bool clearUndo, bool flag) override
    {
        // The flags are written as digits: clearAll(true, false) becomes "clearAll(1,0)".
        calls << QStringLiteral("clearAll(%1,%2)").arg(clearUndo).arg(flag);
    }
    void clearAll(QWidget* surface, bool clearUndo, bool flag) override
    {
        // The surface is identified by its object name, so it must not be null and needs a name to
        // be told apart: "left" gives "clearAll(left,1,0)".
        calls << QStringLiteral("clearAll(%1,%2,%3)").arg(surface->objectName()).arg(clearUndo).arg(flag);
    }
    // Undo and redo are only logged; the availability flags stay as they were and the updater is
    // not called.
    void undo() override { calls << QStringLiteral("undo"); }
    void redo() override { calls << QStringLiteral("redo"); }
    void clearUndoStack() override {}

    unsigned int getFreehandWidth() override { return freehandWidth; }
    void setFreehandWidth(unsigned int w) override { record("setFreehandWidth", w); freehandWidth = w; }
    void setFreehandStyle(STYLE s) override { record("setFreehandStyle", s); freehandStyle = s; }
    STYLE getFreehandStyle() override { return freehandStyle; }
    QColor getFreehandColor() override { return freehandColor; }
    void setFreehandColor(QColor c) override { record("setFreehandColor", c); freehandColor = c; }

    unsigned int getLineWidth() override { return lineWidth; }
    void setLineWidth(unsigned int w) override { record("setLineWidth", w); lineWidth = w; }
    QColor getLineColor() override { return lineColor; }
    void setLineColor(QColor c) override { record("setLineColor", c); lineColor = c; }
    void setLineStyle(STYLE s) override { record("setLineStyle", s); lineStyle = s; }
    STYLE getLineStyle() override { return lineStyle; }

    SHAPE getShape() override { return shape; }
    void setShape(SHAPE s) override { record("setShape", s); shape = s; }
    unsigned int getShapeWidth() override { return shapeWidth; }
    void setShapeWidth(unsigned int w) override { record("setShapeWidth", w); shapeWidth = w; }
    QColor getShapeColor() override { return shapeColor; }
    void setShapeColor(QColor c) override { record("setShapeColor", c); shapeColor = c; }
    QColor getShapeFillColor() override { return shapeFillColor; }
    void setShapeFillColor(QColor c) override { record("setShapeFillColor", c); shapeFillColor = c; }

    QFont getFont() override { return font; }
    QColor getFontColor() override { return fontColor; }
    void setFontFamily(QString f) override { record("setFontFamily", f); font.setFamily(f); }
    // QFont refuses a size of 0 or less, so such a call is logged while the font keeps its old
    // size.
    void setFontPointSize(double s) override { record("setFontPointSize", s); font.setPointSizeF(s); }
    void setFontColor(QColor c) override { record("setFontColor", c); fontColor = c; }
    void setFontBold(bool on) override { record("setFontBold", on); font.setBold(on); }
    void setFontItalic(bool on) override { record("setFontItalic", on); font.setItalic(on); }
    void setFontUnderline(bool on) override { record("setFontUnderline", on); font.setUnderline(on); }

    unsigned int getHighlighterWidth() override { return highlighterWidth; }
    void setHighlighterWidth(unsigned int w) override { record("setHighlighterWidth", w); highlighterWidth = w; }
    QColor getHighlighterColor() override { return highlighterColor; }
    void setHighlighterColor(QColor c) override { record("setHighlighterColor", c); highlighterColor = c; }
    void setHighlighterStyle(STYLE s) override { record("setHighlighterStyle", s); highlighterStyle = s; }
    STYLE getHighlighterStyle() override { return highlighterStyle; }

    // Nothing is opened or saved, and false reports failure; these calls leave no log entry.
    bool openFile(QWidget&, QString) override { return false; }
    bool saveFile(QWidget const&, QString) override { return false; }
    bool isCanvasEmpty(QWidget const&) const override { return true; }

private:
    void record(const char* name, const QColor& c)
    {
        // An invalid colour gets its own word because name() would give "#000000" for it, the same
        // as black. Alpha is not part of the name, so a translucent red also reads "#ff0000".
        calls << QStringLiteral("%1(%2)").arg(QLatin1String(name), c.isValid() ? c.name() : QStringLiteral("invalid"));
    }
    // Both strings go into one arg() call, so a percent sign in the value is not taken for a
    // placeholder.
    void record(const char* name, const QString& s) { calls << QStringLiteral("%1(%2)").arg(QLatin1String(name), s); }
    // Widths, enum values and bools arrive here too, since their built-in conversion to double is
    // preferred over building a QColor: a width of 12 gives "setLineWidth(12)", true gives "(1)".
    void record(const char* name, double v) { calls << QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(v); }
};
