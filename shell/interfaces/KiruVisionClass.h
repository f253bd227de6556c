#pragma once
// One class of the class database (a row of the Class table).

#include <QMetaType>
#include <QString>

class KiruVisionClass
{
public:
    // Orders of the class listing. The order comes from stored choices too;
    // a fixed underlying type makes any number a value of the type, which the
    // listing answers with its default order and a log line (without it, an
    // unknown number is undefined behaviour).
    enum ClassOrderType : int {
        CidAscending = 0,
        CidDescending = 1,
        SubjectAscending = 2,
        SubjectDescending = 3,
    };

    // The class's title as the teacher typed it; unique without regard to
    // the case of ASCII letters.
    QString subject;
    QString description;
    // Index in the grade list of the class editor.
    unsigned int grade = 1;
    // Tile picture, 1 to 4.
    int icon = 1;
    bool isActive = true;
    // The class passcode. The student devices use it as a key, so it is
    // stored as typed; it must never reach a log line.
    QString password;
    // Row id; 0 while the class is not stored.
    unsigned int cid = 0;
};

Q_DECLARE_METATYPE(KiruVisionClass)
