#pragma once
// The card that pops up beside the pointer when the teacher presses a
// student's name in the live class view: photo, name, student id and
// e-mail address. A pop-up window shaped like its background picture; it
// closes like any pop-up when the user clicks elsewhere. Its fixed texts are
// those of the language in force when it was built.

#include "KiruVisionStudent.h"

#include <QFrame>
#include <QPixmap>

#include <memory>

namespace Ui {
class StudentInformation;
}

class StudentInformation : public QFrame
{
    Q_OBJECT
public:
    explicit StudentInformation(QWidget* parent = nullptr);
    ~StudentInformation() override;

    // Fills the card with one student; neither shows nor moves it.
    void setStudentData(const KiruVisionStudent& student);
    KiruVisionStudent studentData() const { return m_student; }

    // For tests: the texts and photo on show.
    QString nameText() const;
    QString idText() const;
    QString emailText() const;
    QPixmap photo() const { return m_photo; }

private:
    std::unique_ptr<Ui::StudentInformation> ui;
    KiruVisionStudent m_student;
    QPixmap m_background;
    QPixmap m_photo;
};
