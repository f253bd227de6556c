#pragma once
// The look shared by the colour, shape, text and line-style popups: a strip
// across the popup with the tip of a pointer arrow showing below it, aimed
// at the tool-bar button the popup belongs to.

#include "AnnotationFamily.h"

class QWidget;

// Paints the arrow at `arrowX`, then the strip over the popup's width. The
// two pictures are decoded once per process.
void paintPopupStrip(QWidget* popup, int arrowX, const FamilyTraits& traits);
