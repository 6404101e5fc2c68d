#include "game/shell/MissionManager.h"

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "game/shell/AppConst.h"
#include "game/framework/MissionBase.h"
#include "game/shell/PrefabCopy.h"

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
    return mission;
}

void MissionManager::CloseMissionNow() {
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
    if (Instance == this) Instance = nullptr;
}

}  // namespace game
