#pragma once

#include <QImage>

class QWidget;

// What both pen status pictures share: the square they draw into.
namespace StatusPicture {
constexpr int Side = 30;
// Draws `image` smoothly scaled into a Side x Side square centred on the
// widget's middle point ((width - 1) / 2, (height - 1) / 2).
void paintCentred(QWidget* widget, const QImage& image);
}
