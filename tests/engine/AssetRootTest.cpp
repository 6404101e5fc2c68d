// Where the program looks for its assets with no --assets: the build folder's, else the installed ones.
#include <fstream>

#include <gtest/gtest.h>

#include "engine/runner/AssetRoot.h"
#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

struct Case {
    const char* name;
    std::vector<const char*> folders;  // made under the root
    std::vector<const char*> files;    // made under the root
    const char* installedFromBin;
    const char* expected;              // relative to the root
};

TEST(AssetRoot, PrefersTheBuildFolderThenTheInstalledData) {
    const Case cases[] = {
        {"build folder", {"usr/bin/assets", "usr/share/tenrooms"}, {}, "../share/tenrooms", "usr/bin/assets"},
        {"installed", {"usr/bin", "usr/share/tenrooms"}, {}, "../share/tenrooms", "usr/share/tenrooms"},
        {"a file named assets is no folder", {"usr/bin", "usr/share/tenrooms"}, {"usr/bin/assets"}, "../share/tenrooms",
         "usr/share/tenrooms"},
        {"neither: the installed folder is named", {"usr/bin"}, {}, "../share/tenrooms", "usr/share/tenrooms"},
        {"no installed folder known", {"usr/bin"}, {}, "", "usr/bin/assets"},
    };
    for (const Case& c : cases) {
        testing_support::TempFolder root("assetroot");
        for (const char* f : c.folders) fs::create_directories(root.Path() / f);
        for (const char* f : c.files) std::ofstream(root.Path() / f) << "x";
        const fs::path exe = root.Path() / "usr/bin/tenrooms";
        EXPECT_EQ(fs::path(tr::DefaultAssetRoot(exe, c.installedFromBin)), root.Path() / c.expected) << c.name;
    }
}

}  // namespace
