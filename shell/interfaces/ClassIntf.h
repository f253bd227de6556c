#pragma once
// The open class: students, evaluations, pushing pictures. Implemented by
// ClassImpl.

#include "KiruVisionClassDBManagerIntf.h"

#include <QImage>
#include <QList>
#include <QObject>

class ClassIntf : public QObject
{
    Q_OBJECT
public:
    ~ClassIntf() override {}

    virtual void release() = 0;
    virtual int getSelectClass(KiruVisionClass& openClass) = 0;
    // Status of the class-database service.
    virtual int getTotalStudents(KiruVisionClass theClass, QList<KiruVisionStudent>& students) = 0;
    // Status of the class-database service.
    virtual int createEvaluate(KiruVisionClass theClass, KiruVisionStudent student,
                               KiruVisionEvaluation evaluation) = 0;
    virtual int checkStudentStatus(KiruVisionStudent student) = 0;
    // Emits updatePushDataImage, then sends the picture to the open class.
    virtual void pushDataToStudents(QImage image) = 0;
    virtual void setPushDataEnabled(bool enabled) = 0;
    virtual bool isPushDataEnabled() = 0;
    virtual bool isHeadShot() = 0;
    virtual void lockToPush() = 0;
    virtual void refreshStatus(KiruVisionStudent student, QImage image) = 0;
    virtual int updateStudentHeadShot(KiruVisionStudent student, QImage image) = 0;

signals:
    void updatePushDataImage(QImage image);
    // Pushing the teacher's picture became possible or impossible.
    void pushDataEnabledChanged(bool enabled);
};

// The class module; counted.
ClassIntf* acquireClassImpl();
