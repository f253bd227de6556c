/*
 * Runs the roll call window: the constructor puts a live student grid into the form and connects
 * its signals to the label slots, through which names and counts then arrive. relayout() places
 * labels and grid from the window size and the stored full names, so it runs again after a resize,
 * a new name or a language change. getIPAddr() refills the address list at construction and on
 * each show.
 */
#include "RollCallDialogImpl.h"

#include "ClassInterfaces.h"
#include "ClassViewResources.h"
#include "ClassWindowSupport.h"
#include "RollCallStudentView.h"
#include "ui_RollCallDialog.h"

#include <QGuiApplication>
#include <QScreen>

namespace {
// Holds the replaceable address lookup, shared by all instances of the dialog. The local static is
// built on first use, so setAddressSource() may run before a dialog exists.
std::function<QList<QHostAddress>()>& addressSource()
{
    static std::function<QList<QHostAddress>()> source;
    return source;
}

const char* const ScrollBarStyle =
    "QScrollBar:vertical{background: black; width: 20px; margin: 0px;"
    " border-top: 1px solid rgb(100, 100, 100); border-bottom: 1px solid rgb(100, 100, 100);"
    " border-left: 1px solid rgb(100, 100, 100); border-right: none;}"
    "QScrollBar::handle:vertical{background: rgb(100, 100, 100); min-height: 20px;"
    " margin: 0px 1px 0px 2px; border: none;}"
    "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical{height: 0px;}"
    "QScrollBar::up-arrow:vertical, QScrollBar::down-arrow:vertical{width: 3px; height: 3px;"
    " background: white; border: 1px solid grey;}"
    "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical{background: none;}";
} // namespace

// The comma expression runs initClassViewResources() before the form object is created, and so
// before setupUi().
RollCallDialogImpl::RollCallDialogImpl(QWidget* parent, const ClassViewServices& services)
    : RollCallDialog(parent, Bare())
    , ui((initClassViewResources(), std::make_unique<Ui::RollCallDialog>()))
{
    ui->setupUi(this);
    // The form holds a stand-in where the grid goes: the grid takes its
    // modules from the caller.
    m_view = new RollCallStudentView(this, services);
    m_view->setObjectName(QStringLiteral("thumbnailViewWidget"));
    m_view->setStyleSheet(QString::fromLatin1(ScrollBarStyle));
    m_view->setGeometry(ui->thumbnailViewWidget->geometry());
    m_view->stackUnder(ui->ipImage);
    // The old widget's geometry has been read by now. The form's pointer is redirected at once, so
    // code going through form() meets the grid and not a dangling pointer.
    delete ui->thumbnailViewWidget;
    ui->thumbnailViewWidget = m_view;
    ui->background->lower();

    setWindowFlags(Qt::WindowStaysOnTopHint | Qt::WindowCloseButtonHint);
    setWindowModality(Qt::ApplicationModal);
    setWindowTitle(tr("Class online information"));
    if (QScreen* screen = QGuiApplication::primaryScreen())
        setFixedSize(screen->availableGeometry().size());

    connect(m_view, &RollCallStudentView::setClassName, this, &RollCallDialogImpl::setClassName);
    connect(m_view, &RollCallStudentView::setTeacherName, this, &RollCallDialogImpl::setTeacherName);
    connect(m_view, &RollCallStudentView::setTotalStudents, this, &RollCallDialogImpl::setTotalStudents);
    connect(m_view, &RollCallStudentView::setOnlineStudents, this, &RollCallDialogImpl::setOnlineStudents);
    // Qt holds back a hidden widget's resize event until it is shown, so the first layout is made
    // here.
    relayout();
    getIPAddr();
}

// Defined here, where Ui::RollCallDialog is complete: the header only forward-declares it, and
// unique_ptr needs the full type to delete it.
RollCallDialogImpl::~RollCallDialogImpl() = default;

void RollCallDialogImpl::setAddressSource(std::function<QList<QHostAddress>()> source)
{
    addressSource() = std::move(source);
}

void RollCallDialogImpl::updateString()
{
    ui->retranslateUi(this);
    setWindowTitle(tr("Class online information"));
    relayout(); // the captions' widths follow the language
}

void RollCallDialogImpl::setClassName(QString name)
{
    // The full name is kept because a label may hold only a shortened one, from which a wider
    // layout could not recover the rest.
    m_className = name;
    relayout();
}

void RollCallDialogImpl::setTeacherName(QString name)
{
    m_teacherName = name;
    relayout();
}

void RollCallDialogImpl::setTotalStudents(QString total)
{
    ui->textTotalStudents->setText(total);
}

void RollCallDialogImpl::setOnlineStudents(QString online)
{
    ui->textOnlineStudents->setText(online);
}

void RollCallDialogImpl::showEvent(QShowEvent* event)
{
    RollCallDialog::showEvent(event);
    getIPAddr();
}

void RollCallDialogImpl::resizeEvent(QResizeEvent* event)
{
    RollCallDialog::resizeEvent(event);
    relayout();
}

void RollCallDialogImpl::relayout()
{
    const int w = width();
    const int h = height();
    Ui::RollCallDialog& f = *ui;
    f.background->setGeometry(0, 0, w, h);
    // The picture is placed before the names, whose room ends 20 pixels to its left. In a window
    // 1920 wide the address label starts at 1210 and the picture ends at 1160.
    f.ipLabel->setGeometry(w / 2 + 250, 100, 250, 100);
    f.ipImage->move(f.ipLabel->x() - f.ipImage->width() - 50, 50);
    // Each caption as wide as its text; its name takes the room up to the IP
    // picture and, when longer, ends in "…" (the whole name stays in the
    // tool tip and for screen readers).
    auto place = [&](QLabel* caption, QLabel* value, const QString& text, int y) {
        // QRect::right() is x + width - 1, hence the + 1 below: a caption 100 wide has its right
        // edge at 149, and the value starts at 170. qMax() keeps the value's width from going
        // negative when the caption reaches the picture.
        caption->setGeometry(50, y, caption->sizeHint().width(), caption->height());
        const int left = caption->geometry().right() + 1 + 20;
        value->setGeometry(left, y, qMax(0, f.ipImage->x() - 20 - left), value->height());
        value->setText(ClassWindows::elided(value, text));
        value->setToolTip(text);
        value->setAccessibleName(text);
    };
    place(f.classNameLabel, f.className, m_className, 50);
    place(f.teacherNameLabel, f.teacherName, m_teacherName, f.classNameLabel->y() + f.classNameLabel->height() + 50);
    f.labelOnlineStudents->move(f.teacherNameLabel->x(), f.teacherNameLabel->y() + 50);
    f.textOnlineStudents->move(f.labelOnlineStudents->x() + f.labelOnlineStudents->width() + 5,
                               f.labelOnlineStudents->y());
    f.textLine->move(f.textOnlineStudents->x() + f.textOnlineStudents->width() + 2, f.textOnlineStudents->y());
    f.textTotalStudents->move(f.textLine->x() + f.textLine->width() + 2, f.textLine->y());
    f.line->setGeometry(50, f.textOnlineStudents->y() + 50, w - 100, 3);
    const int gridTop = f.line->y() + 20;
    // In a window 1080 high with the line at 300, the grid starts at 320 and is 730 high, leaving
    // 30 pixels below it.
    m_view->setGeometry(50, gridTop, w - 100, h - 30 - gridTop);
}

void RollCallDialogImpl::getIPAddr()
{
    m_addresses.clear();
    const QList<QHostAddress> found = addressSource() ? addressSource()() : ClassInterfaces::teacherAddresses();
    QString text;
    for (const QHostAddress& address : found) {
        // Other protocols, such as IPv6, are left out of both the label and addresses(), so the
        // two agree. Without an IPv4 address the label becomes empty.
        if (address.protocol() != QAbstractSocket::IPv4Protocol)
            continue;
        m_addresses.append(address);
        text += address.toString() + QLatin1Char('\n');
    }
    ui->ipLabel->setText(text);
}
