#pragma once
// The class module's double for the host's tests, in its own object file: no
// class is open and pushing is never possible.

#include "ClassIntf.h"
#include "ModulePattern.h"

class PlaceholderClass : public ClassIntf
{
    Q_OBJECT
public:
    void release() override;
    int getSelectClass(KiruVisionClass&) override { return NoClassOpen; }
    int getTotalStudents(KiruVisionClass, QList<KiruVisionStudent>&) override { return NoClassOpen; }
    int createEvaluate(KiruVisionClass, KiruVisionStudent, KiruVisionEvaluation) override { return NoClassOpen; }
    int checkStudentStatus(KiruVisionStudent) override { return NoClassOpen; }
    void pushDataToStudents(QImage) override {}
    void setPushDataEnabled(bool) override {}
    bool isPushDataEnabled() override { return false; }
    bool isHeadShot() override { return false; }
    void lockToPush() override {}
    void refreshStatus(KiruVisionStudent, QImage) override {}
    int updateStudentHeadShot(KiruVisionStudent, QImage) override { return NoClassOpen; }

    // The class-database service's "not found".
    static constexpr int NoClassOpen = int(0xC0000002);
};
