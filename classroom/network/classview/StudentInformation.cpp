/*
 * Fills a pop-up card with one student's details. The constructor builds the form and cuts the
 * window to the outline of its background picture; setStudentData() then keeps the whole record
 * and writes shortened texts and a photo into the labels. The text getters read those labels, so
 * they return the shortened text, while studentData() returns the full record.
 */
#include "StudentInformation.h"

#include "ClassTileGeometry.h"
#include "ClassViewResources.h"
#include "StudentPictures.h"
#include "ui_StudentInformation.h"

#include <QBitmap>
#include <QFontMetrics>

namespace {
constexpr int NameWidth = 130;
constexpr int IdWidth = 130;
constexpr int EmailWidth = 250;

// Measures in the label's own font, so the cut matches what is drawn; text wider than width pixels
// ends in an ellipsis.
void setElided(QLabel* label, const QString& text, int width)
{
    label->setText(QFontMetrics(label->font()).elidedText(text, Qt::ElideRight, width));
}
} // namespace

StudentInformation::StudentInformation(QWidget* parent)
    : QFrame(parent)
    , ui((initClassViewResources(), std::make_unique<Ui::StudentInformation>()))
{
    ui->setupUi(this);
    setWindowFlags(Qt::Popup);
    m_background.load(QStringLiteral(":/images/resources/panelClass/icon_studentProfile.png"));
    QPalette colours = palette();
    colours.setBrush(QPalette::All, backgroundRole(), QBrush(m_background));
    // The card is dark: its plain labels ("Student") read in white.
    colours.setColor(QPalette::All, QPalette::WindowText, Qt::white);
    setPalette(colours);
    if (!m_background.isNull())
        setMask(m_background.mask());
    setAutoFillBackground(true);
}

// Defined here because unique_ptr needs the complete Ui type to delete it, and the header only
// forward-declares it.
StudentInformation::~StudentInformation() = default;

void StudentInformation::setStudentData(const KiruVisionStudent& student)
{
    m_student = student;
    setElided(ui->textName, student.firstName + QLatin1Char(' ') + student.lastName, NameWidth);
    setElided(ui->textID, student.studentId, IdWidth);
    setElided(ui->textEmail, student.email, EmailWidth);

    // The label's size is fixed by the form (120 x 110), laid out or not.
    const QSize box = ui->labelPhoto->minimumSize();
    QImage picture = StudentPictures::readFace(student.photoPath, student.cropX, student.cropY, student.cropWidth,
                                               student.cropHeight, box);
    // A null image means no photo could be had; the default picture is scaled with its proportions
    // kept, so a square one becomes 110 x 110.
    if (picture.isNull())
        picture = StudentPictures::defaultPicture(student.gender)
                      .scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    m_photo = QPixmap::fromImage(picture);
    ui->labelPhoto->setPixmap(m_photo);
}

QString StudentInformation::nameText() const
{
    return ui->textName->text();
}

QString StudentInformation::idText() const
{
    return ui->textID->text();
}

QString StudentInformation::emailText() const
{
    return ui->textEmail->text();
}
