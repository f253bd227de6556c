/*
 * Writes and reads the values of an XML canvas document, keeping each number in an attribute and
 * nesting a colour inside its brush or pen. The encoder opens the root element when it is built;
 * the decoder must pass startDecode first and then has to be asked for elements in the order they
 * were written. The stream's error state is shared by the readers: the first failure raises it,
 * and from then on they return false, so reads can be chained and tested once. Both sides use the
 * same coordinate limit.
 */
#include "CanvasCodec.h"

#include <QCoreApplication>
#include <QIODevice>
#include <QPainterPath>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace {

const QString DocumentElement = QStringLiteral("document");
const QString Company = QStringLiteral("Kiru");
const QString Version = QStringLiteral("1.0");

QString nameOr(const QString& name, const char* fallback)
{
    return name.isEmpty() ? QString::fromLatin1(fallback) : name;
}

// Brush styles stored without a colour: none, the gradients and the texture.
bool brushHasNoColour(int style)
{
    // Writer and reader both ask this to know whether a colour element follows, so the two stay in
    // step only while they share it. The argument is an int because the reader passes the raw
    // number from the file.
    return style == Qt::NoBrush || style == Qt::LinearGradientPattern || style == Qt::RadialGradientPattern
        || style == Qt::ConicalGradientPattern || style == Qt::TexturePattern;
}

} // namespace

// Built at program start, before any translation is loaded.
const QString CanvasDecoder::invalidFormat =
    QCoreApplication::translate("QObject", "Unable to read due to invalid format.");
const QString CanvasDecoder::dataCorrupt = QCoreApplication::translate("QObject", "Unable to read corrupted data.");

// The root element stays open here; the caller has to close it after the content. startDecode
// compares company and version literally, so changing either constant makes existing files
// unreadable.
CanvasEncoder::CanvasEncoder(QIODevice* device)
    : QXmlStreamWriter(device)
{
    setAutoFormatting(true);
    writeStartDocument();
    writeStartElement(DocumentElement);
    writeAttribute(QStringLiteral("company"), Company);
    writeAttribute(QStringLiteral("version"), Version);
}

QString CanvasEncoder::number(double value)
{
    // For example 0.1234567 becomes 0.123457 and 123456.78 becomes 123457.
    return QString::number(value, 'g', 6);
}

void CanvasEncoder::writeNumber(const QString& name, double value)
{
    // The reader refuses what is not a finite number.
    writeAttribute(name, number(std::isfinite(value) ? value : 0.0));
}

void CanvasEncoder::writeNumber(const QString& name, int value)
{
    writeAttribute(name, QString::number(value));
}

void CanvasEncoder::writeCoordinate(const QString& name, double value)
{
    // Six significant digits never round a value inside the range out of
    // it: 999999.7 is written as 1e+06, the limit itself.
    const double limit = CanvasFile::MaxCoordinate;
    // NaN is caught first because it compares false with both limits and would pass through clamp.
    // Infinity becomes the limit, where writeNumber alone would store it as 0.
    writeNumber(name, std::isnan(value) ? 0.0 : std::clamp(value, -limit, limit));
}

void CanvasEncoder::writeRect(const QRectF& rect, const QString& name)
{
    writeStartElement(nameOr(name, "rect"));
    writeCoordinate(QStringLiteral("x"), rect.x());
    writeCoordinate(QStringLiteral("y"), rect.y());
    writeCoordinate(QStringLiteral("w"), rect.width());
    writeCoordinate(QStringLiteral("h"), rect.height());
    writeEndElement();
}

void CanvasEncoder::writePoint(const QPointF& point, const QString& name)
{
    writeStartElement(nameOr(name, "point"));
    writeCoordinate(QStringLiteral("x"), point.x());
    writeCoordinate(QStringLiteral("y"), point.y());
    writeEndElement();
}

void CanvasEncoder::writeColor(const QColor& colour, const QString& name)
{
    writeStartElement(nameOr(name, "color"));
    writeNumber(QStringLiteral("r"), colour.red());
    writeNumber(QStringLiteral("g"), colour.green());
    writeNumber(QStringLiteral("b"), colour.blue());
    writeNumber(QStringLiteral("a"), colour.alpha());
    writeEndElement();
}

void CanvasEncoder::writeBrush(const QBrush& brush, const QString& name)
{
    writeStartElement(nameOr(name, "brush"));
    writeNumber(QStringLiteral("style"), int(brush.style()));
    if (!brushHasNoColour(brush.style()))
        writeColor(brush.color());
    writeEndElement();
}

// Cap and join are not stored; readPen supplies round ones.
void CanvasEncoder::writePen(const QPen& pen, const QString& name)
{
    writeStartElement(nameOr(name, "pen"));
    writeNumber(QStringLiteral("style"), int(pen.style()));
    writeCoordinate(QStringLiteral("width"), pen.widthF());
    writeColor(pen.color());
    writeEndElement();
}

// Only the position of each element is stored, not its type. A moveTo, a lineTo and a cubicTo give
// 1 + 1 + 3 = 5 points, which readPathPoints joins with straight lines.
void CanvasEncoder::writePath(const QPainterPath& path)
{
    writeStartElement(QStringLiteral("path"));
    writeNumber(QStringLiteral("count"), path.elementCount());
    const QRectF box = path.boundingRect();
    writeCoordinate(QStringLiteral("x"), box.x());
    writeCoordinate(QStringLiteral("y"), box.y());
    writeCoordinate(QStringLiteral("w"), box.width());
    writeCoordinate(QStringLiteral("h"), box.height());
    const bool formatting = autoFormatting();
    setAutoFormatting(false);
    for (int i = 0; i < path.elementCount(); ++i)
        writePoint(path.elementAt(i));
    // Puts back the caller's own setting instead of forcing it on.
    setAutoFormatting(formatting);
    writeEndElement();
}

CanvasDecoder::CanvasDecoder() = default;

void CanvasDecoder::fail(const QString& message)
{
    // The first message wins, including one from the XML parser itself, so a follow-up failure
    // can't hide the cause.
    if (!hasError())
        raiseError(message);
}

bool CanvasDecoder::startDecode(QIODevice* device)
{
    setDevice(device);
    if (!readNextStartElement())
        return false;
    if (name() != DocumentElement || attributes().value(QStringLiteral("company")) != Company
        || attributes().value(QStringLiteral("version")) != Version) {
        fail(invalidFormat);
        return false;
    }
    // An empty root makes this return false without an error, so the result comes from hasError
    // and the lack of content shows at the caller's next read.
    readNextStartElement();
    return !hasError();
}

bool CanvasDecoder::attributeText(const QString& name, QString& text)
{
    if (hasError())
        return false;
    text = attributes().value(name).toString();
    if (text.isEmpty()) {
        fail(dataCorrupt);
        return false;
    }
    return true;
}

namespace {
// Text written as a number: a number that does not fit the type it is read
// into is corrupt data, while other text keeps reading as 0.
bool looksNumeric(const QString& text)
{
    static const QRegularExpression numeric(
        QStringLiteral("^\\s*[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?\\s*$"));
    return numeric.match(text).hasMatch();
}
} // namespace

bool CanvasDecoder::readAttribute(const QString& name, double& value)
{
    value = 0;
    QString text;
    if (!attributeText(name, text))
        return false;
    bool ok = false;
    const double v = text.toDouble(&ok);
    // Text such as "inf" or "nan" converts but is not finite; "1e400" fails to convert but looks
    // like a number. Both are corrupt, while "abc" falls through to 0.
    if ((ok && !std::isfinite(v)) || (!ok && looksNumeric(text))) {
        fail(dataCorrupt);
        return false;
    }
    value = ok ? v : 0.0;
    return !hasError();
}

bool CanvasDecoder::readAttribute(const QString& name, int& value)
{
    value = 0;
    QString text;
    if (!attributeText(name, text))
        return false;
    bool ok = false;
    const int v = text.toInt(&ok);
    // Reached with ok false by 99999999999, which overflows, and also by "2.5", which is no
    // integer; both are corrupt.
    if (!ok && looksNumeric(text)) {
        fail(dataCorrupt);
        return false;
    }
    value = ok ? v : 0;
    return !hasError();
}

bool CanvasDecoder::readCoordinate(const QString& name, double& value)
{
    if (!readAttribute(name, value))
        return false;
    // The limit itself passes, so a value the writer clamped to 1e+06 reads back.
    if (std::abs(value) > MaxCoordinate) {
        value = 0;
        fail(dataCorrupt);
        return false;
    }
    return true;
}

bool CanvasDecoder::nextElement()
{
    if (hasError())
        return false;
    if (!readNextStartElement()) {
        fail(dataCorrupt);
        return false;
    }
    return true;
}

bool CanvasDecoder::enterElement(const QString& name)
{
    if (!nextElement())
        return false;
    if (this->name() != name) {
        fail(dataCorrupt);
        return false;
    }
    return true;
}

bool CanvasDecoder::readRect(QRectF& rect, const QString& name)
{
    if (!enterElement(nameOr(name, "rect")))
        return false;
    double x, y, w, h;
    if (!readCoordinate(QStringLiteral("x"), x) || !readCoordinate(QStringLiteral("y"), y)
        || !readCoordinate(QStringLiteral("w"), w) || !readCoordinate(QStringLiteral("h"), h))
        return false;
    // Assigned only after all four values were read, so a failure leaves the caller's rectangle as
    // it was.
    rect = QRectF(x, y, w, h);
    // Moves to the end tag, past any children, so that the next enterElement finds the following
    // sibling.
    skipCurrentElement();
    return !hasError();
}

bool CanvasDecoder::readPoint(QPointF& point, const QString& name)
{
    if (!enterElement(nameOr(name, "point")))
        return false;
    double x, y;
    if (!readCoordinate(QStringLiteral("x"), x) || !readCoordinate(QStringLiteral("y"), y))
        return false;
    point = QPointF(x, y);
    skipCurrentElement();
    return !hasError();
}

bool CanvasDecoder::readColor(QColor& colour, const QString& name)
{
    if (!enterElement(nameOr(name, "color")))
        return false;
    int r, g, b, a;
    if (!readAttribute(QStringLiteral("r"), r) || !readAttribute(QStringLiteral("g"), g)
        || !readAttribute(QStringLiteral("b"), b) || !readAttribute(QStringLiteral("a"), a))
        return false;
    // Out-of-range components would make an invalid colour; keep them in range.
    colour = QColor(qBound(0, r, 255), qBound(0, g, 255), qBound(0, b, 255), qBound(0, a, 255));
    skipCurrentElement();
    return !hasError();
}

bool CanvasDecoder::readBrush(QBrush& brush, const QString& name)
{
    if (hasError())
        return false;
    // Unlike readRect, this accepts a start element the caller already stands on. Directly after a
    // parent's start tag it would therefore test the parent's name and fail; the caller must first
    // advance to the brush.
    if (!isStartElement() && !nextElement())
        return false;
    if (this->name() != nameOr(name, "brush")) {
        fail(dataCorrupt);
        return false;
    }
    int style;
    if (!readAttribute(QStringLiteral("style"), style))
        return false;
    if (style == Qt::NoBrush) {
        brush = QBrush(Qt::NoBrush);
    } else if (brushHasNoColour(style)) {
        brush = QBrush(QColor(), Qt::SolidPattern);
    } else {
        QColor colour;
        if (!readColor(colour))
            return false;
        brush = QBrush(colour, Qt::SolidPattern);
    }
    // readColor has stopped at the end of its own element, so this goes on to the end of the
    // brush.
    skipCurrentElement();
    return !hasError();
}

bool CanvasDecoder::readPen(QPen& pen, const QString& name)
{
    if (hasError())
        return false;
    if (!isStartElement() && !nextElement())
        return false;
    if (this->name() != nameOr(name, "pen")) {
        fail(dataCorrupt);
        return false;
    }
    int style;
    double width;
    // Attributes belong to the current start tag and must be read before readColor moves on to the
    // child.
    if (!readAttribute(QStringLiteral("style"), style) || !readCoordinate(QStringLiteral("width"), width))
        return false;
    QColor colour;
    if (!readColor(colour))
        return false;
    // A style outside the enumeration, such as 9, becomes a solid line. A negative width becomes
    // 0, which Qt draws as a one-pixel cosmetic line.
    const Qt::PenStyle penStyle =
        style >= Qt::NoPen && style <= Qt::CustomDashLine ? Qt::PenStyle(style) : Qt::SolidLine;
    pen = QPen(QBrush(colour, Qt::SolidPattern), qMax(0.0, width), penStyle, Qt::RoundCap, Qt::RoundJoin);
    skipCurrentElement();
    return !hasError();
}

// Expects to stand on the element that carries the count, and stops after the last point without
// reaching the end tag, which is left to the caller. A count of 0 or less gives an empty path; a
// count above the points present fails in readPoint and leaves the caller's path unchanged.
bool CanvasDecoder::readPathPoints(QPainterPath& path)
{
    int count;
    if (!readAttribute(QStringLiteral("count"), count))
        return false;
    QPainterPath read;
    for (int i = 0; i < count; ++i) {
        QPointF p;
        if (!readPoint(p))
            return false;
        if (i == 0)
            read.moveTo(p);
        else
            read.lineTo(p);
    }
    path = read;
    return true;
}
