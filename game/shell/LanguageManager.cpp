/*
 * Init reads the text table, picks one column from the language in force and copies that column
 * into a map from id to text, which GetText then searches. ColumnFor alone decides the column, and
 * the same number selects the word list handed to FontService. The texts are chosen once, in Init,
 * so a later override changes what CurrentLanguage and GetNowLanguage return but not the texts
 * already loaded.
 */
#include "game/shell/LanguageManager.h"

#include <algorithm>
#include <cctype>
#include <unordered_set>

#include <nlohmann/json.hpp>

#include "engine/assets/AssetStore.h"
#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"
#include "engine/runner/Engine.h"
#include "engine/ui/FontService.h"
#include "game/shell/AppConst.h"

namespace game {

LanguageManager* LanguageManager::Instance = nullptr;

namespace {
// Belongs to no instance, so it can be set before a manager exists; it must be set before Init to
// affect the texts.
std::string g_override;
}

void LanguageManager::SetLanguageOverride(std::string language) { g_override = std::move(language); }

// The result is empty when there is no engine or system service; ColumnFor turns that into column
// 1.
std::string LanguageManager::CurrentLanguage() {
    if (!g_override.empty()) return g_override;
    tr::Engine* engine = tr::Engine::Current();
    tr::ISystem* system = engine ? engine->Services().system : nullptr;
    return system ? system->SystemLanguage() : std::string();
}

// Only the part before the first '-', '_' or '.' counts, in lower case: "zh-TW" and "zh_CN.UTF-8"
// both give "zh" and column 0, while "pt-br" gives "pt" and falls through to column 1.
int LanguageManager::ColumnFor(const std::string& language) {
    std::string primary;
    for (char c : language) {
        if (c == '-' || c == '_' || c == '.') break;
        primary += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    if (primary == "zh") return 0;
    if (primary == "de") return 2;
    if (primary == "ru") return 3;
    if (primary == "fr") return 4;
    if (primary == "ja") return 5;
    if (primary == "ko") return 6;
    return 1;
}

int LanguageManager::GetNowLanguage() const { return ColumnFor(CurrentLanguage()); }

// False means the document as a whole is unusable, and out is then empty. A faulty entry is
// skipped or padded and the result is still true.
bool LanguageManager::Parse(const std::string& text, const std::string& file, LanguageInfos& out) {
    out.Infos.clear();
    std::string error;
    std::optional<nlohmann::json> parsed = tr::ReadJson(text, file, error);
    if (!parsed) {
        tr::Log::Error(error);
        return false;
    }
    const nlohmann::json& doc = *parsed;
    if (!doc.is_object() || !doc.contains("Infos") || !doc["Infos"].is_array()) {
        tr::Log::Error(file + ": the text table is an object with an array \"Infos\"");
        return false;
    }
    std::unordered_set<std::string> seen;
    const auto& infos = doc["Infos"];
    for (std::size_t i = 0; i < infos.size(); ++i) {
        const auto& e = infos[i];
        std::string where = file + ": Infos[" + std::to_string(i) + "]";
        if (!e.is_object() || !e.contains("ID") || !e["ID"].is_string()) {
            tr::Log::Warning(where + ": an entry needs a string \"ID\"; skipped");
            continue;
        }
        LanguageInfo info;
        info.ID = e["ID"].get<std::string>();
        if (!seen.insert(info.ID).second) {
            tr::Log::Warning(where + ": the id '" + info.ID + "' is repeated; the first entry is kept");
            continue;
        }
        std::size_t notStrings = 0;
        if (e.contains("Texts") && e["Texts"].is_array())
            for (const auto& t : e["Texts"]) {
                notStrings += !t.is_string();
                // A value that is not a string still takes its place as an empty text, because the
                // position in Texts is the column: dropping it would shift the later languages by
                // one.
                info.Texts.push_back(t.is_string() ? t.get<std::string>() : std::string());
            }
        if (notStrings > 0)
            tr::Log::Warning(where + ": " + std::to_string(notStrings) + " of the texts of the id '" + info.ID +
                             "' are not strings; they read as empty");
        if (info.Texts.size() < kLanguageColumns)
            tr::Log::Warning(where + ": the id '" + info.ID + "' has " + std::to_string(info.Texts.size()) + " of " +
                             std::to_string(kLanguageColumns) + " texts; the missing ones read as empty");
        // Pads short entries but never cuts long ones. Init indexes Texts[column] without a check
        // and relies on this length.
        info.Texts.resize(std::max(info.Texts.size(), kLanguageColumns));
        out.Infos.push_back(std::move(info));
    }
    return true;
}

std::vector<std::string> LanguageManager::ParseKeepTogether(const std::string& text, const std::string& file, int column) {
    std::string error;
    std::optional<nlohmann::json> parsed = tr::ReadJson(text, file, error);
    if (!parsed) {
        tr::Log::Error(error);
        return {};
    }
    const nlohmann::json& doc = *parsed;
    if (!doc.is_object() || !doc.contains("Words") || !doc["Words"].is_array()) {
        tr::Log::Error(file + ": the words kept together are an object with an array \"Words\" of one list per language");
        return {};
    }
    const auto& columns = doc["Words"];
    // A column without a list of its own is not treated as a fault: it yields no words and logs
    // nothing.
    if (column < 0 || static_cast<std::size_t>(column) >= columns.size() || !columns[column].is_array()) return {};
    std::vector<std::string> words;
    for (const auto& w : columns[column])
        if (w.is_string()) words.push_back(w.get<std::string>());
    return words;
}

void LanguageManager::Init() {
    Instance = this;
    std::string path = std::string(AppConst::TextsPath) + "LanguageText";
    tr::Engine* engine = tr::Engine::Current();
    std::optional<std::string> text = engine ? engine->Assets().LoadText(path) : std::nullopt;
    if (text) Parse(*text, path + ".json", m_infos);
    int column = GetNowLanguage();
    // If the table could not be loaded or parsed there are no entries to copy, and GetText then
    // logs and returns an empty string for each id.
    for (const LanguageInfo& info : m_infos.Infos) m_nowLangeDic.emplace(info.ID, info.Texts[column]);

    const std::string keepPath = std::string(AppConst::TextsPath) + "KeepTogether";
    // The word list is optional, so Exists is asked first and no load is tried for an absent file.
    std::optional<std::string> keep =
        engine && engine->Assets().Exists(keepPath, ".json") ? engine->Assets().LoadText(keepPath) : std::nullopt;
    tr::FontService::SetKeepTogether(keep ? ParseKeepTogether(*keep, keepPath + ".json", column) : std::vector<std::string>{});
}

std::string LanguageManager::GetText(const std::string& id) const {
    auto it = m_nowLangeDic.find(id);
    if (it != m_nowLangeDic.end()) return it->second;
    tr::Log::Error("Language Not Found");
    return {};
}

void LanguageManager::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

}  // namespace game
