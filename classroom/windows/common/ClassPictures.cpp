/*
 * Hands out references to shared pixmaps built from the compiled-in resources. The pixmap
 * functions keep theirs in local statics, so the first call loads them and later calls return the
 * same objects. personPath() and teacherPath() only name a resource and do not register it, so
 * such a path opens only once ensureResources() has run.
 */
#include "ClassPictures.h"

#include "ClassWindowSupport.h"

namespace {
// Never freed: the pictures outlive every window, and the application too.
const QPixmap& load(const char* path)
{
    // Must come before the pixmap is built: an unregistered resource path gives a null pixmap, and
    // the caller's static would keep that for the rest of the run.
    ClassWindows::ensureResources();
    return *new QPixmap(QString::fromLatin1(path));
}
}

namespace ClassPictures {

const QPixmap& classIcon(int icon)
{
    // The first call loads the four pictures together, whichever icon it asks for.
    static const QPixmap& icon1 = load(":/classManagement/pics/classManager/class_1.png");
    static const QPixmap& icon2 = load(":/classManagement/pics/classManager/class_2.png");
    static const QPixmap& icon3 = load(":/classManagement/pics/classManager/class_3.png");
    static const QPixmap& icon4 = load(":/classManagement/pics/classManager/class_4.png");
    switch (icon) {
    case 2:
        return icon2;
    case 3:
        return icon3;
    case 4:
        return icon4;
    default:
        return icon1;
    }
}

const QPixmap& allStudents()
{
    static const QPixmap& picture = load(":/classManagement/pics/classManager/icon_allStudents.png");
    return picture;
}

QString personPath(bool male)
{
    return male ? QStringLiteral(":/classManagement/pics/classManager/boy.png")
                : QStringLiteral(":/classManagement/pics/classManager/girl.png");
}

const QPixmap& person(bool male)
{
    static const QPixmap& boy = load(":/classManagement/pics/classManager/boy.png");
    static const QPixmap& girl = load(":/classManagement/pics/classManager/girl.png");
    return male ? boy : girl;
}

const QPixmap& smallPerson(bool male)
{
    static const QPixmap& boy = load(":/classManagement/pics/classManager/small_boy.png");
    static const QPixmap& girl = load(":/classManagement/pics/classManager/small_girl.png");
    return male ? boy : girl;
}

QString teacherPath()
{
    return QStringLiteral(":/classManagement/pics/classManager/teacher.png");
}

const QPixmap& teacher()
{
    static const QPixmap& picture = load(":/classManagement/pics/classManager/teacher.png");
    return picture;
}

} // namespace ClassPictures
