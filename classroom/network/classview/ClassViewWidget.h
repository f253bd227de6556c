#pragma once
// The item canvas of the live class view: item 0 is the teacher's pushed
// picture, item 1 the class-document folder, items 2, 3, ... one tile per
// student. It follows the class centre's student events (check-in and out,
// loss, head shots, pushed pictures), keeps the count of students online
// and switches the teacher's push on while at least one is online, stores
// what students send, carries out the evaluate, lock, reset and connect
// commands with their markers over the tiles, and offers preview, upload
// and drag of the pictures the tiles show. GUI thread only.

#include "ClassViewServices.h"
#include "KiruVisionClass.h"
#include "MultiSelectViewWidget.h"

#include <QImage>
#include <QList>
#include <QPixmap>
#include <QRect>
#include <QSet>
#include <QStringList>
#include <QTimer>

#include <functional>

class ClassGraphicsItem;
class ClassThumbnailView;
class QAction;
class QDrag;
class QLabel;
class QMenu;
class QMimeData;
class QMovie;
class StudentInformation;

class ClassViewWidget : public MultiSelectViewWidget
{
    Q_OBJECT
public:
    static constexpr int CommandMs = 2000;
    // The student tiles begin at this item.
    static constexpr int FirstStudentItem = 2;
    // Rows of a tile (from its top) that open the student card: the name strip.
    static constexpr int NameStripTop = 81;
    static constexpr int NameStripBottom = 99;

    ClassViewWidget(ClassThumbnailView* owner, QWidget* parent = nullptr, const ClassViewServices& services = {});
    ~ClassViewWidget() override;

    // The class's folder: received pictures go to classFolder + "Student/"
    // + the date the class opened ("yyyy.MM.dd") + "/".
    void setThumbnailFolderPath(const QString& classFolder);
    QString receivedPicturesFolder() const { return m_receivedFolder; }
    QString photosFolder() const { return m_photosFolder; }

    void addEvaluateLabel();
    void addLockLabel();
    void addResetLabel();
    void addConnectLabel();
    void deleteEvaluateLabel();
    void deleteLockLabel();
    void deleteResetLabel();
    void deleteConnectLabel();
    // The class closed: nobody online, push off, nothing locked.
    void resetClass();

    void evaluateStudent(KiruVisionClass cls);
    void lockStudent();
    void resetStudent();
    void connectStudent();
    // The files of the selected tiles' pictures, in grid order.
    QStringList getSelectedFiles() const;
    void updateString();

    int onlineCount() const { return m_onlineCount; }
    bool isLocked() const { return m_locked; }
    QStringList lockedStudents() const { return m_lockedStudents; }
    ClassGraphicsItem* studentTile(const QString& studentId) const;
    QList<ClassGraphicsItem*> studentTiles() const;
    StudentInformation* studentInformation() const { return m_studentInformation; }
    // The markers of one kind, in tile order (evaluate, lock, reset, connect).
    enum MarkerKind { EvaluateMarker, LockMarker, ResetMarker, ConnectMarker };
    QList<QLabel*> markers(MarkerKind kind) const;
    bool evaluateRunning() const { return m_evaluateTimer.isActive(); }
    bool resetRunning() const { return m_resetTimer.isActive(); }
    QMenu* contextMenu() const { return m_menu; }

    // The drag's data: one local-file URL per file (text/uri-list).
    static QMimeData* makeUriList(const QStringList& files);
    // Runs a drag; tests replace it (an empty function restores QDrag::exec).
    static void setDragRunner(std::function<void(QDrag*)> runner);

signals:
    void updateOnlineStudent(QString count);
    void openPushImageFolder(QString folder);

public slots:
    void updateLabelPosition();
    void studentCheckedIn(QString studentId);
    void studentUnavailable(QString studentId);
    // Tells the teacher, once for each id while the class is open, that a
    // device with an id of no student of the class was refused.
    void studentRefused(QString studentId);
    void studentCheckedOut(QString studentId);
    void receivePushImage(QString studentId, QImage image);
    void receiveHeadImage(QString studentId, QImage image, uint faceScale, uint faceLeft, uint faceTop);
    void hideEvaluateLabel();
    void hideResetLabel();
    void previewSelectedFile();
    void uploadSelectedFile();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void execDragAction() override;
    virtual QPixmap createDragIcon(const QStringList& files);

private:
    // A head shot shown on its tile and waiting to become the profile photo.
    struct PendingHeadShot
    {
        QString key; // the student id in lower case
        QImage image;
        QRect crop; // all zeros: the whole picture
    };
    void storeNextHeadShot();
    void storeHeadShot(const PendingHeadShot& shot);
    void studentLeft(const QString& studentId);
    void announceOnline();
    void makeMarkers(QList<QLabel*>& list, MarkerKind kind);
    void placeMarker(QLabel* marker, int item, MarkerKind kind);
    static void dropMarkers(QList<QLabel*>& list);
    QList<QLabel*>& markerList(MarkerKind kind);
    // Opens item `index`'s picture (pushed-image tile or student tile) and
    // makes that item the only one selected; false when it has none.
    bool openPictureOf(int index);
    void selectOnly(int index);
    // Tells the teacher once that received pictures cannot be saved, until
    // one is saved again.
    void reportSaveFailure(const QString& what);

    ClassThumbnailView* m_owner;
    ServiceRef<ClassIntf> m_classModule;
    ServiceRef<ClassCenterIntf> m_classCenter;
    KiruVisionClassDBManagerIntf* m_database;
    StudentInformation* m_studentInformation = nullptr;
    QPixmap m_evaluatePicture;
    QPixmap m_lockPicture;
    QMovie* m_resetMovie = nullptr;
    QMovie* m_connectMovie = nullptr;
    QMenu* m_menu = nullptr;
    QAction* m_previewAction = nullptr;
    QAction* m_uploadAction = nullptr;
    int m_contextItem = -1;
    QTimer m_evaluateTimer;
    QTimer m_resetTimer;
    bool m_locked = false;
    int m_onlineCount = 0;
    QString m_classFolder;
    QString m_receivedFolder;
    QString m_photosFolder;
    QList<QLabel*> m_evaluateMarkers;
    QList<QLabel*> m_lockMarkers;
    QList<QLabel*> m_resetMarkers;
    QList<QLabel*> m_connectMarkers;
    QStringList m_lockedStudents;
    bool m_saveFailureShown = false;
    QSet<QString> m_refusedShown;
    QList<PendingHeadShot> m_pendingHeadShots;
    bool m_headShotTurn = false;
};
