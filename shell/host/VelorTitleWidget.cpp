/*
 * Builds the actions, groups and menus of the title bar and keeps their check marks and visibility
 * in step with what the caller reports. The constructor creates the fixed objects, and initialMenu
 * later adds the languages and assembles the menus once a broker can supply them. Exclusive groups
 * keep one choice per topic, so the setters just check the new entry. They use setChecked(), which
 * does not emit triggered, so a reported state does not return as a user command.
 */
#include "VelorTitleWidget.h"

#include "ShellResources.h"
#include "KiruVision.h"
#include "VelorDataManager.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QEvent>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QUrl>

namespace {
QFont menuFont()
{
    return QFont(QStringLiteral("Microsoft Sans Serif"), 9);
}

// Makes an entry that can carry a check mark; `parent` owns it, whichever menus and groups it
// joins later.
QAction* checkableAction(const QString& text, QObject* parent)
{
    auto* action = new QAction(text, parent);
    action->setCheckable(true);
    return action;
}
}

VelorTitleWidget::VelorTitleWidget(QWidget* parent)
    : QWidget(parent)
{
    // Precedes setupUi so that any resource image named in the form can be found when the form is
    // applied.
    ensureShellResources();
    setupUi(this);

    mainMenu = new QMenu(this);
    languageMenu = new QMenu(this);
    viewMenu = new QMenu(this);
    resolutionMenu = new QMenu(this);
    zx3ResolutionMenu = new QMenu(this);
    hq8nResolutionMenu = new QMenu(this);
    connectMenu = new QMenu(this);

    printAction = new QAction(this);
    exitAction = new QAction(this);
    optionsAction = new QAction(this);
    aboutAction = new QAction(this);
    helpAction = new QAction(this);
    // The empty texts are filled in by setTranslatedTexts, which also runs again after a language
    // change.
    toolbarAction = checkableAction(QString(), this);
    mediaLibraryAction = checkableAction(QString(), this);
    fitToScreenAction = checkableAction(QString(), this);
    originalSizeAction = checkableAction(QString(), this);
    fullScreenAction = new QAction(this);
    usbAction = checkableAction(tr("USB"), this);
    wifiAction = checkableAction(tr("Wi-Fi"), this);
    format1024x768Action = checkableAction(QStringLiteral("1024x768"), this);
    format1920x1080Action = checkableAction(QStringLiteral("1920x1080"), this);
    // The order is a contract: updateZX3SelectedFormat takes positions in this list, from 0 for
    // 1024x768 to 5 for 2592x1944.
    for (const char* text : {"1024x768", "1280x720", "1280x960", "1920x1080", "1920x1200", "2592x1944"})
        zx3FormatActions << checkableAction(QString::fromLatin1(text), this);
    // This list has its own positions: 1920x1080 is 2 here but 3 in the list above.
    for (const char* text : {"1024x768", "1280x1024", "1920x1080"})
        hq8nFormatActions << checkableAction(QString::fromLatin1(text), this);

    languageGroup = new QActionGroup(this);
    displayModeGroup = new QActionGroup(this);
    formatGroup = new QActionGroup(this);
    sourceGroup = new QActionGroup(this);
    zx3FormatGroup = new QActionGroup(this);
    hq8nFormatGroup = new QActionGroup(this);
    // Exclusive from initialMenu on.
    for (QActionGroup* group : {languageGroup, displayModeGroup, formatGroup, sourceGroup, zx3FormatGroup,
                                hq8nFormatGroup})
        group->setExclusive(false);

    // Must follow the creation of the menus and actions, since it uses their pointers unchecked.
    setTranslatedTexts();
    connect(helpAction, &QAction::triggered, this, &VelorTitleWidget::showHelpPage);
}

VelorTitleWidget::~VelorTitleWidget() = default;

void VelorTitleWidget::setTranslatedTexts()
{
    languageMenu->setTitle(tr("Languages"));
    viewMenu->setTitle(tr("View"));
    connectMenu->setTitle(tr("Connect to"));
    // One title serves the three, because showOnlyResolutionMenu puts one of them in the place of
    // the others.
    for (QMenu* menu : {resolutionMenu, zx3ResolutionMenu, hq8nResolutionMenu})
        menu->setTitle(tr("Resolution"));
    printAction->setText(tr("Print..."));
    exitAction->setText(tr("Exit"));
    optionsAction->setText(tr("Options..."));
    aboutAction->setText(tr("About Corvik2..."));
    helpAction->setText(tr("Help"));
    toolbarAction->setText(tr("Toolbar"));
    mediaLibraryAction->setText(tr("Media library"));
    fitToScreenAction->setText(tr("Fit to screen"));
    originalSizeAction->setText(tr("Original size"));
    fullScreenAction->setText(tr("Full screen"));
}

void VelorTitleWidget::initialMenu(VelorDataManager* dm)
{
    // A second run would add every language again. A null broker leaves the flag unset, so a later
    // call with a ready one still fills the menus.
    if (menuInitialized || !dm)
        return;

    languageCodes.clear();
    languageNames.clear();
    dm->getSupportLang(languageCodes, languageNames);
    languageMenu->setFont(menuFont());
    // The broker gives equal lengths; guard anyway so a short list of names
    // cannot index out of range.
    const qsizetype count = qMin(languageCodes.size(), languageNames.size());
    // With 12 codes and 11 names, 11 entries are made and the last code gets none.
    for (qsizetype i = 0; i < count; ++i) {
        QAction* action = checkableAction(languageNames.at(i), this);
        // The code travels with the action, so setLanguage can find the entry without relying on
        // its displayed name.
        action->setData(languageCodes.at(i));
        languageActions << action;
        languageGroup->addAction(action);
        languageMenu->addAction(action);
    }
    // From here on, checking one language unchecks the previous one.
    languageGroup->setExclusive(true);

    sourceGroup->addAction(usbAction);
    sourceGroup->addAction(wifiAction);
    sourceGroup->setExclusive(true);
    // Each action joins a group and a menu: the group makes the choice exclusive, the menu merely
    // shows it. The two lists below follow the same pattern.
    for (QAction* action : {format1024x768Action, format1920x1080Action}) {
        formatGroup->addAction(action);
        resolutionMenu->addAction(action);
    }
    formatGroup->setExclusive(true);
    for (QAction* action : std::as_const(zx3FormatActions)) {
        zx3FormatGroup->addAction(action);
        zx3ResolutionMenu->addAction(action);
    }
    zx3FormatGroup->setExclusive(true);
    for (QAction* action : std::as_const(hq8nFormatActions)) {
        hq8nFormatGroup->addAction(action);
        hq8nResolutionMenu->addAction(action);
    }
    hq8nFormatGroup->setExclusive(true);
    displayModeGroup->addAction(fitToScreenAction);
    displayModeGroup->addAction(originalSizeAction);
    displayModeGroup->setExclusive(true);

    viewMenu->setFont(menuFont());
    viewMenu->addAction(toolbarAction);
    viewMenu->addAction(mediaLibraryAction);
    viewMenu->addSeparator();
    viewMenu->addAction(fitToScreenAction);
    viewMenu->addAction(originalSizeAction);
    viewMenu->addSeparator();
    viewMenu->addAction(fullScreenAction);

    mainMenu->setFont(menuFont());
    mainMenu->addAction(aboutAction);
    mainMenu->addSeparator();
    mainMenu->addAction(optionsAction);
    mainMenu->addMenu(viewMenu);
    // The three resolution submenus are all added here; the update methods for the formats then
    // hide those that do not apply.
    mainMenu->addMenu(resolutionMenu);
    mainMenu->addMenu(zx3ResolutionMenu);
    mainMenu->addMenu(hq8nResolutionMenu);
    mainMenu->addMenu(languageMenu);
    mainMenu->addSeparator();
    mainMenu->addAction(printAction);
    mainMenu->addSeparator();
    mainMenu->addAction(helpAction);
    mainMenu->addSeparator();
    mainMenu->addAction(exitAction);
    btnMenu->setMenu(mainMenu);

    QString current;
    dm->getVisionCurrentLang(current);
    // Has to come after the language loop, because setLanguage searches the actions made there. A
    // code that is not among them leaves every language unchecked.
    setLanguage(current);

    menuInitialized = true;
}

// Call it after initialMenu: before that there are no language actions and the main window's menu
// gains nothing. The actions are shared, not copied, and stay owned by this bar, so a check mark
// set through either menu shows in both. Calling it again adds no duplicates, as Qt moves an
// action that a menu already holds.
void VelorTitleWidget::setMacLangMenu(KiruVision* mainWindow, VelorDataManager* dm)
{
    if (!dm || !mainWindow)
        return;
    languageCodes.clear();
    languageNames.clear();
    dm->getSupportLang(languageCodes, languageNames);
    for (QAction* action : std::as_const(languageActions))
        mainWindow->languageMenu()->addAction(action);
}

void VelorTitleWidget::setLanguage(QString code)
{
    for (QAction* action : std::as_const(languageActions)) {
        // The comparison is exact and case-sensitive: "EN" does not find an action that holds
        // "en".
        if (action->data().toString() == code) {
            action->setChecked(true);
            return;
        }
    }
}

void VelorTitleWidget::updateString()
{
    retranslateUi(this);
    // retranslateUi covers the form's own widgets; the menus and actions made in the constructor
    // need this second step. Language entries keep the names the broker gave.
    setTranslatedTexts();
}

void VelorTitleWidget::updateMaxButton(bool maximized)
{
    const QString base = maximized ? QStringLiteral("restore") : QStringLiteral("shrinksrc");
    // For a maximised window the images are restore_up, restore_over and restore_select. The
    // pressed rule stands last because a pressed button is usually hovered too, and of equally
    // specific rules the later one wins.
    btnMainMax->setStyleSheet(
        QStringLiteral("QPushButton{background-image:url(:/resources/%1_up.png)} ").arg(base)
        + QStringLiteral("QPushButton:hover{background-image:url(:/resources/%1_over.png)} ").arg(base)
        + QStringLiteral("QPushButton:pressed{background-image:url(:/resources/%1_select.png)}").arg(base));
    // The button keeps its hover look after the window changed under the
    // pointer unless it is told that the pointer left.
    QCoreApplication::postEvent(btnMainMax, new QEvent(QEvent::Leave));
    // Posted events must be created with new, since the event queue takes ownership and deletes
    // them.
    QCoreApplication::postEvent(btnMainMax, new QEvent(QEvent::HoverLeave));
    btnMainMax->update();
}

void VelorTitleWidget::setSourceSeleteionEnabled(bool enabled)
{
    usbAction->setEnabled(enabled);
    wifiAction->setEnabled(enabled);
}

// Affects just the plain pair of formats; the ZX3 and HQ8N entries keep their state.
void VelorTitleWidget::setFormatSeleteionEnabled(bool enabled)
{
    format1024x768Action->setEnabled(enabled);
    format1920x1080Action->setEnabled(enabled);
}

void VelorTitleWidget::setCameraSource(int source)
{
    (source == 2 ? wifiAction : usbAction)->setChecked(true);
}

// Hides the other resolution submenus and shows `visible`; with null all three end up hidden.
void VelorTitleWidget::showOnlyResolutionMenu(QMenu* visible)
{
    for (QMenu* menu : {resolutionMenu, zx3ResolutionMenu, hq8nResolutionMenu}) {
        if (menu == visible)
            continue;
        // Hiding the entry alone would not take down a submenu that is open at that moment, so it
        // is closed first.
        menu->close();
        // A submenu's entry in the main menu is its menuAction(), so that is what has to be
        // hidden.
        menu->menuAction()->setVisible(false);
    }
    if (visible)
        visible->menuAction()->setVisible(true);
}

void VelorTitleWidget::updateSelectedFormat(bool high)
{
    showOnlyResolutionMenu(resolutionMenu);
    (high ? format1920x1080Action : format1024x768Action)->setChecked(true);
}

void VelorTitleWidget::updateZX3SelectedFormat(int index)
{
    showOnlyResolutionMenu(zx3ResolutionMenu);
    // An index outside the list, such as -1 or 6, still switches to this submenu but leaves the
    // check mark where it was.
    if (index >= 0 && index < zx3FormatActions.size())
        zx3FormatActions.at(index)->setChecked(true);
}

void VelorTitleWidget::updateHQ8NSelectedFormat(int index)
{
    showOnlyResolutionMenu(hq8nResolutionMenu);
    // Valid positions are 0 to 2 here; others leave the check mark unchanged.
    if (index >= 0 && index < hq8nFormatActions.size())
        hq8nFormatActions.at(index)->setChecked(true);
}

// Enabling shows all three submenus together, so a format update has to follow when just one
// should remain. Check marks are not touched.
void VelorTitleWidget::setHighResolutionEnabled(bool enabled)
{
    for (QMenu* menu : {resolutionMenu, zx3ResolutionMenu, hq8nResolutionMenu}) {
        if (!enabled)
            menu->close();
        menu->menuAction()->setVisible(enabled);
    }
}

void VelorTitleWidget::showHelpPage()
{
    QDesktopServices::openUrl(QUrl(QString::fromLatin1(HelpPageUrl)));
}

void VelorTitleWidget::paintEvent(QPaintEvent*)
{
    // Shared by all bars, loaded on the first paint.
    static const QPixmap left(QStringLiteral(":/resources/top_left.png"));
    static const QPixmap center(QStringLiteral(":/resources/top_center.png"));
    // These pixmaps are static inside the function because a QPixmap needs a running
    // QGuiApplication, which exists by the time anything is painted.
    static const QPixmap right(QStringLiteral(":/resources/top_right.png"));

    QPainter painter(this);
    painter.drawPixmap(0, 0, left);
    painter.drawPixmap(width() - right.width(), 0, right);
    // The end pieces keep their own size and the middle image is stretched over the rest. With
    // ends 20 and 30 pixels wide in a 900 pixel bar, it would start at x 20 and cover 850 pixels.
    painter.drawPixmap(QRect(left.width(), 0, width() - left.width() - right.width(), height()), center,
                       center.rect());
}
