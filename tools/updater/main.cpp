#include "PlaceholderProgram.h"

// Freshet's own window comes with its subsystem; until then the program keeps
// its name, its single instance and its place beside Corvik2.
int main(int argc, char** argv)
{
    return runPlaceholderProgram(argc, argv, QStringLiteral("Freshet"), QStringLiteral("VelorUpdater"), QStringLiteral("inStealth"));
}
