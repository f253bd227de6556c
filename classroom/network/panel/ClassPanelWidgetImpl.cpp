#include "ClassPanelWidgetImpl.h"

#include "ClassThumbnailView.h"
#include "ClassViewResources.h"
#include "ui_ClassPanelWidget.h"

#include <QFontMetrics>

namespace {
// Set on the panel itself, so it reaches the tool buttons below it; a border appears only under
// the pointer or while pressed.
const char* const PanelStyle =
    "QToolButton{border:none;}"
    "QToolButton:hover{border: 1px solid #dfdfdf; border-radius: 5px;}"
    "QToolButton:pressed{border: 1px solid grey; border-radius: 5px;}";

// The grid's vertical bar: a black track with a grey frame on three sides,
// a grey handle, no arrow buttons.
const char* const ScrollBarStyle =
    "QScrollBar:vertical{background: black; width: 20px; margin: 0px;"
    " border-top: 1px solid rgb(100, 100, 100); border-bottom: 1px solid rgb(100, 100, 100);"
    " border-left: 1px solid rgb(100, 100, 100); border-right: none;}"
    "QScrollBar::handle:vertical{background: rgb(100, 100, 100); min-height: 20px;"
    " margin: 0px 1px 0px 2px; border: none;}"
    "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical{height: 0px;}"
    "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical{background: none;}";

// Maximum heights of the tip label in pixels: with a class it is squeezed to almost nothing,
// without one it may grow to fill the page.
constexpr int TipHeightWithClass = 2;
constexpr int TipHeightWithoutClass = 2000;
} // namespace

ClassPanelWidgetImpl::ClassPanelWidgetImpl(QWidget* parent, const ClassViewServices& services)
    : ClassPanelWidget(parent, Bare())
    , ui((initClassViewResources(), std::make_unique<Ui::ClassPanelWidget>()))
{
    ui->setupUi(this);
    // The form holds a stand-in where the class view goes: the view takes
    // its modules from the caller.
    m_view = new ClassThumbnailView(ui->gridWidgetClass, services);
    m_view->setObjectName(QStringLiteral("thumbnailViewWidget"));
    m_view->setSizePolicy(ui->thumbnailViewWidget->sizePolicy());
    m_view->setStyleSheet(QString::fromLatin1(ScrollBarStyle));
    delete ui->gridLayoutClass->replaceWidget(ui->thumbnailViewWidget, m_view);
    delete ui->thumbnailViewWidget;
    // The form's pointer would otherwise dangle, and later code that uses the form, such as
    // retranslateUi(), could reach the deleted widget.
    ui->thumbnailViewWidget = m_view;
    connectForm();
    m_view->regObserver(this);
    setStyleSheet(QString::fromLatin1(PanelStyle));
}

ClassPanelWidgetImpl::~ClassPanelWidgetImpl()
{
    // The view is a child widget, so it is destroyed later, by the base class's destructor.
    // Unregistering now keeps it from calling an observer whose own part is already gone.
    m_view->unregObserver(this);
}

// Must run after m_view is set, as each connection has the view at one end. The view's
// setClassName, setTotalStudents and setOnlineStudents are signals, which feed the slots of the
// same names here.
void ClassPanelWidgetImpl::connectForm()
{
    connect(ui->btnSwitchClass, &QToolButton::clicked, m_view, &ClassThumbnailView::showSimpleClassManagement);
    connect(ui->btnEvaluate, &QToolButton::clicked, m_view, &ClassThumbnailView::evaluateStudent);
    connect(ui->btnLock, &QToolButton::clicked, m_view, &ClassThumbnailView::lockStudent);
    connect(ui->btnReset, &QToolButton::clicked, m_view, &ClassThumbnailView::resetStudent);
    connect(m_view, &ClassThumbnailView::setClassName, this, &ClassPanelWidgetImpl::setClassName);
    connect(m_view, &ClassThumbnailView::setTotalStudents, this, &ClassPanelWidgetImpl::setTotalStudents);
    connect(m_view, &ClassThumbnailView::setOnlineStudents, this, &ClassPanelWidgetImpl::setOnlineStudents);
    connect(m_view, &ClassThumbnailView::openPushImageFolder, this, &ClassPanelWidget::openPushImageFolder);
}

QStringList ClassPanelWidgetImpl::getSelectedPath()
{
    return m_view->getSelectedPath();
}

void ClassPanelWidgetImpl::updateString()
{
    // Renews the form's own texts only; the view holds its texts itself and has to be told
    // separately.
    ui->retranslateUi(this);
    m_view->updateString();
}

void ClassPanelWidgetImpl::setClassName(QString name)
{
    ui->textClassName->setText(
        QFontMetrics(ui->textClassName->font()).elidedText(name, Qt::ElideRight, ClassNameWidth));
    // "N/A" is the name that stands for no open class. The full name is compared, not the label's
    // text, which may have been cut to 100 pixels. The flag must be set before checkClassExist(),
    // which reads it.
    m_classPresent = name != QLatin1String("N/A");
    checkClassExist();
}

void ClassPanelWidgetImpl::setTotalStudents(QString total)
{
    ui->textTotalStudents->setText(total);
}

void ClassPanelWidgetImpl::setOnlineStudents(QString online)
{
    ui->textOnlineStudents->setText(online);
}

// Applies m_classPresent to the whole page. It does not compare with the previous state, so each
// call emits classExist or classNotExist again, even when nothing changed; receivers must cope
// with repeats.
void ClassPanelWidgetImpl::checkClassExist()
{
    ui->labelTip->setMaximumHeight(m_classPresent ? TipHeightWithClass : TipHeightWithoutClass);
    m_view->setVisible(m_classPresent);
    ui->layoutSecond->setVisible(m_classPresent);
    ui->labelClassName->setVisible(m_classPresent);
    ui->textClassName->setVisible(m_classPresent);
    ui->labelFirstSpace->setVisible(!m_classPresent);
    if (m_classPresent)
        emit classExist();
    else
        emit classNotExist();
}

void ClassPanelWidgetImpl::revUploadRequest(QStringList paths)
{
    // Nothing is uploaded here; the paths go on unchanged to whoever is connected to the signal.
    emit uploadRequest(paths);
}

void ClassPanelWidgetImpl::showAdvancedClassManagement()
{
    m_view->showAdvancedClassManagement();
}

void ClassPanelWidgetImpl::deleteClass()
{
    m_view->deleteClass();
}
