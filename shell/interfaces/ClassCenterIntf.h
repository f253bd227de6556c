#pragma once
// The class centre: opens and closes a class on the network and reports what
// the students do. Implemented by ClassCenter. Every student id carried by
// its signals is lower-cased.

#include "KiruVisionClassDBManagerIntf.h"

#include <QImage>
#include <QList>
#include <QObject>
#include <QString>

class ClassCenterIntf : public QObject
{
    Q_OBJECT
public:
    ~ClassCenterIntf() override {}

    virtual void release() = 0;
    virtual int selectClass(KiruVisionClass& openClass, KiruVisionTeacher& teacher) = 0;
    virtual void unselectClass() = 0;
    virtual int admireStudent(QString studentId) = 0;
    virtual int pushImg(QImage image) = 0;
    virtual int allowStudentPush() = 0;
    virtual int disallowStudentPush() = 0;
    virtual int allowStudentPush(QList<QString> studentIds) = 0;
    virtual int disallowStudentPush(QList<QString> studentIds) = 0;

signals:
    void studentCheckedIn(QString studentId);
    // An admitted student's connection ended without check-out.
    void studentUnavailable(QString studentId);
    void studentCheckedOut(QString studentId);
    // A device's check-in was refused: no active member of the class has its id.
    void studentRefused(QString studentId);
    void studentPushImgReceived(QString studentId, QImage image);
    void studentHeadImgReceived(QString studentId, QImage image, uint faceScale, uint faceLeft, uint faceTop);
};

// The class centre; created on the first call, else adds one reference.
ClassCenterIntf* acquireClassCenter();
