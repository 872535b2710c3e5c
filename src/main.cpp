// Entry point of Six Ages. For now it reports its version; the frame loop arrives with the app module.
#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0) {
            std::printf("usage: sixages [--help] [--version]\n");
            return 0;
        }
    }
    std::printf("Six Ages %s\n", SIXAGES_VERSION);
    return 0;
}
