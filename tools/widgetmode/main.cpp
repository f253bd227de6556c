/*
 * Hands the command line to runMiniband() and returns its exit code.
 */
#include "MinibandMain.h"

int main(int argc, char** argv)
{
    return runMiniband(argc, argv);
}
