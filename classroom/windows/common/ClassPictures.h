#pragma once
// The pictures that every class window shares, loaded on first use and kept
// for the whole run.

#include <QPixmap>
#include <QString>

namespace ClassPictures {

// A class tile's picture by the class's icon number: 2, 3 and 4 their own,
// any other number the first.
const QPixmap& classIcon(int icon);
const QPixmap& allStudents();
// The stand-in of a student without a readable photo, by gender (true male).
const QPixmap& person(bool male);
QString personPath(bool male);
// The same at student-tile size.
const QPixmap& smallPerson(bool male);
// The stand-in of a teacher without a readable photo.
const QPixmap& teacher();
QString teacherPath();

} // namespace ClassPictures
