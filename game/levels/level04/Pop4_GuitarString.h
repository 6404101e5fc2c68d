#pragma once
// The guitar's strings up close: each touch plucks one. Four strings in the right order break the
// guitar; any other four make every string shiver and start the tune again.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"
#include "game/framework/PopBase.h"

namespace tr {
class Image;
class SceneObject;
}  // namespace tr

namespace game {

class Pop4_Guitar;

class Pop4_GuitarString : public PopBase {
public:
    void Btn_PlayGuitar(int index);
    std::string DataFault() const override;

    std::vector<tr::Ref<tr::Image>> m_GuitarStringTriggers;
    std::vector<tr::Ref<tr::SceneObject>> m_GuitarStringTrans;
    tr::Ref<Pop4_Guitar> m_PopGuitar;
    /// The tune: one string index per note, in decimal.
    std::string m_CorrectKey;
    /// The effect each string plays when plucked, by string index.
    std::vector<std::string> m_StringSounds;

    const std::string& Entry() const { return m_myKey; }
    bool Solved() const { return m_solved; }

protected:
    void Start() override;
    void OnDisable() override;

private:
    // Shivers string i from its rest scale and back; a shiver still running is finished first.
    tr::Tween Twang(std::size_t i);
    void FinishTwangs();
    void SetClickable(std::size_t i, bool on);
    void SetAllClickable(bool on);
    void ResetEntry();

    std::string m_myKey;
    int m_nowIndex = 0;
    bool m_solved = false;
    std::vector<tr::Vec2> m_restScales;
    std::vector<tr::Tween> m_twangs;
};

}  // namespace game
