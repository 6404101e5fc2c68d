// What a launch does before and after its first frame.
#include <gtest/gtest.h>

#include <filesystem>

#include <functional>

#include "engine/runner/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "platform/null/NullPlatform.h"
#include "tests/support/TempAssets.h"
#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;

// Settings changed before the first Step stay in memory, Step then writes the file, and from that
// point a change goes to disk directly. An engine that closes without a single frame still has to
// save, which the second block checks. The blocks end one engine before the next one opens the
// same folder.
TEST(FirstFrame, TheSettingsFileIsWrittenOnlyAfterIt) {
    testing_support::TempAssets files;
    testing_support::TempFolder data("first-frame");
    tr::NullPlatform platform{&files.Codec()};
    fs::path file = data.Path() / "settings.json";
    {
        tr::Engine engine(platform.Services(), tr::EngineConfig{files.Root(), data.Path().string()});
        engine.Settings().SetInt("Mission1", 1);  // as a first launch's start-up does
        EXPECT_FALSE(fs::exists(file));
        engine.Step(1 / 60.0f, true);
        EXPECT_TRUE(fs::exists(file));
        engine.Settings().SetInt("Mission2", 1);  // later changes are written at once
        // Read through a separate store while the engine is still open, so the value must come
        // from the file. The fallback 0 differs from the expected 1.
        EXPECT_EQ(tr::SettingsStore(data.Path().string()).GetInt("Mission2", 0), 1);
    }
    {
        tr::Engine engine(platform.Services(), tr::EngineConfig{files.Root(), data.Path().string()});
        engine.Settings().SetInt("Sound", 0);
    }  // closed before any frame: nothing is lost
    // The fallback is 1 and the saved value 0, so a lost write cannot pass as a success.
    EXPECT_EQ(tr::SettingsStore(data.Path().string()).GetInt("Sound", 1), 0);
}

TEST(FrameLoop, AFrameThatChangesNothingIsNotDrawnAgain) {
    testing_support::TempAssets files;
    files.Picture("Sprites/dot.png", 4, 4);
    files.Write("Prefabs/Still.json", R"({"name": "Still", "components": [{"type": "Canvas"}], "children": [
      {"name": "Dot", "layout": {"size": [100, 100]}, "components": [{"type": "Image", "m_Sprite": "Sprites/dot"}]}]})");
    tr::NullPlatform platform{&files.Codec()};
    tr::Engine engine(platform.Services(), tr::EngineConfig{files.Root(), ""});
    // Has to succeed before the lookup below, whose result is used at once.
    ASSERT_NE(engine.Prefabs().Instantiate("Prefabs/Still", engine.GetScene().Root()), nullptr);
    tr::SceneObject* dot = engine.GetScene().FindPath("Still/Dot");
    auto* image = dot->GetComponent<tr::Image>();
    image->m_Sprite->texture->keepPixels = true;  // a picture the game paints on, as a scratch surface
    struct Case {
        const char* change;
        std::function<void()> act;
        bool drawn;
    };
    // The rows run in order on one engine and build on each other: "still hidden" makes sense just
    // after "hidden", and the still rows prove that one change causes one redraw, not several.
    const Case cases[] = {
        {"the first frame", [] {}, true},
        {"nothing", [] {}, false},
        {"nothing again", [] {}, false},
        {"a move", [&] { dot->Layout().anchoredPosition.x += 1; }, true},
        {"the frame after the move", [] {}, false},
        {"a tint", [&] { image->m_Color.a = 0.5f; }, true},
        {"a changed pixel", [&] { image->m_Sprite->texture->SetPixel(0, 0, {0, 0, 0, 255}); }, true},
        {"hidden", [&] { dot->SetActive(false); }, true},
        {"still hidden", [] {}, false},
    };
    for (const Case& c : cases) {
        // Counted from before the change, so that the engine's own answer in DrewLastStep is
        // checked against the frames the platform really received.
        int before = platform.video.FrameCount();
        c.act();
        engine.Step(1 / 60.0f, true);
        EXPECT_EQ(engine.DrewLastStep(), c.drawn) << c.change;
        EXPECT_EQ(platform.video.FrameCount() - before, c.drawn ? 1 : 0) << c.change;
    }
    // A screenshot still draws, whatever the loop skipped.
    testing_support::TempFolder shots("frame-loop");
    // The last step drew nothing and the dot is hidden, yet the screenshot must add exactly one
    // frame.
    int before = platform.video.FrameCount();
    engine.SaveScreenshot((shots.Path() / "still.png").string());
    EXPECT_EQ(platform.video.FrameCount() - before, 1);
}
