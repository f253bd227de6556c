#pragma once

#include "KiruPen_Pen.h"

// The teacher pen: id 0 of a type-2 set.
class KiruPenTeacherPen : public KiruPen_Pen
{
public:
    KiruPenTeacherPen()
        : KiruPen_Pen(KiruPen::TeacherPenId)
    {
    }
};
