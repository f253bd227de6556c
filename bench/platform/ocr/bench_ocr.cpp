// Time to recognise a painted page at camera sizes, with the number of words
// found; the same page at every size, so the figures compare.
#include "OCRIntf.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFont>
#include <QPainter>

#include <cstdio>

namespace {

// The four lines hold 35 words, the number to hold the printed word count against.
const char* const Lines[] = {
    "Read aloud takes the picture of the camera,",
    "finds the words and their places on the page,",
    "and speaks them one after another while each",
    "word is marked on the picture as it is heard.",
};

// Every measure is a fraction of the size, so the layout scales with it. At 1280x720 the paper is
// 1024x576 at (128, 72), the font 36 pixels high, and the baselines start at 144 and lie 96 apart.
QImage paintPage(const QSize& size)
{
    QImage page(size, QImage::Format_RGB32);
    // A new QImage is uninitialised, so the surround has to be filled before the paper is drawn.
    page.fill(QColor(90, 80, 70));
    QPainter painter(&page);
    const QRect paper(size.width() / 10, size.height() / 10, size.width() * 8 / 10, size.height() * 8 / 10);
    painter.fillRect(paper, Qt::white);
    QFont font(QStringLiteral("DejaVu Sans"));
    // Sized by the width so that every line fits on the paper at any aspect.
    font.setPixelSize(qMax(12, paper.width() / 28));
    painter.setFont(font);
    painter.setPen(Qt::black);
    int y = paper.top() + paper.height() / 8;
    for (const char* line : Lines) {
        painter.drawText(QPoint(paper.left() + paper.width() / 20, y), QString::fromLatin1(line));
        y += paper.height() / 6;
    }
    return page;
}

}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    OCRIntf* engine = acquireOCREngine(QCoreApplication::applicationDirPath());
    if (!engine || engine->loadEngine() != OCRIntf::Ok) {
        std::printf("no recognition engine\n");
        return 1;
    }
    engine->setResolution(300);
    constexpr int Rounds = 3;
    for (const QSize size : {QSize(1280, 720), QSize(1920, 1080), QSize(2592, 1944)}) {
        const QImage page = paintPage(size);
        // Stays -1, and is printed so, when no round succeeds.
        qint64 best = -1;
        int words = 0;
        for (int round = 0; round < Rounds; ++round) {
            // Fresh results for each round, created before the clock starts.
            QList<SynthWord> found;
            QString text;
            QElapsedTimer clock;
            clock.start();
            const int result = engine->recognizeSinglePage(page, &found, &text, nullptr);
            const qint64 ms = clock.elapsed();
            // A failure ends the rounds of this size only; the summary line is still printed and
            // the next size runs.
            if (result != OCRIntf::Ok) {
                std::printf("%dx%d: result %d\n", size.width(), size.height(), result);
                break;
            }
            words = int(found.size());
            // Keeps the fastest round: 420, 390 and 405 ms give 390. The word count comes from the
            // last successful round instead.
            best = best < 0 ? ms : qMin(best, ms);
        }
        std::printf("%4dx%-4d best of %d: %5lld ms, %d words\n", size.width(), size.height(), Rounds,
                    static_cast<long long>(best), words);
    }
    engine->release();
    return 0;
}
