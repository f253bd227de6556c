#pragma once

#include "StagePorts.h"
#include "TtsHighlightOptions.h"
#include "ui_TTSCtrlOptions.h"

class GlassEffectOptions;
class BulgeEffectOptions;

// The speech effect popup of the second row: "Glass" (a translucent box over
// the spoken word) or "Bulge" (the word's picture enlarged). It stores and
// applies nothing; the stage reads it before every speech.
class TTSCtrlOptions : public StagePanel, public TtsHighlightOptions, public Ui_TTSCtrlOptions
{
    Q_OBJECT
public:
    explicit TTSCtrlOptions(QWidget* parent);
    ~TTSCtrlOptions() override;

    // 0 glass, 1 bulge (the combo box's index; 2 is never offered here).
    int getEffect() const override;
    void getSettings(QColor& colour, uint& opacity) const override;
    void getSettings(uint& scale, bool& invert) const override;
    void updateString() override;

    GlassEffectOptions* glassPage() const { return glass; }
    BulgeEffectOptions* bulgePage() const { return bulge; }

protected:
    void paintEvent(QPaintEvent* event) override;

private slots:
    void comboIndexChanged(int index);

private:
    GlassEffectOptions* glass;
    BulgeEffectOptions* bulge;
};
