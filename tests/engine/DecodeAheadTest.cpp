// Pictures decoded ahead on the background thread: ready when it is done, decoded once whoever
// asks first, safe to drop or close mid-decode; and the pictures a prefab shows as it is made.
#include <gtest/gtest.h>

#include <algorithm>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <thread>

#include "engine/assets/AssetStore.h"
#include "engine/assets/ClassRegistry.h"
#include "engine/assets/PrefabReader.h"
#include "engine/core/Log.h"
#include "tests/support/TempAssets.h"

namespace {

// Decodes with the real codec, counts the decodes per file and can hold one file's decode until
// the test lets it go.
class GatedCodec : public tr::IImageCodec {
public:
    // Keeps only a reference, so the real codec has to outlive this one.
    explicit GatedCodec(tr::IImageCodec& real) : m_real(real) {}

    // Passed on without being counted: only LoadPngPixels raises the numbers the tests check.
    bool LoadPng(const std::string& file, tr::DecodedImage& out, std::string& error) override {
        return m_real.LoadPng(file, out, error);
    }
    bool SavePng(const std::string& file, const tr::DecodedImage& image) override { return m_real.SavePng(file, image); }
    bool LoadPngPixels(const std::string& file, int width, int height, std::vector<tr::Rgba8>& out, std::string& error) override {
        {
            // The lock ends with this inner block, before the real decode, so another thread can
            // decode or read the counts meanwhile.
            std::unique_lock lock(m_mutex);
            ++m_decodes[Name(file)];
            if (Name(file) == m_held) {
                m_started = true;
                m_changed.notify_all();
                // Waiting gives up the mutex, which lets Release and Decodes in. The flag stays
                // set once released, so a Release that comes first is not lost and later decodes
                // of the held file pass straight through.
                m_changed.wait(lock, [this] { return m_released; });
            }
        }
        return m_real.LoadPngPixels(file, width, height, out, error);
    }

    // Takes no lock, so it has to be called before any decode can be running.
    void Hold(const std::string& name) { m_held = name; }
    // Returns once the held file's decode has been entered and counted. Without a Hold on a file
    // that gets decoded it would wait for ever.
    void WaitUntilHeldStarts() {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [this] { return m_started; });
    }
    void Release() {
        std::lock_guard lock(m_mutex);
        m_released = true;
        m_changed.notify_all();
    }
    int Decodes(const std::string& name) {
        std::lock_guard lock(m_mutex);
        // A file that was never decoded gets a fresh entry here and reads as 0.
        return m_decodes[name];
    }

private:
    // The part after the last slash: "Sprites/red.png" gives "red.png". Without a slash rfind
    // gives npos, which wraps to 0 when 1 is added, and the whole name is kept.
    static std::string Name(const std::string& file) { return file.substr(file.rfind('/') + 1); }

    tr::IImageCodec& m_real;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::map<std::string, int> m_decodes;
    std::string m_held;
    bool m_started = false, m_released = false;
};

// Members go in reverse order, so the store, which was given the codec's address, is destroyed
// before the codec and the files.
struct DecodeAhead : ::testing::Test {
    testing_support::TempAssets files;
    GatedCodec codec{files.Codec()};
    std::unique_ptr<tr::AssetStore> assets = std::make_unique<tr::AssetStore>(files.Root(), &codec);

    void SetUp() override {
        files.Picture("Sprites/red.png", 3, 2, {200, 0, 0, 255});
        files.Picture("Sprites/green.png", 2, 2, {0, 200, 0, 255});
        files.Picture("Sprites/blue.png", 4, 1, {0, 0, 200, 128});
    }
    std::shared_ptr<tr::Texture> TextureOf(const std::string& path) { return assets->LoadSprite(path)->texture; }
};

}  // namespace

TEST_F(DecodeAhead, PicturesMadeAheadAreReadyRightAndDecodedOnce) {
    std::string bytes;
    {
        std::ifstream in(std::filesystem::path(files.Root()) / "Sprites/red.png", std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    // A PNG's signature and header chunk take 8 + 25 = 33 bytes, so 40 keep the width and height
    // readable but lose the pixel data.
    files.Write("Sprites/cut.png", bytes.substr(0, 40));  // a good header, no picture behind it
    tr::LogCapture log;
    assets->DecodeAhead({"Sprites/red", "Sprites/green", "Sprites/blue", "Sprites/cut", "Sprites/absent", "Sprites/red"});
    // The decodes run on another thread; waiting here makes the states and the log checked below
    // settled.
    assets->WaitAhead();
    // Six names are given: the absent one falls away and the second red joins the first, which
    // leaves red, green, blue and the damaged one.
    ASSERT_EQ(assets->HeldAhead().size(), 4u);  // the absent one is skipped without a word
    EXPECT_TRUE(assets->AheadDone());
    for (const tr::SpritePtr& s : assets->HeldAhead()) {
        // This holds for the damaged picture too: ready means its decode has been tried, not that
        // it gave pixels.
        EXPECT_TRUE(s->texture->PixelsReady()) << s->path;
        EXPECT_TRUE(s->texture->Deferred()) << s->path;  // made, still to be taken
    }
    // The damaged one is reported once, on this thread, by the time the decoding is done.
    EXPECT_EQ(log.Count(tr::LogKind::Error), 1);
    EXPECT_TRUE(log.Contains("sprite 'Sprites/cut' could not be decoded", tr::LogKind::Error));

    struct Case {
        const char* path;
        tr::Rgba8 colour;
        bool hasPixels;
    };
    for (const Case& c : {Case{"Sprites/red", {200, 0, 0, 255}, true}, Case{"Sprites/green", {0, 200, 0, 255}, true},
                          Case{"Sprites/blue", {0, 0, 200, 128}, true}, Case{"Sprites/cut", {}, false}}) {
        std::shared_ptr<tr::Texture> t = TextureOf(c.path);
        // The first use takes what was made ahead, so Deferred has to be checked after this and
        // GetPixel.
        EXPECT_EQ(t->HasPixels(), c.hasPixels) << c.path;
        EXPECT_EQ(t->GetPixel(t->Width() - 1, 0), c.colour) << c.path;
        EXPECT_FALSE(t->Deferred()) << c.path;
        // Drops the 8 characters of "Sprites/" to get the name the codec counts under.
        std::string name = std::string(c.path).substr(8) + ".png";
        // Still 1 after the pixels were taken, for the damaged picture as well: a failed decode is
        // not tried again.
        EXPECT_EQ(codec.Decodes(name), 1) << c.path;
    }
    EXPECT_EQ(log.Count(tr::LogKind::Error), 1);
}

TEST_F(DecodeAhead, APictureAskedForWhileItIsDecodedAheadIsDecodedOnce) {
    codec.Hold("red.png");
    assets->DecodeAhead({"Sprites/red", "Sprites/green"});
    // From here red is surely in the middle of its decode, and green is still waiting behind it.
    codec.WaitUntilHeldStarts();
    // Green waits behind red: asked for here first, it is decoded here, and not again behind.
    EXPECT_EQ(TextureOf("Sprites/green")->GetPixel(1, 1), (tr::Rgba8{0, 200, 0, 255}));
    // Red is being decoded: the one asking waits for that decode instead of making its own.
    tr::Rgba8 red{};
    // Needs its own thread: asking for red blocks until the gate opens, and this thread is the one
    // that opens it.
    std::thread asker([&] { red = TextureOf("Sprites/red")->GetPixel(2, 1); });
    codec.Release();
    // The colour is written by the other thread and may be read only after the join.
    asker.join();
    assets->WaitAhead();
    EXPECT_EQ(red, (tr::Rgba8{200, 0, 0, 255}));
    EXPECT_EQ(codec.Decodes("red.png"), 1);
    EXPECT_EQ(codec.Decodes("green.png"), 1);
}

TEST_F(DecodeAhead, LeavingMidDecodeIsSafe) {
    struct Case {
        const char* how;
        bool closeStore;
    };
    for (const Case& c : {Case{"dropped", false}, Case{"store closed", true}}) {
        GatedCodec gated{files.Codec()};
        assets = std::make_unique<tr::AssetStore>(files.Root(), &gated);
        gated.Hold("red.png");
        assets->DecodeAhead({"Sprites/red", "Sprites/green", "Sprites/blue"});
        // A weak pointer, so the test itself does not keep the texture alive. Red was named first
        // and is the first one held.
        std::weak_ptr<tr::Texture> red = assets->HeldAhead()[0]->texture;
        gated.WaitUntilHeldStarts();
        if (!c.closeStore) {
            assets->DropAhead();  // red goes while its decode runs
            // The gate is still closed, so the running decode must not be what keeps its texture
            // alive.
            EXPECT_TRUE(red.expired()) << c.how;
            gated.Release();
            assets->WaitAhead();
            EXPECT_EQ(gated.Decodes("green.png"), 0) << c.how;  // dropped before it began
            EXPECT_EQ(gated.Decodes("blue.png"), 0) << c.how;
            EXPECT_TRUE(assets->AheadDone()) << c.how;
        } else {
            // Closing the store blocks this thread until red's decode ends, so the gate has to be
            // opened from another one.
            std::thread opener([&] { gated.Release(); });
            assets.reset();  // waits for the decode under way, drops the rest
            opener.join();
            EXPECT_TRUE(red.expired()) << c.how;
            EXPECT_EQ(gated.Decodes("blue.png"), 0) << c.how;
        }
        // The codec belongs to this round of the loop, so a store that uses it must be gone before
        // the round ends.
        assets.reset();
    }
}

TEST(PicturesShown, AreThoseOfObjectsThatStartActiveInstancesIncluded) {
    testing_support::TempAssets files;
    for (const char* name : {"room", "hint1", "hint2", "hidden", "inner", "innerHidden", "offInstance", "portrait"})
        files.Picture(std::string("Sprites/") + name + ".png", 2, 2);
    files.Write("Prefabs/Inner.json", R"({"name": "Inner", "components": [{"type": "Image", "m_Sprite": "Sprites/inner"}],
      "children": [{"name": "Off", "active": false, "components": [{"type": "Image", "m_Sprite": "Sprites/innerHidden"}]}]})");
    files.Write("Prefabs/Other.json", R"({"name": "Other", "components": [{"type": "Image", "m_Sprite": "Sprites/offInstance"}]})");
    // Only some strings here name pictures that show: the title, "@Room" and a text starting with
    // "Sprites" do not. "Deeper" is active itself but lies under an inactive parent, and "Spare"
    // is switched off where it is placed, though its prefab is active.
    files.Write("Prefabs/Level.json", R"({"name": "Level",
      "components": [{"type": "Level", "m_Hints": ["Sprites/hint1", "Sprites/hint2"], "m_Title": "L1_TITLE",
                      "m_Chat": [{"m_Portraits": ["Sprites/portrait"], "m_Text": "Sprites are drawn"}]}],
      "children": [
        {"name": "Room", "components": [{"type": "Image", "m_Sprite": "Sprites/room"}, {"type": "Mark", "m_Target": "@Room"}]},
        {"name": "Closed", "active": false, "components": [{"type": "Image", "m_Sprite": "Sprites/hidden"}],
         "children": [{"name": "Deeper", "components": [{"type": "Image", "m_Sprite": "Sprites/hidden"}]}]},
        {"name": "Again", "components": [{"type": "Image", "m_Sprite": "Sprites/room"}, {"type": "Image", "m_Sprite": "Sprites/gone"}]},
        {"name": "Lock", "prefab": "Prefabs/Inner"},
        {"name": "Spare", "prefab": "Prefabs/Other", "active": false},
        {"name": "Broken", "prefab": "Prefabs/Missing"}]})");
    tr::AssetStore assets(files.Root(), &files.Codec());
    // Nothing is registered here, so the pictures have to be found from the prefab's data without
    // these component classes.
    tr::ClassRegistry registry;
    tr::PrefabReader reader(registry, assets);
    tr::LogCapture log;
    std::vector<std::string> shown = reader.PicturesShown("Prefabs/Level");
    // The order found does not matter, but repeats do: the room's picture is used twice and must
    // be listed once.
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(shown, (std::vector<std::string>{"Sprites/hint1", "Sprites/hint2", "Sprites/inner", "Sprites/portrait",
                                               "Sprites/room"}));
    EXPECT_TRUE(log.Lines().empty());  // what is missing is the level load's to report, with its place
}
