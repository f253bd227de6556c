#pragma once
// Read aloud in the live view: the current frame of the main camera (or a
// dragged area of it) goes through text recognition, the text to the speech
// engine, and while the engine speaks each word is marked in the speech view.
// One controller per stage; everything runs in the GUI thread.

#include "SynthWord.h"

#include <QImage>
#include <QList>
#include <QObject>
#include <QRect>

class OCRIntf;
class QShortcut;
class OverlappedWidget;
class SpeechView;
class VelorTTSIntf;

class ReadAloudController : public QObject
{
    Q_OBJECT
public:
    static constexpr int OcrResolutionDpi = 300;
    static constexpr int ProgressDialogWidth = 400;
    // Growth of a bulge word's box on every side, in pixels.
    static constexpr int BulgeMargin = 2;

    explicit ReadAloudController(OverlappedWidget* stage);
    ~ReadAloudController() override;

    // Reads the whole picture.
    void fullVisionTTS();
    // Lets the teacher drag the area to read; the speech view then starts.
    void areaTTS();
    // Recognises and speaks (see the messages in the implementation).
    void startTTS();
    // Forgets the reading: selection, highlights, text, words, picture.
    void resetTts();
    // Takes the highlight style from the speech options panel.
    void updateTTSOptions();
    // Stops the speech; true when a speech engine had been acquired.
    bool stopSpeech();

    // Index into `words` of the word being spoken at text position `index`,
    // or -1: the first word whose begin reaches the index, or the one before
    // it when it starts later; past the last begin, the last word only while
    // the index lies inside it.
    static int pickWord(const QList<SynthWord>& words, int index);

    // The reading, for the stage and tests.
    const QList<SynthWord>& words() const { return synthWords; }
    const QImage& recognisedImage() const { return ocrImage; }
    QRect selection() const { return ttsSelection; }
    int effect() const { return highlightEffect; }

public slots:
    // The speech engine's word report: marks the word.
    void ttsProgressChanged(int index);

private:
    SpeechView* view() const;
    void connectSpeechEngine();
    void tell(int icon, const QString& text);

    OverlappedWidget* stage;
    OCRIntf* ocrEngine = nullptr;
    VelorTTSIntf* ttsEngine = nullptr;
    QList<SynthWord> synthWords;
    QImage ocrImage;
    QRect ttsSelection;
    int highlightEffect = 0;
    // Escape stops the speech; enabled only while it speaks.
    QShortcut* escape = nullptr;
};
