#pragma once

#include "StagePorts.h"
#include "ui_TimeLapseStatus.h"

// The progress label of a running series over the live picture: pictures
// taken, a slash, pictures in the series. The stage gives it its rounded
// dark box and places it at its right edge whenever its width changes.
class TimeLapseStatus : public StageTimeLapseStatus, public Ui_TimeLapseStatus
{
    Q_OBJECT
public:
    // Width of the label per character of its text.
    static constexpr int PixelsPerCharacter = 12;

    explicit TimeLapseStatus(QWidget* parent);
    ~TimeLapseStatus() override;

    void updateString() override;
    QString progressText() const { return timeLabel->text(); }

public slots:
    // Ignored when `taken` exceeds `total`.
    void updateProgress(unsigned taken, unsigned total) override;
    void hideProgress() override;
};
