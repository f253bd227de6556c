/*
 * Gives a text item font and colour controls that act through its text cursor. Each setter hands
 * changeFormat a test for whether the value is already there and an edit of the format, and
 * returns true when the format was changed. Mouse and paint events go straight to Qt's text item,
 * while losing focus ends editing and tells listeners through lostFocus.
 */
#include "TextGraphic.h"

#include <QGraphicsSceneContextMenuEvent>
#include <QTextCharFormat>
#include <QTextCursor>

#include <algorithm>
#include <cmath>

TextGraphic::TextGraphic(QGraphicsItem* parent)
    : QGraphicsTextItem(parent)
    , BaseGraphic(Capabilities, *this)
{
    setFlag(ItemIsMovable, true);
    setFlag(ItemIsSelectable, true);
    setTextInteractionFlags(Qt::TextEditorInteraction);
}

TextGraphic::~TextGraphic() = default;

void TextGraphic::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    QGraphicsTextItem::paint(painter, option, widget);
}

QFont TextGraphic::currentFont() const
{
    return font();
}

QColor TextGraphic::currentFontColor() const
{
    const QTextCharFormat f = textCursor().charFormat();
    if (!f.hasProperty(QTextFormat::ForegroundBrush))
        return QColor(Qt::black);
    return f.foreground().color();
}

// textCursor() returns a copy, so the edited cursor must be set back for the item to take over the
// new format. prepareGeometryChange has to come before the edit, while the item still has its old
// bounds.
template<typename Unchanged, typename Change>
bool TextGraphic::changeFormat(bool announceGeometry, Unchanged unchanged, Change change)
{
    QTextCursor c = textCursor();
    QTextCharFormat f = c.charFormat();
    if (!hasCapability(CapFont) || unchanged(f))
        return false;
    if (announceGeometry)
        prepareGeometryChange();
    c.beginEditBlock();
    change(f);
    c.setCharFormat(f);
    c.endEditBlock();
    setTextCursor(c);
    return true;
}

// Only the first family is compared: with A and B set, asking for A changes nothing, while asking
// for B leaves B alone in the list.
bool TextGraphic::setFontFamily(const QString& family)
{
    return changeFormat(
        true, [&](const QTextCharFormat& f) { return f.fontFamilies().toStringList().value(0) == family; },
        [&](QTextCharFormat& f) { f.setFontFamilies({family}); });
}

bool TextGraphic::setFontPointSize(double size)
{
    return changeFormat(
        true,
        [&](const QTextCharFormat& f) {
            const double current = f.fontPointSize();
            // The tolerance is relative to the smaller size, 1.2e-11 at 12 points. An unset size
            // reads as 0, which makes the tolerance 0, so any other size counts as a change.
            return std::abs(current - size) <= 1e-12 * std::min(std::abs(current), std::abs(size));
        },
        [&](QTextCharFormat& f) { f.setFontPointSize(size); });
}

// A format without an explicit colour does not count as unchanged, so even black is written the
// first time. Colour does not alter the layout, hence no geometry announcement.
bool TextGraphic::setFontColor(QColor colour)
{
    return changeFormat(
        false,
        [&](const QTextCharFormat& f) {
            return f.hasProperty(QTextFormat::ForegroundBrush) && f.foreground().color() == colour;
        },
        [&](QTextCharFormat& f) { f.setForeground(QBrush(colour, Qt::SolidPattern)); });
}

bool TextGraphic::setFontBold(bool on)
{
    const int weight = on ? QFont::Bold : QFont::Normal;
    return changeFormat(
        true,
        [&](const QTextCharFormat& f) {
            // No stored weight counts as normal, so switching bold off on plain text does nothing.
            const int current = f.hasProperty(QTextFormat::FontWeight) ? f.fontWeight() : int(QFont::Normal);
            return current == weight;
        },
        [&](QTextCharFormat& f) { f.setFontWeight(weight); });
}

bool TextGraphic::setFontItalic(bool on)
{
    return changeFormat(
        true, [&](const QTextCharFormat& f) { return f.fontItalic() == on; },
        [&](QTextCharFormat& f) { f.setFontItalic(on); });
}

bool TextGraphic::setFontUnderline(bool on)
{
    const auto style = on ? QTextCharFormat::SingleUnderline : QTextCharFormat::NoUnderline;
    return changeFormat(
        true, [&](const QTextCharFormat& f) { return f.underlineStyle() == style; },
        [&](QTextCharFormat& f) { f.setUnderlineStyle(style); });
}

void TextGraphic::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    QGraphicsTextItem::mousePressEvent(event);
}

void TextGraphic::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event)
{
    QGraphicsTextItem::mouseDoubleClickEvent(event);
}

void TextGraphic::contextMenuEvent(QGraphicsSceneContextMenuEvent* event)
{
    // The base handler is not called, so Qt's own text menu does not appear.
    helperShowStandardGraphicMenu(event->screenPos());
    event->accept();
}

void TextGraphic::focusOutEvent(QFocusEvent* event)
{
    setTextInteractionFlags(Qt::NoTextInteraction);
    // A listener must not delete the item within the signal, because the base handler still runs
    // on it afterwards.
    emit lostFocus(*this);
    QGraphicsTextItem::focusOutEvent(event);
}

QVariant TextGraphic::itemChange(GraphicsItemChange change, const QVariant& value)
{
    helperItemChange(change, value);
    return QGraphicsTextItem::itemChange(change, value);
}
