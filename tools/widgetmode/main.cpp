#include "PlaceholderProgram.h"

// Miniband's own window comes with its subsystem; until then the program keeps
// its name, its single instance and its place beside Corvik2.
int main(int argc, char** argv)
{
    return runPlaceholderProgram(argc, argv, QStringLiteral("Miniband"), QStringLiteral("Miniband"));
}
