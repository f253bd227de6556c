// The update list: what the signed description files offer and what the
// user ticked.
#include "UpdateDialog.h"

#include "ui_UpdateDialog.h"

#include "BrokerKeys.h"
#include "DescriptionFile.h"

#include <algorithm>

#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QTableWidgetItem>

namespace {
const QString UpdateFile = QStringLiteral("update.cfg");
const QString LanguageList = QStringLiteral("KILangs.lst");

QTableWidgetItem* textCell(const QString& text, bool centred)
{
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled);
    if (centred)
        item->setTextAlignment(Qt::AlignCenter);
    return item;
}

QTableWidgetItem* checkCell(bool ticked, bool centred)
{
    auto* item = new QTableWidgetItem;
    item->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
    item->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
    if (centred)
        item->setTextAlignment(Qt::AlignCenter);
    return item;
}
}

QString UpdateDialog::showContent(QString file, QString key, int n)
{
    return DescriptionFile::value(QDir(m_settings.workFolder).filePath(file), key, n);
}

QString UpdateDialog::offeredVersion() const
{
    return DescriptionFile::value(QDir(m_settings.workFolder).filePath(UpdateFile), QStringLiteral("MacVersion"));
}

bool UpdateDialog::myVersionIsOlder()
{
    return DescriptionFile::isOlderVersion(m_settings.installedVersion,
                                           showContent(UpdateFile, QStringLiteral("MacVersion"), 0));
}

QString UpdateDialog::installedPackVersion(const QString& code) const
{
    // The suite's own translations are as new as the suite; a pack Freshet
    // installed says its version in its folder.
    QString version = m_settings.installedVersion;
    QFile file(QDir(m_settings.languagesFolder).filePath(code + QLatin1Char('/') + PackVersionFile));
    if (file.open(QIODevice::ReadOnly)) {
        const QString installed = QString::fromLatin1(file.read(64)).trimmed();
        if (DescriptionFile::isOlderVersion(version, installed))
            version = installed;
    }
    return version;
}

bool UpdateDialog::newLangAvailable()
{
    newLangCodes.clear();
    newLangNames.clear();
    newLangSizes.clear();
    newLangVersions.clear();
    const QStringList parts = showContent(LanguageList, QStringLiteral("AvailableLangs"), 0).split(QLatin1Char(' '));
    if (parts.value(0) == DescriptionFile::NotFound)
        return false;
    // Only the suite's languages can be chosen in the programs, so only
    // their packs are offered, and only one newer than what is installed.
    QStringList suiteCodes;
    for (const BrokerKeys::LanguageEntry& language : BrokerKeys::supportedLanguages())
        suiteCodes << language.code;
    for (const QString& code : parts) {
        if (!DescriptionFile::isPlainCode(code) || !suiteCodes.contains(code) || newLangCodes.contains(code))
            continue;
        const QString offered = showContent(LanguageList, code + QStringLiteral("_Version"), 0);
        if (offered == DescriptionFile::NotFound || !DescriptionFile::isOlderVersion(installedPackVersion(code), offered))
            continue;
        newLangCodes << code;
        newLangNames << showContent(LanguageList, code, 0);
        newLangSizes << showContent(LanguageList, code + QStringLiteral("_FileSize"), 0);
        newLangVersions << offered;
    }
    return !newLangCodes.isEmpty();
}

int UpdateDialog::checkAvailableUpdate()
{
    QTableWidget* table = ui->tableWidget;
    table->setSortingEnabled(false);
    int rows = 0;
    const bool suite = myVersionIsOlder();
    const bool packs = newLangAvailable();
    // New language packs alone never bring the quiet check to the screen.
    if (!suite && (!packs || stealth))
        return 0;
    table->setRowCount(int(suite) + int(packs ? newLangCodes.size() : 0));
    if (suite) {
        zadozCheckItem = checkCell(true, true);
        table->setItem(0, 0, zadozCheckItem);
        table->setItem(0, 1, textCell(tr("Velor Zadoz %1").arg(showContent(UpdateFile, QStringLiteral("MacVersion"), 0)), true));
        table->setItem(0, 2, textCell(showContent(UpdateFile, QStringLiteral("MacReleaseDate"), 0), true));
        table->setItem(0, 3, textCell(showContent(UpdateFile, QStringLiteral("MacFileSize"), 0), true));
        rows = 1;
    }
    langCheckItems.clear();
    if (packs) {
        // Offered beside a pending suite update too, each left unticked.
        const QString date = showContent(UpdateFile, QStringLiteral("ReleaseDate"), 0);
        for (int i = 0; i < newLangCodes.size(); ++i) {
            QTableWidgetItem* check = checkCell(false, false);
            langCheckItems << check;
            table->setItem(rows, 0, check);
            table->setItem(rows, 1, textCell(newLangNames.at(i), false));
            table->setItem(rows, 2, textCell(date, false));
            table->setItem(rows, 3, textCell(newLangSizes.at(i), false));
            ++rows;
        }
    }
    // Every header's word and every cell shows whole (fonts and languages
    // differ from the form's); what room is left widens the name to 180 and
    // the date to 100 pixels, as the form has them, and the rest goes to
    // the size column, the last one, which stretches.
    table->setColumnWidth(0, std::max(40, table->horizontalHeader()->sectionSizeHint(0)));
    for (int column = 1; column < 4; ++column)
        table->resizeColumnToContents(column);
    int spare = table->width() - 2 * table->frameWidth();
    for (int column = 0; column < 4; ++column)
        spare -= table->columnWidth(column);
    if (spare < 0) {
        // A larger desktop font needs more than the form's width: the list,
        // and the window around it, grow by what is missing.
        const int missing = -spare;

        for (QWidget* widget : {static_cast<QWidget*>(this), static_cast<QWidget*>(ui->stackedWidget)}) {
            widget->setMaximumWidth(widget->maximumWidth() + missing);
            widget->setMinimumWidth(widget->minimumWidth() + missing);
            widget->resize(widget->width() + missing, widget->height());
        }
        table->resize(table->width() + missing, table->height());
        spare = 0;
    }
    for (const auto& [column, wanted] : {std::pair{1, 180}, std::pair{2, 100}}) {
        const int grow = std::clamp(wanted - table->columnWidth(column), 0, std::max(0, spare));
        table->setColumnWidth(column, table->columnWidth(column) + grow);
        spare -= grow;
    }
    table->horizontalHeader()->setStretchLastSection(true);
    table->verticalHeader()->hide();
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    return rows;
}

int UpdateDialog::makeDownloadList()
{
    downloadList.clear();
    langPacksOnly = true;
    if (zadozCheckItem && zadozCheckItem->checkState() == Qt::Checked) {
        // The archive is the list's first entry.
        langPacksOnly = false;
        const QUrl installer(showContent(UpdateFile, QStringLiteral("MacInstallerPath"), 0));
        downloadList << installer;
        installerFileName = installer.fileName();
    }
    for (int i = 0; i < newLangCodes.size() && i < langCheckItems.size(); ++i) {
        if (langCheckItems.at(i)->checkState() != Qt::Checked)
            continue;
        downloadList << m_settings.downloadBase.resolved(
            QUrl(QStringLiteral("VelorZadoz/langs/") + newLangCodes.at(i) + QStringLiteral(".kilang")));
    }
    return int(downloadList.size());
}
