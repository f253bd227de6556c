/*
 * Builds the update window, wires its buttons, and keeps its language and start-up option in step
 * with VelorDataManager. Whatever needs the data manager waits in initAfterDatamanagerReady(), run
 * at once or when serverReady arrives. The closing buttons call close() directly, through
 * aboutToClose(), which stores the option first, or through installUpgrade(), which records the
 * user's consent. closeEvent() then aborts a running download and emits windowWillClose().
 */
#include "UpdateDialog.h"

#include "ui_UpdateDialog.h"

#include "SuitePaths.h"
#include "VelorDataManager.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QLabel>
#include <QPushButton>

// Outside every namespace: the resource's init function is a global one.
static void registerResources()
{
    Q_INIT_RESOURCE(updater);
}

UpdateDialog::UpdateDialog(QWidget* parent, QString product, bool stealth)
    : UpdateDialog(parent, std::move(product), stealth, UpdaterSettings::load())
{
}

// Members are initialised in the header's order, so networkManager exists before download takes it
// and is destroyed after it. dataManager is a plain pointer, deleted in the destructor.
UpdateDialog::UpdateDialog(QWidget* parent, QString productWord, bool stealthRun, const UpdaterSettings& settings)
    : QDialog(parent, Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::CustomizeWindowHint
                          | Qt::WindowCloseButtonHint)
    , ui(std::make_unique<Ui::UpdateDialog>())
    , download(networkManager)
    , dataManager(new VelorDataManager(QString()))
    , stealth(stealthRun)
    , product(std::move(productWord))
    , m_settings(settings)
{
    // Comes before setupUi(), so that anything the form takes from the resource is already
    // registered.
    registerResources();
    currentUrl = m_settings.downloadBase.resolved(QUrl(QStringLiteral("VelorZadoz/check4Update/update.cfg")));
    download.setStallTimeout(m_settings.stallTimeoutMs);
    ui->setupUi(this);
    // This moves the current directory of the whole process: relative paths used from here on
    // resolve in the work folder.
    if (!m_settings.workFolder.isEmpty())
        QDir::setCurrent(m_settings.workFolder);

    // No remote page is fetched or run: the sixth page stays empty.
    if (dataManager->isReady())
        initAfterDatamanagerReady();
    else
        connect(dataManager, &VelorDataManager::serverReady, this, &UpdateDialog::initAfterDatamanagerReady);

    for (QPushButton* ok : {ui->btnOkay, ui->btnOkay_2, ui->btnCancel_5})
        connect(ok, &QPushButton::clicked, this, &UpdateDialog::aboutToClose);
    for (QPushButton* cancel : {ui->btnCancel, ui->btnCancel_2, ui->btnCancel_3})
        connect(cancel, &QPushButton::clicked, this, &QWidget::close);
    connect(ui->btnDownload, &QPushButton::clicked, this, &UpdateDialog::downloadUpdateFiles);
    // Sender and receiver share a thread, so this is a direct call: afterDownloads() has finished
    // when the emit in downloadUpdateFiles() returns.
    connect(this, &UpdateDialog::allFileDownloaded, this, &UpdateDialog::afterDownloads);
    for (QCheckBox* box : {ui->chkBoxRunAtStartup, ui->chkBoxRunAtStartup_2, ui->chkBoxRunAtStartup_3})
        connect(box, &QCheckBox::toggled, this, &UpdateDialog::syncCheckState);
    connect(&download, &FileDownload::progress, this, [this](qint64 received, qint64 total) {
        if (!stealth)
            dataReadProgress(received, total);
    });

    // Height for the pages without the list; entryPoint() raises it to 255 for the list and
    // downloadUpdateFiles() sets it back.
    setFixedHeight(164);
    // With the data manager not ready yet, this still sets the title and the accessible names;
    // initAfterDatamanagerReady() repeats it once the language is known.
    retranslate();
    if (!stealth)
        setVisible(true);

    // Larger type than the form's: two points more for every text.
    auto enlarge = [](QWidget* widget) {
        QFont font = widget->font();
        font.setPointSize(font.pointSize() + 2);
        font.setWeight(QFont::Normal);
        font.setItalic(false);
        widget->setFont(font);
    };
    for (QLabel* label : findChildren<QLabel*>())
        enlarge(label);
    for (QPushButton* button : findChildren<QPushButton*>())
        enlarge(button);
    for (QCheckBox* box : findChildren<QCheckBox*>())
        enlarge(box);
}

UpdateDialog::~UpdateDialog()
{
    // The download stops while the form and the other members its signals reach still exist.
    download.abort();
    QCoreApplication::removeTranslator(&translator);
    delete dataManager;
}

int UpdateDialog::currentPage() const
{
    return ui->stackedWidget->currentIndex();
}

void UpdateDialog::showPage(Page page)
{
    ui->stackedWidget->setCurrentIndex(int(page));
}

void UpdateDialog::retranslate()
{
    // retranslateUi() resets the texts to the form's, so the title and an error text set at run
    // time must be put back after it. The accessible names copy label texts and so also need the
    // new ones.
    ui->retranslateUi(this);
    setWindowTitle(QStringLiteral("Freshet"));
    // The boxes carry no text: the label beside each names it.
    ui->chkBoxRunAtStartup->setAccessibleName(ui->runAtStartupLabel->text());
    ui->chkBoxRunAtStartup_2->setAccessibleName(ui->runAtStartup_2Label->text());
    ui->chkBoxRunAtStartup_3->setAccessibleName(ui->runAtStartup_3Label->text());
    ui->progressBar->setAccessibleName(ui->label->text());
    ui->tableWidget->setAccessibleName(ui->label_9->text());
    if (!lastErrorText.isEmpty())
        ui->label_3->setText(lastErrorText);
}

void UpdateDialog::initAfterDatamanagerReady()
{
    QString lang;
    if (product == QLatin1String("KiruVision"))
        dataManager->getVisionCurrentLang(lang);
    else
        dataManager->getCurrentLang(lang);
    QCoreApplication::removeTranslator(&translator);
    const QString folder = SuitePaths::languageFolder(lang);
    if (folder.isEmpty() || !translator.load(folder + QStringLiteral("VelorUpdater_") + lang))
        (void)translator.load(QString());
    // The translator must be installed before retranslate(), which looks its texts up through the
    // installed translators.
    QCoreApplication::installTranslator(&translator);
    retranslate();
    syncCheckState(dataManager->getIsOpenCheck4UpdateWhenOpenAP());
}

void UpdateDialog::syncCheckState(bool checked)
{
    // setChecked() emits toggled only on a real change, which ends the loop through the
    // connections back to this slot: ticking one box sets the other two, and the nested calls find
    // nothing left to change.
    ui->chkBoxRunAtStartup->setChecked(checked);
    ui->chkBoxRunAtStartup_2->setChecked(checked);
    ui->chkBoxRunAtStartup_3->setChecked(checked);
}

void UpdateDialog::aboutToClose()
{
    // Until the data manager is ready, the boxes may show the form's default instead of the stored
    // option, and saving would overwrite it. Reading one box is enough, as syncCheckState() keeps
    // the three equal.
    if (dataManager->isReady())
        dataManager->setIsOpenCheck4UpdateWhenOpenAP(ui->chkBoxRunAtStartup->isChecked());
    close();
}

void UpdateDialog::installUpgrade()
{
    // Nothing is installed here; the flag only records the consent that updateOrNot() reports.
    installRequested = true;
    close();
}

void UpdateDialog::closeEvent(QCloseEvent* event)
{
    download.abort();
    emit windowWillClose();
    event->accept();
}
