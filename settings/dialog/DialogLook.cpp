/*
 * Rescales the explicit point sizes below a root widget; each call scales again, so it should run
 * once per window.
 */
#include "DialogLook.h"

#include <QWidget>

#include <cmath>

namespace DialogLook {

void adaptFonts(QWidget* root, int growthPoints)
{
    const QList<QWidget*> widgets = root->findChildren<QWidget*>();
    for (QWidget* widget : widgets) {
        if (!widget->testAttribute(Qt::WA_SetFont))
            continue;
        QFont font = widget->font();
        if (!(font.resolveMask() & QFont::SizeResolved) || font.pointSize() <= 0)
            continue;
        // For example, 12 points with a growth of 2 give 14 x 0.75 = 10.5, rounded to 11.
        font.setPointSize(int(std::lround((font.pointSize() + growthPoints) * 72.0 / 96.0)));
        widget->setFont(font);
    }
}

}
