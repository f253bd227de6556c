#pragma once

#include <QString>

namespace KiruTrellis {

// The local socket of the server named `serverName`:
// "$XDG_RUNTIME_DIR/kiru-<name>" (the user's private runtime folder), or
// below the suite's private temporary folder when there is none. Empty when
// the name is not plain (letters, digits, "-", "_", ".").
QString socketPathFor(const QString& serverName);

}
