#pragma once
// One cell of the owner-drawn thumbnail grid: a plain QObject that paints
// itself through the painter handed to it (origin at the cell's top-left
// corner). Every cell of every grid has ItemSize; there is no spacing.
//
// The view widget owns its cells and disposes of them with release().

#include <QObject>
#include <QPointer>
#include <QSize>
#include <QString>

class QKeyEvent;
class QMouseEvent;
class QPainter;
class UQViewWidget;

class UQGraphicsItem : public QObject
{
    Q_OBJECT
public:
    // 110 wide, 100 high.
    static const QSize ItemSize;

    explicit UQGraphicsItem(int index, QObject* parent = nullptr);

    virtual void release();
    virtual void setVisible(bool visible) { m_visible = visible; }
    virtual bool isVisible() const { return m_visible; }
    // Whether this cell stands for the same thing as `other`; base cells never do.
    virtual bool isEqual(UQGraphicsItem* other);
    // A key that equal cells share and unequal cells do not (a file path);
    // empty when the cell has none. Lets the grid find a twin without
    // asking every cell.
    virtual QString identityKey() const { return QString(); }
    virtual void paint(QPainter* painter);
    virtual void setSelected(bool selected) { m_selected = selected; }
    virtual bool isSelected() const { return m_selected; }
    // Mouse events carry positions relative to the cell's top-left corner.
    virtual void mousePressEvent(QMouseEvent*) {}
    virtual void mouseMoveEvent(QMouseEvent*) {}
    virtual void mouseReleaseEvent(QMouseEvent*) {}
    virtual void mouseDoubleClickEvent(QMouseEvent*) {}
    virtual void keyPressEvent(QKeyEvent*) {}

    int index() const { return m_index; }

    // What a screen reader says for the cell (a file's or a student's
    // name); empty by default.
    virtual QString accessibleName() const { return QString(); }
    // The grid that lists the cell; null while it is in none.
    UQViewWidget* view() const;

protected:
    bool m_selected = false;
    bool m_visible = false;
    int m_index;

private:
    friend class UQViewWidget;
    QPointer<QObject> m_view;
};
