// Without libFuzzer: runs a harness once over each file given, or every file below each folder
// given, so the seeds and the saved crash inputs are replayed by every ordinary build.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

void RunFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

}  // namespace

int main(int argc, char** argv) {
    int count = 0;
    for (int i = 1; i < argc; ++i) {
        std::filesystem::path arg = argv[i];
        std::error_code ec;
        if (std::filesystem::is_directory(arg, ec)) {
            for (auto& entry : std::filesystem::recursive_directory_iterator(arg, ec))
                if (entry.is_regular_file(ec)) RunFile(entry.path()), ++count;
        } else if (std::filesystem::is_regular_file(arg, ec)) {
            RunFile(arg);
            ++count;
        } else {
            std::fprintf(stderr, "run inputs: no such file or folder: %s\n", argv[i]);
            return 2;
        }
    }
    std::printf("ran %d input(s)\n", count);
    return 0;
}
