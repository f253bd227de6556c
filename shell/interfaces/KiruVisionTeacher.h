#pragma once
// The teacher profile (the single row of the Profile table).

#include <QString>

class KiruVisionTeacher
{
public:
    QString firstName;
    QString lastName;
    QString email;
    // Full path of the photo; after a write through the service, a copy in
    // the database's photo folder, or empty.
    QString photoPath;
    // The shown part of the photo (all 0: none). A read of the profile
    // fills them; a fresh record starts at 0.
    int cropX = 0;
    int cropY = 0;
    unsigned int cropWidth = 0;
    unsigned int cropHeight = 0;
};
