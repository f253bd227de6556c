#pragma once
// What the command server reports about the students of its class. The
// class centre implements it and turns each report into its signal; every
// id handed over is lower-cased.

#include <QImage>
#include <QString>

class ClassCmdServerReports
{
public:
    virtual ~ClassCmdServerReports() = default;
    virtual void fireStudentCheckedIn(QString studentId) = 0;
    virtual void fireStudentCheckedOut(QString studentId) = 0;
    virtual void fireStudentUnavailable(QString studentId) = 0;
    virtual void fireStudentPushImgReceived(QString studentId, QImage image) = 0;
    virtual void fireStudentHeadImgReceived(QString studentId, QImage image, uint faceScale, uint faceLeft,
                                            uint faceTop) = 0;
    // A device checked in with an id that is no active member of the class.
    virtual void fireStudentRefused(QString) {}
};
