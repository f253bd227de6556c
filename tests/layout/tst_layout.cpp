// The layout check: every form of the four programs, and the windows built
// in code (media library, Tunewell, Freshet, the options dialog, each page),
// shown at its own size in every language of the suite (KIRU_TEST_SHOTS=<folder> keeps a picture of each). It lists each label, button, tab, group title
// and header section whose text is wider than the room it gets (elided or
// cut), and each text that a translated language still shows in English,
// with window, control and language; any entry fails the check.
//
// Each language is checked in several desktop font set-ups: the fonts the
// programs get differ from desktop to desktop (GNOME's interface font is
// Cantarell 11, KDE's Noto Sans 10), and teachers with poor sight enlarge
// them. The set-ups name their fonts, so installing other fonts on the
// machine (which changes what "sans-serif" means) does not change the check.

#include "AccessibleNames.h"
#include "ClassInfoDialog.h"
#include "ClassManager.h"
#include "DocCamSetting.h"
#include "ImportStudentDialog.h"
#include "LayoutInspector.h"
#include "LocalStorageSetting.h"
#include "MediaLibraryImpl.h"
#include "MediaLibraryWidget.h"
#include "RollCallDialogImpl.h"
#include "SelectClass.h"
#include "SelectFromClassDialog.h"
#include "SettingDialog.h"
#include "StorageSetting.h"
#include "StudentInfoDialog.h"
#include "StudentPhotoDialog.h"
#include "SuiteVersion.h"
#include "TeacherInfoDialog.h"
#include "Tunewell.h"
#include "UpdateDialog.h"
#include "VelorClassManagement.h"
#include "VelorDataManager.h"
#include "VendorFonts.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontInfo>
#include <QSet>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QUiLoader>
#include <QWidget>
#include <QXmlStreamReader>

#include <functional>
#include <memory>

using LayoutInspector::ShownText;

namespace {

const QStringList Programs{QStringLiteral("Corvik2_"), QStringLiteral("Tunewell_"), QStringLiteral("Miniband_"),
                           QStringLiteral("VelorUpdater_")};

// The translators of the four programs for one language, installed while
// this object lives. Their contexts do not overlap.
class Languages
{
public:
    explicit Languages(const QString& code)
    {
        for (const QString& prefix : Programs) {
            auto translator = std::make_unique<QTranslator>();
            const QString file = QStringLiteral(KIRU_LANGUAGES_DIR "/") + code + QLatin1Char('/') + prefix + code
                                 + QStringLiteral(".qm");
            if (!translator->load(file))
                missing.append(file);
            QCoreApplication::installTranslator(translator.get());
            m_translators.push_back(std::move(translator));
        }
    }
    ~Languages()
    {
        for (auto& translator : m_translators)
            QCoreApplication::removeTranslator(translator.get());
    }
    QStringList missing;

    // Whether one of the programs' translations has `source` in `context`
    // (a translation may read as its source: "OK", "USB").
    bool translates(const QString& context, const QString& source) const
    {
        return !translation(context, source).isEmpty();
    }

    // The translation of `source` in `context`; empty when none knows it.
    QString translation(const QString& context, const QString& source) const
    {
        for (const auto& translator : m_translators) {
            const QString text = translator->translate(context.toUtf8().constData(), source.toUtf8().constData());
            if (!text.isEmpty())
                return text;
        }
        return {};
    }

private:
    std::vector<std::unique_ptr<QTranslator>> m_translators;
};

struct FormTexts
{
    // The form's class: the context of its translations.
    QString context;
    // Texts the form marks as not to be translated (names, samples, style).
    QSet<QString> kept;
};

FormTexts formTexts(const QString& formFile)
{
    FormTexts texts;
    QFile file(formFile);
    if (!file.open(QIODevice::ReadOnly))
        return texts;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("class") && texts.context.isEmpty())
            texts.context = xml.readElementText();
        else if (xml.name() == QLatin1String("string")
                 && xml.attributes().value(QLatin1String("notr")) == QLatin1String("true"))
            texts.kept.insert(xml.readElementText());
    }
    return texts;
}

struct Seen
{
    QList<ShownText> texts;
    QString title;
};

void settle()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

// KIRU_TEST_SHOTS=<folder>: each window is also saved as
// <font>-<language>-<window>.png.
void saveShot(QWidget* window, const QString& name)
{
    const QString folder = qEnvironmentVariable("KIRU_TEST_SHOTS");
    const QFont font = QApplication::font();
    if (!folder.isEmpty())
        window->grab().save(QStringLiteral("%1/%2-%3-%4.png").arg(folder, font.family()).arg(font.pointSizeF()).arg(name));
}

Seen showForm(const QString& formFile, const QString& shot, QString* error)
{
    QUiLoader loader;
    QFile file(formFile);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return {};
    }
    std::unique_ptr<QWidget> form(loader.load(&file));
    if (!form) {
        *error = loader.errorString();
        return {};
    }
    form->show();
    settle();
    saveShot(form.get(), shot);
    return {LayoutInspector::shownTexts(form.get()), form->windowTitle()};
}

// Adds the findings of one shown window to `findings`. A text is left in
// English when it reads as English, is what the English window shows there,
// and `translated` (when given) does not know it.
void compare(const QString& window, const QString& code, const Seen& english, const Seen& seen,
             const std::function<bool(const QString& control, const QString& text)>& translated,
             QStringList& findings)
{
    // A control may show other texts in other views of the window.
    QSet<QPair<QString, QString>> englishTexts;
    for (const ShownText& shown : english.texts)
        englishTexts.insert({shown.control, shown.text});
    auto readsAsEnglish = [&](const QString& control, const QString& text) {
        return code != QLatin1String("en_US") && !text.isEmpty() && LayoutInspector::looksEnglish(text)
               && !(translated && translated(control, text));
    };
    for (const ShownText& shown : seen.texts) {
        if (shown.cut())
            findings.append(QStringLiteral("%1 | %2 | %3 | cut: needs %4 px, has %5 | %6")
                                .arg(code, window, shown.control)
                                .arg(shown.need)
                                .arg(shown.room)
                                .arg(shown.text));
        if (englishTexts.contains({shown.control, shown.text}) && readsAsEnglish(shown.control, shown.text))
            findings.append(QStringLiteral("%1 | %2 | %3 | left in English | %4").arg(code, window, shown.control, shown.text));
    }
    if (seen.title == english.title && readsAsEnglish(QString(), seen.title))
        findings.append(QStringLiteral("%1 | %2 | window title | left in English | %3").arg(code, window, seen.title));
}

// One line each: language | window | control | what | text.
void report(const QStringList& findings)
{
    for (const QString& line : findings)
        qInfo().noquote() << line;
}

// The windows whose texts and sizes the code sets (tabs, headers, items
// added after the form): made as the programs make them.
struct CodeWindow
{
    QString name;
    // The window as its program opens it when `code` is the suite's language.
    std::function<std::unique_ptr<QWidget>(const QString& code)> make;
    // A window of its own (its title is seen), not a panel of one.
    bool titled = true;
    // Brings up each view of the window in turn (its pages and tabs); none:
    // the window as it opens.
    QList<std::function<void(QWidget*)>> views;
    // Tells the open window that the suite's language is now `code`; none:
    // the window keeps the language it opened in (it is modal, or reads the
    // language once).
    std::function<void(QWidget*, const QString& code)> switchTo;
    // The form a class window is built on. Set, every English text the window
    // shows counts, unless the form marks it as a sample the code replaces or
    // translates it as itself ("OK" in Japanese); unset, a text counts only
    // when a translation around it knows it.
    QString form;
    bool everyEnglishText = false;
};

// A class window follows a language switch when its module tells it.
template<typename Window>
std::function<void(QWidget*, const QString&)> byUpdateString()
{
    return [](QWidget* window, const QString&) {
        settle();
        static_cast<Window*>(window)->updateString();
        settle();
    };
}

// The suite's language as every program reads it from the broker.
void setSuiteLanguage(const QString& code)
{
    VelorDataManager broker;
    broker.setVisionCurrentLang(code);
}

// What the update window lists: the suite one version on.
QString updateWorkFolder()
{
    static QTemporaryDir work;
    QFile file(work.filePath(QStringLiteral("update.cfg")));
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write("MacVersion=\"2.5.2039.42\"\nMacReleaseDate=\"2026/12/01\"\nMacFileSize=\"182 MB\"\n");
    return work.path();
}

QList<CodeWindow> codeWindows()
{
    auto tunewellView = [](int page, int source) {
        return [=](QWidget* window) {
            auto* tunewell = static_cast<Tunewell*>(window);
            tunewell->stackedWidget->setCurrentIndex(page);
            if (source >= 0)
                tunewell->cameraPage()->connectionSelector_2->setCurrentIndex(source);
        };
    };
    auto updatePage = [](UpdateDialog::Page page) {
        return [=](QWidget* window) {
            auto* dialog = static_cast<UpdateDialog*>(window);
            if (page == UpdateDialog::UpdateListPage)
                dialog->checkAvailableUpdate();
            // The window's own heights: the list page is the tall one.
            dialog->setFixedHeight(page == UpdateDialog::UpdateListPage ? 255 : 164);
            dialog->findChild<QStackedWidget*>(QStringLiteral("stackedWidget"))->setCurrentIndex(int(page));
        };
    };
    auto optionsTab = [](int index) {
        return [=](QWidget* window) { static_cast<SettingDialog*>(window)->tabWidget->setCurrentIndex(index); };
    };
    return {
        {QStringLiteral("MediaLibraryWidget"),
         [](const QString&) {
             static MediaLibraryIntf* module = acquireMediaLibraryImpl();
             return std::unique_ptr<QWidget>(new MediaLibraryWidget(*static_cast<MediaLibraryImpl*>(module)));
         },
         false,
         {},
         [](QWidget*, const QString&) { settle(); }},
        // The main window gives the library no less than its least width
        // (its splitter's least: 256 px, more where the desktop's font needs
        // it), which is what a small screen leaves it.
        {QStringLiteral("MediaLibraryWidget-narrowest"),
         [](const QString&) {
             static MediaLibraryIntf* module = acquireMediaLibraryImpl();
             auto panel = std::make_unique<MediaLibraryWidget>(*static_cast<MediaLibraryImpl*>(module));
             panel->ensurePolished();
             panel->setFixedSize(qMax(256, panel->minimumSizeHint().width()), 468);
             return std::unique_ptr<QWidget>(std::move(panel));
         },
         false,
         {},
         [](QWidget*, const QString&) { settle(); }},
        {QStringLiteral("Tunewell"),
         [](const QString& code) {
             setSuiteLanguage(code);
             return std::unique_ptr<QWidget>(new Tunewell);
         },
         true,
         {tunewellView(0, 0), tunewellView(0, 1), tunewellView(1, -1), tunewellView(2, -1)},
         [](QWidget* window, const QString& code) {
             QSignalSpy changed(static_cast<Tunewell*>(window)->broker(), &VelorDataManager::languageSettingChanged);
             setSuiteLanguage(code);
             if (!QTest::qWaitFor([&] { return !changed.isEmpty(); }))
                 qWarning("Tunewell heard of no language switch"); // its texts then stay, and are listed
             settle();
         }},
        {QStringLiteral("Freshet"),
         [](const QString& code) {
             setSuiteLanguage(code);
             UpdaterSettings settings;
             settings.workFolder = updateWorkFolder();
             settings.installedVersion = QStringLiteral(SUITE_VERSION_STRING);
             return std::unique_ptr<QWidget>(new UpdateDialog(nullptr, QStringLiteral("KiruVision"), false, settings));
         },
         true,
         {updatePage(UpdateDialog::DownloadPage), updatePage(UpdateDialog::ConfirmPage),
          updatePage(UpdateDialog::UpdateListPage), updatePage(UpdateDialog::SucceedPage),
          updatePage(UpdateDialog::ErrorPage)},
         {}},
        {QStringLiteral("SettingDialog"),
         [](const QString& code) {
             setSuiteLanguage(code);
             return std::unique_ptr<QWidget>(new SettingDialog(nullptr, nullptr, SettingDialog::Services{}));
         },
         true,
         {optionsTab(0), optionsTab(1), optionsTab(2), optionsTab(3), optionsTab(4)},
         {}},
        // The class windows enlarge their fonts and fill their boxes in code.
        {QStringLiteral("StudentInfoDialog"),
         [](const QString&) {
             auto editor = std::make_unique<StudentInfoDialog>(nullptr);
             editor->createStudent(KiruVisionClass());
             return std::unique_ptr<QWidget>(std::move(editor));
         },
         true, {}, byUpdateString<StudentInfoDialog>(), QString(), true},
        {QStringLiteral("ClassInfoDialog"),
         [](const QString&) {
             auto editor = std::make_unique<ClassInfoDialog>(nullptr);
             editor->clearForNewClass();
             return std::unique_ptr<QWidget>(std::move(editor));
         },
         true, {}, byUpdateString<ClassInfoDialog>(), QString(), true},
        {QStringLiteral("TeacherInfoDialog"),
         [](const QString&) {
             auto editor = std::make_unique<TeacherInfoDialog>(nullptr);
             editor->editTeacher();
             return std::unique_ptr<QWidget>(std::move(editor));
         },
         true, {}, byUpdateString<TeacherInfoDialog>(), QString(), true},
        {QStringLiteral("ClassManager"), [](const QString&) { return std::unique_ptr<QWidget>(new ClassManager(nullptr)); }, true, {}, byUpdateString<ClassManager>(), QStringLiteral("ClassManager"), true},
        {QStringLiteral("VelorClassManagement"),
         [](const QString&) {
             // The student window belongs to a class list that outlives it.
             static ClassManager* classList = new ClassManager(nullptr);
             return std::unique_ptr<QWidget>(new VelorClassManagement(classList));
         },
         true, {}, byUpdateString<VelorClassManagement>(), QStringLiteral("VelorClassManagement"), true},
        {QStringLiteral("SelectFromClassDialog"),
         [](const QString&) { return std::unique_ptr<QWidget>(new SelectFromClassDialog(nullptr)); }, true, {}, byUpdateString<SelectFromClassDialog>(), QStringLiteral("SelectFromClassDialog"), true},
        {QStringLiteral("StudentPhotoDialog"),
         [](const QString&) { return std::unique_ptr<QWidget>(new StudentPhotoDialog(nullptr, QString())); }, true, {}, byUpdateString<StudentPhotoDialog>(), QStringLiteral("StudentPhotoDialog"), true},
        {QStringLiteral("StorageSetting"), [](const QString&) { return std::unique_ptr<QWidget>(new StorageSetting(nullptr)); },
         true, {}, byUpdateString<StorageSetting>(), QStringLiteral("StorageSetting"), true},
        {QStringLiteral("LocalStorageSetting"),
         [](const QString&) { return std::unique_ptr<QWidget>(new LocalStorageSetting(nullptr)); }, true, {}, byUpdateString<LocalStorageSetting>(), QStringLiteral("LocalStorageSetting"), true},
        {QStringLiteral("ImportStudentDialog"),
         [](const QString&) { return std::unique_ptr<QWidget>(new ImportStudentDialog(nullptr)); }, true, {}, byUpdateString<ImportStudentDialog>(), QStringLiteral("ImportStudentDialog"), true},
        {QStringLiteral("SelectClass"),
         [](const QString&) { return std::unique_ptr<QWidget>(new SelectClass(nullptr, QString(), {}, {})); }, true, {}, {}, QStringLiteral("SelectClass"), true},
        {QStringLiteral("RollCallDialogImpl"), [](const QString&) { return std::unique_ptr<QWidget>(new RollCallDialogImpl()); },
         true, {}, byUpdateString<RollCallDialogImpl>(), QStringLiteral("RollCallDialog"), true},
    };
}

// Shows the window and each of its views; the texts of every view.
Seen showWindow(QWidget* window, const CodeWindow& made, const QString& shot)
{
    window->show();
    settle();
    Seen seen{{}, window->windowTitle()};
    QSet<QPair<QString, QString>> listed;
    auto look = [&](const QString& name) {
        saveShot(window, name);
        for (const ShownText& shown : LayoutInspector::shownTexts(window)) {
            if (!listed.contains({shown.control, shown.text})) {
                listed.insert({shown.control, shown.text});
                seen.texts.append(shown);
            }
        }
    };
    if (made.views.isEmpty())
        look(shot);
    for (int i = 0; i < made.views.size(); ++i) {
        made.views.at(i)(window);
        settle();
        look(shot + QStringLiteral("-%1").arg(i));
    }
    return seen;
}

// What changes when the language is switched under an open window must
// be what a window opened in that language shows.
void compareSwitched(const QString& window, const QString& code, const QList<ShownText>& switched,
                     const QList<ShownText>& fresh, const QString& what, QStringList& findings)
{
    QMultiHash<QString, QString> expected;
    for (const ShownText& shown : fresh)
        expected.insert(shown.control, shown.text);
    for (const ShownText& shown : switched) {
        const QStringList wanted = expected.values(shown.control);
        if (!wanted.isEmpty() && !wanted.contains(shown.text))
            findings.append(QStringLiteral("%1 | %2 | %3 | %4 stays after a language switch | %5 (not %6)")
                                .arg(code, window, shown.control, what, shown.text, wanted.join(QStringLiteral(" / "))));
    }
}

}

class TestLayout : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void formsFit_data();
    void formsFit();
    void windowsFit_data() { formsFit_data(); }
    void windowsFit();

private:
    QFont m_platformFont;
};

void TestLayout::initTestCase()
{
    // As every program starts: fonts mapped, accessible names kept.
    mapVendorFonts();
    AccessibleNames::install(qApp);
    m_platformFont = QApplication::font();
}

void TestLayout::formsFit_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("family");
    QTest::addColumn<qreal>("pointSize");
    // The platform's own size, as every program gets it when its desktop says nothing.
    const qreal platformSize = m_platformFont.pointSizeF();
    const struct
    {
        const char* name;
        const char* family;
        qreal pointSize;
    } setups[] = {
        {"DejaVu Sans", "DejaVu Sans", platformSize},
        {"Cantarell 11", "Cantarell", 11},
        {"Noto Sans 125%", "Noto Sans", platformSize * 1.25},
    };
    for (const auto& setup : setups) {
        for (const char* code : {"en_US", "zh_TW", "ja_JP", "ru_RU"})
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(setup.name), QLatin1String(code))))
                << QString::fromLatin1(code) << QString::fromLatin1(setup.family) << setup.pointSize;
    }
}

void TestLayout::init()
{
    QFETCH(QString, family);
    QFETCH(qreal, pointSize);
    QFont font(family);
    font.setPointSizeF(pointSize);
    // A font set-up whose family the machine lacks would check the fallback instead.
    QVERIFY2(QFontInfo(font).family() == family,
             qPrintable(QStringLiteral("the font %1 is not installed (scripts/deps.sh installs it)").arg(family)));
    QApplication::setFont(font);
}

void TestLayout::cleanup()
{
    QApplication::setFont(m_platformFont);
}

void TestLayout::formsFit()
{
    QFETCH(QString, code);
    const QDir forms(QStringLiteral(KIRU_FORMS_DIR));
    const QStringList files = forms.entryList({QStringLiteral("*.ui")}, QDir::Files, QDir::Name);
    QVERIFY2(files.size() > 100, qPrintable(forms.path()));
    QStringList findings;
    for (const QString& name : files) {
        const QString path = forms.filePath(name);
        const QString window = QFileInfo(name).completeBaseName();
        QString error;
        Seen english;
        {
            Languages en(QStringLiteral("en_US"));
            QVERIFY2(en.missing.isEmpty(), qPrintable(en.missing.join(' ')));
            english = showForm(path, QStringLiteral("en_US-") + window, &error);
        }
        QVERIFY2(error.isEmpty(), qPrintable(name + ": " + error));
        Languages language(code);
        QVERIFY2(language.missing.isEmpty(), qPrintable(language.missing.join(' ')));
        const Seen seen = code == QLatin1String("en_US") ? english : showForm(path, code + QLatin1Char('-') + window, &error);
        QVERIFY2(error.isEmpty(), qPrintable(name + ": " + error));
        const FormTexts texts = formTexts(path);
        compare(window, code, english, seen,
                [&](const QString&, const QString& text) {
                    return texts.kept.contains(text) || language.translates(texts.context, text);
                },
                findings);
    }
    report(findings);
    QVERIFY2(findings.isEmpty(), qPrintable(QStringLiteral("%1 offenders in %2 (listed above)").arg(findings.size()).arg(code)));
}

void TestLayout::windowsFit()
{
    QFETCH(QString, code);
    QStringList findings;
    for (const CodeWindow& made : codeWindows()) {
        Seen english;
        std::unique_ptr<QWidget> switching;
        {
            Languages en(QStringLiteral("en_US"));
            switching = made.make(QStringLiteral("en_US"));
            english = showWindow(switching.get(), made, QStringLiteral("en_US-") + made.name);
        }
        Languages language(code);
        QList<ShownText> switchedTexts, switchedNames;
        if (made.switchTo && code != QLatin1String("en_US")) {
            made.switchTo(switching.get(), code);
            switchedTexts = showWindow(switching.get(), made, code + QStringLiteral("-switched-") + made.name).texts;
            switchedNames = LayoutInspector::accessibleNames(switching.get());
        }
        switching.reset();
        std::unique_ptr<QWidget> window = made.make(code);
        Seen seen = showWindow(window.get(), made, code + QLatin1Char('-') + made.name);
        if (!made.titled)
            seen.title = english.title = QString();
        if (made.everyEnglishText) {
            const QSet<QString> samples = made.form.isEmpty()
                                              ? QSet<QString>()
                                              : formTexts(QStringLiteral(KIRU_FORMS_DIR "/") + made.form + QStringLiteral(".ui")).kept;
            compare(made.name, code, english, seen,
                    [&](const QString&, const QString& text) {
                        return samples.contains(text) || language.translates(made.form, text);
                    },
                    findings);
        } else {
            // Texts of a window built in code come from many forms and classes
            // (names, samples, devices among them): one is left in English
            // when a translation of its window or of a part around it (the
            // form's context is its top widget's name) has it in this language.
            const QStringList windowContexts{window->objectName(), QString::fromLatin1(window->metaObject()->className())};
            compare(made.name, code, english, seen,
                    [&](const QString& control, const QString& text) {
                        QStringList contexts = windowContexts;
                        for (const QString& part : control.split(QLatin1Char('/')))
                            contexts << part.section(QLatin1Char('['), 0, 0);
                        for (const QString& context : std::as_const(contexts)) {
                            const QString translated = language.translation(context, text);
                            if (!translated.isEmpty() && translated != text)
                                return false;
                        }
                        return true;
                    },
                    findings);
        }
        compareSwitched(made.name, code, switchedTexts, seen.texts, QStringLiteral("text"), findings);
        compareSwitched(made.name, code, switchedNames, LayoutInspector::accessibleNames(window.get()),
                        QStringLiteral("accessible name"), findings);
    }
    setSuiteLanguage(QStringLiteral("en_US"));
    report(findings);
    QVERIFY2(findings.isEmpty(), qPrintable(QStringLiteral("%1 offenders in %2 (listed above)").arg(findings.size()).arg(code)));
}

QTEST_MAIN(TestLayout)
#include "tst_layout.moc"
