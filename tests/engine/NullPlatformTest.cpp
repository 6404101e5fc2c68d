// The test backend: what it records of a frame, scripted input and the system stand-ins.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "engine/core/Log.h"
#include "engine/render/DrawList.h"
#include "platform/null/NullPlatform.h"

namespace fs = std::filesystem;
using namespace tr;

namespace {

// Adds a 10 by 10 quad whose left edge is at x, with the corners listed in order around it.
// Without a texture the quad is still added and counted.
void AddSquare(DrawList& list, float x, const std::shared_ptr<Texture>& texture = nullptr) {
    const Vec2 corners[4] = {{x, 0}, {x, 10}, {x + 10, 10}, {x + 10, 0}};
    list.AddQuad(texture, corners, Color::White());
}

}  // namespace

TEST(NullVideo, RecordsTheLastFrame) {
    NullVideo video;
    EXPECT_EQ(video.ScreenSize(), Vec2(1920, 1080));
    auto texture = std::make_shared<Texture>(4, 4);
    DrawList list;
    AddSquare(list, 0, texture);
    list.PushClip({0, 0, 50, 50});
    list.PushClip({10, 10, 50, 50});
    AddSquare(list, 20, texture);
    AddSquare(list, 40);
    list.PopClip();
    list.PopClip();

    // Three squares give three quads. Each push and each pop counts as a clip command, so two
    // nested clips make four.
    video.Render(list, {1920, 1080});
    EXPECT_EQ(video.LastQuadCount(), 3u);
    EXPECT_EQ(video.LastClipCount(), 4u);
    EXPECT_EQ(texture->uploads, 1);  // used twice, uploaded once

    // An empty second frame shows that the quad and clip counts describe the latest frame only,
    // while the frame count keeps adding up.
    DrawList empty;
    video.Render(empty, {960, 540});
    EXPECT_EQ(video.LastQuadCount(), 0u);
    EXPECT_EQ(video.LastClipCount(), 0u);
    EXPECT_EQ(video.LastReferenceSize(), Vec2(960, 540));
    EXPECT_EQ(video.FrameCount(), 2);
}

TEST(NullVideo, ScreenshotsAreRefusedWithAnError) {
    NullVideo video;
    video.Render(DrawList{}, {1920, 1080});
    // Created after the render, so it holds only what the screenshot call logs.
    LogCapture log;
    EXPECT_FALSE(video.SaveScreenshot("shot.png"));
    EXPECT_TRUE(log.Contains("screenshots need the SDL backend", LogKind::Error));
    // The path is relative, so a file of that name already in the working directory would fail
    // this check.
    EXPECT_FALSE(fs::exists("shot.png"));
}

TEST(NullInput, PointerStaysWhileEventsAreHandedOverOnce) {
    NullPlatform platform;
    // Input is scripted through the concrete member but polled through the interface, which works
    // only if both are the same object.
    IInput& input = *platform.Services().input;
    platform.input.SetPointer(true, {10, 20});
    platform.input.PressBack();
    platform.input.PressBack();
    platform.input.RequestQuit();

    InputFrame first;
    input.Poll(first);
    EXPECT_TRUE(first.pointer.down);
    EXPECT_EQ(first.pointer.position, Vec2(10, 20));
    // Back presses are counted rather than kept as a flag, so two before one poll both arrive.
    EXPECT_EQ(first.backPresses, 2);
    EXPECT_TRUE(first.quit);

    InputFrame second = first;  // a reused frame must not keep the old events
    input.Poll(second);
    EXPECT_TRUE(second.pointer.down);
    EXPECT_EQ(second.pointer.position, Vec2(10, 20));
    EXPECT_EQ(second.backPresses, 0);
    EXPECT_FALSE(second.quit);

    platform.input.SetPointer(false, {30, 40});
    input.Poll(second);
    EXPECT_FALSE(second.pointer.down);
    EXPECT_EQ(second.pointer.position, Vec2(30, 40));
}

TEST(NullSystem, DataFolderIsMadeOnlyWhenSet) {
    // The process id keeps test runs going on at the same time out of each other's folder, and the
    // removal below clears leftovers from an earlier process with the same id.
    fs::path root = fs::temp_directory_path() / ("tenrooms-null-data-" + std::to_string(getpid()));
    fs::remove_all(root);
    NullSystem system;
    EXPECT_EQ(system.DataFolder(), "");
    system.dataFolder = (root / "a" / "b").string();
    // Asking for the folder is what creates it, missing parents included, so this call must come
    // before the directory check.
    EXPECT_EQ(system.DataFolder(), system.dataFolder);
    EXPECT_TRUE(fs::is_directory(root / "a" / "b"));
    fs::remove_all(root);
}

TEST(NullPlatform, ServicesReachTheMembersAndTheGivenCodec) {
    // Both operations just report failure; the test compares only the codec's address.
    struct NoCodec : IImageCodec {
        bool LoadPng(const std::string&, DecodedImage&, std::string&) override { return false; }
        bool SavePng(const std::string&, const DecodedImage&) override { return false; }
    } codec;
    NullPlatform platform(&codec);
    // Taken before the members change, so the values read through it later show that it points at
    // the live members rather than at a snapshot.
    Platform services = platform.Services();
    EXPECT_EQ(services.images, &codec);
    platform.system.language = "zh-tw";
    platform.system.Advance(0.25);
    platform.system.Advance(0.5);
    EXPECT_EQ(services.system->SystemLanguage(), "zh-tw");
    // The two steps add up, 0.25 + 0.5 = 0.75.
    EXPECT_DOUBLE_EQ(services.system->Seconds(), 0.75);
    platform.video.SetScreenSize({800, 600});
    EXPECT_EQ(services.video->ScreenSize(), Vec2(800, 600));
}
