/*
 * Passes the start options on to the game's static settings, then creates the manager and the
 * overlay.
 */
#include "game/GameStart.h"

#include "engine/runner/Engine.h"
#include "engine/runner/Options.h"
#include "game/shell/GameManager.h"
#include "game/shell/LanguageManager.h"

namespace game {

namespace {
constexpr const char* kOverlayPrefab = "Prefabs/UIRoot";
}

void StartGame(tr::Engine& engine, const tr::Options& options) {
    // Both settings are in place before the GameManager component exists, so its code cannot run
    // ahead of them.
    LanguageManager::SetLanguageOverride(options.lang);
    GameManager::ShowTesterButtons = options.dev;
    tr::Scene& scene = engine.GetScene();
    scene.CreateObject("GameManager", &scene.Root())->AddComponent<GameManager>();
    if (tr::SceneObject* overlay = engine.Prefabs().Instantiate(kOverlayPrefab, scene.Root())) overlay->SetName("UIRoot");
}

}  // namespace game
