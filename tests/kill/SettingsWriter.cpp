// The victim of the kill test (tools/kill_test.sh): loads the settings folder given, then saves
// without end, unlocking the next level ("U<n>" = 1, "Unlocked" = n) every few saves and changing
// a busy value in between. After each unlock whose save succeeded it prints "ack <n>" and flushes,
// so whatever it printed before being killed must still be in the file.
#include <cstdio>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SettingsStore.h"

namespace {

int Complaints() { return tr::Log::Count(tr::LogKind::Error) + tr::Log::Count(tr::LogKind::Warning); }

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: settings_writer FOLDER SEED\n");
        return 2;
    }
    tr::Random::Seed(std::stoull(argv[2]));
    int before = Complaints();
    tr::SettingsStore store(argv[1]);
    if (Complaints() != before) return 1;  // a damaged file was found: the kill test has failed
    int unlocked = store.GetInt("Unlocked", 0);
    for (int busy = 0;; ++busy) {
        before = Complaints();
        if (tr::Random::Range(0, 4) == 0) {
            ++unlocked;
            store.SetInt("U" + std::to_string(unlocked), 1);
            store.SetInt("Unlocked", unlocked);
            if (Complaints() != before) return 1;
            std::printf("ack %d\n", unlocked);
            std::fflush(stdout);
        } else {
            store.SetInt("Busy", busy);
            if (Complaints() != before) return 1;
        }
    }
}
