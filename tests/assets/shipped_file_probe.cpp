// Prints where the program would open each shipped file named on its command line, one line
// each. The lookup test runs it from copies placed like an installed program.
#include <cstdio>

#include "assets/shipped_files.h"

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        std::printf("%s\n", qPrintable(qw::FindShippedFile(QString::fromLocal8Bit(argv[i]))));
    return 0;
}
