#pragma once
// The ship's bells: each touch rings one and shakes it; eight rings in the right order bring the
// rope down, a wrong eight shake every bell and start over. Rings are kept while the pop is away.
#include <string>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"
#include "game/framework/PopBase.h"

namespace tr {
class Image;
class SceneObject;
}  // namespace tr

namespace game {

class Panel9_Mast;

class Pop9_Bells : public PopBase {
public:
    void Btn_BellsClick(int index);
    /// The order must be eight rings of bells that exist (at most ten, so each ring is one digit).
    std::string DataFault() const override;
    const std::string& Rung() const { return m_myKey; }

    std::vector<tr::Ref<tr::Image>> m_BellsImages;
    std::string m_key;
    /// Each bell's note, played when it rings.
    std::vector<std::string> m_BellSounds;
    tr::Ref<Panel9_Mast> m_PanelMast;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Shake(std::size_t index);

    std::vector<tr::SceneObject*> m_BellsTrans;
    std::vector<tr::Tween> m_shakes;
    std::string m_myKey;
    bool m_done = false;
};

}  // namespace game
