#include "SyntheticPage.h"

#include "CameraConstants.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {
constexpr QRgb PaperColour = qRgb(238, 236, 226);
constexpr QRgb DeskColour = qRgb(62, 58, 54);
constexpr QRgb WebDeskColour = qRgb(40, 62, 92);
constexpr int DriftPixels = 6;
constexpr int DriftPeriodFrames = 90;
} // namespace

SyntheticPage::SyntheticPage(bool webCamera)
    : m_webCamera(webCamera)
{
}

void SyntheticPage::prepare(const QSize& size)
{
    if (size == m_size && !m_text.isNull())
        return;
    m_size = size;
    const int pw = size.width() * 8 / 10;
    const int ph = size.height() * 84 / 100;
    m_paperRect = QRect((size.width() - pw) / 2, size.height() - ph - size.height() / 40, pw, ph);
    m_text = QImage(pw, ph, QImage::Format_Alpha8);
    m_text.fill(Qt::transparent);

    QPainter p(&m_text);
    p.setRenderHint(QPainter::TextAntialiasing);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    const int lines = int(KiruCamera::SyntheticPageLines.size());
    int pixelSize = std::max(8, ph / (lines * 2 + 1));
    font.setPixelSize(pixelSize);
    // Shrink until the widest line fits the sheet with a margin.
    for (;;) {
        const QFontMetrics fm(font);
        int widest = 0;
        for (const char* line : KiruCamera::SyntheticPageLines)
            widest = std::max(widest, fm.horizontalAdvance(QString::fromLatin1(line)));
        if (widest <= pw * 88 / 100 || pixelSize <= 8)
            break;
        pixelSize = pixelSize * 9 / 10;
        font.setPixelSize(pixelSize);
    }
    p.setFont(font);
    p.setPen(Qt::black);
    const int step = ph / (lines + 1);
    for (int i = 0; i < lines; ++i) {
        const QRect band(0, step * (i + 1) - step / 2, pw, step);
        p.drawText(band, Qt::AlignCenter, QString::fromLatin1(KiruCamera::SyntheticPageLines[size_t(i)]));
    }
}

void SyntheticPage::drawSheet(QPainter& painter, const QRect& place) const
{
    painter.fillRect(place, QColor(PaperColour));
    // An alpha-only picture draws as black at its coverage.
    painter.drawImage(place.topLeft(), m_text);
}

QImage SyntheticPage::takeFrame(const QSize& size)
{
    // A frame comes back once every holder of the picture let go of it (the
    // camera keeps its latest frame, the view scaler the one it scales).
    // Taken out of the list, so that drawing into it copies nothing.
    for (QImage& kept : m_frames) {
        if (kept.size() == size && kept.isDetached())
            return std::exchange(kept, QImage());
    }
    return QImage(size, QImage::Format_RGB32);
}

void SyntheticPage::keepFrame(const QImage& frame)
{
    // The older of the last two gives way; its holders keep their copy.
    if (!m_frames[1].isNull())
        m_frames[0] = m_frames[1];
    m_frames[1] = frame;
}

QImage SyntheticPage::render(const QSize& size, quint64 frameNumber)
{
    prepare(size);
    QImage frame = takeFrame(size);
    frame.fill(m_webCamera ? WebDeskColour : DeskColour);
    const double phase = 2.0 * M_PI * double(frameNumber % DriftPeriodFrames) / DriftPeriodFrames;
    const int dx = int(std::lround(DriftPixels * std::sin(phase)));
    QPainter p(&frame);
    drawSheet(p, m_paperRect.translated(dx, 0));
    QFont font(QStringLiteral("DejaVu Sans Mono"));
    font.setPixelSize(std::max(8, size.height() / 30));
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRect(size.width() / 60, 0, size.width() / 2, m_paperRect.top()), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("FRAME %1").arg(frameNumber, 6, 10, QLatin1Char('0')));
    p.end();
    keepFrame(frame);
    return frame;
}

QImage SyntheticPage::renderStill(const QSize& size)
{
    prepare(size);
    QImage frame(size, QImage::Format_RGB32);
    frame.fill(m_webCamera ? WebDeskColour : DeskColour);
    QPainter p(&frame);
    drawSheet(p, m_paperRect);
    return frame;
}
