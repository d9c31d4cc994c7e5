// mrvsetup PROGRAM_FOLDER: makes a fresh installation.
#include <cstdio>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: mrvsetup PROGRAM_FOLDER\n");
        return 2;
    }
    return 0;
}
