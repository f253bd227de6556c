/*
 * Hands the command line to runTunewell and returns its result as the exit code.
 */
#include "TunewellMain.h"

int main(int argc, char** argv)
{
    return runTunewell(argc, argv);
}
