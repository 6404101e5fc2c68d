/*
 * Turns asset paths into files under layered root folders and loads prefabs, sprites and text from
 * them. FileFor checks the path, picks the root and refuses links that lead outside, and the
 * loaders open the file it returns. Prefabs stay cached for the store's life, sprites only weakly,
 * so a picture goes with its last holder. A sprite normally reads just its PNG header at load and
 * carries a function that decodes later, when the pixels are needed or when DecodeAhead queues it
 * on m_background. What that work logs is written out by the DeliverQueued calls here.
 */
#include "engine/assets/AssetStore.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/render/PngCheck.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace fs = std::filesystem;

namespace tr {
namespace {

// Far deeper than any prefab a designer writes, shallow enough for every walk of the document.
constexpr int kMaxPrefabDepth = 128;

// False only when the file cannot be opened; an empty file succeeds with empty text.
bool ReadFile(const std::string& file, std::string& out) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    std::ostringstream ss;
    ss << in.rdbuf();
    out = ss.str();
    return true;
}

}  // namespace

// An asset path is relative, uses '/', and has no empty, "." or ".." parts.
bool AssetStore::IsCleanAssetPath(std::string_view p) {
    // Backslashes and colons are refused because Windows reads them as separators and drive names,
    // and a zero byte because it would end the name early in a system call.
    if (p.empty() || p.front() == '/' || p.find('\\') != std::string_view::npos || p.find('\0') != std::string_view::npos ||
        p.find(':') != std::string_view::npos)
        return false;
    while (!p.empty()) {
        std::size_t slash = p.find('/');
        std::string_view part = p.substr(0, slash);
        if (part.empty() || part == "." || part == "..") return false;
        if (slash == std::string_view::npos) break;
        p = p.substr(slash + 1);
        // A trailing slash needs its own check: for "a/" the rest is now empty, and the loop would
        // end and accept the path.
        if (p.empty()) return false;
    }
    return true;
}

AssetStore::AssetStore(std::string rootFolder, IImageCodec* images)
    : AssetStore(std::vector<std::string>{std::move(rootFolder)}, images) {}

AssetStore::AssetStore(std::vector<std::string> rootFolders, IImageCodec* images) : m_roots(std::move(rootFolders)), m_images(images) {
    // Keeps at least one root, since FileFor treats the last one as the base.
    if (m_roots.empty()) m_roots.emplace_back();
    for (std::string& root : m_roots)
        while (root.size() > 1 && root.back() == '/') root.pop_back();
}

// The order matters. Queued decodes are dropped, then the running one is waited for, because it
// may already be past its check of m_alive and using the image codec. Only then is m_alive reset,
// so that textures outliving the store make no pixels.
AssetStore::~AssetStore() {
    m_background.DropQueued();
    m_background.WaitIdle();
    m_alive.reset();
    Log::DeliverQueued();
}

// For problems that quiet mode may hide, such as a missing file. Malformed paths, bad JSON and
// broken pictures go straight to Log::Error and are logged even when quiet.
void AssetStore::Fail(std::string_view message) const {
    if (!m_quiet) Log::Error(message);
}

namespace {

// Why the file, symbolic links followed, is not inside the root, or empty when it is. A path that
// cannot be resolved (a link loop, a resolved path too long) cannot be shown to stay inside: refused.
std::string OutsideRoot(const std::string& root, const std::string& file) {
    std::error_code rootError, fileError;
    // The weak form also resolves paths whose last parts do not exist, so a missing file passes
    // here and is reported as missing by the loader.
    fs::path canonicalRoot = fs::weakly_canonical(root, rootError);
    fs::path canonicalFile = fs::weakly_canonical(file, fileError);
    if (rootError || fileError) return "cannot be resolved (" + (rootError ? rootError : fileError).message() + ")";
    const auto &rootStr = canonicalRoot.native(), &fileStr = canonicalFile.native();
    // A shared prefix is not enough: with the root "/data/assets", the file "/data/assets2/x"
    // matches all of it, but the next character is '2', not '/'. The last case is for a root that
    // itself ends in a slash, such as "/". The size test comes first and keeps the index in range.
    bool inside = fileStr.size() > rootStr.size() && fileStr.compare(0, rootStr.size(), rootStr) == 0 &&
                  (fileStr[rootStr.size()] == '/' || (!rootStr.empty() && rootStr.back() == '/'));
    return inside ? std::string() : "leaves the asset root";
}

}  // namespace

std::optional<std::string> AssetStore::FileFor(std::string_view assetPath, std::string_view extension) const {
    if (!IsCleanAssetPath(assetPath)) {
        Log::Error("asset path leaves the asset root or is malformed: '" + std::string(assetPath) + "'");
        return std::nullopt;
    }
    for (std::size_t i = 0; i < m_roots.size(); ++i) {
        std::string file = m_roots[i] + "/" + std::string(assetPath) + std::string(extension);
        std::error_code ec;
        // Upper roots are skipped unless they hold the file. The last root is not asked, so the
        // returned path may name a file that does not exist.
        if (i + 1 < m_roots.size() && !fs::exists(file, ec)) continue;
        // A symbolic link inside a root must not lead outside it either.
        if (std::string problem = OutsideRoot(m_roots[i], file); !problem.empty()) {
            // A refusal ends the search; a lower root's file of the same name is not used instead.
            Log::Error("asset path " + problem + ": '" + std::string(assetPath) + "'");
            return std::nullopt;
        }
        return file;
    }
    return std::nullopt;
}

// Logs nothing and counts regular files only. Links leading outside are left to FileFor, which the
// loaders call before reading.
bool AssetStore::Exists(std::string_view assetPath, std::string_view extension) const {
    if (!IsCleanAssetPath(assetPath)) return false;
    std::error_code ec;
    for (const std::string& root : m_roots)
        if (fs::is_regular_file(root + "/" + std::string(assetPath) + std::string(extension), ec)) return true;
    return false;
}

PrefabPtr AssetStore::LoadPrefab(std::string_view assetPath) {
    // Only successes are cached, so a prefab that failed is read, and its error logged, again on
    // the next call.
    if (auto it = m_prefabs.find(assetPath); it != m_prefabs.end()) return it->second;
    auto file = FileFor(assetPath, ".json");
    if (!file) return nullptr;
    std::string text;
    if (!ReadFile(*file, text)) {
        Fail("prefab not found: '" + std::string(assetPath) + "'");
        return nullptr;
    }
    auto prefab = std::make_shared<Prefab>();
    prefab->path = std::string(assetPath);
    std::string error;
    std::optional<nlohmann::json> root = ReadJson(text, std::string(assetPath) + ".json", error, {.maxDepth = kMaxPrefabDepth});
    if (!root) {
        Log::Error(error);
        return nullptr;
    }
    prefab->root = std::move(*root);
    m_prefabs.emplace(std::string(assetPath), prefab);
    return prefab;
}

bool AssetStore::Decode(const std::string& file, std::string_view assetPath, DecodedImage& out) {
    if (!m_images) {
        Fail("no image decoder to load sprite '" + std::string(assetPath) + "'");
        return false;
    }
    std::string error;
    if (!m_images->LoadPng(file, out, error)) {
        std::error_code ec;
        // Tells a broken picture, which is logged even in quiet mode, from a missing one, which
        // quiet mode hides.
        if (fs::exists(file, ec))
            Log::Error("sprite '" + std::string(assetPath) + "' could not be decoded: " + error);
        else
            Fail("sprite not found: '" + std::string(assetPath) + "'");
        return false;
    }
    return true;
}

namespace {
std::vector<Rgba8> ToPixels(const DecodedImage& img) {
    std::vector<Rgba8> px(static_cast<std::size_t>(img.width) * img.height);
    // Copies no more than both buffers hold: 2 x 2 pixels take 16 bytes, a shorter source leaves
    // the remaining pixels at zero, and a longer one is cut.
    std::copy_n(img.rgba.data(), std::min(img.rgba.size(), px.size() * 4), reinterpret_cast<std::uint8_t*>(px.data()));
    return px;
}

// Width and height from a PNG's header; false when the file does not start like one.
bool ReadPngSize(const std::string& file, std::uint32_t& width, std::uint32_t& height) {
    char h[24];
    std::ifstream in(file, std::ios::binary);
    // A PNG's size ends at byte 24: 8 of signature, 8 of chunk length and type, then 4 each for
    // width and height.
    return in.read(h, sizeof h) && ReadPngHeaderSize(std::string_view(h, sizeof h), width, height);
}
}  // namespace

SpritePtr AssetStore::LoadSprite(std::string_view assetPath) {
    // An entry whose sprite has been freed fails to lock and falls through to a fresh load.
    if (auto it = m_sprites.find(assetPath); it != m_sprites.end())
        if (auto s = it->second.lock()) return s;
    auto file = FileFor(assetPath, ".png");
    if (!file) return nullptr;
    auto sprite = std::make_shared<Sprite>();
    sprite->path = std::string(assetPath);
    std::uint32_t w = 0, h = 0;
    if (m_images && ReadPngSize(*file, w, h)) {
        // Refused before anything is decoded: a few bytes of header can ask for gigabytes.
        if (std::string problem = PictureSizeProblem(w, h); !problem.empty()) {
            Log::Error("sprite '" + std::string(assetPath) + "' is refused: " + problem);
            return nullptr;
        }
        // Decoded when first needed, possibly on a worker thread with other pictures of its frame.
        auto decode = [images = m_images, alive = std::weak_ptr<int>(m_alive), path = sprite->path, f = *file,
                       width = static_cast<int>(w), height = static_cast<int>(h)] {
            std::vector<Rgba8> pixels;
            std::string error;
            // This may run long after the load, so it holds copies and no pointer to the store.
            // The codec pointer is used only while the store lives; afterwards the result is
            // empty.
            if (alive.expired()) return pixels;
            if (!images->LoadPngPixels(f, width, height, pixels, error)) {
                std::error_code ec;
                Log::Error(fs::exists(f, ec) ? "sprite '" + path + "' could not be decoded: " + error
                                             : "sprite not found: '" + path + "'");
            }
            return pixels;
        };
        sprite->texture = std::make_shared<Texture>(static_cast<int>(w), static_cast<int>(h), std::move(decode));
    } else {
        // Not a PNG header we can read: decode now, which reports what is wrong with the file.
        DecodedImage img;
        if (!Decode(*file, assetPath, img)) return nullptr;
        sprite->texture = std::make_shared<Texture>(img.width, img.height, ToPixels(img));
    }
    // Assignment replaces an expired entry, which emplace would have left in place.
    m_sprites[std::string(assetPath)] = sprite;
    return sprite;
}

std::vector<SpritePtr> AssetStore::LoadedSprites() const {
    std::vector<SpritePtr> out;
    for (auto& [path, weak] : m_sprites)
        if (SpritePtr s = weak.lock()) out.push_back(s);
    return out;
}

void AssetStore::DecodeAhead(const std::vector<std::string>& assetPaths) {
#if TENROOMS_SINGLE_THREAD
    // Without threads nothing is decoded ahead: the next level decodes its pictures as it loads.
    (void)assetPaths;
    return;
#endif
    // The old setting is put back at the end, since the store may already have been quiet.
    bool quiet = m_quiet;
    m_quiet = true;
    for (const std::string& path : assetPaths) {
        // Asked first because FileFor logs a malformed path even in quiet mode.
        if (!Exists(path, ".png")) continue;
        SpritePtr sprite = LoadSprite(path);
        if (!sprite || !sprite->texture) continue;
        // Keeps each sprite in the list once, so a repeated path does not queue its decoding
        // again.
        if (std::find(m_ahead.begin(), m_ahead.end(), sprite) != m_ahead.end()) continue;
        m_ahead.push_back(sprite);
        if (std::function<void()> work = sprite->texture->MakeAheadWork()) m_background.Add(std::move(work));
    }
    m_quiet = quiet;
}

void AssetStore::DropAhead() {
    // A decode that is already running is not waited for.
    m_background.DropQueued();
    m_ahead.clear();
    Log::DeliverQueued();
}

bool AssetStore::AheadDone() {
    Log::DeliverQueued();
    // True when nothing is held. The texture needs no null check because DecodeAhead holds only
    // sprites that have one.
    return std::all_of(m_ahead.begin(), m_ahead.end(), [](const SpritePtr& s) { return s->texture->PixelsReady(); });
}

void AssetStore::WaitAhead() {
    m_background.WaitIdle();
    Log::DeliverQueued();
}

// Does nothing where the C library is not glibc, which provides malloc_trim.
void AssetStore::TrimFreedMemory() {
#if defined(__GLIBC__)
    m_background.Add([] { malloc_trim(0); });
#endif
}

bool AssetStore::EnsurePixels(const Sprite& sprite) {
    if (!sprite.texture) return false;
    if (sprite.texture->HasPixels()) return true;
    // The sprite keeps only its asset path, so the roots are searched again.
    auto file = FileFor(sprite.path, ".png");
    DecodedImage img;
    if (!file || !Decode(*file, sprite.path, img)) return false;
    sprite.texture->RestorePixels(ToPixels(img));
    return sprite.texture->HasPixels();
}

std::optional<std::string> AssetStore::LoadText(std::string_view assetPath) {
    // The extension is the outer choice: a ".json" in the base root wins over a ".txt" in a root
    // laid over it.
    for (const char* ext : {".json", ".txt"}) {
        if (!Exists(assetPath, ext)) continue;
        auto file = FileFor(assetPath, ext);
        std::string text;
        if (file && ReadFile(*file, text)) return text;
    }
    if (IsCleanAssetPath(assetPath))
        Fail("text asset not found: '" + std::string(assetPath) + "'");
    else
        FileFor(assetPath, "");  // logs the refusal
    return std::nullopt;
}

bool AssetStore::IsReadableFile(const fs::directory_entry& entry) const {
    std::error_code ec;
    bool file = entry.is_regular_file(ec);
    if (ec) Fail("asset file '" + entry.path().string() + "' cannot be read: " + ec.message());
    return file;
}

std::vector<std::string> AssetStore::ListFolder(std::string_view folder, const std::vector<std::string>& extensions) const {
    std::set<std::string> found;
    std::string f(folder);
    while (!f.empty() && f.back() == '/') f.pop_back();
    // An empty folder means the roots themselves. It skips this check, which would refuse an empty
    // path.
    if (!f.empty() && !FileFor(f, "")) return {};
    for (const std::string& root : m_roots) {
        std::error_code ec;
        // A root without this folder sets the error and adds nothing, and the other roots are
        // still listed.
        for (auto it = fs::directory_iterator(root + "/" + f, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
            const fs::directory_entry& entry = *it;
            std::string ext = entry.path().extension().string();
            if (!extensions.empty() && std::find(extensions.begin(), extensions.end(), ext) == extensions.end()) continue;
            if (!IsReadableFile(entry)) continue;
            std::string stem = entry.path().stem().string();
            // The set sorts and merges: "door.png" in two roots, or beside a "door.json", gives
            // one "door".
            found.insert(f.empty() ? stem : f + "/" + stem);
        }
    }
    return {found.begin(), found.end()};
}

std::vector<std::string> AssetStore::ListTree(std::string_view folder, std::string_view extension) const {
    std::set<std::string> found;
    for (const std::string& root : m_roots) {
        std::error_code ec;
        fs::path base = fs::path(root) / std::string(folder);
        for (auto it = fs::recursive_directory_iterator(base, ec); !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
            if (it->path().extension() != extension || !IsReadableFile(*it)) continue;
            std::error_code relativeError;
            // The path is taken from the root, not from the folder, with '/' on every platform:
            // "Prefabs/Windows/Window_Bag.json".
            std::string relative = fs::relative(it->path(), root, relativeError).generic_string();
            if (!relativeError) found.insert(relative);
        }
    }
    return {found.begin(), found.end()};
}

}  // namespace tr
