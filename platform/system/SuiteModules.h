#pragma once
// Libraries of the suite loaded when first needed. A platform layer whose
// implementation pulls a large tree of system libraries (codecs, OCR, FTP,
// speech) keeps its API in the program and its implementation in a module,
// lib/kiru/libkiru_<name>.so, which exports one C function answering a table
// of operations. Loading it at first use keeps that tree out of the
// program's start.
//
// The module is looked for by absolute path, the same way in programs,
// helpers, tests and benches, with or without the sanitizers: in
// $SUITE_MODULE_DIR when set, in <program folder>/../lib/kiru (an install
// tree, and the programs and benches of a build tree), beside the program
// (the helpers in lib/kiru), in the build tree's lib/kiru and in the
// installed lib/kiru. The first folder that holds it is the one it is loaded
// from. Once loaded it stays loaded.

#include <QString>

namespace SuiteModules {

struct Entry
{
    void* function = nullptr; // the exported function, null on failure
    QString error;            // what failed, naming the module: missing, not loadable, no such symbol
};

// Loads libkiru_<module>.so (once, from any thread) and resolves `symbol`.
Entry resolve(const char* module, const char* symbol);

// The module's file name: "libkiru_<module>.so".
QString fileName(const char* module);

// A module whose entry answers a table of operations with a `version`.
template<typename Table>
struct LoadedTable
{
    const Table* table = nullptr; // null on failure
    QString error;                // what failed
};

// Loads the module and takes its table when the table is of this build's
// version (Table::CurrentVersion).
template<typename Table>
LoadedTable<Table> loadTable(const char* module, const char* symbol)
{
    LoadedTable<Table> result;
    const Entry entry = resolve(module, symbol);
    if (!entry.function) {
        result.error = entry.error;
        return result;
    }
    using EntryFunction = const Table* (*)();
    const Table* table = reinterpret_cast<EntryFunction>(entry.function)();
    if (table && table->version == Table::CurrentVersion)
        result.table = table;
    else
        result.error = QStringLiteral("%1 belongs to another build").arg(fileName(module));
    return result;
}

}
