#include "PlaceholderProgram.h"

// Tunewell's own window comes with its subsystem; until then the program keeps
// its name, its single instance and its place beside Corvik2.
int main(int argc, char** argv)
{
    return runPlaceholderProgram(argc, argv, QStringLiteral("Tunewell"), QStringLiteral("Tunewell"));
}
