#pragma once
// The designer's live editor (--dev --inspect): a debug GUI window beside the running game with the
// live scene tree and the selected object's layout and fields, editable; Alt+click on the game
// selects the object drawn under the pointer, Alt+drag moves it (from its corner: resizes it), and
// "Save to prefab" writes the edits into the prefab files. Ordinary clicks still play the game.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/GuiPass.h"
#include "game/debug/LiveEditorModel.h"

namespace game {

class LiveEditor : public tr::Component, public tr::IGuiPass {
public:
    /// The asset folder edits are saved into.
    std::string saveRoot;

    LiveEditorModel* Model() { return m_model.get(); }
    void OnGui() override;

protected:
    void Start() override;

private:
    enum class Drag { None, Move, Resize };
    void DrawTree(tr::SceneObject& object);
    void DrawSelected();
    void DrawFields();
    void HandleScenePointer();
    void DrawOutline(const tr::SceneObject& object, unsigned colour, bool handles);

    std::unique_ptr<LiveEditorModel> m_model;
    Drag m_drag = Drag::None;
    tr::Vec2 m_dragStartPointer, m_dragStartValue;
    std::vector<std::string> m_report;  // the last save's lines
};

}  // namespace game
