#pragma once
// The roll call, "Class online information": a full-screen window with the
// class's name, the teacher's name, the addresses students reach the class
// on, the number of students online against the class's total, and one
// tile per student showing who is present and, once received, the head
// shot. It fills the media library's RollCallDialog port; the form is
// Ui::RollCallDialog. Closing it only hides it. GUI thread only.

#include "ClassPagePorts.h"
#include "ClassViewServices.h"

#include <QHostAddress>
#include <QList>

#include <functional>
#include <memory>

class RollCallStudentView;

namespace Ui {
class RollCallDialog;
}

class RollCallDialogImpl : public RollCallDialog
{
    Q_OBJECT
public:
    explicit RollCallDialogImpl(QWidget* parent = nullptr, const ClassViewServices& services = {});
    ~RollCallDialogImpl() override;

    void updateString() override;

    RollCallStudentView* studentView() const { return m_view; }
    Ui::RollCallDialog* form() const { return ui.get(); }
    QList<QHostAddress> addresses() const { return m_addresses; }

    // Where the addresses come from; tests hand in their own. An empty
    // function restores the class network's own list.
    static void setAddressSource(std::function<QList<QHostAddress>()> source);

public slots:
    void setClassName(QString name);
    void setTeacherName(QString name);
    void setTotalStudents(QString total);
    void setOnlineStudents(QString online);

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void relayout();
    void getIPAddr();

    std::unique_ptr<Ui::RollCallDialog> ui;
    RollCallStudentView* m_view = nullptr;
    QList<QHostAddress> m_addresses;
    // The names as given; the labels show them cut to their room with "…".
    QString m_className;
    QString m_teacherName;
};
