#pragma once
// The class module: the screens that push the teacher's picture hold it to
// push and to learn whether pushing is enabled; the class views hold it to
// switch pushing on and off, list a class's students and record
// evaluations. Its one state is the push-enabled flag; everything else goes
// to the class centre or the class database.
//
// The module pattern's counted singleton (acquireClassImpl()); its mutex is
// taken before the class centre's.

#include "ClassIntf.h"

class ClassCenterIntf;
class KiruVisionClassDBManagerIntf;

class ClassImpl : public ClassIntf
{
    Q_OBJECT
public:
    // Null arguments take the class centre (one reference, given back at
    // destruction) and the class-database service; tests hand in their own.
    explicit ClassImpl(ClassCenterIntf* center = nullptr, KiruVisionClassDBManagerIntf* database = nullptr);
    ~ClassImpl() override;

    void release() override;
    // Left as it is; 0.
    int getSelectClass(KiruVisionClass& openClass) override;
    // The active students of the class, first name ascending; the list
    // must come in empty (else 0xC0000003 and the list is untouched).
    int getTotalStudents(KiruVisionClass theClass, QList<KiruVisionStudent>& students) override;
    int createEvaluate(KiruVisionClass theClass, KiruVisionStudent student, KiruVisionEvaluation evaluation) override;
    // 0.
    int checkStudentStatus(KiruVisionStudent student) override;
    // Emits updatePushDataImage, then hands the picture to the open class
    // (without one it is shown but sent to nobody). The push flag is
    // advisory and not consulted.
    void pushDataToStudents(QImage image) override;
    // Emits pushDataEnabledChanged on a change only.
    void setPushDataEnabled(bool enabled) override;
    bool isPushDataEnabled() override;
    // false.
    bool isHeadShot() override;
    // Nothing.
    void lockToPush() override;
    void refreshStatus(KiruVisionStudent student, QImage image) override;
    // 0.
    int updateStudentHeadShot(KiruVisionStudent student, QImage image) override;

private:
    bool m_pushEnabled = false;
    KiruVisionClassDBManagerIntf* m_database = nullptr;
    ClassCenterIntf* m_center = nullptr;
    bool m_ownsCenter = false;
};
