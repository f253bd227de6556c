#pragma once
// A text box typed with the text tool. Format changes act on the text cursor
// (the selection, or what is typed next) as one step of the document's undo.

#include "BaseGraphic.h"

#include <QGraphicsTextItem>

class TextGraphic : public QGraphicsTextItem, public BaseGraphic
{
    Q_OBJECT
public:
    enum { Type = QGraphicsItem::UserType + 4 };
    static constexpr unsigned int Capabilities = 0xFBF8;

    explicit TextGraphic(QGraphicsItem* parent = nullptr);
    ~TextGraphic() override;

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    int type() const override { return Type; }

    QFont currentFont() const override;
    QColor currentFontColor() const override;
    bool setFontFamily(const QString& family) override;
    bool setFontPointSize(double size) override;
    bool setFontColor(QColor colour) override;
    bool setFontBold(bool on) override;
    bool setFontItalic(bool on) override;
    bool setFontUnderline(bool on) override;

signals:
    // Editing ended: the item has just become read-only.
    void lostFocus(QGraphicsTextItem& item);

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;
    void contextMenuEvent(QGraphicsSceneContextMenuEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // Applies `change` to a copy of the cursor's format unless `unchanged`
    // says the format already has the value.
    template<typename Unchanged, typename Change>
    bool changeFormat(bool announceGeometry, Unchanged unchanged, Change change);
};
