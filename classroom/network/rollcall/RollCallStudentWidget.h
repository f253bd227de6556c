#pragma once
// The roll call's drawing surface: one student tile per student of the
// class on a transparent background. It follows the class centre's student
// reports, marks tiles online and offline, counts the students online and
// puts head shots into the tiles. GUI thread only.

#include "ClassViewServices.h"
#include "MultiSelectViewWidget.h"

#include <QImage>

class ClassGraphicsItem;

class RollCallStudentWidget : public MultiSelectViewWidget
{
    Q_OBJECT
public:
    explicit RollCallStudentWidget(QWidget* parent = nullptr, const ClassViewServices& services = {});
    ~RollCallStudentWidget() override;

    // A new class: nobody online.
    void resetClass();
    int onlineCount() const { return m_onlineCount; }
    ClassGraphicsItem* studentTile(const QString& studentId) const;

signals:
    void updateOnlineStudent(QString count);

public slots:
    void updateLabelPosition();
    void studentCheckedIn(QString studentId);
    void studentUnavailable(QString studentId);
    void studentCheckedOut(QString studentId);
    void receiveHeadImage(QString studentId, QImage image, uint faceScale, uint faceLeft, uint faceTop);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void studentLeft(const QString& studentId);

    ServiceRef<ClassCenterIntf> m_classCenter;
    int m_onlineCount = 0;
};
