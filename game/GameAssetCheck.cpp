#include "game/GameAssetCheck.h"

#include <functional>

#include "engine/core/Log.h"
#include "engine/runner/Engine.h"
#include "engine/ui/Button.h"
#include "game/framework/CodePieces.h"
#include "game/framework/GetItem.h"

namespace game {

namespace {

constexpr float kMinTouch = 120;

bool IsTouchTarget(const tr::SceneObject& o) {
    return o.GetComponent<tr::Button>() || o.GetComponent<GetItem>() || o.GetComponent<CodeWheelTouch>() ||
           o.GetComponent<KeypadKey>();
}

std::string PathBelow(const tr::SceneObject& o, const tr::SceneObject& top) {
    std::string path = o.Name();
    for (const tr::SceneObject* p = o.Parent(); p && p != &top; p = p->Parent()) path = p->Name() + "/" + path;
    return path;
}

void Walk(const tr::SceneObject& o, const std::function<void(const tr::SceneObject&)>& visit) {
    visit(o);
    for (std::size_t i = 0; i < o.ChildCount(); ++i) Walk(*o.Child(i), visit);
}

}  // namespace

void CheckTouchTargets(tr::Engine& engine) {
    tr::AssetStore& assets = engine.Assets();
    for (const std::string& file : assets.ListTree("Prefabs", ".json")) {
        std::string path = file.substr(0, file.size() - 5);
        tr::PrefabPtr prefab = assets.LoadPrefab(path);
        if (!prefab) continue;
        // Laid out on a screen-sized parent, as windows and levels are in the game; nothing runs.
        tr::SceneObject screen("Screen");
        screen.Layout().SetSize({1920, 1080});
        std::unique_ptr<tr::SceneObject> copy = engine.Prefabs().Build(prefab);
        if (!copy) continue;
        tr::SceneObject* top = screen.AddChild(std::move(copy));
        Walk(*top, [&](const tr::SceneObject& o) {
            if (!IsTouchTarget(o)) return;
            tr::Vec2 size = o.Layout().Size();
            size = {size.x * std::abs(o.Layout().scale.x), size.y * std::abs(o.Layout().scale.y)};
            if (size.x + 0.5f < kMinTouch || size.y + 0.5f < kMinTouch)
                tr::Log::Error(path + ": touch target '" + PathBelow(o, screen) + "' is " + std::to_string(static_cast<int>(size.x)) +
                               " x " + std::to_string(static_cast<int>(size.y)) + ", smaller than 120 x 120");
        });
    }
}

}  // namespace game
