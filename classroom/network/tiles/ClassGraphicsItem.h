#pragma once
// One student's cell in the live class view and in the roll call: a grid
// item (not a widget) that keeps a copy of the student record, the face cut
// from the profile photo or from a head shot, the last picture the student
// pushed, and five state flags set by the view. It draws the face (dimmed
// while the student is offline) or the pushed picture above the name, and
// an orange frame while it is covered.
//
// The photo is decoded on a worker thread (PhotoThumbnailer): the tile shows
// the default picture until then and emits changed() when the face arrives.
// Two tiles are equal when their student ids are equal without regard to
// letter case, so a grid holds at most one tile per student.

#include "KiruVisionStudent.h"
#include "MultiSelectGraphicsItem.h"

#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>

class ClassGraphicsItem : public MultiSelectGraphicsItem
{
    Q_OBJECT
public:
    static const QSize GraphicAreaSize;
    static const QSize TextAreaSize;
    static const QSize ThumbnailSize;

    ClassGraphicsItem(KiruVisionStudent student, int index, QObject* parent = nullptr);
    ~ClassGraphicsItem() override;

    bool isEqual(UQGraphicsItem* other) override;
    QString identityKey() const override;
    void paint(QPainter* painter) override;

    virtual void setOnline(bool online) { m_online = online; }
    virtual bool isOnline() const { return m_online; }
    virtual void setInConnect(bool inConnect) { m_inConnect = inConnect; }
    virtual bool isInConnect() const { return m_inConnect; }
    virtual void setReset(bool reset) { m_reset = reset; }
    virtual bool isReset() const { return m_reset; }
    virtual void setPushback(bool pushback) { m_pushback = pushback; }
    virtual bool isPushback() const { return m_pushback; }
    virtual void setLock(bool lock) { m_lock = lock; }
    virtual bool isLock() const { return m_lock; }

    // The id and name fixed at construction.
    QString getStudentId() const { return m_studentId; }
    QString displayName() const { return m_displayName; }
    QString accessibleName() const override { return m_displayName; }
    KiruVisionStudent getStudentData() const { return m_student; }
    // Replaces the record only; name, id and pictures stay.
    void setStudentData(const KiruVisionStudent& student) { m_student = student; }

    // A new face: the part (x, y, width, height) of `image` when it lies
    // inside it (all zeros: the whole picture), else the default picture.
    void receiveHeadImage(const QImage& image, int x, int y, uint width, uint height);
    // Shows a picture the student pushed, stored at `path`.
    void receivePushImage(const QString& path, const QImage& image);
    QString getPushImagePath() const { return m_pushImagePath; }
    // Pushback off; the path stays.
    void removePushImage() { m_pushback = false; }

    // A copy of `image` under black of alpha 200: the offline face.
    static QPixmap creatTransThumbnail(const QImage& image);

    // For views and tests: the face as drawn online and the pushed thumbnail.
    QImage face() const { return m_face; }
    QImage pushedThumbnail() const { return m_pushedThumbnail; }

signals:
    // The face changed outside a call from the view (a photo decoded).
    void changed();

private:
    void setFace(const QImage& face);
    void showDefaultFace();
    void requestPhoto();

    KiruVisionStudent m_student;
    QString m_displayName;
    QString m_studentId;
    bool m_online = false;
    bool m_inConnect = false;
    bool m_reset = false;
    bool m_pushback = false;
    bool m_lock = false;
    QImage m_face;
    QPixmap m_dimmedFace;
    QImage m_pushedThumbnail;
    QString m_pushImagePath;
    // Raised by every new face, so a photo decoded after a head shot arrived
    // does not replace it.
    int m_faceGeneration = 0;
};
