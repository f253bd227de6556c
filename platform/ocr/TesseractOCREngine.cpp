#include "OCRIntf.h"
#include "OcrModule.h"
#include "TesseractLanguage.h"

#include <tesseract/baseapi.h>
#include <tesseract/ocrclass.h>
#include <tesseract/resultiterator.h>

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEventLoop>
#include <QLoggingCategory>
#include <QPointer>
#include <QProgressDialog>
#include <QThread>
#include <QTimer>

#include <omp.h>

#include <atomic>
#include <memory>
#include <string>
#include <vector>

namespace {

Q_LOGGING_CATEGORY(lcOcr, "kiru.platform.ocr")

constexpr int ProgressPollMs = 50;
// Below this Tesseract treats a resolution as unknown and guesses its own.
constexpr int MinimumDpi = 70;
const QString FallbackLanguage = QStringLiteral("eng");

// Shared between the calling thread and the worker for one recognition.
struct RecognitionMonitor
{
    std::atomic<int> progress{0};
    std::atomic<bool> cancel{false};

    static bool cancelRequested(void* self, int)
    {
        return static_cast<RecognitionMonitor*>(self)->cancel.load();
    }
    static bool progressed(tesseract::ETEXT_DESC* desc, int, int, int, int)
    {
        static_cast<RecognitionMonitor*>(desc->cancel_this)->progress.store(desc->progress);
        return true;
    }
};

// Separators between words, weakest first; the strongest boundary crossed
// since the previous kept word wins.
enum class Boundary { Word = 0, Line = 1, Paragraph = 2 };

QRect boxOf(const tesseract::PageIterator& it, tesseract::PageIteratorLevel level)
{
    int left = 0, top = 0, right = 0, bottom = 0;
    if (!it.BoundingBox(level, &left, &top, &right, &bottom))
        return {};
    // Tesseract's right and bottom are exclusive.
    return QRect(left, top, right - left, bottom - top);
}

class TesseractOCREngine final : public OCRIntf
{
public:
    TesseractOCREngine() : m_api(std::make_unique<tesseract::TessBaseAPI>()) {}

    void release() override
    {
        if (--m_holds > 0)
            return;
        // A caller may give up its hold from the event loop that a running
        // recognition keeps turning; the engine then goes when that returns.
        if (m_busy)
            m_deleteWhenIdle = true;
        else
            delete this;
    }

    int loadEngine() override
    {
        if (m_busy)
            return Busy;
        return ensureLanguageLoaded(m_wantedLanguage);
    }

    void setLanguage(const QLocale& language) override
    {
        const QString name = tesseractLanguageFor(language);
        m_wantedLanguage = name.isEmpty() ? FallbackLanguage : name;
    }

    void setResolution(int dpi) override { m_dpi = dpi; }

    int recognizeSinglePage(const QImage& image, QList<SynthWord>* words, QString* text,
                            QProgressDialog* progress) override
    {
        if (!words || !text || image.isNull())
            return InvalidArgument;
        if (m_busy)
            return Busy;
        if (!m_loaded)
            return NotLoaded;

        m_busy = true;
        // Tesseract reads 8-bit grey directly and thresholds it itself.
        const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
        QList<SynthWord> foundWords;
        QString foundText;
        RecognitionMonitor monitor;
        monitor.cancel = progress && progress->wasCanceled();
        int result = RecognitionFailed;
        const QString language = m_wantedLanguage;
        QThread* worker = QThread::create([&] {
            keepToOneThread();
            result = recognize(grey, language, monitor, &foundWords, &foundText);
        });
        worker->setObjectName(QStringLiteral("OCR"));

        if (QCoreApplication::instance() && QAbstractEventDispatcher::instance(QThread::currentThread())) {
            QPointer<QProgressDialog> dialog(progress);
            QEventLoop loop;
            QObject::connect(worker, &QThread::finished, &loop, &QEventLoop::quit);
            QTimer poll;
            poll.setInterval(ProgressPollMs);
            QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
                if (!dialog)
                    return;
                if (dialog->wasCanceled())
                    monitor.cancel = true;
                const int value = dialog->minimum()
                    + (dialog->maximum() - dialog->minimum()) * monitor.progress.load() / 100;
                // Never reach the maximum here: that would auto-close the dialog early.
                if (value > dialog->value() && value < dialog->maximum())
                    dialog->setValue(value);
            });
            worker->start();
            poll.start();
            // User input waits, so nothing can start a second recognition or
            // close the window under this one; painting and timers go on.
            loop.exec(QEventLoop::ExcludeUserInputEvents);
        } else {
            worker->start();
        }
        worker->wait();
        delete worker;

        m_busy = false;
        if (result == Ok) {
            *words = std::move(foundWords);
            *text = std::move(foundText);
        }
        if (m_deleteWhenIdle)
            delete this;
        return result;
    }

private:
    ~TesseractOCREngine() override = default;

    // Loads the wanted language, or English when its data is not installed.
    // Runs in whichever thread owns the engine at the moment (never two).
    int ensureLanguageLoaded(const QString& wanted)
    {
        QString target = wanted;
        if (m_loaded && !m_available.isEmpty() && !m_available.contains(target))
            target = FallbackLanguage;
        if (m_loaded && target == m_loadedLanguage)
            return Ok;
        m_loaded = false;
        if (!initialise(target)) {
            if (target == FallbackLanguage || !initialise(FallbackLanguage)) {
                qCWarning(lcOcr, "no language data could be loaded");
                return NoLanguageData;
            }
            target = FallbackLanguage;
        }
        m_loaded = true;
        m_loadedLanguage = target;
        std::vector<std::string> installed;
        m_api->GetAvailableLanguagesAsVector(&installed);
        m_available.clear();
        for (const std::string& name : installed)
            m_available << QString::fromStdString(name);
        return Ok;
    }

    bool initialise(const QString& language)
    {
        // A null data path makes Tesseract honour TESSDATA_PREFIX, then its
        // built-in data folder.
        if (m_api->Init(nullptr, language.toUtf8().constData(), tesseract::OEM_DEFAULT) != 0) {
            qCInfo(lcOcr, "language data \"%s\" could not be loaded", qUtf8Printable(language));
            return false;
        }
        // Tesseract's own remarks ("estimating resolution", ...) are for its
        // developers; results and codes say what the caller needs.
        m_api->SetVariable("debug_file", "/dev/null");
        return true;
    }

    // Tesseract runs its network layers as OpenMP teams of up to ten threads
    // that meet at a barrier after every small step. On a busy machine (a
    // second program, a build, parallel tests) each step waits for the team's
    // slowest thread to be scheduled, and a page read in a few seconds alone
    // takes over a minute. One thread keeps it at the few seconds whatever
    // the load. Dynamic adjustment lets the runtime give a team fewer threads
    // than its num_threads clause asks, and the thread count bounds it; both
    // settings belong to the calling thread only.
    static void keepToOneThread()
    {
        omp_set_dynamic(1);
        omp_set_num_threads(1);
    }

    // Worker thread: the engine is not touched by the caller meanwhile (m_busy).
    int recognize(const QImage& grey, const QString& language, RecognitionMonitor& monitor,
                  QList<SynthWord>* words, QString* text)
    {
        if (ensureLanguageLoaded(language) != Ok)
            return NotLoaded;
        m_api->SetPageSegMode(tesseract::PSM_AUTO);
        m_api->SetImage(grey.constBits(), grey.width(), grey.height(), 1, int(grey.bytesPerLine()));
        if (m_dpi >= MinimumDpi)
            m_api->SetSourceResolution(m_dpi);

        tesseract::ETEXT_DESC desc;
        desc.cancel = &RecognitionMonitor::cancelRequested;
        desc.cancel_this = &monitor;
        desc.progress_callback2 = &RecognitionMonitor::progressed;
        const int recognised = m_api->Recognize(&desc);
        int result = Ok;
        if (monitor.cancel)
            result = Cancelled;
        else if (recognised != 0)
            result = RecognitionFailed;
        else
            collectWords(words, text);
        m_api->Clear();
        return result;
    }

    void collectWords(QList<SynthWord>* words, QString* text)
    {
        std::unique_ptr<tesseract::ResultIterator> it(m_api->GetIterator());
        if (!it)
            return;
        Boundary pending = Boundary::Word;
        do {
            if (it->IsAtBeginningOf(tesseract::RIL_BLOCK) || it->IsAtBeginningOf(tesseract::RIL_PARA))
                pending = Boundary::Paragraph;
            else if (it->IsAtBeginningOf(tesseract::RIL_TEXTLINE) && pending < Boundary::Line)
                pending = Boundary::Line;
            if (it->Empty(tesseract::RIL_WORD))
                continue;
            const std::unique_ptr<char[]> utf8(it->GetUTF8Text(tesseract::RIL_WORD));
            const QString word = QString::fromUtf8(utf8.get()).trimmed();
            if (word.isEmpty())
                continue;
            if (!text->isEmpty()) {
                switch (pending) {
                case Boundary::Paragraph: *text += QStringLiteral("\n\n"); break;
                case Boundary::Line: *text += QLatin1Char('\n'); break;
                case Boundary::Word: *text += QLatin1Char(' '); break;
                }
            }
            pending = Boundary::Word;

            SynthWord synth;
            synth.begin = int(text->size());
            synth.end = synth.begin + int(word.size()) - 1;
            *text += word;
            synth.wordRect = boxOf(*it, tesseract::RIL_WORD);
            const QRect line = boxOf(*it, tesseract::RIL_TEXTLINE);
            synth.highlightRect = line.isValid()
                ? QRect(QPoint(synth.wordRect.left(), qMin(line.top(), synth.wordRect.top())),
                        QPoint(synth.wordRect.right(), qMax(line.bottom(), synth.wordRect.bottom())))
                : synth.wordRect;
            words->append(synth);
        } while (it->Next(tesseract::RIL_WORD));
    }

    std::unique_ptr<tesseract::TessBaseAPI> m_api;
    std::atomic<int> m_holds{1};
    bool m_busy = false;
    bool m_deleteWhenIdle = false;
    bool m_loaded = false;
    int m_dpi = 0;
    QString m_wantedLanguage = FallbackLanguage;
    QString m_loadedLanguage;
    QStringList m_available;
};

}

// The OCR module's one exported function (OcrModule.h).
extern "C" __attribute__((visibility("default"))) OCRIntf* kiru_ocr_create_engine_v1()
{
    return new TesseractOCREngine;
}
