#pragma once
// The custom title bar of the module host: menu button, minimise,
// maximise/restore and close over a painted background. The host builds it,
// keeps it in step and never shows it; its language actions are the entries
// of the main window's "Languages" menu too. Members are public so that the
// host can connect them.

#include "ui_VelorTitleWidget.h"

#include <QList>
#include <QString>
#include <QWidget>

class KiruVision;
class QAction;
class QActionGroup;
class QMenu;
class VelorDataManager;

class VelorTitleWidget : public QWidget, public Ui::VelorTitleWidget
{
    Q_OBJECT
public:
    explicit VelorTitleWidget(QWidget* parent = nullptr);
    ~VelorTitleWidget() override;

    // Fills the menus once, from a ready broker; null changes nothing.
    void initialMenu(VelorDataManager* dm);
    // Adds the language actions made by initialMenu to the main window's
    // "Languages" menu; the same actions then live in both menus.
    void setMacLangMenu(KiruVision* mainWindow, VelorDataManager* dm);
    // Checks the language action of `code`; no match changes nothing.
    void setLanguage(QString code);
    void updateString();
    void updateMaxButton(bool maximized);
    void setSourceSeleteionEnabled(bool enabled);
    void setFormatSeleteionEnabled(bool enabled);
    // 2 checks Wi-Fi, anything else USB.
    void setCameraSource(int source);
    void updateSelectedFormat(bool high);
    void updateZX3SelectedFormat(int index);
    void updateHQ8NSelectedFormat(int index);
    // Shows or hides all three resolution submenus.
    void setHighResolutionEnabled(bool enabled);

    QMenu* mainMenu;
    QMenu* languageMenu;
    QMenu* viewMenu;
    QMenu* resolutionMenu;
    QMenu* zx3ResolutionMenu;
    QMenu* hq8nResolutionMenu;
    QMenu* connectMenu;

    QAction* printAction;
    QAction* exitAction;
    QAction* optionsAction;
    QAction* aboutAction;
    QAction* helpAction;
    QAction* toolbarAction;
    QAction* mediaLibraryAction;
    QAction* fitToScreenAction;
    QAction* originalSizeAction;
    QAction* fullScreenAction;
    QAction* usbAction;
    QAction* wifiAction;
    QAction* format1024x768Action;
    QAction* format1920x1080Action;
    QList<QAction*> zx3FormatActions;
    QList<QAction*> hq8nFormatActions;

    QActionGroup* languageGroup;
    QActionGroup* displayModeGroup;
    QActionGroup* formatGroup;
    QActionGroup* sourceGroup;
    QActionGroup* zx3FormatGroup;
    QActionGroup* hq8nFormatGroup;

    QList<QString> languageCodes;
    QList<QString> languageNames;
    QList<QAction*> languageActions;
    bool menuInitialized = false;

    // The maker's online help, opened by showHelpPage().
    static constexpr const char* HelpPageUrl = "https://www.kiru.example/help/index.html";

public slots:
    void showHelpPage();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Shows `visible` alone among the three resolution submenus.
    void showOnlyResolutionMenu(QMenu* visible);
    void setTranslatedTexts();
};
