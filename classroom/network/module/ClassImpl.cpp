/*
 * Passes class requests on to the class database and the class centre, and keeps the push-enabled
 * flag itself. A pushed picture goes out twice: as a signal to local listeners, then to the
 * centre. Several of the interface's methods do nothing or return a fixed value.
 */
#include "ClassImpl.h"

#include "ClassCenterIntf.h"
#include "KiruVisionClassDBManagerIntf.h"
#include "ModulePattern.h"

ClassIntf* acquireClassImpl()
{
    return ModuleInstance<ClassImpl>::acquire();
}

ClassImpl::ClassImpl(ClassCenterIntf* center, KiruVisionClassDBManagerIntf* database)
    : m_database(database ? database : acquireClassDBManager())
    , m_center(center)
{
    if (!m_center) {
        m_center = acquireClassCenter();
        m_ownsCenter = true;
    }
}

ClassImpl::~ClassImpl()
{
    // A centre handed in by the caller stays the caller's; only the reference taken in the
    // constructor is given back.
    if (m_ownsCenter)
        m_center->release();
}

void ClassImpl::release()
{
    ModuleInstance<ClassImpl>::release();
}

int ClassImpl::getSelectClass(KiruVisionClass&)
{
    return 0;
}

int ClassImpl::getTotalStudents(KiruVisionClass theClass, QList<KiruVisionStudent>& students)
{
    // The database's result code is returned unchanged, so callers must check it before using the
    // list.
    return m_database->queryStudents(theClass, students, true, KiruVisionStudent::FirstNameAscending);
}

int ClassImpl::createEvaluate(KiruVisionClass theClass, KiruVisionStudent student, KiruVisionEvaluation evaluation)
{
    return m_database->createEvaluation(theClass, student, evaluation);
}

int ClassImpl::checkStudentStatus(KiruVisionStudent)
{
    return 0;
}

void ClassImpl::pushDataToStudents(QImage image)
{
    emit updatePushDataImage(image);
    m_center->pushImg(image);
}

void ClassImpl::setPushDataEnabled(bool enabled)
{
    // The comparison and the change happen under one lock, so two threads asking for the same new
    // state cause one signal, not two.
    QMutexLocker lock(&ModuleInstance<ClassImpl>::mutex());
    if (enabled == m_pushEnabled)
        return;
    m_pushEnabled = enabled;
    emit pushDataEnabledChanged(enabled);
}

bool ClassImpl::isPushDataEnabled()
{
    return m_pushEnabled;
}

bool ClassImpl::isHeadShot()
{
    return false;
}

void ClassImpl::lockToPush() {}

void ClassImpl::refreshStatus(KiruVisionStudent, QImage) {}

int ClassImpl::updateStudentHeadShot(KiruVisionStudent, QImage)
{
    return 0;
}
