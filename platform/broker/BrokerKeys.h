#pragma once
// The one list of settings kept by the broker: key, type and default.

#include <QList>
#include <QString>
#include <QVariant>

namespace BrokerKeys {

enum class Type {
    Bool,
    Int,
    String,
    StringList,
    StringMap, // QVariantMap of QString values (by wireless camera MAC)
};

struct Key {
    const char* name;
    Type type;
    // Default used when the store holds no (valid) value for the key.
    QVariant (*defaultValue)();
};

// Key names, as written in the store file.
inline constexpr char Language[] = "language";
inline constexpr char CapturePrefix[] = "visionCapturePrefix";
inline constexpr char CaptureFolder[] = "visionCaptureFolder";
inline constexpr char CaptureAlwaysSave[] = "visionCaptureAlwaysSave";
inline constexpr char CaptureOpenViewer[] = "visionCaptureOpenViewer";
inline constexpr char CaptureFormat[] = "visionCaptureFormat";
inline constexpr char CaptureSuffixStyle[] = "visionCaptureSuffixStyle";
inline constexpr char HqCaptureProgram[] = "hqCaptureProgram";
inline constexpr char RecordPrefix[] = "visionRecordPrefix";
inline constexpr char RecordFolder[] = "visionRecordFolder";
inline constexpr char RecordQuality[] = "visionRecordQuality";
inline constexpr char RecordOpenPlayer[] = "visionRecordOpenPlayer";
inline constexpr char RecordSuffixStyle[] = "visionRecordSuffixStyle";
inline constexpr char RecordMicrophone[] = "visionRecordMicrophone";
inline constexpr char RecordExtra[] = "visionRecordExtra";
inline constexpr char PptPropertyFirst[] = "pptPropertyFirst";
inline constexpr char PptPropertySecond[] = "pptPropertySecond";
inline constexpr char AutoAdjSettings[] = "visionAutoAdjSettings";
inline constexpr char FlickerHz[] = "visionFlickerHz";
inline constexpr char WdcBitrate[] = "visionWDCBitrate";
inline constexpr char TextModeNoiseReduction[] = "visionTextModeNoiseReduction";
inline constexpr char TtsVoice[] = "visionTtsVoice";
inline constexpr char TtsSpeed[] = "visionTtsSpeed";
inline constexpr char MainVisionType[] = "mainVisionType";
inline constexpr char MainVisionId[] = "mainVisionId";
inline constexpr char CurrentPadlensMac[] = "currentPadlensMac";
// Passwords in the clear, as earlier versions kept them: read once, moved to
// the keyring and removed from the file.
inline constexpr char WifiPasscodes[] = "wifiVisionPasscodes";
// Per camera a stamp that changes with each new password (the password itself
// is in the keyring).
inline constexpr char WifiPasscodeStamps[] = "wifiVisionPasscodeStamps";
inline constexpr char FavoriteDocCams[] = "favotiteDocCams";
inline constexpr char ResolutionEnabled[] = "visionIsEnableResolution";
inline constexpr char HighResolution[] = "visionIsHighResolution";
inline constexpr char PenFirstModel[] = "isPenIPriorityPlayGame";
inline constexpr char TeacherPenPresentation[] = "teacherPenIsPresentationMode";
inline constexpr char ClassSortOrder[] = "visionClassSortOrder";
inline constexpr char ClassSortActive[] = "visionClassSortActive";
inline constexpr char StudentSortOrder[] = "visionStudentSortOrder";
inline constexpr char StudentSortActive[] = "visionStudentSortActive";
inline constexpr char CheckUpdateAtStart[] = "isOpenCheck4UpdateWhenOpenAP";
inline constexpr char ClassStudentImageMaxMiB[] = "classStudentImageMaxMiB";
inline constexpr char ScreenCastRestoreToken[] = "screenCastRestoreToken";
inline constexpr char PortalAnswerSeconds[] = "desktopPortalAnswerSeconds";

// Every key, in the order the store file lists them.
const QList<Key>& all();
// The entry of `name`; null for a key the broker does not know.
const Key* find(const QString& name);
// The default of a known key; an invalid QVariant for an unknown one.
QVariant defaultValue(const QString& name);
// `value` converted to the key's type; an invalid QVariant when it does not fit.
QVariant normalise(const Key& key, const QVariant& value);

// Languages the suite ships, as (code, display name).
struct LanguageEntry {
    QString code;
    QString name;
};
const QList<LanguageEntry>& supportedLanguages();
// The system locale's language when the suite ships it, else "en_US".
QString systemLanguage();

}
