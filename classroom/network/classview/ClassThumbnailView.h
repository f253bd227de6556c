#pragma once
// The live view of the open class, in the class page of the media library:
// a thumbnail grid whose canvas is a ClassViewWidget. While a class is open
// item 0 is the pushed-image tile, item 1 the class-document tile, and the
// student tiles follow, one per active student.
//
// It opens and closes classes. When the teacher picks a class it drops the
// class that was open, opens the new one on the network (class centre) and,
// when that worked, creates the class folder, fills the grid and marks the
// class open in the class management; it tells the panel the class name and
// the counts, shows every picture the teacher pushes on the pushed-image
// tile, relays the panel's commands to its canvas and the canvas's upload
// requests to registered observers. GUI thread only.

#include "ClassViewServices.h"
#include "KiruVisionClass.h"
#include "MultiSelectThumbnailView.h"

#include <QImage>
#include <QList>
#include <QStringList>

class ClassFolderItem;
class ClassGraphicsItem;
class ClassPushImageItem;
class ClassViewObserver;
class ClassViewWidget;

class ClassThumbnailView : public MultiSelectThumbnailView
{
    Q_OBJECT
public:
    explicit ClassThumbnailView(QWidget* parent = nullptr, const ClassViewServices& services = {});
    ~ClassThumbnailView() override;

    void initWidgets() override;
    void initItems() override;

    // Each observer once, in order of registration; null is ignored.
    void regObserver(ClassViewObserver* observer);
    void unregObserver(ClassViewObserver* observer);
    QStringList getSelectedPath() const;
    void updateString();

    bool isClassOpen() const;
    KiruVisionClass currentClass() const { return m_currentClass; }
    QString classPicturesRoot() const { return m_picturesRoot; }
    ClassViewWidget* classViewWidget() const;
    ClassPushImageItem* pushImageItem() const { return m_pushImageItem; }
    ClassFolderItem* folderItem() const { return m_folderItem; }
    QList<ClassGraphicsItem*> studentItems() const { return m_studentItems; }

signals:
    void setClassName(QString name);
    void setTotalStudents(QString total);
    void setOnlineStudents(QString online);
    void openPushImageFolder(QString folder);

public slots:
    void addClass(KiruVisionClass cls);
    void deleteClass();
    void addPushImage(QImage image);
    void revUploadRequest(QStringList paths);
    void evaluateStudent();
    void lockStudent();
    void resetStudent();
    void connectStudent();
    void showSimpleClassManagement();
    void showAdvancedClassManagement();

private:
    void connectServices();
    void fillGrid(const QString& classFolder);

    ClassViewServices m_given;
    ServiceRef<ClassIntf> m_classModule;
    ServiceRef<ClassManagementIntf> m_classManagement;
    ServiceRef<ClassCenterIntf> m_classCenter;
    KiruVisionClassDBManagerIntf* m_database;
    QWidget* m_classManagementWidget = nullptr;
    ClassPushImageItem* m_pushImageItem = nullptr;
    ClassFolderItem* m_folderItem = nullptr;
    QList<ClassGraphicsItem*> m_studentItems;
    QList<ClassViewObserver*> m_observers;
    KiruVisionClass m_currentClass;
    QString m_picturesRoot;
};
