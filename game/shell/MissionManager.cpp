#include "game/shell/MissionManager.h"

#include "engine/core/Log.h"
#include "engine/runner/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "game/shell/AppConst.h"
#include "game/framework/MissionBase.h"
#include "game/shell/PrefabCopy.h"
#include "game/shell/UIRoot.h"

namespace game {

MissionManager* MissionManager::Instance = nullptr;

void MissionManager::Init(tr::SceneObject* missionLayer) {
    Instance = this;
    m_Root = missionLayer;
}

MissionBase* MissionManager::OpenMission(MissionName name) {
    std::string path = AppConst::MissionAsset(name);
    tr::SceneObject* copy = CopyPrefab(path, m_Root.Get());
    if (!copy) {
        std::size_t slash = path.rfind('/') + 1;  // "Prefabs/Missions/" + "Mission3"
        tr::Log::Error(path.substr(0, slash) + "下不存在关卡预制体" + path.substr(slash));
        return nullptr;
    }
    MissionBase* mission = copy->GetComponent<MissionBase>();
    if (!mission) {
        tr::Log::Error(path + ": the level's root carries no level script");
        if (tr::Scene* scene = copy->GetScene()) scene->Destroy(copy);
        return nullptr;
    }
    m_MissionNow = mission;
    mission->Init(this, name);
    mission->Open();
    // The level holds its pictures now; those decoded ahead that it does not show are let go.
    tr::Engine* engine = tr::Engine::Current();
    if (engine) engine->Assets().DropAhead();
    m_ahead.reset();
    m_aheadStarted = false;
    if (std::optional<MissionName> next = MissionFromIndex(static_cast<int>(name) + 1);
        next && engine && engine->Assets().Exists(AppConst::MissionAsset(*next), ".json"))
        m_ahead = next;
    m_framesToAhead = 2;
    return mission;
}

void MissionManager::Update(float) {
    tr::Engine* engine = tr::Engine::Current();
    if (!engine) return;
    tr::AssetStore& assets = engine->Assets();
    if (!m_MissionNow && (m_ahead || !assets.HeldAhead().empty())) {
        // Back on the start window: what was decoded for the next level goes too.
        assets.DropAhead();
        m_ahead.reset();
        m_framesToAhead = -1;
        m_framesToTrim = 2;
    }
    if (m_framesToTrim >= 0 && m_framesToTrim-- == 0) assets.TrimFreedMemory();
    if (m_framesToAhead >= 0 && m_framesToAhead-- == 0) {
        // By now the level's first frame is drawn and uploaded, and the left level's textures are gone.
        assets.TrimFreedMemory();
        if (m_ahead) {
            std::vector<std::string> pictures = engine->Prefabs().PicturesShown(AppConst::MissionAsset(*m_ahead));
            // The level change draws the overlay's dark mask over the new level's first frames.
            if (UIRoot* ui = UIRoot::Instance)
                if (tr::Image* mask = ui->m_DarkMaskImage.Get(); mask && mask->GetSprite()) pictures.push_back(mask->GetSprite()->path);
            assets.DecodeAhead(pictures);
            m_aheadStarted = true;
        }
    }
    if (m_aheadStarted && assets.AheadDone()) m_aheadStarted = false;  // writes what the decoding logged
}

void MissionManager::CloseMissionNow() {
    m_framesToAhead = -1;
    MissionBase* mission = m_MissionNow.Get();
    if (!mission) {
        tr::Log::Error("CloseMissionNow: no level is open");
        return;
    }
    mission->Close();
    if (tr::Scene* scene = mission->GetScene()) scene->Destroy(&mission->Owner());
    m_MissionNow = nullptr;
}

void MissionManager::OnDestroy() {
    if (tr::Engine* engine = tr::Engine::Current()) engine->Assets().DropAhead();
    if (Instance == this) Instance = nullptr;
}

}  // namespace game
