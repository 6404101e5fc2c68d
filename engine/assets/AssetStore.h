#pragma once
// Serves assets by path relative to its root folders, without extension ("Prefabs/Windows/Window_Bag",
// "Sprites/Level01/door_closed"). Roots are layered: the first one that holds a file serves it, so
// a folder laid over the game's assets adds or replaces files without touching them. A missing
// asset or a path that leaves its root writes one error line and returns nothing.
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/JsonRead.h"
#include "engine/render/BackgroundWork.h"
#include "engine/render/Texture.h"
#include "platform/Platform.h"

namespace tr {


/// A parsed prefab document and the asset path it came from.
struct Prefab {
    std::string path;
    nlohmann::json root;
};
using PrefabPtr = std::shared_ptr<const Prefab>;

class AssetStore {
public:
    AssetStore(std::string rootFolder, IImageCodec* images);
    /// Roots in the order they are searched; the last is the base the others lie over.
    AssetStore(std::vector<std::string> rootFolders, IImageCodec* images);
    /// Stops the decoding ahead before anything it reads goes.
    ~AssetStore();
    AssetStore(const AssetStore&) = delete;
    AssetStore& operator=(const AssetStore&) = delete;

    const std::vector<std::string>& RootFolders() const { return m_roots; }

    /// The file behind an asset path with the given extension (".json"): in the first root that
    /// holds it, else where the base root would hold it. Nothing (logged) when the path is malformed
    /// or leaves its root.
    std::optional<std::string> FileFor(std::string_view assetPath, std::string_view extension) const;
    bool Exists(std::string_view assetPath, std::string_view extension) const;

    /// A prefab (".json", comments allowed); malformed JSON is logged with its line and column.
    PrefabPtr LoadPrefab(std::string_view assetPath);
    /// A PNG sprite with its pixel size; shared while anyone holds it. The size comes from the
    /// file's header; the pixels are decoded when they are first needed (drawn, read or written).
    SpritePtr LoadSprite(std::string_view assetPath);
    /// A text asset (".json" or ".txt").
    std::optional<std::string> LoadText(std::string_view assetPath);
    /// Asset paths (without extension) of the files directly in a folder of any root, sorted by
    /// name, each once; only files with one of the extensions when any are given.
    std::vector<std::string> ListFolder(std::string_view folder, const std::vector<std::string>& extensions = {}) const;
    /// Every asset path below a folder of any root, recursively, sorted, each once, with its
    /// extension kept.
    std::vector<std::string> ListTree(std::string_view folder, std::string_view extension) const;

    /// The sprites loaded and still held by someone, by asset path (benchmarks measure their decoding).
    std::vector<SpritePtr> LoadedSprites() const;

    /// Loads these sprites now (those that exist; nothing is logged for the others) and decodes
    /// their pixels one after the other on a background thread of low priority, holding them until
    /// DropAhead: a level about to be entered then finds its pictures made. Sprites already held
    /// ahead stay held.
    void DecodeAhead(const std::vector<std::string>& assetPaths);
    /// Lets go of the sprites held ahead (the ones nobody else holds are freed, decoded or not) and
    /// drops their decoding not yet begun.
    void DropAhead();
    /// True when every sprite held ahead has its pixels made. Writes what the decoding logged.
    bool AheadDone();
    /// Waits for the decoding ahead to finish (benchmarks, tests, quitting).
    void WaitAhead();
    /// The sprites held ahead.
    const std::vector<SpritePtr>& HeldAhead() const { return m_ahead; }
    /// Gives the memory freed pictures leave behind back to the system, on the background thread
    /// after the decoding queued before it (a level's pictures are uploaded, or a level was left).
    void TrimFreedMemory();

    /// Brings back the CPU pixels of a sprite's texture that were dropped after upload.
    bool EnsurePixels(const Sprite& sprite);

    /// True for a relative path of non-empty parts with no "." or ".." part.
    static bool IsCleanAssetPath(std::string_view assetPath);

    /// When false, a missing asset is not logged (the asset checker reports it itself).
    void SetQuiet(bool quiet) { m_quiet = quiet; }
    bool Quiet() const { return m_quiet; }

private:
    bool Decode(const std::string& file, std::string_view assetPath, DecodedImage& out);
    void Fail(std::string_view message) const;
    /// True for a regular file, links followed; a link that cannot be followed is logged.
    bool IsReadableFile(const std::filesystem::directory_entry& entry) const;

    std::vector<std::string> m_roots;
    IImageCodec* m_images;
    bool m_quiet = false;
    std::map<std::string, std::weak_ptr<const Sprite>, std::less<>> m_sprites;
    std::map<std::string, PrefabPtr, std::less<>> m_prefabs;
    // Deferred pixel sources hold this weakly: a texture that outlives the store decodes nothing.
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
    std::vector<SpritePtr> m_ahead;
    BackgroundWork m_background;  // last: stopped first, while what its work reads is still there
};

}  // namespace tr
