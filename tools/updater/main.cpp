/*
 * Starts the updater: runUpdater() gets the command line and its result becomes the exit code.
 */
#include "UpdaterProgram.h"

int main(int argc, char** argv)
{
    return runUpdater(argc, argv);
}
