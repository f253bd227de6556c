#pragma once
// One student of the class database (a row of the Student table).

#include <QMetaType>
#include <QString>

class KiruVisionStudent
{
public:
    // Orders of the student listings. The two membership orders sort a
    // class's member listing by the order of joining; the other listings,
    // which have no single membership per student, sort them by the order in
    // which the students were created. A fixed underlying type makes any
    // stored number a value of the type (the listing's default order, see
    // KiruVisionClass::ClassOrderType).
    enum StudentOrderType : int {
        FirstNameAscending = 0,
        FirstNameDescending = 1,
        LastNameAscending = 2,
        LastNameDescending = 3,
        StudentIdAscending = 4,
        StudentIdDescending = 5,
        CsidAscending = 6,
        CsidDescending = 7,
        DeviceIdAscending = 8,
        DeviceIdDescending = 9,
    };

    QString firstName;
    QString lastName;
    // true = male, false = female.
    bool gender = true;
    // The school's identifier; unique without regard to the case of ASCII
    // letters.
    QString studentId;
    QString phone;
    QString email;
    QString address;
    QString parentName;
    QString parentPhone;
    QString parentEmail;
    // Full path of the photo; once stored, a copy in the database's photo
    // folder, or empty.
    QString photoPath;
    // The shown part of the photo, in the photo's pixels (all 0: none).
    int cropX = 0;
    int cropY = 0;
    unsigned int cropWidth = 0;
    unsigned int cropHeight = 0;
    unsigned int deviceId = 0;
    bool isActive = true;
    // Row id; 0 while the student is not stored.
    unsigned int sid = 0;

    // Two records name the same student when their identifiers are equal
    // without regard to case; no other field takes part.
    bool operator==(const KiruVisionStudent& other) const
    {
        return QString::compare(studentId, other.studentId, Qt::CaseInsensitive) == 0;
    }
    bool operator!=(const KiruVisionStudent& other) const { return !(*this == other); }
};

Q_DECLARE_METATYPE(KiruVisionStudent)
