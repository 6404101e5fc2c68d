/*
 * Finds windows by name in a map and makes one from its prefab when the map holds no live entry;
 * showing and hiding are left to the window's own virtual methods. Init has to come first, because
 * it sets the layer that parents new windows and that the search for the top modal window walks.
 */
#include "game/shell/WindowManager.h"

#include "engine/core/Log.h"
#include "engine/runner/Engine.h"
#include "engine/scene/SceneObject.h"
#include "game/shell/AppConst.h"
#include "game/shell/PrefabCopy.h"
#include "game/shell/WindowBase.h"

namespace game {

WindowManager* WindowManager::Instance = nullptr;

void WindowManager::Init(tr::SceneObject* windowLayer) {
    Instance = this;
    m_Root = windowLayer;
}

WindowBase* WindowManager::OpenWindow(WindowName name) {
    WindowBase* window = nullptr;
    // An entry whose window was destroyed yields null here, so the window is made again and the
    // entry replaced.
    if (auto it = m_windowDic.find(name); it != m_windowDic.end()) window = it->second.Get();
    if (!window) {
        std::string path = std::string(AppConst::WindowPath) + ToString(name);
        tr::SceneObject* copy = CopyPrefab(path, m_Root.Get());
        if (!copy) {
            tr::Log::Error(std::string(AppConst::WindowPath) + "下不存在窗口预制体" + ToString(name));
            return nullptr;
        }
        window = copy->GetComponent<WindowBase>();
        if (!window) {
            tr::Log::Error(path + ": the window's root carries no window class");
            return nullptr;
        }
        // Entered before Init and Open, so code they run can already find the window by name.
        m_windowDic[name] = window;
        window->Init(this, name);
    }
    window->Open();
    return window;
}

void WindowManager::CloseWindow(WindowName name) {
    auto it = m_windowDic.find(name);
    if (it == m_windowDic.end() || !it->second) {
        tr::Log::Error("不存在可关闭窗口：" + ToString(name));
        return;
    }
    it->second->Close();
}

void WindowManager::DismissWindow(WindowName name) {
    auto it = m_windowDic.find(name);
    if (it != m_windowDic.end() && it->second) it->second->Dismiss();
}

WindowBase* WindowManager::TopModalWindow() const {
    tr::SceneObject* root = m_Root.Get();
    if (!root) return nullptr;
    // Later siblings draw on top, so the search starts at the end: three children are visited as
    // 2, 1, 0. Activity isn't checked here, so IsModal must be false for a hidden window.
    for (std::size_t i = root->ChildCount(); i-- > 0;)
        if (auto* window = root->Child(i)->GetComponent<WindowBase>(); window && window->IsModal()) return window;
    return nullptr;
}

WindowBase* WindowManager::GetWindow(WindowName name) {
    auto it = m_windowDic.find(name);
    if (it == m_windowDic.end() || !it->second) {
        tr::Log::Warning("不存在已打开窗口：" + ToString(name));
        return nullptr;
    }
    return it->second.Get();
}

void WindowManager::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

}  // namespace game
