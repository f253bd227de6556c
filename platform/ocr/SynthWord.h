#pragma once

#include <QList>
#include <QMetaType>
#include <QRect>

// One recognised word. `begin` and `end` are indexes (QString positions) of
// the word's first and last character in the recognised text; both boxes are
// in pixels of the picture handed to recognition.
struct SynthWord
{
    int begin = 0;
    int end = -1;
    // The word's own ink box.
    QRect wordRect;
    // The box a glass highlight covers: the word's left and right, the top and
    // bottom of its text line, so that highlights along a line share a height.
    QRect highlightRect;
};

Q_DECLARE_METATYPE(SynthWord)
