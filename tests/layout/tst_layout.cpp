// The layout check: every form of the four programs shown at its own size in
// every language of the suite (KIRU_TEST_SHOTS=<folder> keeps a picture of each). It lists each label, button, tab, group title
// and header section whose text is wider than the room it gets (elided or
// cut), and each text that a translated language still shows in English,
// with window, control and language; any entry fails the check.

#include "AccessibleNames.h"
#include "ClassInfoDialog.h"
#include "ClassManager.h"
#include "ImportStudentDialog.h"
#include "LocalStorageSetting.h"
#include "LayoutInspector.h"
#include "MediaLibraryImpl.h"
#include "MediaLibraryWidget.h"
#include "RollCallDialogImpl.h"
#include "SelectClass.h"
#include "SelectFromClassDialog.h"
#include "StorageSetting.h"
#include "StudentInfoDialog.h"
#include "StudentPhotoDialog.h"
#include "TeacherInfoDialog.h"
#include "VelorClassManagement.h"
#include "VendorFonts.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSet>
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
        for (const auto& translator : m_translators) {
            if (!translator->translate(context.toUtf8().constData(), source.toUtf8().constData()).isEmpty())
                return true;
        }
        return false;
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

// KIRU_TEST_SHOTS=<folder>: each window is also saved as <language>-<window>.png.
void saveShot(QWidget* window, const QString& name)
{
    const QString folder = qEnvironmentVariable("KIRU_TEST_SHOTS");
    if (!folder.isEmpty())
        window->grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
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
             const std::function<bool(const QString&)>& translated, QStringList& findings)
{
    QHash<QString, QString> englishText;
    for (const ShownText& shown : english.texts)
        englishText.insert(shown.control, shown.text);
    auto isLeftInEnglish = [&](const QString& text, const QString& before) {
        return code != QLatin1String("en_US") && !text.isEmpty() && text == before
               && LayoutInspector::looksEnglish(text) && !(translated && translated(text));
    };
    for (const ShownText& shown : seen.texts) {
        if (shown.cut())
            findings.append(QStringLiteral("%1 | %2 | %3 | cut: needs %4 px, has %5 | %6")
                                .arg(code, window, shown.control)
                                .arg(shown.need)
                                .arg(shown.room)
                                .arg(shown.text));
        if (isLeftInEnglish(shown.text, englishText.value(shown.control)))
            findings.append(QStringLiteral("%1 | %2 | %3 | left in English | %4").arg(code, window, shown.control, shown.text));
    }
    if (isLeftInEnglish(seen.title, english.title))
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
    std::function<std::unique_ptr<QWidget>()> make;
    // A window of its own (its title is seen), not a panel of one.
    bool titled = true;
    // How the window follows a language switch when it does not by itself
    // (the class windows are told by their module); none: it needs nothing,
    // or it is modal and the language cannot change while it is open.
    std::function<void(QWidget*)> retranslate = [](QWidget*) {};
    // The form the window is built on: its samples the code replaces
    // (marked not to be translated) are no English left on screen.
    QString form;
};

template<typename Window>
std::function<void(QWidget*)> byUpdateString()
{
    return [](QWidget* window) { static_cast<Window*>(window)->updateString(); };
}

QList<CodeWindow> codeWindows()
{
    return {
        {QStringLiteral("MediaLibraryWidget"),
         [] {
             static MediaLibraryIntf* module = acquireMediaLibraryImpl();
             return std::unique_ptr<QWidget>(new MediaLibraryWidget(*static_cast<MediaLibraryImpl*>(module)));
         },
         false, [](QWidget*) {}, QString()},
        // The class windows enlarge their fonts and fill their boxes in code.
        {QStringLiteral("StudentInfoDialog"),
         [] {
             auto editor = std::make_unique<StudentInfoDialog>(nullptr);
             editor->createStudent(KiruVisionClass());
             return std::unique_ptr<QWidget>(std::move(editor));
         },
         true, byUpdateString<StudentInfoDialog>(), QString()},
        {QStringLiteral("ClassInfoDialog"),
         [] {
             auto editor = std::make_unique<ClassInfoDialog>(nullptr);
             editor->clearForNewClass();
             return std::unique_ptr<QWidget>(std::move(editor));
         },
         true, byUpdateString<ClassInfoDialog>(), QString()},
        {QStringLiteral("TeacherInfoDialog"),
         [] {
             auto editor = std::make_unique<TeacherInfoDialog>(nullptr);
             editor->editTeacher();
             return std::unique_ptr<QWidget>(std::move(editor));
         },
         true, byUpdateString<TeacherInfoDialog>(), QString()},
        {QStringLiteral("ClassManager"), [] { return std::unique_ptr<QWidget>(new ClassManager(nullptr)); }, true,
         byUpdateString<ClassManager>(), QStringLiteral("ClassManager")},
        {QStringLiteral("VelorClassManagement"),
         [] {
             // The student window belongs to a class list that outlives it.
             static ClassManager* classList = new ClassManager(nullptr);
             return std::unique_ptr<QWidget>(new VelorClassManagement(classList));
         },
         true, byUpdateString<VelorClassManagement>(), QStringLiteral("VelorClassManagement")},
        {QStringLiteral("SelectFromClassDialog"),
         [] { return std::unique_ptr<QWidget>(new SelectFromClassDialog(nullptr)); }, true,
         byUpdateString<SelectFromClassDialog>(), QStringLiteral("SelectFromClassDialog")},
        {QStringLiteral("StudentPhotoDialog"),
         [] { return std::unique_ptr<QWidget>(new StudentPhotoDialog(nullptr, QString())); }, true,
         byUpdateString<StudentPhotoDialog>(), QStringLiteral("StudentPhotoDialog")},
        {QStringLiteral("StorageSetting"), [] { return std::unique_ptr<QWidget>(new StorageSetting(nullptr)); },
         true, byUpdateString<StorageSetting>(), QStringLiteral("StorageSetting")},
        {QStringLiteral("LocalStorageSetting"),
         [] { return std::unique_ptr<QWidget>(new LocalStorageSetting(nullptr)); }, true,
         byUpdateString<LocalStorageSetting>(), QStringLiteral("LocalStorageSetting")},
        {QStringLiteral("ImportStudentDialog"),
         [] { return std::unique_ptr<QWidget>(new ImportStudentDialog(nullptr)); }, true,
         byUpdateString<ImportStudentDialog>(), QStringLiteral("ImportStudentDialog")},
        {QStringLiteral("SelectClass"),
         [] { return std::unique_ptr<QWidget>(new SelectClass(nullptr, QString(), {}, {})); }, true, {},
         QStringLiteral("SelectClass")},
        {QStringLiteral("RollCallDialogImpl"), [] { return std::unique_ptr<QWidget>(new RollCallDialogImpl()); },
         true, byUpdateString<RollCallDialogImpl>(), QStringLiteral("RollCallDialog")},
    };
}

Seen showWindow(QWidget* window, const QString& shot)
{
    window->show();
    settle();
    saveShot(window, shot);
    return {LayoutInspector::shownTexts(window), window->windowTitle()};
}

// What changes when the language is switched under an open window must
// be what a window opened in that language shows.
void compareSwitched(const QString& window, const QString& code, const QList<ShownText>& switched,
                     const QList<ShownText>& fresh, const QString& what, QStringList& findings)
{
    QHash<QString, QString> expected;
    for (const ShownText& shown : fresh)
        expected.insert(shown.control, shown.text);
    for (const ShownText& shown : switched) {
        const auto it = expected.constFind(shown.control);
        if (it != expected.cend() && it.value() != shown.text)
            findings.append(QStringLiteral("%1 | %2 | %3 | %4 stays after a language switch | %5 (not %6)")
                                .arg(code, window, shown.control, what, shown.text, it.value()));
    }
}

}

class TestLayout : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void formsFit_data();
    void formsFit();
    void windowsFit_data() { formsFit_data(); }
    void windowsFit();
};

void TestLayout::initTestCase()
{
    // As every program starts: fonts mapped, accessible names kept.
    mapVendorFonts();
    AccessibleNames::install(qApp);
}

void TestLayout::formsFit_data()
{
    QTest::addColumn<QString>("code");
    for (const char* code : {"en_US", "zh_TW", "ja_JP", "ru_RU"})
        QTest::newRow(code) << QString::fromLatin1(code);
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
                [&](const QString& text) { return texts.kept.contains(text) || language.translates(texts.context, text); },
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
            switching = made.make();
            english = showWindow(switching.get(), QStringLiteral("en_US-") + made.name);
        }
        Languages language(code);
        settle(); // the language change reaches the open window
        if (made.retranslate)
            made.retranslate(switching.get());
        settle();
        const QList<ShownText> switchedTexts = LayoutInspector::shownTexts(switching.get());
        const QList<ShownText> switchedNames = LayoutInspector::accessibleNames(switching.get());
        switching.reset();
        std::unique_ptr<QWidget> window = made.make();
        Seen seen = showWindow(window.get(), code + QLatin1Char('-') + made.name);
        if (!made.titled)
            seen.title = english.title = QString();
        const QSet<QString> samples =
            made.form.isEmpty() ? QSet<QString>() : formTexts(QStringLiteral(KIRU_FORMS_DIR "/") + made.form + QStringLiteral(".ui")).kept;
        // A text the form's own context translates as itself ("OK" in Japanese) is translated.
        compare(made.name, code, english, seen,
                [&](const QString& text) { return samples.contains(text) || language.translates(made.form, text); },
                findings);
        if (!made.retranslate)
            continue;
        compareSwitched(made.name, code, switchedTexts, seen.texts, QStringLiteral("text"), findings);
        compareSwitched(made.name, code, switchedNames, LayoutInspector::accessibleNames(window.get()),
                        QStringLiteral("accessible name"), findings);
    }
    report(findings);
    QVERIFY2(findings.isEmpty(), qPrintable(QStringLiteral("%1 offenders in %2 (listed above)").arg(findings.size()).arg(code)));
}

QTEST_MAIN(TestLayout)
#include "tst_layout.moc"
