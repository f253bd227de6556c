#pragma once
// One dated note on a student in a class (a row of StudentNote).

#include <QDateTime>
#include <QMetaType>
#include <QString>

class KiruVisionNote
{
public:
    QString note;
    // Row id; 0 while the note is not stored.
    unsigned int snid = 0;
    // The membership (ClassStudent row) the note belongs to.
    unsigned int csid = 0;
    // When the note was made, to the millisecond, local time.
    QDateTime dateTime = QDateTime::currentDateTime();
};

Q_DECLARE_METATYPE(KiruVisionNote)
