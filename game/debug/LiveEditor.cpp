/*
 * Draws an ImGui panel for changing scene objects while the game runs: a tree, the selected
 * object's fields, and Alt with the mouse to pick, move and resize in the scene itself.
 * LiveEditorModel holds the selection, takes the edits and saves them; the code here turns widgets
 * and pointer movement into calls on it. Start creates the model, and OnGui does nothing until it
 * exists. Each OnGui call draws the panel from the model's present state and then handles the
 * scene pointer. The scene counts y from the bottom and ImGui from the top, so points are flipped
 * on the way in and out.
 */
#include "game/debug/LiveEditor.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/runner/Engine.h"
#include "engine/scene/SceneObject.h"

namespace game {
namespace {

// The square is drawn centred on the corner, but a press is caught up to 14 pixels from the corner
// on either side, so the area that reacts is 28 pixels wide.
constexpr float kHandle = 14;  // the resize handle's side, in screen pixels
constexpr unsigned kHover = IM_COL32(255, 210, 60, 255);
constexpr unsigned kSelected = IM_COL32(80, 220, 255, 255);

// "#rrggbbaa" into four channels; false when it is not that form.
bool ParseColour(const tr::Json& value, float out[4]) {
    if (!value.is_string()) return false;
    std::string s = value.get<std::string>();
    // Nine characters are the # and four pairs of hex digits.
    if (s.size() != 9 || s[0] != '#') return false;
    for (int i = 0; i < 4; ++i) {
        unsigned byte = 0;
        // Pair i starts at 1 + 2i: #ff800040 gives 255, 128, 0 and 64, stored as 1, 0.502, 0 and
        // 0.251. Channels read before a bad pair stay written in out.
        if (std::sscanf(s.c_str() + 1 + i * 2, "%2x", &byte) != 1) return false;
        out[i] = byte / 255.0f;
    }
    return true;
}

// The reverse of ParseColour. Clamping to 0..1 keeps each channel to two digits, so the text and
// its terminator fill the ten bytes exactly. A channel of 0.5 gives 127.5, which rounds to 128 and
// is written 80.
std::string ColourText(const float c[4]) {
    char text[10];
    auto byte = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    std::snprintf(text, sizeof text, "#%02x%02x%02x%02x", byte(c[0]), byte(c[1]), byte(c[2]), byte(c[3]));
    return text;
}

// The pointer in the screen's points (origin bottom-left), as the scene counts them.
tr::Vec2 PointerOnScreen() {
    const ImGuiIO& io = ImGui::GetIO();
    // On a display 1080 high, ImGui's y of 100 becomes 980.
    return {io.MousePos.x, io.DisplaySize.y - io.MousePos.y};
}

// The same flip the other way, for points handed to ImGui's draw list.
ImVec2 ToGui(tr::Vec2 screen) { return {screen.x, ImGui::GetIO().DisplaySize.y - screen.y}; }

// Scene units per screen pixel below an object's parent (canvas scale times the parents' scales).
float PixelsPerUnit(const tr::Engine& engine, const tr::SceneObject& o) {
    // The product is the number of pixels one unit covers, and HandleScenePointer divides by it: a
    // camera scale of 0.5 and a parent scaled by 0.5 give 0.25, so a drag of 10 pixels is 40
    // units. The object's own scale is left out, because its position is counted in its parent's
    // space.
    float scale = engine.MainCamera().Scale();
    for (const tr::SceneObject* p = o.Parent(); p; p = p->Parent()) scale *= std::abs(p->Layout().scale.x);
    // The result is used as a divisor, so a scale of zero is replaced by 1.
    return scale > 0 ? scale : 1;
}

// Returns true when Enter is pressed, not at each keystroke, so a half-typed name does not reach
// the model. ImGui keeps the text being typed while the box is active, so refilling the buffer
// from the value in each frame does not wipe it; leaving the box without Enter drops the edit.
bool InputString(const char* label, const tr::Json& value, std::string& out) {
    char buffer[512];
    std::string text = value.is_string() ? value.get<std::string>() : "";
    std::snprintf(buffer, sizeof buffer, "%s", text.c_str());
    if (!ImGui::InputText(label, buffer, sizeof buffer, ImGuiInputTextFlags_EnterReturnsTrue)) return false;
    out = buffer;
    return true;
}

}  // namespace

void LiveEditor::Start() {
    tr::Engine* engine = tr::Engine::Current();
    // Without a current engine the model stays null and OnGui returns at once.
    if (engine) m_model = std::make_unique<LiveEditorModel>(*engine, saveRoot);
}

void LiveEditor::OnGui() {
    tr::Engine* engine = tr::Engine::Current();
    if (!m_model || !engine) return;
    const ImGuiIO& io = ImGui::GetIO();
    float width = std::round(io.DisplaySize.x * 0.26f);
    ImGui::SetNextWindowBgAlpha(0.88f);
    // FirstUseEver places the panel at the right edge only while ImGui has no stored place for it,
    // so a panel the user has moved or resized stays as it was put.
    ImGui::SetNextWindowPos(ImVec2(io.DisplaySize.x - width, 0), ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowSize(ImVec2(width, io.DisplaySize.y), ImGuiCond_FirstUseEver);
    if (ImGui::Begin("Live editor")) {
        ImGui::TextDisabled("Alt+click: select   Alt+drag: move (corner: size)");
        if (ImGui::BeginChild("Tree", ImVec2(0, ImGui::GetContentRegionAvail().y * 0.4f), true)) {
            tr::SceneObject& root = engine->GetScene().Root();
            for (std::size_t i = 0; i < root.ChildCount(); ++i) DrawTree(*root.Child(i));
        }
        // ImGui wants EndChild and End called whatever BeginChild and Begin returned, so both
        // stand outside their if blocks.
        ImGui::EndChild();
        DrawSelected();
    }
    ImGui::End();
    // Stands outside the Begin block, so picking and dragging in the scene also work while the
    // panel is collapsed.
    HandleScenePointer();
}

void LiveEditor::DrawTree(tr::SceneObject& object) {
    ImGuiTreeNodeFlags flags = ImGuiTreeNodeFlags_OpenOnArrow | ImGuiTreeNodeFlags_SpanAvailWidth;
    if (object.ChildCount() == 0) flags |= ImGuiTreeNodeFlags_Leaf;
    if (&object == m_model->Selected()) flags |= ImGuiTreeNodeFlags_Selected;
    // Its ancestors are forced open in each frame, so a branch cannot stay folded while the
    // selection lies inside it. The selected object itself may be folded.
    tr::SceneObject* selected = m_model->Selected();
    // Open the way down to the selected object.
    for (tr::SceneObject* p = selected ? selected->Parent() : nullptr; p; p = p->Parent())
        if (p == &object) ImGui::SetNextItemOpen(true, ImGuiCond_Always);
    if (!object.ActiveInHierarchy()) ImGui::PushStyleColor(ImGuiCol_Text, ImGui::GetStyleColorVec4(ImGuiCol_TextDisabled));
    // The object's id index identifies the node, not its name, so siblings with the same name fold
    // and select separately.
    bool open = ImGui::TreeNodeEx(reinterpret_cast<void*>(static_cast<std::uintptr_t>(object.Id().index)), flags, "%s",
                                  object.Name().c_str());
    if (!object.ActiveInHierarchy()) ImGui::PopStyleColor();
    // A click on the arrow folds or unfolds without selecting. The click and hover tests refer to
    // the node just drawn, so they must come before the children are drawn.
    if (ImGui::IsItemClicked() && !ImGui::IsItemToggledOpen()) m_model->Select(&object);
    if (ImGui::IsItemHovered()) DrawOutline(object, kHover, false);
    // TreeNodeEx pushes onto ImGui's stack only when it returns true, so TreePop is tied to the
    // same flag.
    if (open) {
        for (std::size_t i = 0; i < object.ChildCount(); ++i) DrawTree(*object.Child(i));
        ImGui::TreePop();
    }
}

void LiveEditor::DrawSelected() {
    tr::SceneObject* o = m_model->Selected();
    // The lambda is called on the spot, and its lines replace the last report, which stays on the
    // panel until the next press.
    if (ImGui::Button("Save to prefab")) m_report = [&] {
        LiveEditorModel::SaveReport r = m_model->Save();
        std::vector<std::string> lines;
        for (auto& w : r.written) lines.push_back("saved " + w);
        for (auto& x : r.refused) lines.push_back("not saved: " + x);
        if (lines.empty()) lines.push_back("nothing to save");
        return lines;
    }();
    for (const std::string& line : m_report) ImGui::TextWrapped("%s", line.c_str());
    // Listed before the test for a selection, so these lines show even when nothing is selected.
    for (const std::string& line : m_model->Pending()) ImGui::BulletText("%s", line.c_str());
    if (!o) {
        ImGui::TextDisabled("nothing selected");
        return;
    }
    DrawOutline(*o, kSelected, true);
    ImGui::Separator();
    ImGui::TextUnformatted(o->Path().c_str());
    ImGui::TextDisabled("from %s", m_model->SourceFile(*o).c_str());
    bool active = o->ActiveSelf();
    if (ImGui::Checkbox("active", &active)) m_model->SetActive(active);
    tr::RectTransform& r = o->Layout();
    float position[2] = {r.anchoredPosition.x, r.anchoredPosition.y};
    // A minimum and maximum of 0 mean no limit to ImGui. The model is called only in frames where
    // the widget reports a change.
    if (ImGui::DragFloat2("position", position, 1.0f, 0, 0, "%.0f")) m_model->SetPosition({position[0], position[1]});
    float size[2] = {r.sizeDelta.x, r.sizeDelta.y};
    if (ImGui::DragFloat2("size", size, 1.0f, 0, 0, "%.0f")) m_model->SetSize({size[0], size[1]});
    DrawFields();
}

void LiveEditor::DrawFields() {
    // The rows are held in a local list, so a SetField in the middle of the loop does not disturb
    // it.
    std::vector<LiveEditorModel::FieldRow> rows = m_model->Fields();
    // The largest value is no real component number, so the first row always draws a header.
    std::size_t shownComponent = static_cast<std::size_t>(-1);
    bool open = false;
    for (const LiveEditorModel::FieldRow& row : rows) {
        // A header is drawn when the component number changes, so the rows of one component must
        // follow each other. The fold state in open then holds for them until the next header.
        if (row.component != shownComponent) {
            shownComponent = row.component;
            // Two components of the same class have the same header text; the pushed number keeps
            // their fold states apart.
            ImGui::PushID(static_cast<int>(row.component));
            open = ImGui::CollapsingHeader(row.className.c_str(), ImGuiTreeNodeFlags_DefaultOpen);
            ImGui::PopID();
        }
        if (!open) continue;
        // Component 2 at row 7 gets 2007. The id keeps equal field names in different components
        // from being taken for one widget.
        ImGui::PushID(static_cast<int>(row.component * 1000 + (&row - rows.data())));
        const char* label = row.name.c_str();
        tr::Json changed;
        bool edited = false;
        // The widgets only note the new value; it goes to the model in one place after the switch.
        auto edit = [&](tr::Json value) {
            changed = std::move(value);
            edited = true;
        };
        switch (row.kind) {
            case LiveEditorModel::Kind::Integer: {
                // A value of another type is shown as 0 and is not overwritten unless the user
                // edits it. The number and flag cases work alike.
                int v = row.value.is_number() ? row.value.get<int>() : 0;
                if (ImGui::InputInt(label, &v)) edit(v);
                break;
            }
            case LiveEditorModel::Kind::Number: {
                float v = row.value.is_number() ? row.value.get<float>() : 0;
                if (ImGui::DragFloat(label, &v, 0.01f)) edit(v);
                break;
            }
            case LiveEditorModel::Kind::Flag: {
                bool v = row.value.is_boolean() && row.value.get<bool>();
                if (ImGui::Checkbox(label, &v)) edit(v);
                break;
            }
            case LiveEditorModel::Kind::Pair: {
                float v[2] = {0, 0};
                if (row.value.is_array() && row.value.size() == 2) v[0] = row.value[0].get<float>(), v[1] = row.value[1].get<float>();
                if (ImGui::DragFloat2(label, v, 1.0f)) edit(tr::Json::array({v[0], v[1]}));
                break;
            }
            case LiveEditorModel::Kind::Colour: {
                // Opaque white is what shows when the value is not a text of the colour's length.
                float c[4] = {1, 1, 1, 1};
                ParseColour(row.value, c);
                if (ImGui::ColorEdit4(label, c)) edit(ColourText(c));
                break;
            }
            case LiveEditorModel::Kind::Text:
            case LiveEditorModel::Kind::Sprite: {
                std::string text;
                // Clearing a sprite stores null, while clearing a text stores an empty string.
                if (InputString(label, row.value, text)) edit(row.kind == LiveEditorModel::Kind::Sprite && text.empty() ? tr::Json() : tr::Json(text));
                break;
            }
            case LiveEditorModel::Kind::Choice: {
                // A value that is not text is shown as its JSON form; picking a choice stores
                // text.
                std::string current = row.value.is_string() ? row.value.get<std::string>() : row.value.dump();
                if (ImGui::BeginCombo(label, current.c_str())) {
                    for (const std::string& choice : row.choices)
                        if (ImGui::Selectable(choice.c_str(), choice == current)) edit(choice);
                    ImGui::EndCombo();
                }
                break;
            }
            case LiveEditorModel::Kind::Other: {
                std::string text = row.value.dump();
                // The first 57 characters and three dots make 60, the most that is shown.
                if (text.size() > 60) text = text.substr(0, 57) + "...";
                ImGui::TextDisabled("%s: %s", label, text.c_str());
                break;
            }
        }
        // Refers to the last widget drawn, so it must follow the switch directly.
        if (ImGui::IsItemHovered()) ImGui::SetTooltip("%s\n%s", row.kindName.c_str(), row.doc.c_str());
        if (edited) m_model->SetField(row.component, row.name, changed);
        ImGui::PopID();
    }
}

void LiveEditor::HandleScenePointer() {
    tr::Engine* engine = tr::Engine::Current();
    const ImGuiIO& io = ImGui::GetIO();
    tr::Vec2 pointer = PointerOnScreen();
    // While a drag runs, ImGui's claim on the mouse is ignored, so the drag carries on when the
    // pointer crosses the panel.
    bool overGui = io.WantCaptureMouse && m_drag == Drag::None;
    if (io.KeyAlt && !overGui) {
        if (tr::SceneObject* hovered = m_model->PickAt(pointer); hovered && m_drag == Drag::None) DrawOutline(*hovered, kHover, false);
    }
    tr::SceneObject* selected = m_model->Selected();
    if (ImGui::IsMouseClicked(ImGuiMouseButton_Left) && io.KeyAlt && !overGui) {
        m_drag = Drag::None;
        std::vector<tr::Vec2> corners = selected ? m_model->ScreenCorners(*selected) : std::vector<tr::Vec2>{};
        // The corner is tried before the body, because it lies on the object and a press there
        // would otherwise start a move. Index 2 must stay the corner that DrawOutline marks.
        if (corners.size() == 4 && std::abs(pointer.x - corners[2].x) <= kHandle && std::abs(pointer.y - corners[2].y) <= kHandle) {
            m_drag = Drag::Resize;
            m_dragStartValue = selected->Layout().sizeDelta;
        } else if (selected && m_model->PickAt(pointer) == selected) {
            m_drag = Drag::Move;
            m_dragStartValue = selected->Layout().anchoredPosition;
        } else {
            // A press elsewhere only changes the selection and leaves m_drag at None, so moving
            // the newly picked object takes a second press.
            m_model->Select(m_model->PickAt(pointer));
        }
        m_dragStartPointer = pointer;
    }
    if (m_drag != Drag::None && selected && engine) {
        // Alt matters for the press alone; the drag lasts until the button is released.
        if (!ImGui::IsMouseDown(ImGuiMouseButton_Left)) {
            m_drag = Drag::None;
            return;
        }
        // Measured from the press, not from the last frame, and added to the start value, so
        // rounding does not build up: from 100, a move of 30 pixels at 0.5 pixels per unit gives
        // 160.
        tr::Vec2 delta = (pointer - m_dragStartPointer) / PixelsPerUnit(*engine, *selected);
        // A press without movement stops here, so a plain click sets no position or size.
        if (delta.x == 0 && delta.y == 0) return;
        // A resize holds both sides at 1 or more, so dragging past the opposite edge cannot make a
        // size zero or negative.
        if (m_drag == Drag::Move) m_model->SetPosition(m_dragStartValue + delta);
        else m_model->SetSize({std::max(1.0f, m_dragStartValue.x + delta.x), std::max(1.0f, m_dragStartValue.y + delta.y)});
    }
}

void LiveEditor::DrawOutline(const tr::SceneObject& object, unsigned colour, bool handles) {
    std::vector<tr::Vec2> corners = m_model->ScreenCorners(object);
    // Without exactly four corners there is no outline to close, so nothing is drawn.
    if (corners.size() != 4) return;
    // The foreground list is drawn over ImGui's windows, so an outline is not hidden behind the
    // panel.
    ImDrawList* draw = ImGui::GetForegroundDrawList();
    ImVec2 points[4];
    for (int i = 0; i < 4; ++i) points[i] = ToGui(corners[i]);
    draw->AddPolyline(points, 4, colour, ImDrawFlags_Closed, 2.0f);
    if (handles) {
        ImVec2 c = points[2];
        draw->AddRectFilled(ImVec2(c.x - kHandle / 2, c.y - kHandle / 2), ImVec2(c.x + kHandle / 2, c.y + kHandle / 2), colour);
    }
}

}  // namespace game
