/*
 * Shows the open class as a grid of tiles and keeps that grid in step with the class network. A
 * class chosen in the management window arrives in addClass(), which clears the old grid, starts
 * the class through the class centre and only then builds folder and tiles. deleteClass() reverses
 * this. Whether a class is open is read from the subject of m_currentClass, so both methods take
 * care when they set or clear it. Pushed pictures come in through addPushImage(), and toolbar
 * actions are handed on to the canvas.
 */
#include "ClassThumbnailView.h"

#include "ClassFolderItem.h"
#include "ClassGraphicsItem.h"
#include "ClassInterfaces.h"
#include "ClassPictureFiles.h"
#include "ClassPushImageItem.h"
#include "ClassViewObserver.h"
#include "ClassViewWidget.h"
#include "ModuleLogs.h"
#include "Prompt.h"
#include "SuitePaths.h"
#include "UQScrollArea.h"

#include <QDir>

ClassThumbnailView::ClassThumbnailView(QWidget* parent, const ClassViewServices& services)
    : MultiSelectThumbnailView(parent)
    , m_given(services)
    , m_classModule(services.classModule, &acquireClassImpl)
    , m_classManagement(services.classManagement, &acquireClassManagementImpl)
    , m_classCenter(services.classCenter, &acquireClassCenter)
    , m_database(classDatabase(services))
{
    // Creates the scroll area and the canvas, which connectServices() needs, so it has to run
    // before that call.
    initWidgets();
    initUI();
    // Paired with releaseClassManagementWidget() in the destructor.
    m_classManagementWidget = m_classManagement->allocateClassManagementWidget(nullptr);
    m_picturesRoot = ClassPictureFiles::classPicturesRoot();
    // Only the documents folder is made now: the class pictures' folders
    // appear in the media library when a class first opens, not before.
    QDir().mkpath(SuitePaths::documentsFolder());
    connectServices();
}

ClassThumbnailView::~ClassThumbnailView()
{
    // Cut here because the QObject base would do it only after this class's members are gone; a
    // signal arriving in between would reach a half-destroyed view.
    m_classModule->disconnect(this);
    m_classManagement->releaseClassManagementWidget(m_classManagementWidget);
    m_classManagement->disconnect(this);
    m_classCenter->disconnect(this);
}

void ClassThumbnailView::initWidgets()
{
    m_scrollArea = new UQScrollArea(this);
    // The canvas gets the same services as this view, so both work on the same set.
    m_viewWidget = new ClassViewWidget(this, nullptr, m_given);
}

void ClassThumbnailView::initItems() {}

void ClassThumbnailView::connectServices()
{
    ClassViewWidget* canvas = classViewWidget();
    connect(m_classManagement.get(), &ClassManagementIntf::getSelectClass, this, &ClassThumbnailView::addClass);
    connect(m_classModule.get(), &ClassIntf::updatePushDataImage, this, &ClassThumbnailView::addPushImage);
    // The target is itself a signal, so the canvas's count of online students is passed straight
    // on to this view's listeners.
    connect(canvas, &ClassViewWidget::updateOnlineStudent, this, &ClassThumbnailView::setOnlineStudents);
    connect(canvas, &ClassViewWidget::openPushImageFolder, this, &ClassThumbnailView::openPushImageFolder);
    connect(m_scrollArea, &UQScrollArea::offsetChanged, canvas, &ClassViewWidget::updateLabelPosition);
}

ClassViewWidget* ClassThumbnailView::classViewWidget() const
{
    // The cast is unchecked and relies on initWidgets() having stored a ClassViewWidget;
    // m_viewWidget must not be given another type.
    return static_cast<ClassViewWidget*>(m_viewWidget);
}

bool ClassThumbnailView::isClassOpen() const
{
    // The subject doubles as the open flag, so a class without a subject counts as no class.
    return !m_currentClass.subject.isEmpty();
}

void ClassThumbnailView::addClass(KiruVisionClass cls)
{
    // Runs even when the same class is chosen again, which then gets a fresh server and grid. The
    // argument is a copy, so clearing m_currentClass does not touch it.
    deleteClass();
    m_currentClass = cls;
    if (!isClassOpen())
        return;

    // The class goes on the network first: a class whose server cannot
    // start is not shown as open, so the teacher is not left waiting for
    // students who cannot join.
    KiruVisionTeacher teacher;
    m_database->teacherInfo(teacher);
    const int opened = m_classCenter->selectClass(m_currentClass, teacher);
    if (opened != 0) {
        _visionWidgetLog::log(3, "Class %s not opened: the class server did not start (%d).",
                              qUtf8Printable(cls.subject), opened);
        // Back to the closed state: deleteClass() and addPushImage() now return at once, which is
        // right because no tiles have been made yet.
        m_currentClass = KiruVisionClass();
        emit setClassName(QStringLiteral("N/A"));
        emit setTotalStudents(QStringLiteral("A"));
        emit setOnlineStudents(QStringLiteral("N"));
        Prompt::Message message;
        message.icon = QMessageBox::Warning;
        message.title = tr("Class");
        message.text = tr("The class \"%1\" could not be opened: the class network could not start. Another "
                          "program may be using the class port %2. Close it and choose the class again.")
                           .arg(cls.subject)
                           .arg(ClassInterfaces::port());
        // The text contains the subject, and plain text keeps any markup in it from being
        // interpreted.
        message.textFormat = Qt::PlainText;
        Prompt::instance()->showMessage(window(), message);
        return;
    }

    // The subject is made into one path component, so "Maths/1" gives a folder "Maths_1/" below
    // the root instead of two nested ones.
    const QString classFolder = ClassPictureFiles::classFolder(m_picturesRoot, m_currentClass.subject);
    QDir().mkpath(classFolder);
    fillGrid(classFolder);

    emit setClassName(m_currentClass.subject);
    // Counts the tiles the grid accepted, which can be fewer than the students listed for the
    // class.
    emit setTotalStudents(QString::number(m_studentItems.size()));
    emit setOnlineStudents(QString::number(0));
    m_classManagement->setClassOpened(true);
    classViewWidget()->updateVisibleRegion();
    syncSize();
}

void ClassThumbnailView::fillGrid(const QString& classFolder)
{
    ClassViewWidget* canvas = classViewWidget();
    // The push and folder tiles take positions 0 and 1, before the student tiles are added.
    m_pushImageItem = new ClassPushImageItem(0);
    m_pushImageItem->setFolderPath(classFolder);
    canvas->insertItem(m_pushImageItem, 0);
    m_folderItem = new ClassFolderItem(0);
    m_folderItem->setFolderPath(classFolder);
    canvas->insertItem(m_folderItem, 1);

    QList<KiruVisionStudent> students;
    m_classModule->getTotalStudents(m_currentClass, students);
    for (const KiruVisionStudent& student : std::as_const(students)) {
        auto* tile = new ClassGraphicsItem(student, 0);
        // Ids that differ only in letter case are one student: the grid
        // refuses the second tile.
        if (canvas->addItem(tile) != 0) {
            _visionWidgetLog::log(4, "Student %s shares an id with another student of the class; one tile shown.",
                                  qUtf8Printable(student.studentId));
            // The canvas did not take this tile, so it is freed here and never enters
            // m_studentItems.
            delete tile;
            continue;
        }
        // qOverload picks the update() without arguments; a changed tile then repaints the whole
        // canvas.
        connect(tile, &ClassGraphicsItem::changed, canvas, qOverload<>(&QWidget::update));
        // Only accepted tiles are kept, because deleteClass() later asks the canvas to remove each
        // one in the list.
        m_studentItems.append(tile);
    }
    canvas->addEvaluateLabel();
    canvas->addLockLabel();
    canvas->addResetLabel();
    canvas->addConnectLabel();
    canvas->setThumbnailFolderPath(classFolder);
}

void ClassThumbnailView::deleteClass()
{
    if (!isClassOpen())
        return;
    // Cleared before the teardown, so anything the steps below trigger already finds the class
    // closed, and a nested call returns at once.
    m_currentClass = KiruVisionClass();
    ClassViewWidget* canvas = classViewWidget();
    if (m_pushImageItem)
        canvas->removeItem(m_pushImageItem);
    // addPushImage() and updateString() test these pointers, so they must not keep pointing to
    // removed tiles.
    m_pushImageItem = nullptr;
    if (m_folderItem)
        canvas->removeItem(m_folderItem);
    m_folderItem = nullptr;
    for (ClassGraphicsItem* tile : std::as_const(m_studentItems))
        canvas->removeItem(tile);
    m_studentItems.clear();
    canvas->deleteEvaluateLabel();
    canvas->deleteLockLabel();
    canvas->deleteResetLabel();
    canvas->deleteConnectLabel();
    canvas->resetClass();
    // The same placeholders as after a failed opening in addClass().
    emit setClassName(QStringLiteral("N/A"));
    emit setTotalStudents(QStringLiteral("A"));
    emit setOnlineStudents(QStringLiteral("N"));
    // The network side ends after the tiles are gone. The centre shuts the server down and
    // withdraws the announcement, or does nothing if no class is open there.
    m_classCenter->unselectClass();
    m_classManagement->setClassOpened(false);
    canvas->updateVisibleRegion();
    syncSize();
}

void ClassThumbnailView::addPushImage(QImage image)
{
    if (!isClassOpen() || image.isNull() || !m_pushImageItem)
        return;
    const ClassPictureFiles::SaveResult saved = m_pushImageItem->setPushImage(image);
    // A failed save is only reported; the view is still refreshed below.
    if (!saved.ok()) {
        _visionWidgetLog::log(3, "Pushed picture not saved in %s: %s.", qUtf8Printable(m_pushImageItem->folderPath()),
                              qUtf8Printable(ClassPictureFiles::describe(saved.status)));
        // Posted: the push is under way in the caller and must not wait for the box.
        const QString folder = QDir::toNativeSeparators(m_pushImageItem->folderPath());
        // The folder is copied into the lambda because the class may be closed, and its tile
        // removed, before the box appears. With this view as context, the call is dropped if the
        // view is destroyed first.
        QMetaObject::invokeMethod(
            this,
            [this, folder] {
                Prompt::warning(window(), tr("Class"),
                                tr("The pushed picture was sent to the students but could not be saved in \"%1\". "
                                   "Check that the disk has room and that the folder can be written.")
                                    .arg(folder));
            },
            Qt::QueuedConnection);
    }
    classViewWidget()->updateVisibleRegion();
    syncSize();
}

void ClassThumbnailView::revUploadRequest(QStringList paths)
{
    // The list itself is walked, so an observer must not register or unregister from inside this
    // call.
    for (ClassViewObserver* observer : std::as_const(m_observers))
        observer->revUploadRequest(paths);
}

void ClassThumbnailView::regObserver(ClassViewObserver* observer)
{
    // Null and repeated registrations are ignored, so each observer is notified once per request.
    // Only the pointer is kept: an observer has to unregister before it is destroyed.
    if (observer && !m_observers.contains(observer))
        m_observers.append(observer);
}

void ClassThumbnailView::unregObserver(ClassViewObserver* observer)
{
    m_observers.removeAll(observer);
}

QStringList ClassThumbnailView::getSelectedPath() const
{
    return m_viewWidget ? classViewWidget()->getSelectedFiles() : QStringList();
}

void ClassThumbnailView::updateString()
{
    classViewWidget()->updateString();
    // Both tiles exist only while a class is open, but the texts can be refreshed at any time.
    if (m_pushImageItem)
        m_pushImageItem->updateString();
    if (m_folderItem)
        m_folderItem->updateString();
}

void ClassThumbnailView::evaluateStudent()
{
    // Without an open class this hands over an empty class, and the canvas has to deal with it.
    classViewWidget()->evaluateStudent(m_currentClass);
}

void ClassThumbnailView::lockStudent()
{
    classViewWidget()->lockStudent();
}

void ClassThumbnailView::resetStudent()
{
    classViewWidget()->resetStudent();
}

void ClassThumbnailView::connectStudent()
{
    classViewWidget()->connectStudent();
}

void ClassThumbnailView::showSimpleClassManagement()
{
    // The second argument selects the form of the window: 0 for the simple one here, 1 for the
    // advanced one below.
    m_classManagement->showClassManagement(nullptr, 0);
}

void ClassThumbnailView::showAdvancedClassManagement()
{
    m_classManagement->showClassManagement(nullptr, 1);
}
