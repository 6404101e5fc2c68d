/*
 * Checks which links count as web addresses and how the store links are read from the
 * configuration asset. The two loading tests write their own StoreLinks.json into a temporary
 * asset root, set the static AppConst strings beforehand and capture the log, so both the stored
 * links and the reported lines can be compared.
 */
#include <gtest/gtest.h>

#include "engine/assets/AssetStore.h"
#include "engine/core/Log.h"
#include "game/shell/AppConst.h"
#include "tests/support/TempAssets.h"

using namespace game;

TEST(AppConst, OnlyWebAddressesAreOpened) {
    struct Case {
        const char* url;
        bool web;
    };
    const Case cases[] = {{"https://example.org/ten-rooms", true}, {"http://example.org", true},
                          {"file:///etc/passwd", false},           {"javascript:alert(1)", false},
                          {"", false},                             {"HTTPS//example.org", false}};
    for (const Case& c : cases) EXPECT_EQ(AppConst::IsWebAddress(c.url), c.web) << c.url;
}

TEST(AppConst, StoreLinksComeFromTheConfigurationAsset) {
    testing_support::TempAssets files;
    tr::AssetStore assets(files.Root(), &files.Codec());
    files.Write("Config/StoreLinks.json", "// links\n{\"LikeUrl\": \"https://example.org/a\", \"MoreGameUrl\": 3}");
    // The links are static and outlive a test, so they are emptied first; otherwise a value left
    // by another test could pass for a loaded one.
    AppConst::LikeUrl.clear();
    AppConst::MoreGameUrl.clear();
    tr::LogCapture log;
    AppConst::LoadStoreLinks(assets);
    EXPECT_EQ(AppConst::LikeUrl, "https://example.org/a");
    EXPECT_EQ(AppConst::MoreGameUrl, "");
    EXPECT_TRUE(log.Contains("Config/StoreLinks.json: \"MoreGameUrl\" is missing or not a string", tr::LogKind::Warning));
}

TEST(AppConst, StoreLinksWithANumberNoDoubleHoldsAreOneLine) {
    testing_support::TempAssets files;
    tr::AssetStore assets(files.Root(), &files.Codec());
    files.Write("Config/StoreLinks.json", "{\"LikeUrl\": \"https://example.org/a\", \"MoreGameUrl\": 1e999}");
    // Set beforehand to show that a document that fails to parse changes nothing, not even the
    // link that is well formed.
    AppConst::LikeUrl = "kept";
    tr::LogCapture log;
    AppConst::LoadStoreLinks(assets);
    EXPECT_EQ(AppConst::LikeUrl, "kept");
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains("Config/StoreLinks.json: malformed JSON", tr::LogKind::Error));
}
