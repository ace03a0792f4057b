/*
 * Hands the command line to SpustiProgram and returns its result as the process exit code.
 */
#include "ui/main/program_windows.h"

int main(int argc, char* argv[]) {
    return SpustiProgram(argc, argv);
}
