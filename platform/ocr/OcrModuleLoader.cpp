// The program's side of the OCR module (OcrModule.h).
#include "OCRIntf.h"
#include "OcrModule.h"

#include "SuiteModules.h"

#include <QLoggingCategory>

namespace {
Q_LOGGING_CATEGORY(lcOcrModule, "kiru.platform.ocr")
}

OCRIntf* acquireOCREngine(const QString& applicationFolder)
{
    Q_UNUSED(applicationFolder)
    if (qEnvironmentVariable("KIRU_OCR_BACKEND").compare(QLatin1String("none"), Qt::CaseInsensitive) == 0)
        return nullptr;
    // A module that cannot be resolved is logged before null is returned; the forced "none" above
    // stays silent.
    const SuiteModules::Entry entry = SuiteModules::resolve(OcrModule::Name, OcrModule::Entry);
    if (!entry.function) {
        qCWarning(lcOcrModule, "no text recognition: %s", qPrintable(entry.error));
        return nullptr;
    }
    // The cast must match the module's exported signature. The new engine starts with one hold,
    // which the caller gives back through release().
    return reinterpret_cast<OcrModule::EntryFunction>(entry.function)();
}
