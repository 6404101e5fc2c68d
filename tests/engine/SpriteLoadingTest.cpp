/*
 * Loads sprites from a temporary asset folder to pin down when the work happens: the size comes
 * from the file's header at load, the pixels are decoded at the first request for them. A file
 * without a readable header therefore fails in LoadSprite, while one damaged further on yields a
 * sprite whose texture fails later. The texture relies on its store for that late decoding, so the
 * store has to be alive at first use.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/AssetStore.h"
#include "engine/core/Log.h"
#include "tests/support/TempAssets.h"

namespace {

struct SpriteLoading : ::testing::Test {
    testing_support::TempAssets files;
    // Declared after the files because it is built from their root and codec, and so destroyed
    // before them.
    tr::AssetStore assets{files.Root(), &files.Codec()};
};

}  // namespace

TEST_F(SpriteLoading, ThePixelsAreDecodedOnlyWhenFirstNeeded) {
    files.Picture("Sprites/red.png", 6, 4, {200, 10, 10, 255});
    tr::SpritePtr sprite = assets.LoadSprite("Sprites/red");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->Width(), 6);  // from the file's header
    EXPECT_EQ(sprite->Height(), 4);
    EXPECT_TRUE(sprite->texture->Deferred());
    // The first pixel request sets off the decoding. Column 5, row 3 is the far corner of the 6 x
    // 4 picture.
    EXPECT_EQ(sprite->texture->GetPixel(5, 3), (tr::Rgba8{200, 10, 10, 255}));
    EXPECT_FALSE(sprite->texture->Deferred());
    EXPECT_FALSE(sprite->texture->Dirty().Empty());  // still to be uploaded
}

TEST_F(SpriteLoading, ADamagedPictureBehindAGoodHeaderIsReportedWhenFirstUsed) {
    files.Picture("Sprites/good.png", 8, 8);
    std::string bytes;
    {
        std::ifstream in(std::filesystem::path(files.Root()) / "Sprites/good.png", std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    // A PNG's signature and IHDR chunk take 33 bytes, so 40 keeps the size and cuts into the next
    // chunk.
    files.Write("Sprites/cut.png", bytes.substr(0, 40));  // the header survives, the picture does not
    tr::SpritePtr sprite = assets.LoadSprite("Sprites/cut");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->Width(), 8);
    tr::LogCapture log;
    // Asking for the pixels is what runs the decoder here, hence the log capture set up just
    // before.
    EXPECT_FALSE(sprite->texture->HasPixels());
    EXPECT_TRUE(log.Contains("sprite 'Sprites/cut' could not be decoded", tr::LogKind::Error));
    EXPECT_EQ(sprite->texture->GetPixel(0, 0), tr::Rgba8{});  // draws transparent, asks only once
    EXPECT_EQ(log.Count(tr::LogKind::Error), 1);
}

TEST_F(SpriteLoading, AFileThatIsNoPictureAtAllFailsAtOnce) {
    files.Write("Sprites/text.png", "not a picture");
    tr::LogCapture log;
    EXPECT_EQ(assets.LoadSprite("Sprites/text"), nullptr);
    EXPECT_TRUE(log.Contains("sprite 'Sprites/text' could not be decoded", tr::LogKind::Error));
}

TEST_F(SpriteLoading, ATextureThatOutlivesItsStoreDecodesNothing) {
    files.Picture("Sprites/late.png", 2, 2);
    std::shared_ptr<tr::Texture> texture;
    {
        tr::AssetStore store(files.Root(), &files.Codec());
        texture = store.LoadSprite("Sprites/late")->texture;
    }
    // The store is gone but the codec and the file are still there, so it is the lost store that
    // leaves the texture without pixels.
    EXPECT_FALSE(texture->HasPixels());
}
