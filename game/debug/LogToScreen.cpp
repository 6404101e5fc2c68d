/*
 * Collects log messages through a listener and shows them in an ImGui window with a scrolling list
 * above a toolbar. The listener is registered while the component is enabled and appends to
 * `logs`, which the window reads afresh each frame, so clearing or collapsing shows at the next
 * draw. Window rectangle and scroll position are handed to ImGui at the start of a frame and read
 * back at its end, so both code and user can change them.
 */
#include "game/debug/LogToScreen.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>

#include "engine/ui/Canvas.h"

namespace game {
namespace {

constexpr const char* kWindowName = "Console###123456";  // title "Console", window id 123456
constexpr float kRowHeight = 50;
constexpr float kToggleWidth = 100;

ImVec4 ToImGui(tr::Color c) { return ImVec4(c.r, c.g, c.b, c.a); }

// Must directly follow the widget it describes, since ImGui asks about the last item. The "%s"
// keeps a percent sign in the caption from being read as a format.
void Tooltip(const LogToScreen::Caption& caption) {
    if (ImGui::IsItemHovered()) ImGui::SetTooltip("%s", caption.tooltip);
}

// A one-row label of fixed height in the current text colour; longer text is clipped.
void Label(std::string_view text, float height) {
    ImVec2 at = ImGui::GetCursorScreenPos();
    float width = ImGui::GetContentRegionAvail().x;
    // The space is claimed before the visibility test, so a row out of view still takes up its
    // height and the layout stays put.
    ImGui::Dummy(ImVec2(width, height));
    if (!ImGui::IsItemVisible()) return;
    ImVec4 clip(at.x, at.y, at.x + width, at.y + height);
    // Centres the line: a 13-pixel line in a 50-pixel row starts 18.5 down. Text taller than the
    // row starts at its top instead of above it.
    float top = at.y + std::max(0.0f, (height - ImGui::GetTextLineHeight()) * 0.5f);
    ImGui::GetWindowDrawList()->AddText(ImGui::GetFont(), ImGui::GetFontSize(), ImVec2(at.x, top),
                                        ImGui::GetColorU32(ImGuiCol_Text), text.data(), text.data() + text.size(),
                                        0.0f, &clip);
}

// A toggle of the given size: a framed box with a check mark in its corner while on and the caption
// across it; a click flips `on`. Returns true when it flipped.
bool Toggle(const LogToScreen::Caption& caption, bool& on, ImVec2 size) {
    // The button inside is always called "##toggle", so the caption is what keeps two toggles in
    // one window apart.
    ImGui::PushID(caption.text);
    const ImVec2 at = ImGui::GetCursorScreenPos();
    const bool flipped = ImGui::InvisibleButton("##toggle", size);
    if (flipped) on = !on;
    const ImGuiStyle& style = ImGui::GetStyle();
    ImDrawList* draw = ImGui::GetWindowDrawList();
    const ImVec2 end(at.x + size.x, at.y + size.y);
    ImGuiCol bg = ImGui::IsItemActive() ? ImGuiCol_FrameBgActive : ImGui::IsItemHovered() ? ImGuiCol_FrameBgHovered : ImGuiCol_FrameBg;
    draw->AddRectFilled(at, end, ImGui::GetColorU32(bg), style.FrameRounding);
    draw->AddRect(at, end, ImGui::GetColorU32(ImGuiCol_Border), style.FrameRounding);
    // The check box sits in the corner above the caption's line.
    const float box = std::max(6.0f, (size.y - ImGui::GetTextLineHeight()) * 0.5f - 3);
    const ImVec2 boxAt(at.x + 3, at.y + 3);
    draw->AddRect(boxAt, ImVec2(boxAt.x + box, boxAt.y + box), ImGui::GetColorU32(ImGuiCol_Text, 0.6f));
    if (on) ImGui::RenderCheckMark(draw, ImVec2(boxAt.x + 1, boxAt.y + 1), ImGui::GetColorU32(ImGuiCol_CheckMark), box - 2);
    const ImVec2 text = ImGui::CalcTextSize(caption.text);
    const ImVec2 textAt(at.x + std::max(0.0f, (size.x - text.x) * 0.5f), at.y + (size.y - text.y) * 0.5f);
    const ImVec4 clip(at.x, at.y, end.x, end.y);
    draw->AddText(ImGui::GetFont(), ImGui::GetFontSize(), textAt, ImGui::GetColorU32(ImGuiCol_Text), caption.text, nullptr, 0, &clip);
    ImGui::PopID();
    return flipped;
}

}  // namespace

tr::Color LogToScreen::KindColour(int type) {
    // Takes a plain int, so values outside the colour table are caught here and shown white.
    return type >= 0 && type < static_cast<int>(kKindColours.size()) ? kKindColours[type] : tr::Color::White();
}

LogToScreen::~LogToScreen() {
    // The listener holds `this`, so it must be gone before the object is.
    if (m_listener) tr::Log::RemoveListener(m_listener);
}

void LogToScreen::Start() {
    tr::Vec2 screen = tr::Canvas::ScreenSize();
    // A quarter of the height in whole pixels: 1079 gives 269.
    windowRect = {0, 0, screen.x, static_cast<float>(static_cast<int>(screen.y) / 4)};
}

void LogToScreen::OnEnable() {
    // A non-zero handle means already registered; a second listener would record each message
    // twice.
    if (m_listener) return;
    m_listener = tr::Log::AddListener(
        [this](const std::string& message, const std::string& stackTrace, tr::LogKind kind) {
            HandleLog(message, stackTrace, kind);
        });
}

void LogToScreen::OnDisable() {
    if (m_listener) tr::Log::RemoveListener(m_listener);
    // Zero marks the listener as removed, which lets OnEnable register again and keeps the
    // destructor from removing it twice.
    m_listener = 0;
}

void LogToScreen::HandleLog(const std::string& message, const std::string& stackTrace, tr::LogKind kind) {
    logs.push_back({message, stackTrace, static_cast<int>(kind)});
    TrimExcessLogs();
}

void LogToScreen::TrimExcessLogs() {
    if (!restrictLogCount) return;
    long excess = static_cast<long>(logs.size()) - maxLogs;
    // Drops the oldest entries: 105 logs with a limit of 100 lose the first 5. The clamp keeps a
    // list under the limit whole and stops a negative limit from erasing past the end.
    auto drop = static_cast<std::size_t>(std::clamp(excess, 0L, static_cast<long>(logs.size())));
    logs.erase(logs.begin(), logs.begin() + static_cast<long>(drop));
}

void LogToScreen::Clear() {
    logs.clear();
    scrollPosition = {};
}

void LogToScreen::Close() { SetEnabled(false); }

std::vector<LogToScreen::Line> LogToScreen::VisibleLines() const {
    std::vector<Line> lines;
    lines.reserve(logs.size());
    for (std::size_t i = 0; i < logs.size(); ++i) {
        // Compares with the entry just before, so only runs are merged: A, A, B, A shows as A, B,
        // A.
        if (collapse && i >= 1 && logs[i].message == logs[i - 1].message) continue;
        lines.push_back({logs[i].message, KindColour(logs[i].type)});
    }
    return lines;
}

void LogToScreen::OnGui() {
    ImGui::SetNextWindowPos(ImVec2(windowRect.x, windowRect.y), ImGuiCond_Always);
    ImGui::SetNextWindowSize(ImVec2(windowRect.w, windowRect.h), ImGuiCond_Always);
    const ImGuiWindowFlags flags = ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoCollapse |
                                   ImGuiWindowFlags_NoSavedSettings;
    if (ImGui::Begin(kWindowName, nullptr, flags)) {
        DrawLogsList();
        DrawToolbar();
    }
    // A resize by hand is kept: the next frame starts from what the window is now.
    ImVec2 pos = ImGui::GetWindowPos(), size = ImGui::GetWindowSize();
    windowRect = {pos.x, pos.y, size.x, size.y};
    // ImGui requires End after each Begin, even when Begin returned false and nothing was drawn.
    ImGui::End();
}

void LogToScreen::DrawLogsList() {
    const float spacing = ImGui::GetStyle().ItemSpacing.y;
    // A negative height means all the space but that much, which leaves one row for the toolbar
    // below.
    ImGui::BeginChild("Logs", ImVec2(0, -(kRowHeight + spacing)));
    // A position set by code since the last frame wins; otherwise the view keeps its own
    // scrolling (wheel, scroll bar).
    if (!(scrollPosition == m_shownScroll)) {
        ImGui::SetScrollX(scrollPosition.x);
        ImGui::SetScrollY(scrollPosition.y);
    }
    std::vector<Line> lines = VisibleLines();
    ImGuiListClipper clipper;  // only the rows in view are laid out
    // The step must equal what Label really takes, its height plus the item spacing, or rows would
    // drift from the scroll bar.
    clipper.Begin(static_cast<int>(lines.size()), kRowHeight + spacing);
    while (clipper.Step()) {
        for (int i = clipper.DisplayStart; i < clipper.DisplayEnd; ++i) {
            ImGui::PushStyleColor(ImGuiCol_Text, ToImGui(lines[i].colour));
            Label(lines[i].message, kRowHeight);
            ImGui::PopStyleColor();  // back to the style's white
        }
    }
    scrollPosition = m_shownScroll = {ImGui::GetScrollX(), ImGui::GetScrollY()};
    ImGui::EndChild();
}

void LogToScreen::DrawToolbar() {
    if (ImGui::Button(kClearCaption.text, ImVec2(0, kRowHeight))) Clear();
    Tooltip(kClearCaption);
    ImGui::SameLine();
    if (ImGui::Button(kCloseCaption.text, ImVec2(0, kRowHeight))) Close();
    Tooltip(kCloseCaption);
    ImGui::SameLine();
    Toggle(kCollapseCaption, collapse, ImVec2(kToggleWidth, kRowHeight));
    // Works after Toggle because its drawing calls add no items, so the last item is still its
    // button.
    Tooltip(kCollapseCaption);
}

}  // namespace game
