/*
 * Paints ten known words on a page, runs them through an OCR engine and checks the text, the word
 * ranges and the boxes that come back. The engine comes from acquireOCREngine() as a counted hold
 * that is given back with release(), mostly through the Engine pointer. A page can be recognised
 * only after loadEngine() has succeeded, so most tests start from loadedEngine(). The same painted
 * page also serves the tests of refused calls, language fallback, cancelling and releasing in
 * mid-work. A separate table checks how locales map to language data names.
 */
#include "OCRIntf.h"
#include "TesseractLanguage.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFont>
#include <QPainter>
#include <QProgressDialog>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

// Gives the hold back with release() instead of deleting the engine. unique_ptr does not call its
// deleter for null, so an Engine made from a failed acquire is fine.
struct EngineRelease
{
    void operator()(OCRIntf* engine) const { engine->release(); }
};
using Engine = std::unique_ptr<OCRIntf, EngineRelease>;

// The size of this list is also the border between the lines: with five words here, results 0 to 4
// belong to the first line and 5 to 9 to the second.
const QStringList FirstLine{QStringLiteral("Reading"), QStringLiteral("aloud"), QStringLiteral("with"),
                            QStringLiteral("the"), QStringLiteral("camera")};
const QStringList SecondLine{QStringLiteral("Students"), QStringLiteral("listen"), QStringLiteral("to"),
                             QStringLiteral("every"), QStringLiteral("word")};

// With the margin below, the bands cover rows 100 to 219 and 220 to 339 of a page 440 rows high.
// The box checks rebuild these bands from the same two constants.
constexpr int LineHeight = 120;
constexpr int TopMargin = 100;

// A page with two lines of large plain text, black on white, each line drawn
// inside its own horizontal band.
QImage renderPage(QImage::Format format, int width = 1600)
{
    // The text is painted in RGB32 whatever format is asked for and converted at the end, so the
    // rows of the format test start from the same kind of painting.
    QImage page(width, 2 * LineHeight + 2 * TopMargin, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(56);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QRect(80, TopMargin, width - 160, LineHeight), Qt::AlignLeft | Qt::AlignVCenter,
                     FirstLine.join(QLatin1Char(' ')));
    painter.drawText(QRect(80, TopMargin + LineHeight, width - 160, LineHeight), Qt::AlignLeft | Qt::AlignVCenter,
                     SecondLine.join(QLatin1Char(' ')));
    // Painting ends before the pixels are converted; otherwise the painter would still be active
    // on the page while it is read.
    painter.end();
    return page.convertToFormat(format);
}

// Looks for one pixel darker than 100 of 255 and stops at the first. Pale edges of smoothed
// letters do not count, and an empty image gives false.
bool hasInk(const QImage& part)
{
    const QImage grey = part.convertToFormat(QImage::Format_Grayscale8);
    for (int y = 0; y < grey.height(); ++y) {
        const uchar* row = grey.constScanLine(y);
        for (int x = 0; x < grey.width(); ++x) {
            if (row[x] < 100)
                return true;
        }
    }
    return false;
}

// Null means that there is no engine or that it would not load; in the second case reset() has
// already given the hold back. Callers must check the result before using it.
Engine loadedEngine()
{
    Engine engine(acquireOCREngine(QCoreApplication::applicationDirPath()));
    if (engine && engine->loadEngine() != OCRIntf::Ok)
        engine.reset();
    return engine;
}

}

class TestOcr : public QObject
{
    Q_OBJECT

private slots:
    void recognisesPaintedPage_data()
    {
        // The format travels as an int and is cast back to QImage::Format in the test.
        QTest::addColumn<int>("format");
        QTest::addColumn<int>("width");
        QTest::newRow("rgb32") << int(QImage::Format_RGB32) << 1600;
        QTest::newRow("premultiplied argb") << int(QImage::Format_ARGB32_Premultiplied) << 1600;
        // QImage rows are padded to four bytes: 1601 pixels of three bytes make 4803 bytes in a
        // row of 4804. An engine that takes the width for the row length would read a slanted
        // page. The grey row does the same with 1603 bytes in 1604.
        QTest::newRow("rgb888 with padded rows") << int(QImage::Format_RGB888) << 1601;
        QTest::newRow("grey with padded rows") << int(QImage::Format_Grayscale8) << 1603;
    }
    void recognisesPaintedPage()
    {
        QFETCH(int, format);
        QFETCH(int, width);
        const QImage page = renderPage(QImage::Format(format), width);
        Engine engine = loadedEngine();
        QVERIFY(engine);
        engine->setLanguage(QLocale(QLocale::English, QLocale::UnitedStates));
        engine->setResolution(300);

        // Both results start with old content, so a call that appends instead of replacing fails
        // the comparisons below.
        QList<SynthWord> words{SynthWord{}};
        QString text = QStringLiteral("left over");
        QCOMPARE(engine->recognizeSinglePage(page, &words, &text, nullptr), int(OCRIntf::Ok));

        const QStringList expected = FirstLine + SecondLine;
        QStringList found;
        // The end index is the last character itself, hence the + 1: "Reading" has begin 0 and end
        // 6, which gives 7 characters.
        for (const SynthWord& word : words)
            found << text.mid(word.begin, word.end - word.begin + 1);
        QCOMPARE(found, expected);
        // Words of a line are one blank apart; the lines are apart by line
        // feeds (one, or two where the engine sees a new paragraph).
        QCOMPARE(text.simplified(), expected.join(QLatin1Char(' ')));
        for (int i = 1; i < words.size(); ++i) {
            // The text strictly between two words: after "Reading" (end 6) comes "aloud" (begin
            // 8), so mid(7, 1) is the single blank.
            const QString gap = text.mid(words.at(i - 1).end + 1, words.at(i).begin - words.at(i - 1).end - 1);
            if (i == FirstLine.size())
                QVERIFY2(gap == QLatin1String("\n") || gap == QLatin1String("\n\n"), qPrintable(text));
            else
                QCOMPARE(gap, QStringLiteral(" "));
        }

        const QRect pageRect = page.rect();
        for (int i = 0; i < words.size(); ++i) {
            const SynthWord& word = words.at(i);
            // Relies on the word count and order already checked against the expected list; the
            // index alone tells the line. Word 5 gets band 1, whose rectangle starts at row 220.
            const int band = i < FirstLine.size() ? 0 : 1;
            const QRect bandRect(0, TopMargin + band * LineHeight, page.width(), LineHeight);
            QVERIFY2(!word.wordRect.isEmpty() && pageRect.contains(word.wordRect),
                     qPrintable(QStringLiteral("box of %1 outside the page").arg(expected.at(i))));
            QVERIFY2(bandRect.contains(word.wordRect),
                     qPrintable(QStringLiteral("box of %1 outside its line").arg(expected.at(i))));
            QVERIFY(word.highlightRect.contains(word.wordRect));
            QVERIFY(bandRect.contains(word.highlightRect));
            // A box of the right size in the wrong place would cover white paper only, which the
            // rectangle checks alone would not show.
            QVERIFY2(hasInk(page.copy(word.wordRect)),
                     qPrintable(QStringLiteral("no ink in the box of %1").arg(expected.at(i))));
            // Compares neighbours on the same line only. Word 5 is skipped, since word 4 ends the
            // line above and lies to its right.
            if (i > 0 && band == (i - 1 < FirstLine.size() ? 0 : 1)) {
                QVERIFY2(words.at(i - 1).wordRect.right() < word.wordRect.left(),
                         qPrintable(QStringLiteral("%1 not right of the word before").arg(expected.at(i))));
                // A glass highlight has the height of its line.
                QCOMPARE(word.highlightRect.top(), words.at(i - 1).highlightRect.top());
                QCOMPARE(word.highlightRect.bottom(), words.at(i - 1).highlightRect.bottom());
            }
        }
    }

    void blankPageGivesNoWords()
    {
        QImage blank(800, 600, QImage::Format_RGB32);
        blank.fill(Qt::white);
        Engine engine = loadedEngine();
        QVERIFY(engine);
        // A page without text is a success with empty results, not an error. The old content shows
        // that the call clears both.
        QList<SynthWord> words{SynthWord{}};
        QString text = QStringLiteral("left over");
        QCOMPARE(engine->recognizeSinglePage(blank, &words, &text, nullptr), int(OCRIntf::Ok));
        QVERIFY(words.isEmpty());
        QVERIFY(text.isEmpty());
    }

    void refusedCalls()
    {
        const QImage page = renderPage(QImage::Format_RGB32);
        QList<SynthWord> words;
        QString text;
        Engine engine(acquireOCREngine(QCoreApplication::applicationDirPath()));
        QVERIFY(engine);
        // The arguments are valid here, so the missing loadEngine() is the one reason to refuse.
        // After loading, one argument at a time is made invalid: the image, the word list, then
        // the text.
        QCOMPARE(engine->recognizeSinglePage(page, &words, &text, nullptr), int(OCRIntf::NotLoaded));
        QCOMPARE(engine->loadEngine(), int(OCRIntf::Ok));
        QCOMPARE(engine->recognizeSinglePage(QImage(), &words, &text, nullptr), int(OCRIntf::InvalidArgument));
        QCOMPARE(engine->recognizeSinglePage(page, nullptr, &text, nullptr), int(OCRIntf::InvalidArgument));
        QCOMPARE(engine->recognizeSinglePage(page, &words, nullptr, nullptr), int(OCRIntf::InvalidArgument));
    }

    // Language data that is not installed falls back to English.
    void missingLanguageFallsBackToEnglish()
    {
        Engine engine(acquireOCREngine(QCoreApplication::applicationDirPath()));
        QVERIFY(engine);
        // Set before loadEngine(), unlike in recognisesPaintedPage(), so the fallback has to work
        // while loading.
        engine->setLanguage(QLocale(QLocale::Zulu));
        QCOMPARE(engine->loadEngine(), int(OCRIntf::Ok));
        QList<SynthWord> words;
        QString text;
        QCOMPARE(engine->recognizeSinglePage(renderPage(QImage::Format_RGB32), &words, &text, nullptr), int(OCRIntf::Ok));
        QVERIFY2(text.contains(QStringLiteral("Students")), qPrintable(text));
    }

    // The region decides for Chinese: China gives chi_sim and Taiwan chi_tra. The C locale has no
    // language of its own and is read as English.
    void languageNames_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("name");
        QTest::newRow("english") << QLocale(QLocale::English, QLocale::UnitedKingdom) << "eng";
        QTest::newRow("german") << QLocale(QLocale::German) << "deu";
        QTest::newRow("french uses the T code") << QLocale(QLocale::French) << "fra";
        QTest::newRow("simplified chinese") << QLocale(QLocale::Chinese, QLocale::China) << "chi_sim";
        QTest::newRow("chinese of taiwan") << QLocale(QLocale::Chinese, QLocale::Taiwan) << "chi_tra";
        QTest::newRow("c locale reads english") << QLocale::c() << "eng";
    }
    void languageNames()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, name);
        QCOMPARE(tesseractLanguageFor(locale), name);
    }

    // The calling thread keeps its event loop turning while the worker
    // recognises, and the progress dialog is driven; a dialog cancelled
    // before the call cancels the recognition.
    void recognitionLeavesTheCallerResponsive()
    {
        Engine engine = loadedEngine();
        QVERIFY(engine);
        bool timerRan = false;
        int nestedResult = -1;
        // A zero timer fires only when the event loop turns. Nothing in this test turns it before
        // the recognition call, so timerRan shows that the call does so itself. The lambda uses
        // locals by reference and runs while they are alive.
        QTimer::singleShot(0, this, [&] {
            timerRan = true;
            QList<SynthWord> nestedWords;
            QString nestedText;
            // Enters the same engine from inside the outer call. It has to be turned away with
            // Busy, and the outer call must still deliver its ten words.
            nestedResult = engine->recognizeSinglePage(renderPage(QImage::Format_RGB32), &nestedWords, &nestedText, nullptr);
        });
        QProgressDialog dialog(QString(), QString(), 0, 100);
        dialog.setWindowModality(Qt::WindowModal);
        dialog.setMinimumDuration(0);
        QList<SynthWord> words;
        QString text;
        QCOMPARE(engine->recognizeSinglePage(renderPage(QImage::Format_RGB32), &words, &text, &dialog), int(OCRIntf::Ok));
        QVERIFY(timerRan);
        QCOMPARE(nestedResult, int(OCRIntf::Busy));
        QCOMPARE(words.size(), FirstLine.size() + SecondLine.size());

        dialog.cancel();
        // Emptied by hand, so the checks below show that a cancelled call adds nothing to the
        // results.
        words.clear();
        text.clear();
        QCOMPARE(engine->recognizeSinglePage(renderPage(QImage::Format_RGB32), &words, &text, &dialog), int(OCRIntf::Cancelled));
        QVERIFY(words.isEmpty());
        QVERIFY(text.isEmpty());
    }

    // The last hold given up while the engine works: it goes when done.
    void releaseDuringRecognition()
    {
        // A plain pointer, because the timer below gives up the hold; an Engine would release it a
        // second time at the end of the test.
        OCRIntf* engine = acquireOCREngine(QCoreApplication::applicationDirPath());
        QVERIFY(engine);
        QCOMPARE(engine->loadEngine(), int(OCRIntf::Ok));
        bool released = false;
        QTimer::singleShot(0, this, [&] {
            engine->release();
            released = true;
        });
        QList<SynthWord> words;
        QString text;
        // The timer runs inside this call, so the hold is already gone when it returns. From here
        // on the test looks only at its own variables and must not touch the engine.
        QCOMPARE(engine->recognizeSinglePage(renderPage(QImage::Format_RGB32), &words, &text, nullptr), int(OCRIntf::Ok));
        QVERIFY(released);
        QCOMPARE(words.size(), FirstLine.size() + SecondLine.size());
    }

    void noneBackendGivesNoEngine()
    {
        qputenv("KIRU_OCR_BACKEND", "none");
        OCRIntf* engine = acquireOCREngine(QCoreApplication::applicationDirPath());
        // Unset before the check, because a failing QVERIFY leaves the function at once and the
        // variable would stay set for the rest of the process.
        qunsetenv("KIRU_OCR_BACKEND");
        QVERIFY(!engine);
    }
};

QTEST_MAIN(TestOcr)
#include "tst_ocr.moc"
