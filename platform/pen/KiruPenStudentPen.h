#pragma once

#include "KiruPen_Pen.h"

// A student pen: ids 1 and up.
class KiruPenStudentPen : public KiruPen_Pen
{
public:
    explicit KiruPenStudentPen(int id)
        : KiruPen_Pen(id)
    {
    }
};
