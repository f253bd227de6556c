#pragma once
// The XML canvas file: a "document" frame (company "Kiru", version "1.0")
// around one "canvas" element. The encoder writes the frame and the value
// elements; the decoder checks the frame and reads the values back. Items
// write and read their own content through BaseGraphic::encode/decode.

#include <QBrush>
#include <QColor>
#include <QPen>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

class QIODevice;
class QPainterPath;

namespace CanvasFile {
// The one range of coordinates, sizes and pen widths that a canvas file
// holds, for the writer and the reader alike: the largest scene times a wide
// margin. Beyond it Qt's path code does not survive, so the reader takes a
// value outside as corrupt and the writer never writes one.
inline constexpr double MaxCoordinate = 1.0e6;
} // namespace CanvasFile

class CanvasEncoder : public QXmlStreamWriter
{
public:
    // Binds the device, writes the XML declaration and opens "document".
    explicit CanvasEncoder(QIODevice* device);

    // An empty name selects the element's default name.
    void writeRect(const QRectF& rect, const QString& name = QString());
    void writePoint(const QPointF& point, const QString& name = QString());
    void writeColor(const QColor& colour, const QString& name = QString());
    void writeBrush(const QBrush& brush, const QString& name = QString());
    void writePen(const QPen& pen, const QString& name = QString());
    // A "path": count and bounding box, then one point per element on the
    // start tag's line.
    void writePath(const QPainterPath& path);

    void writeNumber(const QString& name, double value);
    void writeNumber(const QString& name, int value);
    // writeNumber for a coordinate, size or width, brought into the file's
    // range (a value that is not a number is written as 0), so that the
    // reader takes back whatever the suite wrote.
    void writeCoordinate(const QString& name, double value);
    // Doubles in the general format with six significant digits.
    static QString number(double value);
};

class CanvasDecoder : public QXmlStreamReader
{
public:
    static const QString invalidFormat;
    static const QString dataCorrupt;

    CanvasDecoder();

    // Binds the device and checks the document frame; stands on the element
    // inside it. False when the reader is in error.
    bool startDecode(QIODevice* device);
    static constexpr double MaxCoordinate = CanvasFile::MaxCoordinate;

    // The attribute of the current element; a missing or empty one, a
    // non-finite number and a number too large for the type it is read into
    // make the data corrupt. Text that is not a number reads as 0. `value`
    // is set to 0 first.
    bool readAttribute(const QString& name, double& value);
    bool readAttribute(const QString& name, int& value);
    // readAttribute for a coordinate, size or width: beyond MaxCoordinate
    // either way is corrupt.
    bool readCoordinate(const QString& name, double& value);
    bool readRect(QRectF& rect, const QString& name = QString());
    bool readPoint(QPointF& point, const QString& name = QString());
    bool readColor(QColor& colour, const QString& name = QString());
    bool readBrush(QBrush& brush, const QString& name = QString());
    bool readPen(QPen& pen, const QString& name = QString());
    // Reads "count" and that many points: moveTo, then lineTo. Never reserves
    // memory from the count.
    bool readPathPoints(QPainterPath& path);
    // The next start element inside the current one; false (corrupt data)
    // at the end of the current element.
    bool nextElement();
    // Raises `message` unless the reader already is in error.
    void fail(const QString& message);
    // Reads the next start element and checks its name; another name makes
    // the data corrupt.
    bool enterElement(const QString& name);

private:
    bool attributeText(const QString& name, QString& text);
};
