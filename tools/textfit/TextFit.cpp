/*
 * Measures the table's texts on real labels instead of estimating them. The game's prefabs are
 * built into scene trees, and their labels are gathered into boxes with a size limit, filed under
 * the ids of the texts they show. Then, for one language column after another, each text is set on
 * its labels, and the resulting layout is tested for size, line breaks and missing glyphs. The
 * placing must come before the measuring, because a text with no box is itself reported. Fonts,
 * language and kept words go through the global FontService, so a run changes shared state and
 * resets it at the end.
 */
#include "tools/textfit/TextFit.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>

#include "engine/runner/Engine.h"
#include "engine/ui/FontService.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "game/framework/MissionBase.h"
#include "game/shell/AppConst.h"
#include "game/shell/LanguageManager.h"
#include "game/shell/TextID.h"
#include "game/shell/UIRoot.h"
#include "game/windows/Window_Chat.h"
#include "game/windows/Window_Start.h"
#include "game/windows/Window_Tips.h"
#include "platform/sdl/SdlFonts.h"

namespace textfit {

// The index is the table's column: Checker::Run uses it both to set the language and to pick the
// text from an entry. Reordering the codes would measure texts under another language's rules, and
// the length is repeated in that loop.
const char* const kColumnLanguages[7] = {"zh", "en", "de", "ru", "fr", "ja", "ko"};

namespace {

using game::TextID;

// The dialogue window widens a name tag to its name plus this much (half on each side).
constexpr float kTagPadding = 40;
// Invisible in the text; SourceOf turns it into a flag on the character before it.
constexpr char32_t kWordJoiner = 0x2060;

// A label that shows texts of the table, and the room its text has.
struct Box {
    std::string name;  // the label's path in its prefab
    tr::Text* label = nullptr;
    // Greatest width and height the text may take: the label's own rectangle, or for a name tag
    // the size it may grow to.
    tr::Vec2 limit;
};

// An interface text and the label of a window or the overlay that shows it.
struct FixedText {
    TextID id;
    const char* prefab;
    // Finds the label in a freshly built prefab; a null result is passed on and ends up as no box.
    std::function<tr::Text*(tr::SceneObject&)> label;
};

// The label a window or the overlay names in one of its fields; null when it has none.
template <class C>
std::function<tr::Text*(tr::SceneObject&)> LabelOf(tr::Ref<tr::Text> C::*field) {
    // The member pointer is captured by value, so the function stays usable in the static table
    // after this call has returned. The component is looked up on the object passed in, not on its
    // children.
    return [field](tr::SceneObject& root) -> tr::Text* {
        C* owner = root.GetComponent<C>();
        return owner ? (owner->*field).Get() : nullptr;
    };
}

const std::vector<FixedText>& FixedTexts() {
    // Two ids may name the same label, as the first two do; AddBox then hands both the same box.
    static const std::vector<FixedText> texts = {
        {TextID::CloseMissionText, "Prefabs/UIRoot", LabelOf(&game::UIRoot::m_CWContent)},
        {TextID::OverMission, "Prefabs/UIRoot", LabelOf(&game::UIRoot::m_CWContent)},
        {TextID::Congratulations, "Prefabs/UIRoot", LabelOf(&game::UIRoot::m_CWTitleText)},
        {TextID::Yes, "Prefabs/UIRoot", LabelOf(&game::UIRoot::m_CWYesText)},
        {TextID::Cancel, "Prefabs/UIRoot", LabelOf(&game::UIRoot::m_CWCancelText)},
        {TextID::FullTip, "Prefabs/Windows/Window_Tips", LabelOf(&game::Window_Tips::m_FullTipText)},
        {TextID::UnlockAll, "Prefabs/Windows/Window_Start", LabelOf(&game::Window_Start::m_UnlockAllText)},
        {TextID::WipeSettings, "Prefabs/Windows/Window_Start", LabelOf(&game::Window_Start::m_WipeSettingsText)},
    };
    return texts;
}

// Joins the names from just below `top` down to `o`: for Screen > Root > Panel > Label with Screen
// as `top`, the result is "Root/Panel/Label".
std::string PathBelow(const tr::SceneObject& o, const tr::SceneObject& top) {
    std::string path = o.Name();
    for (const tr::SceneObject* p = o.Parent(); p && p != &top; p = p->Parent()) path = p->Name() + "/" + path;
    return path;
}

// Visits the parent before its children, depth first.
void Walk(tr::SceneObject& o, const std::function<void(tr::SceneObject&)>& visit) {
    visit(o);
    for (std::size_t i = 0; i < o.ChildCount(); ++i) Walk(*o.Child(i), visit);
}

std::string Utf8(std::u32string_view s) {
    std::string out;
    for (char32_t c : s) tr::AppendUtf8(out, c);
    return out;
}

std::u32string Decode(std::string_view s) {
    std::u32string out;
    // DecodeUtf8 reports through `n` how many bytes it read, and that is the loop's step: a
    // two-byte character moves `i` by 2.
    for (std::size_t i = 0, n = 0; i < s.size(); i += n) out += tr::DecodeUtf8(s.substr(i), n);
    return out;
}

std::string Pixels(float v) { return std::to_string(static_cast<int>(std::lround(v))); }

// Letters, digits and apostrophes of the scripts that set words apart with spaces: a line must
// not break between two of them.
bool IsWordCharacter(char32_t c) {
    // 0xD7 and 0xF7 are the multiplication and division signs amid the accented Latin letters. The
    // later ranges cover Greek and Cyrillic, more accented Latin, and Hangul. Han characters and
    // kana are left out, so a line may break between them.
    return c == '\'' || c == 0x2019 || (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
           (c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7) || (c >= 0x370 && c <= 0x52F) ||
           (c >= 0x1E00 && c <= 0x1EFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0x1100 && c <= 0x11FF);
}

// The characters a label lays out, in order, as the layout sees them: tags resolved, tabs as
// spaces, other control characters dropped; `joined[i]` when a word joiner glues i to i + 1.
struct Source {
    std::u32string text;
    // Kept the same length as `text`.
    std::vector<bool> joined;
};

Source SourceOf(const tr::Text& label) {
    Source s;
    // The spans are strung together into one sequence, so a joiner that opens a span still marks
    // the last character of the span before it.
    for (const tr::RichSpan& span : tr::ParseRichText(label.GetText(), label.m_RichText, {})) {
        for (char32_t c : Decode(span.text)) {
            if (c == '\t') c = ' ';
            if (c == kWordJoiner) {
                // The joiner takes no place of its own: "a", joiner, "b" gives the text "ab" with
                // joined {true, false}. One at the very start has nothing to glue and is dropped.
                if (!s.joined.empty()) s.joined.back() = true;
                continue;
            }
            // Line feeds stay because BreakFaults accepts them as places where a line may end.
            if (c != '\n' && (c < 0x20 || (c >= 0x7F && c < 0xA0))) continue;
            s.text += c;
            s.joined.push_back(false);
        }
    }
    return s;
}

// What is wrong with where the lines of the layout break: each break that falls inside a word.
std::vector<std::string> BreakFaults(const Source& source, const tr::TextLayout& laid, const std::vector<std::u32string>& kept) {
    // A line can consist of several runs, for instance where the style changes, so their texts are
    // put together before the comparison.
    std::vector<std::u32string> lines(static_cast<std::size_t>(laid.lines));
    for (const tr::LaidRun& run : laid.runs) lines[static_cast<std::size_t>(run.line)] += Decode(run.text);
    std::vector<std::string> faults;
    const std::u32string& text = source.text;
    // Position in the source up to which the lines so far have been matched. It grows only by text
    // that compared equal, so it cannot pass the end.
    std::size_t at = 0;
    for (std::size_t l = 0; l < lines.size(); ++l) {
        std::size_t start = at;
        while (at < text.size() && (text[at] == ' ' || text[at] == '\n')) ++at;
        // The spaces and line feeds skipped above may be missing from the laid lines, but all else
        // must match. After a mismatch `at` no longer points to the right place, so later lines
        // are not judged.
        if (text.compare(at, lines[l].size(), lines[l]) != 0) {
            faults.push_back("line " + std::to_string(l + 1) + " does not follow the text");
            return faults;
        }
        // An empty line splits nothing, and at the end of the text there would be no character
        // after the break to look at.
        if (l > 0 && lines[l].empty()) continue;
        // "hello world" laid as "hello wo" and "rld" reaches the second line with at = 8 and no
        // space to skip, so 'o' and 'r' are compared and the break is a fault. Laid as "hello" and
        // "world", `at` moves from 5 to 6 over the space and the break is fine.
        if (l > 0 && at == start && at > 0) {  // broken with no space or line feed between
            char32_t a = text[at - 1], b = text[at];
            // Up to 12 characters on each side of the break, with a bar at the break.
            std::string where = "'" + Utf8(text.substr(at >= 12 ? at - 12 : 0, std::min<std::size_t>(at, 12))) + "|" +
                                Utf8(text.substr(at, 12)) + "'";
            if (source.joined[at - 1]) faults.push_back("breaks between characters joined by a word joiner: " + where);
            else if (IsWordCharacter(a) && IsWordCharacter(b)) faults.push_back("breaks inside a word: " + where);
            // Tested in addition to the rule above, since kept words can be in scripts that
            // IsWordCharacter does not cover.
            for (const std::u32string& word : kept) {
                if (word.size() < 2) continue;
                // Searching on from p + 1 also finds overlapping occurrences. A break at either
                // edge of the word is allowed: for a word of 3 characters at p = 4, breaks at 5
                // and 6 are faults, those at 4 and 7 are not.
                for (std::size_t p = text.find(word); p != std::u32string::npos; p = text.find(word, p + 1))
                    if (p < at && at < p + word.size()) faults.push_back("breaks inside the kept word '" + Utf8(word) + "'");
            }
        }
        at += lines[l].size();
    }
    return faults;
}

// Lays the label's current text out in its rectangle and names every fault of it.
std::vector<std::string> Faults(tr::Text& label, tr::Vec2 limit, tr::SdlFonts& fonts, const std::vector<std::u32string>& kept) {
    std::vector<std::string> faults;
    const tr::TextLayout& laid = label.CurrentLayout();
    // Half a pixel of slack absorbs rounding: in a box 300 wide, 300.5 passes and 300.6 is
    // reported.
    if (laid.width > limit.x + 0.5f)
        faults.push_back("overflows: " + Pixels(laid.width) + " px wide, the box holds " + Pixels(limit.x));
    if (laid.height > limit.y + 0.5f)
        faults.push_back("overflows: " + std::to_string(laid.lines) + " lines, " + Pixels(laid.height) + " px tall, the box holds " +
                         Pixels(limit.y));
    // SourceOf reads the label's text again, so the label must still hold the text that was laid
    // out.
    for (std::string& f : BreakFaults(SourceOf(label), laid, kept)) faults.push_back(std::move(f));
    // Gathers each character once, in order of first appearance, however often it occurs. Each run
    // is asked with its own font, as a glyph can be present in one face and absent in another.
    std::u32string missing;
    for (const tr::LaidRun& run : laid.runs)
        for (char32_t c : fonts.MissingGlyphs(run.text, run.font))
            if (missing.find(c) == std::u32string::npos) missing += c;
    for (char32_t c : missing) {
        char code[16];
        std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
        faults.push_back("no glyph for '" + Utf8(std::u32string(1, c)) + "' (" + code + ")");
    }
    return faults;
}

// The file is optional: without it the language simply has no kept words. `column` selects the
// language's words.
std::vector<std::string> KeptWords(tr::AssetStore& assets, int column) {
    const std::string path = std::string(game::AppConst::TextsPath) + "KeepTogether";
    if (!assets.Exists(path, ".json")) return {};
    std::optional<std::string> text = assets.LoadText(path);
    return text ? game::LanguageManager::ParseKeepTogether(*text, path + ".json", column) : std::vector<std::string>{};
}

// Owns the built prefabs and the boxes that point into them, so both last for the whole check.
class Checker {
public:
    Checker(tr::Engine& engine, tr::SdlFonts& fonts) : m_engine(engine), m_fonts(fonts) {}

    std::vector<std::string> Run() {
        const std::string table = std::string(game::AppConst::TextsPath) + "LanguageText";
        std::optional<std::string> text = m_engine.Assets().LoadText(table);
        game::LanguageInfos infos;
        // Returns before the font service is touched, so there is nothing to restore here.
        if (!text || !game::LanguageManager::Parse(*text, table, infos)) return {table + ": the text table does not load"};
        PlaceFixedTexts();
        PlaceDialogues();

        // Remembered because `m_fonts` belongs to the caller, and the global service must not go
        // on pointing to it after the check.
        tr::IFonts* previous = tr::FontService::Fonts();
        tr::FontService::SetFonts(&m_fonts);
        // The loop goes by language, so that language and kept words are set once per column,
        // while the result is wanted by entry. Collecting per entry gives table order without
        // sorting.
        std::vector<std::vector<std::string>> faults(infos.Infos.size());  // by entry, then language
        for (int column = 0; column < 7; ++column) {
            tr::FontService::SetTextLanguage(kColumnLanguages[column]);
            tr::FontService::SetKeepTogether(KeptWords(m_engine.Assets(), column));
            const std::vector<std::u32string>& kept = tr::FontService::KeepTogether();
            for (std::size_t e = 0; e < infos.Infos.size(); ++e) {
                const game::LanguageInfo& info = infos.Infos[e];
                if (static_cast<std::size_t>(column) >= info.Texts.size()) continue;  // the asset check names it
                auto boxes = m_shownIn.find(info.ID);
                if (boxes == m_shownIn.end()) {
                    // Reported in the first column only, or the same entry would be named once per
                    // language.
                    if (column == 0) faults[e].push_back(info.ID + ": shown in no box that the check knows");
                    continue;
                }
                for (const Box* box : boxes->second) {
                    // The language and kept words must already be set at this point, since the
                    // layout depends on them.
                    box->label->SetText(info.Texts[static_cast<std::size_t>(column)]);
                    for (const std::string& fault : Faults(*box->label, box->limit, m_fonts, kept))
                        faults[e].push_back(info.ID + " [" + kColumnLanguages[column] + "] " + box->name + ": " + fault);
                    box->label->SetText("");
                }
            }
        }
        std::vector<std::string> lines;
        for (std::vector<std::string>& entry : faults) lines.insert(lines.end(), entry.begin(), entry.end());
        // The fonts go back to what they were before; the kept words and the language go to fixed
        // values.
        tr::FontService::SetKeepTogether({});
        tr::FontService::SetTextLanguage("en");
        tr::FontService::SetFonts(previous);
        return lines;
    }

private:
    // The prefab built on a screen-sized parent, as windows and levels are in the game; nothing runs.
    tr::SceneObject* Build(const std::string& path) {
        auto found = m_built.find(path);
        // A prefab that could not be built is remembered too, as a screen without children, so
        // asking again gives null without another load.
        if (found != m_built.end()) return found->second->ChildCount() ? found->second->Child(0) : nullptr;
        auto screen = std::make_unique<tr::SceneObject>("Screen");
        screen->Layout().SetSize({1920, 1080});
        tr::SceneObject* top = nullptr;
        if (tr::PrefabPtr prefab = m_engine.Assets().LoadPrefab(path))
            if (std::unique_ptr<tr::SceneObject> copy = m_engine.Prefabs().Build(prefab)) top = screen->AddChild(std::move(copy));
        // Moving the pointer leaves the object where it is, so `top` and the labels below it stay
        // valid.
        m_built.emplace(path, std::move(screen));
        return top;
    }

    const Box* AddBox(tr::Text* label, tr::Vec2 limit) {
        if (!label) return nullptr;
        // One label has one box, and the limit given first stays in force.
        for (const auto& box : m_boxes)
            if (box->label == label) return box.get();
        // Climbs to the prefab's root, the object directly below the screen. This relies on the
        // label coming from Build, which puts such a screen above it; the box's name then starts
        // with the root's name.
        const tr::SceneObject* top = &label->Owner();
        while (top->Parent() && top->Parent()->Parent()) top = top->Parent();
        m_boxes.push_back(std::make_unique<Box>(Box{PathBelow(label->Owner(), *top->Parent()), label, limit}));
        return m_boxes.back().get();
    }

    // A label fills its own rectangle.
    const Box* LabelBox(tr::Text* label) { return label ? AddBox(label, label->Layout().Size()) : nullptr; }

    // A name tag grows with its name up to the middle of the dialogue box, and is as tall as drawn.
    const Box* NameTagBox(tr::Text* label) {
        // Expects the label directly in its tag and the tag directly in the dialogue box; with
        // fewer levels above it the label's own rectangle is the limit.
        const tr::SceneObject* tag = label ? label->Owner().Parent() : nullptr;
        const tr::SceneObject* box = tag ? tag->Parent() : nullptr;
        if (!box) return LabelBox(label);
        // In a box 1000 wide, a tag at x = -300 or 300 leaves 500 - 300 - 40 = 160 for the name.
        float width = box->Layout().Size().x / 2 - std::abs(tag->Layout().anchoredPosition.x) - kTagPadding;
        return AddBox(label, {width, tag->Layout().Size().y});
    }

    void Show(const std::string& id, const Box* box) {
        // Leaving before the map is touched matters: operator[] would create an empty entry, and
        // Run would then take the text as shown instead of reporting it.
        if (!box) return;
        std::vector<const Box*>& boxes = m_shownIn[id];
        // Names recur across dialogues; without this test the same fault would be listed once per
        // use.
        if (std::find(boxes.begin(), boxes.end(), box) == boxes.end()) boxes.push_back(box);
    }

    void PlaceFixedTexts() {
        // The table's ids are strings, so the enum value is written in decimal to match: 12
        // becomes "12".
        for (const FixedText& fixed : FixedTexts())
            if (tr::SceneObject* root = Build(fixed.prefab)) Show(std::to_string(static_cast<int>(fixed.id)), LabelBox(fixed.label(*root)));
    }

    // Every level's dialogues: names on the tags (a narrator's on tag 0 only), lines in the box.
    void PlaceDialogues() {
        tr::SceneObject* chatRoot = Build("Prefabs/Windows/Window_Chat");
        game::Window_Chat* chat = chatRoot ? chatRoot->GetComponent<game::Window_Chat>() : nullptr;
        // The dialogue texts then get no box here, and Run reports those not placed elsewhere.
        if (!chat) return;
        const Box* line = LabelBox(chat->m_ContentText.Get());
        const Box* tags[2] = {NameTagBox(chat->m_ChacaterNames[0].Get()), NameTagBox(chat->m_ChacaterNames[1].Get())};
        for (const std::string& file : m_engine.Assets().ListTree("Prefabs/Missions", ".json")) {
            // Cuts off the 5 characters of ".json", as Build takes the path without its extension.
            tr::SceneObject* level = Build(file.substr(0, file.size() - 5));
            if (!level) continue;
            Walk(*level, [&](tr::SceneObject& o) {
                const game::MissionBase* mission = o.GetComponent<game::MissionBase>();
                if (!mission) return;
                for (const game::ChatDatas& dialogue : mission->m_ChatDatas) {
                    for (std::size_t i = 0; i < dialogue.m_NPCNamesId.size(); ++i) {
                        Show(dialogue.m_NPCNamesId[i], tags[0]);
                        // With two names and one sprite, the first name is measured on both tags
                        // and the second on tag 0 only.
                        if (i < dialogue.m_NPCSprites.size()) Show(dialogue.m_NPCNamesId[i], tags[1]);
                    }
                    for (const game::ChatData& l : dialogue.m_NPCChatData) Show(l.m_NPCTextId, line);
                }
            });
        }
    }

    tr::Engine& m_engine;
    tr::SdlFonts& m_fonts;
    // By prefab path; holds the screens, and through them the labels that the boxes point to.
    std::map<std::string, std::unique_ptr<tr::SceneObject>> m_built;
    // Held by pointer so that a box keeps its address when the vector grows; `m_shownIn` stores
    // those addresses.
    std::vector<std::unique_ptr<Box>> m_boxes;
    // Text id to the boxes that show it.
    std::map<std::string, std::vector<const Box*>> m_shownIn;
};

}  // namespace

// The Checker lives for this one call, so its scene trees are freed on return and a further call
// builds them anew.
std::vector<std::string> CheckTextFit(tr::Engine& engine, tr::SdlFonts& fonts) { return Checker(engine, fonts).Run(); }

tr::SdlFontFolders ShippedFaces(const std::string& cutFolder) {
    namespace fs = std::filesystem;
    tr::SdlFontFolders folders;
    // The game ships no Latin face: take it from where the game finds it.
    const std::string latin = tr::SdlFonts().FontFile(false, false);
    // With no Latin file found, `latin` keeps its default, and the search list below takes that
    // value.
    if (!latin.empty()) folders.latin = fs::path(latin).parent_path().string();
    folders.search = {folders.latin};
    // The cut faces stand in the place of the system's CJK faces, with nothing behind them.
    folders.cjk = cutFolder;
    folders.cut.clear();
    return folders;
}

// Looks for six names, such as "NotoSansCJKjp-Regular.otf", and returns the absent ones in loop
// order.
std::vector<std::string> MissingCutFaces(const std::string& cutFolder) {
    std::vector<std::string> missing;
    for (const char* region : {"jp", "kr", "sc"})
        for (const char* weight : {"Regular", "Bold"}) {
            const std::string name = std::string("NotoSansCJK") + region + "-" + weight + ".otf";
            std::error_code ec;
            // The overload with an error code does not throw on a file system error, so a folder
            // that is absent or cannot be read counts as missing faces.
            if (!std::filesystem::is_regular_file(std::filesystem::path(cutFolder) / name, ec)) missing.push_back(name);
        }
    return missing;
}

}  // namespace textfit
