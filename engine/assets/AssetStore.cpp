#include "engine/assets/AssetStore.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/core/Log.h"

namespace fs = std::filesystem;

namespace tr {

std::pair<int, int> LineColumnAt(std::string_view text, std::size_t offset) {
    int line = 1, col = 1;
    for (std::size_t i = 0; i < offset && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            col = 1;
        } else {
            ++col;
        }
    }
    return {line, col};
}

namespace {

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
    if (p.empty() || p.front() == '/' || p.find('\\') != std::string_view::npos || p.find('\0') != std::string_view::npos ||
        p.find(':') != std::string_view::npos)
        return false;
    while (!p.empty()) {
        std::size_t slash = p.find('/');
        std::string_view part = p.substr(0, slash);
        if (part.empty() || part == "." || part == "..") return false;
        if (slash == std::string_view::npos) break;
        p = p.substr(slash + 1);
        if (p.empty()) return false;
    }
    return true;
}

AssetStore::AssetStore(std::string rootFolder, IImageCodec* images)
    : AssetStore(std::vector<std::string>{std::move(rootFolder)}, images) {}

AssetStore::AssetStore(std::vector<std::string> rootFolders, IImageCodec* images) : m_roots(std::move(rootFolders)), m_images(images) {
    if (m_roots.empty()) m_roots.emplace_back();
    for (std::string& root : m_roots)
        while (root.size() > 1 && root.back() == '/') root.pop_back();
}

void AssetStore::Fail(std::string_view message) const {
    if (!m_quiet) Log::Error(message);
}

namespace {

// False when the file, symbolic links followed, lies outside the root.
bool InsideRoot(const std::string& root, const std::string& file) {
    std::error_code ec;
    fs::path canonicalRoot = fs::weakly_canonical(root, ec);
    fs::path canonicalFile = fs::weakly_canonical(file, ec);
    auto rootStr = canonicalRoot.native(), fileStr = canonicalFile.native();
    return ec || (fileStr.size() > rootStr.size() && fileStr.compare(0, rootStr.size(), rootStr) == 0 &&
                  fileStr[rootStr.size()] == '/');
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
        if (i + 1 < m_roots.size() && !fs::exists(file, ec)) continue;
        // A symbolic link inside a root must not lead outside it either.
        if (!InsideRoot(m_roots[i], file)) {
            Log::Error("asset path leaves the asset root: '" + std::string(assetPath) + "'");
            return std::nullopt;
        }
        return file;
    }
    return std::nullopt;
}

bool AssetStore::Exists(std::string_view assetPath, std::string_view extension) const {
    if (!IsCleanAssetPath(assetPath)) return false;
    std::error_code ec;
    for (const std::string& root : m_roots)
        if (fs::is_regular_file(root + "/" + std::string(assetPath) + std::string(extension), ec)) return true;
    return false;
}

PrefabPtr AssetStore::LoadPrefab(std::string_view assetPath) {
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
    try {
        prefab->root = nlohmann::json::parse(text, nullptr, true, /*ignore_comments=*/true);
    } catch (const nlohmann::json::parse_error& e) {
        auto [line, col] = LineColumnAt(text, e.byte > 0 ? e.byte - 1 : 0);
        Log::Error(std::string(assetPath) + ".json:" + std::to_string(line) + ":" + std::to_string(col) +
                   ": malformed JSON: " + e.what());
        return nullptr;
    }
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
    std::copy_n(img.rgba.data(), std::min(img.rgba.size(), px.size() * 4), reinterpret_cast<std::uint8_t*>(px.data()));
    return px;
}
}  // namespace

// Width and height from a PNG's header (signature, then the IHDR chunk); false when it is not one.
bool ReadPngSize(const std::string& file, int& width, int& height) {
    unsigned char h[24];
    std::ifstream in(file, std::ios::binary);
    if (!in.read(reinterpret_cast<char*>(h), sizeof h)) return false;
    static const unsigned char kSignature[8] = {137, 80, 78, 71, 13, 10, 26, 10};
    if (!std::equal(kSignature, kSignature + 8, h) || std::string_view(reinterpret_cast<char*>(h + 12), 4) != "IHDR") return false;
    auto be32 = [&](int at) { return (std::uint32_t(h[at]) << 24) | (std::uint32_t(h[at + 1]) << 16) | (std::uint32_t(h[at + 2]) << 8) | h[at + 3]; };
    std::uint32_t w = be32(16), hgt = be32(20);
    if (w == 0 || hgt == 0 || w > 16384 || hgt > 16384) return false;
    width = static_cast<int>(w);
    height = static_cast<int>(hgt);
    return true;
}

SpritePtr AssetStore::LoadSprite(std::string_view assetPath) {
    if (auto it = m_sprites.find(assetPath); it != m_sprites.end())
        if (auto s = it->second.lock()) return s;
    auto file = FileFor(assetPath, ".png");
    if (!file) return nullptr;
    auto sprite = std::make_shared<Sprite>();
    sprite->path = std::string(assetPath);
    int w = 0, h = 0;
    if (m_images && ReadPngSize(*file, w, h)) {
        sprite->texture = std::make_shared<Texture>(w, h, [this, alive = std::weak_ptr<int>(m_alive), path = sprite->path, f = *file] {
            DecodedImage img;
            if (alive.expired() || !Decode(f, path, img)) return std::vector<Rgba8>();
            return ToPixels(img);
        });
    } else {
        // Not a PNG header we can read: decode now, which reports what is wrong with the file.
        DecodedImage img;
        if (!Decode(*file, assetPath, img)) return nullptr;
        sprite->texture = std::make_shared<Texture>(img.width, img.height, ToPixels(img));
    }
    m_sprites[std::string(assetPath)] = sprite;
    return sprite;
}

bool AssetStore::EnsurePixels(const Sprite& sprite) {
    if (!sprite.texture) return false;
    if (sprite.texture->HasPixels()) return true;
    auto file = FileFor(sprite.path, ".png");
    DecodedImage img;
    if (!file || !Decode(*file, sprite.path, img)) return false;
    sprite.texture->RestorePixels(ToPixels(img));
    return sprite.texture->HasPixels();
}

std::optional<std::string> AssetStore::LoadText(std::string_view assetPath) {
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

std::vector<std::string> AssetStore::ListFolder(std::string_view folder, const std::vector<std::string>& extensions) const {
    std::set<std::string> found;
    std::string f(folder);
    while (!f.empty() && f.back() == '/') f.pop_back();
    if (!f.empty() && !FileFor(f, "")) return {};
    std::error_code ec;
    for (const std::string& root : m_roots) {
        for (auto& entry : fs::directory_iterator(root + "/" + f, ec)) {
            if (!entry.is_regular_file()) continue;
            std::string ext = entry.path().extension().string();
            if (!extensions.empty() && std::find(extensions.begin(), extensions.end(), ext) == extensions.end()) continue;
            std::string stem = entry.path().stem().string();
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
            if (!it->is_regular_file() || it->path().extension() != extension) continue;
            found.insert(fs::relative(it->path(), root, ec).generic_string());
        }
    }
    return {found.begin(), found.end()};
}

}  // namespace tr
