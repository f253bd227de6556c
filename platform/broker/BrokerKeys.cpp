#include "BrokerKeys.h"

#include "SuitePaths.h"

#include <QHash>
#include <QLocale>
#include <QStringList>

#include <cmath>
#include <limits>

namespace BrokerKeys {

namespace {

QVariant falseValue() { return false; }
QVariant trueValue() { return true; }
QVariant zero() { return 0; }
QVariant one() { return 1; }
QVariant studentImageMiB() { return 32; }
QVariant portalAnswerSeconds() { return 30; }
QVariant emptyString() { return QString(); }
QVariant emptyList() { return QStringList(); }
QVariant emptyMap() { return QVariantMap(); }

QVariant language() { return systemLanguage(); }
QVariant captureFolder() { return SuitePaths::documentsFolder() + QStringLiteral("/Kiru/Media Library/Picture"); }
QVariant recordFolder() { return SuitePaths::documentsFolder() + QStringLiteral("/Kiru/Media Library/Video"); }
QVariant capturePrefix() { return QStringLiteral("Capture"); }
QVariant recordPrefix() { return QStringLiteral("Video"); }
QVariant captureFormat() { return QStringLiteral("JPEG"); }
QVariant flicker() { return 60; }
// The preset the options dialog and the live view use when nothing is stored.
QVariant bitrate() { return 1300234; }

const QList<Key> keys = {
    {Language, Type::String, language},
    {CapturePrefix, Type::String, capturePrefix},
    {CaptureFolder, Type::String, captureFolder},
    {CaptureAlwaysSave, Type::Bool, trueValue},
    {CaptureOpenViewer, Type::Bool, falseValue},
    {CaptureFormat, Type::String, captureFormat},
    {CaptureSuffixStyle, Type::Int, zero},
    {HqCaptureProgram, Type::String, emptyString},
    {RecordPrefix, Type::String, recordPrefix},
    {RecordFolder, Type::String, recordFolder},
    {RecordQuality, Type::Int, zero},
    {RecordOpenPlayer, Type::Bool, falseValue},
    {RecordSuffixStyle, Type::Int, zero},
    {RecordMicrophone, Type::String, emptyString},
    {RecordExtra, Type::Int, zero},
    {PptPropertyFirst, Type::Bool, falseValue},
    {PptPropertySecond, Type::Bool, falseValue},
    {AutoAdjSettings, Type::Int, zero},
    {FlickerHz, Type::Int, flicker},
    {WdcBitrate, Type::Int, bitrate},
    {TextModeNoiseReduction, Type::Bool, falseValue},
    {TtsVoice, Type::Int, zero},
    {TtsSpeed, Type::Int, zero},
    {MainVisionType, Type::Int, zero},
    {MainVisionId, Type::String, emptyString},
    {CurrentPadlensMac, Type::String, emptyString},
    {WifiPasscodes, Type::StringMap, emptyMap},
    {WifiPasscodeStamps, Type::StringMap, emptyMap},
    {FavoriteDocCams, Type::StringList, emptyList},
    {ResolutionEnabled, Type::Bool, trueValue},
    {HighResolution, Type::Bool, trueValue},
    {PenFirstModel, Type::Bool, trueValue},
    {TeacherPenPresentation, Type::Bool, trueValue},
    // 1: newest classes first, the order the class list presets.
    {ClassSortOrder, Type::Int, one},
    {ClassSortActive, Type::Bool, trueValue},
    {StudentSortOrder, Type::Int, zero},
    {StudentSortActive, Type::Bool, trueValue},
    // Off: the programs reach the network only when the teacher asks.
    {CheckUpdateAtStart, Type::Bool, falseValue},
    // Largest picture a student device may push to an open class.
    {ClassStudentImageMaxMiB, Type::Int, studentImageMiB},
    // The desktop portal's token for the screen the teacher chose to record.
    {ScreenCastRestoreToken, Type::String, emptyString},
    // How long the desktop portal may take to answer a screenshot or a
    // screen cast's step before the request is closed.
    {PortalAnswerSeconds, Type::Int, portalAnswerSeconds},
};

} // namespace

const QList<Key>& all()
{
    return keys;
}

const Key* find(const QString& name)
{
    static const QHash<QString, const Key*> index = [] {
        QHash<QString, const Key*> h;
        for (const Key& k : keys)
            h.insert(QString::fromLatin1(k.name), &k);
        return h;
    }();
    return index.value(name, nullptr);
}

QVariant defaultValue(const QString& name)
{
    const Key* key = find(name);
    return key ? key->defaultValue() : QVariant();
}

QVariant normalise(const Key& key, const QVariant& value)
{
    switch (key.type) {
    case Type::Bool:
        if (value.typeId() == QMetaType::Bool)
            return value;
        return {};
    case Type::Int: {
        if (value.typeId() == QMetaType::Bool || value.typeId() == QMetaType::QString)
            return {};
        // JSON numbers arrive as doubles; 60.5 is no setting of ours.
        if (value.typeId() == QMetaType::Double && value.toDouble() != std::trunc(value.toDouble()))
            return {};
        bool ok = false;
        const qlonglong n = value.toLongLong(&ok);
        // Unsigned bit rates fit in the int range of the store as well.
        if (!ok || n < std::numeric_limits<int>::min() || n > qlonglong(std::numeric_limits<unsigned>::max()))
            return {};
        return QVariant(n);
    }
    case Type::String:
        if (value.typeId() == QMetaType::QString)
            return value;
        return {};
    case Type::StringList: {
        if (value.typeId() == QMetaType::QStringList)
            return value;
        if (value.typeId() != QMetaType::QVariantList)
            return {};
        QStringList list;
        for (const QVariant& item : value.toList()) {
            if (item.typeId() != QMetaType::QString)
                return {};
            list << item.toString();
        }
        return list;
    }
    case Type::StringMap: {
        if (value.typeId() != QMetaType::QVariantMap)
            return {};
        // One bad entry must not cost the others (the store warns about it):
        // the good entries are the map, and the next write keeps only them.
        QVariantMap map = value.toMap();
        for (auto it = map.begin(); it != map.end();) {
            if (it.value().typeId() != QMetaType::QString)
                it = map.erase(it);
            else
                ++it;
        }
        return map;
    }
    }
    return {};
}

const QList<LanguageEntry>& supportedLanguages()
{
    static const QList<LanguageEntry> languages = {
        {QStringLiteral("en_US"), QStringLiteral("English")},
        {QStringLiteral("zh_TW"), QStringLiteral("繁體中文")},
        {QStringLiteral("ja_JP"), QStringLiteral("日本語")},
        {QStringLiteral("ru_RU"), QStringLiteral("Русский")},
    };
    return languages;
}

QString systemLanguage()
{
    const QString system = QLocale::system().name();
    const QString systemLanguagePart = system.section(QLatin1Char('_'), 0, 0);
    // Exact match first ("zh_TW"), then the language alone ("ru" for "ru_UA").
    for (const LanguageEntry& l : supportedLanguages()) {
        if (l.code == system)
            return l.code;
    }
    for (const LanguageEntry& l : supportedLanguages()) {
        if (systemLanguagePart != QLatin1String("zh") && l.code.section(QLatin1Char('_'), 0, 0) == systemLanguagePart)
            return l.code;
    }
    return QStringLiteral("en_US");
}

}
