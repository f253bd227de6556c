#pragma once
// One dated evaluation of a student in a class (a row of StudentEvaluation).

#include <QDateTime>
#include <QMetaType>
#include <QString>

class KiruVisionEvaluation
{
public:
    QString note;
    // Row id; 0 while the evaluation is not stored.
    unsigned int seid = 0;
    // The membership (ClassStudent row) the evaluation belongs to.
    unsigned int csid = 0;
    // When the evaluation was made, to the millisecond, local time.
    QDateTime dateTime = QDateTime::currentDateTime();
};

Q_DECLARE_METATYPE(KiruVisionEvaluation)
