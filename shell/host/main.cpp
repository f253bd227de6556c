/*
 * Passes the arguments to runCorvik2 and returns its result as exit code.
 */
#include "Corvik2Main.h"

int main(int argc, char** argv)
{
    return runCorvik2(argc, argv);
}
