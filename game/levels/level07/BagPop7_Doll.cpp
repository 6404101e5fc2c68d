/*
 * Plays the two knife cuts on the doll and hands out what they lay bare. A cut passes through
 * StartCut, which checks and uses the knife, then Slice, which animates it and runs the cut's own
 * ending. Head and hand may come in either order, because m_delete and m_get only tell a first
 * time from a second.
 */
#include "game/levels/level07/BagPop7_Doll.h"

#include "engine/scene/IfAlive.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/framework/SceneData.h"
#include "game/levels/level07/Level07Items.h"
#include "game/levels/level07/Mission7.h"
#include "game/shell/Extension.h"
#include "game/windows/Window_Bag.h"

namespace game {

namespace {

// Where the knife starts and ends each cut: across the neck, and up along the stitched fist.
constexpr tr::Vec2 kHeadFrom{144, -26.5f}, kHeadTo{224, -26.5f};
constexpr tr::Vec2 kHandFrom{295.5f, -252.5f}, kHandTo{343.5f, -220.5f};

}  // namespace

void BagPop7_Doll::Start() {
    if (tr::Image* card = m_CardImage.Get()) card->SetClickable(false);
    if (tr::Image* key = m_KeyImage.Get()) key->SetClickable(false);
}

bool BagPop7_Doll::StartCut(const char* handler, tr::Image* part) {
    Mission7* mission = m_Mission.Get();
    if (!mission || !mission->m_Bag || m_cutting || !part || !part->Clickable()) return false;
    if (!mission->m_Bag->IsSelect(level07::kKnife)) return false;
    // Slice dereferences the knife picture without a test, so it is checked here, before the knife
    // in the bag is used.
    if (!HasSceneData(*this, handler, {{"m_KnifeImage", bool(m_KnifeImage)}, {"m_CardImage", bool(m_CardImage)},
                                       {"m_HeadImage", bool(m_HeadImage)}, {"m_KeyImage", bool(m_KeyImage)}}))
        return false;
    // The first cut passes false and the knife stays; the second passes true and it is used up.
    mission->m_Bag->UseItem(m_delete);
    m_delete = true;
    m_cutting = true;
    part->SetClickable(false);
    return true;
}

template <class F>
void BagPop7_Doll::Slice(tr::Vec2 from, tr::Vec2 to, F done) {
    tr::Image* knife = m_KnifeImage.Get();
    tr::tween::KillAll(knife->Owner());
    knife->Owner().Layout().anchoredPosition = from;
    Extension::ShowImage(knife);
    // The knife rests half a second at its start while it appears, then slides for half a second,
    // so the ending runs about one second after the touch. The head cut covers 224 - 144 = 80
    // units along x.
    tr::tween::MoveAnchored(&knife->Owner(), to, 0.5f).SetDelay(0.5f).OnComplete(tr::IfAlive(this, [done](BagPop7_Doll& p) {
        p.m_cutting = false;
        Extension::HideImage(p.m_KnifeImage.Get());
        done(p);
    }));
}

void BagPop7_Doll::Btn_CutHead() {
    if (!StartCut("Btn_CutHead", m_HeadTrigger.Get())) return;
    Slice(kHeadFrom, kHeadTo, [](BagPop7_Doll& p) {
        Extension::HideImage(p.m_HeadImage.Get());
        if (tr::Image* card = p.m_CardImage.Get()) card->SetClickable(true);
    });
}

void BagPop7_Doll::Btn_CutHand() {
    if (!StartCut("Btn_CutHand", m_HandImage.Get())) return;
    Slice(kHandFrom, kHandTo, [](BagPop7_Doll& p) {
        Extension::ShowImage(p.m_HandImage.Get());  // the fist falls open
        Extension::ShowImage(p.m_KeyImage.Get(), true);
    });
}

void BagPop7_Doll::Found() {
    // The first find stores false in m_IsDelete and sets m_get; the second stores true.
    m_IsDelete = m_get;
    m_get = true;
}

void BagPop7_Doll::Btn_GetCard() {
    Mission7* mission = m_Mission.Get();
    tr::Image* card = m_CardImage.Get();
    if (!mission || !card || !card->Clickable()) return;  // still in the head, or taken
    mission->Take(level07::kCard1, m_CardSprite);
    Extension::HideImage(card, false);
    Found();
}

void BagPop7_Doll::Btn_GetKey() {
    Mission7* mission = m_Mission.Get();
    tr::Image* key = m_KeyImage.Get();
    if (!mission || !key || !key->Clickable()) return;
    mission->Take(level07::kKey, m_KeySprite);
    Extension::HideImage(key, false);
    Found();
}

}  // namespace game
