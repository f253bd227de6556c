#pragma once

class KiruPenSet;
class KiruPen_Pen;
class KiruPenStudentPen;
class KiruPenTeacherPen;

// Outcome of the binding requests of a set, through the GUI thread's event
// loop. A pen handed over is valid for the call; keep it with a reference.
class KiruPenBindingEventListener
{
public:
    virtual ~KiruPenBindingEventListener() = default;

    virtual void teacherPenBound(KiruPenSet*, KiruPenTeacherPen*) {}
    virtual void studentPenBound(KiruPenSet*, KiruPenStudentPen*, int /*penId*/) {}
    // `code`: KiruPen::BindingFailure.
    virtual void penBindingFailed(KiruPenSet*, int /*penId*/, int /*code*/) {}
    virtual void penBindingRemoved(KiruPenSet*, KiruPen_Pen*, int /*penId*/) {}
};
