#pragma once
// Text recognition of a picture (Tesseract 5 underneath): the recognised text
// and, for every word, where it stands in that text and in the picture. The
// engine only translates: messages and retries belong to the caller.

#include "SynthWord.h"

#include <QImage>
#include <QList>
#include <QLocale>
#include <QString>

class QProgressDialog;

class OCRIntf
{
public:
    // Results of loadEngine() and recognizeSinglePage().
    enum Result {
        Ok = 0,
        // loadEngine() has not succeeded (or the language changed and the
        // data for it could not be loaded).
        NotLoaded = 1,
        // Language data missing or unreadable.
        NoLanguageData = 2,
        // Null picture, or null output pointers.
        InvalidArgument = 3,
        // The recognition itself failed.
        RecognitionFailed = 4,
        // The progress dialog was cancelled while recognising.
        Cancelled = 5,
        // A recognition of this engine is already running (a call made from
        // the event loop that an earlier call keeps turning).
        Busy = 6,
    };

    // Drops the caller's hold; the engine is deleted with the last one.
    virtual void release() = 0;

    // Loads the language data (English unless setLanguage chose another one
    // that is installed). Ok when the engine is ready. Blocking; call again
    // after a failure to retry.
    virtual int loadEngine() = 0;

    // Chooses the recognition language from a locale (its language only).
    // Languages without installed data fall back to English, the data the
    // suite ships with. Takes effect at the next recognition.
    virtual void setLanguage(const QLocale& language) = 0;

    // Dots per inch of the pictures to come; values below 70 mean "unknown"
    // and let the engine guess from the text size.
    virtual void setResolution(int dpi) = 0;

    // Recognises `image`. On Ok, `*text` holds the text (words separated by a
    // blank, lines by a line feed, paragraphs by an empty line) and `*words`
    // the words in reading order, each with its place in `*text`; both are
    // replaced, not appended to. A picture without text gives Ok, an empty
    // text and no words.
    //
    // The work runs on a worker thread. While it runs, the calling thread, if
    // it has an event loop, keeps processing events other than user input
    // (a window-modal `progress` lets input reach itself while it updates),
    // and `progress` (optional, not owned) follows the engine's progress from
    // 0 to 100; a dialog cancelled before or during the call ends it with
    // Cancelled. A call made from those events on the same engine gets Busy,
    // and a release() made from them takes effect when this call returns.
    // Without an event loop the call blocks until done.
    virtual int recognizeSinglePage(const QImage& image, QList<SynthWord>* words, QString* text,
                                    QProgressDialog* progress) = 0;

protected:
    virtual ~OCRIntf() = default;
};

// A new recognition engine for the caller, or null when none can be made
// (the environment variable KIRU_OCR_BACKEND set to "none" forces this, so
// tests can see the caller's failure path). `applicationFolder` is where the
// program runs from; the language data comes from the system's Tesseract data
// folder (or TESSDATA_PREFIX when set).
OCRIntf* acquireOCREngine(const QString& applicationFolder);
