#pragma once
// The ship's head: nine gems slide between nine signs along the grooves; home, they free a knife.
#include <array>
#include <string>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/scene/Object.h"
#include "game/framework/PanelBase.h"

namespace tr {
class Image;
class SceneObject;
}  // namespace tr

namespace game {

class Mission9;

class Panel9_ShipHead : public PanelBase {
public:
    /// Cells next to each other: along the ring 1 2 3 4 5 8 7 6, and the centre with every ring cell but 5.
    static bool Neighbours(int a, int b);
    /// A touch on sign c moves the gem that sits on it into the gap, when the gap is next to it.
    void Btn_SignMove(int cell);
    void Btn_GetKnife();
    std::string DataFault() const override;
    /// The gems on the cells, in cell order.
    const std::vector<int>& Board() const { return m_myKey; }

    tr::Ref<tr::Image> m_KnifeBgImage, m_KnifeImage;
    std::vector<tr::Ref<tr::Image>> m_SignImages, m_GemImages;
    tr::SpritePtr m_KnifeSprite;
    std::vector<int> m_myKey;
    tr::Ref<Mission9> m_Mission;

protected:
    void Start() override;

private:
    void Solved();

    std::vector<tr::SceneObject*> m_SignTrans, m_GemTrans;
    std::string m_key = "012345678";
    bool m_solved = false;
};

}  // namespace game
