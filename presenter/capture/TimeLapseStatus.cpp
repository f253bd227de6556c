/*
 * Shows a series' progress as text and fits the label's width to it, emitting sizeChanged only
 * when that width really changes.
 */
#include "TimeLapseStatus.h"

TimeLapseStatus::TimeLapseStatus(QWidget* parent)
    : StageTimeLapseStatus(parent)
{
    setupUi(this);
    // The label itself shows nothing; its child does.
    setText(QString());
}

TimeLapseStatus::~TimeLapseStatus() = default;

void TimeLapseStatus::updateString()
{
    retranslateUi(this);
}

void TimeLapseStatus::updateProgress(unsigned taken, unsigned total)
{
    if (total < taken)
        return;
    if (isHidden())
        show();
    const QString text = QStringLiteral("%1/%2").arg(taken).arg(total);
    // "9/20" has four characters and takes 48 pixels; "10/20" takes 60, so the width changes there
    // and not at every picture.
    const int wanted = PixelsPerCharacter * int(text.size());
    if (width() != wanted) {
        resize(wanted, height());
        timeLabel->resize(wanted, timeLabel->height());
        emit sizeChanged();
    }
    timeLabel->setText(text);
}

void TimeLapseStatus::hideProgress()
{
    hide();
    timeLabel->setText(QStringLiteral("%1/%2").arg(0).arg(0));
}
