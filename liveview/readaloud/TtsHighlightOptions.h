#pragma once
// What the read-aloud needs of the speech options panel of the second row:
// the highlight effect and its settings. The presenter tools' options panel
// implements it; a panel without it leaves the speech view's style as is.

#include <QColor>

class TtsHighlightOptions
{
public:
    enum Effect { Glass = 0, Bulge = 1 };

    virtual ~TtsHighlightOptions() = default;
    virtual int getEffect() const = 0;
    // Glass: colour and opacity in percent.
    virtual void getSettings(QColor& colour, unsigned& opacity) const = 0;
    // Bulge: scale in percent added to the word's size, and inversion.
    virtual void getSettings(unsigned& scale, bool& invert) const = 0;
};
