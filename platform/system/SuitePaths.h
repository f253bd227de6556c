#pragma once
// Where the suite keeps its files on Linux. One place for all four programs.

#include <QString>

namespace SuitePaths {

// The user's documents folder, absolute, without a trailing "/".
QString documentsFolder();

// "<documents>/Kiru/Log/Velor_Zadoz/": the log folder of Corvik2 and Miniband.
QString logFolder();

// The suite's data location ("data location" of the original programs):
// GenericDataLocation, absolute, without a trailing "/". Callers append
// "/Kiru/...".
QString dataLocation();

// A private per-user temporary folder "<TempLocation>/kiru-<uid>", created
// with mode 0700. Answers an empty string when the folder is a symbolic link,
// belongs to someone else or cannot be made private; all temporary names of
// the suite go below it.
QString privateTempFolder();

// Creates `path` (and missing parents) and restricts it to the owner (0700).
bool makePrivateFolder(const QString& path);

// The suite's installed data: "<prefix>/share/kiru" (next to the running
// program when it runs from a build or install tree).
QString shareFolder();

// The installed translations of a language, "<share>/languages/<code>/";
// empty when `code` is not a plain language code (letters, digits, "_" and
// "-" only).
QString languageFolder(const QString& code);
// One translation file of a language: the per-user copy (a language pack the
// updater installed) when it exists, else the installed one. Chosen file by
// file, since a pack need not hold every program's file. Empty for a code
// that is not plain or a file name with a folder in it.
QString languageFile(const QString& code, const QString& fileName);
bool isValidLanguageCode(const QString& code);

// The per-user languages folder "<data location>/Kiru/languages", where the
// updater installs language packs.
QString userLanguagesFolder();

// The full path of a sibling program (corvik2, tunewell, miniband, freshet or
// a helper under lib/kiru); the bare name when it is found nowhere, so that
// the launcher can still search PATH.
QString siblingProgram(const QString& name);

// File used for the per-user lock `name`: in $XDG_RUNTIME_DIR, or without one
// in the private temp folder; empty when neither is usable.
QString lockFilePath(const QString& name);

}
