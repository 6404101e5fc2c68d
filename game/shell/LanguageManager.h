#pragma once
// The text table in the player's language: read once at start-up, one column kept, so every later
// look-up is a single dictionary access.
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/scene/Component.h"

namespace game {

/// One entry of the text table: an id and its text per language column.
struct LanguageInfo {
    std::string ID;
    std::vector<std::string> Texts;
};

/// The whole table as read.
struct LanguageInfos {
    std::vector<LanguageInfo> Infos;
};

class LanguageManager : public tr::Component {
public:
    static LanguageManager* Instance;

    /// Loads "Texts/LanguageText" and keeps the column of the current language; hands that
    /// column's words of "Texts/KeepTogether" (when the file exists) to the text layout.
    void Init();
    /// The text of an id; "Language Not Found" on the log and "" when the table lacks it.
    std::string GetText(const std::string& id) const;
    /// The column of the current language: Chinese 0, German 2, Russian 3, French 4, Japanese 5,
    /// Korean 6, every other language 1.
    int GetNowLanguage() const;

    /// Column for a language code ("zh-tw", "de", "pt-br", ""); the rule GetNowLanguage applies.
    static int ColumnFor(const std::string& language);
    /// Language used instead of the system's (the --lang option); empty for the system's.
    static void SetLanguageOverride(std::string language);
    /// The language in force: the override, else the system's.
    static std::string CurrentLanguage();

    /// Fills the table from a JSON document; faults are logged with the file name and place, a
    /// repeated id keeps its first entry, a missing column reads as "".
    static bool Parse(const std::string& text, const std::string& file, LanguageInfos& out);
    /// The words that lines must not break inside, for one column, from a JSON document
    /// {"Words": [[column 0's words], ... [column 6's words]]}; faults are logged and give none.
    static std::vector<std::string> ParseKeepTogether(const std::string& text, const std::string& file, int column);

    LanguageInfos m_infos;
    std::unordered_map<std::string, std::string> m_nowLangeDic;

protected:
    void OnDestroy() override;
};

}  // namespace game
