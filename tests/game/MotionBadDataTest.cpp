// Bad scene data for the moving pieces: one error line naming the object, and nothing happens.
#include <gtest/gtest.h>

#include <functional>

#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ParticleEmitter.h"
#include "game/framework/DragBase.h"
#include "game/framework/MagnifierBase.h"
#include "game/framework/ParticleMask.h"
#include "game/framework/PlayFrameBySprites.h"
#include "tests/support/MotionStage.h"

namespace {

// All cases run on the one stage that SetUp builds, and the objects they add stay in it, so each
// case needs an object name of its own.
struct MotionBadData : ::testing::Test, testing_support::MotionStage {
    void SetUp() override { Build(); }
    // A fresh inactive object under the desk, for the case to fill.
    tr::SceneObject* Fresh(const std::string& name) {
        tr::SceneObject* o = Obj("Desk")->CreateChild(name);
        // Stays inactive until the caller has set its fields, so activation meets the finished bad
        // data and not the defaults.
        o->SetActive(false);
        return o;
    }
    // Borrows sprites from the stage's own animation, so the fault a case plants is the only one.
    // The index is not checked here.
    tr::SpritePtr Frame(int i) { return Get<game::PlayFrameBySprites>("Anim")->m_SpriteList[static_cast<std::size_t>(i)]; }
    // A frame play of two frames on an image, changed by the case.
    tr::Image* Play(const std::string& name, const std::function<void(game::PlayFrameBySprites&)>& spoil, bool withImage = true) {
        tr::SceneObject* o = Fresh(name);
        tr::Image* image = withImage ? o->AddComponent<tr::Image>() : nullptr;
        auto* play = o->AddComponent<game::PlayFrameBySprites>();
        play->m_SpriteList = {Frame(0), Frame(1)};
        play->m_PlaySpd = 0.125f;
        // Runs after the good values are set and before activation, so a case overrides just the
        // field it wants wrong.
        spoil(*play);
        o->SetActive(true);
        Frames(20);
        return image;
    }
    // A lens over the desk's enlarged picture; true when a drag moved anything.
    bool Lens(const std::string& name, tr::Vec2 rate) {
        tr::SceneObject* o = Fresh(name);
        o->Layout().sizeDelta = {200, 150};
        o->AddComponent<tr::Image>();
        auto* lens = o->AddComponent<game::MagnifierBase>();
        lens->m_MaskTrans = Obj("Desk/Window");
        lens->m_BigPicTrans = Obj("Desk/Window/Big");
        lens->m_PixelRate = rate;
        Obj("Desk/Lens")->SetActive(false);  // the stage's own lens is out of the way
        o->SetActive(true);
        Frames(1);
        tr::Vec2 at = o->Layout().WorldPosition();
        // The press lands on the lens's own position, so a lens that worked would be picked up and
        // moved by {60, 40}.
        Drag(at, at + tr::Vec2{60, 40});
        // The test for movement is a comparison with zero, so it needs the lens, the window and
        // the enlarged picture all to rest at {0, 0}.
        return o->Layout().anchoredPosition != tr::Vec2{0, 0} || Obj("Desk/Window")->Layout().anchoredPosition != tr::Vec2{0, 0} ||
               Obj("Desk/Window/Big")->Layout().anchoredPosition != tr::Vec2{0, 0};
    }
};

}  // namespace

TEST_F(MotionBadData, EachFaultLogsOneLineNamingTheObjectAndDoesNothing) {
    struct Case {
        // Doubles as the object's name and as text the error line must contain, so it has to match
        // the name used inside run.
        const char* name;
        const char* says;
        std::function<bool(MotionBadData&)> run;  // true when something happened anyway
    };
    // Gives true when the image did receive an override sprite. A missing image gives false, which
    // counts as nothing shown.
    auto shownNothing = [](tr::Image* image) { return image && image->m_OverrideSprite != nullptr; };
    const Case cases[] = {
        {"EmptyList", "no sprites", [&](MotionBadData& t) {
             return shownNothing(t.Play("EmptyList", [](auto& p) { p.m_SpriteList.clear(); }));
         }},
        {"StartPastList", "past the end", [&](MotionBadData& t) {
             return shownNothing(t.Play("StartPastList", [](auto& p) {
                 // Two sprites make 0 and 1 the valid indices, so 2 is the first one past the end.
                 p.m_StartIndex = 2;
                 p.m_PlayType = game::PlayFrameType::Repeat;
             }));
         }},
        {"NegativeEnd", "negative", [&](MotionBadData& t) {
             return shownNothing(t.Play("NegativeEnd", [](auto& p) { p.m_EndIndex = -1; }));
         }},
        {"NoImage", "no image", [&](MotionBadData& t) {
             t.Play("NoImage", [](auto&) {}, false);
             // There is no image to inspect, so this case rests on the log checks alone.
             return false;
         }},
        {"FlatLensX", "magnification", [](MotionBadData& t) { return t.Lens("FlatLensX", {0, 2}); }},
        {"FlatLensY", "magnification", [](MotionBadData& t) { return t.Lens("FlatLensY", {2, 0}); }},
        {"EmptyMask", "no first child", [](MotionBadData& t) {
             tr::SceneObject* o = t.Fresh("EmptyMask");
             o->AddComponent<game::ParticleMask>();
             o->SetActive(true);
             t.Frames(2);
             return o->GetComponent<game::ParticleMask>()->GetMaterial() != nullptr;
         }},
        {"MaskOverPicture", "no particle effect", [](MotionBadData& t) {
             tr::SceneObject* o = t.Fresh("MaskOverPicture");
             o->AddComponent<game::ParticleMask>();
             // A first child exists here, but it carries an image and no emitter, so the fault
             // differs from that of EmptyMask.
             o->CreateChild("Picture")->AddComponent<tr::Image>();
             o->SetActive(true);
             t.Frames(2);
             return o->GetComponent<game::ParticleMask>()->GetMaterial() != nullptr;
         }},
        {"ReversedLimits", "m_Min lies above m_Max", [](MotionBadData& t) {
             tr::SceneObject* o = t.Fresh("ReversedLimits");
             o->AddComponent<tr::Image>();
             auto* drag = o->AddComponent<game::DragBase>();
             // Only x is reversed, 50 against -50, while y runs properly from -10 to 10: one bad
             // axis must be enough to refuse the drag.
             drag->m_Min = {50, -10};
             drag->m_Max = {-50, 10};
             o->Layout().anchoredPosition = {0, -150};
             o->SetActive(true);
             t.Frames(1);
             tr::Vec2 at = o->Layout().WorldPosition();
             t.Drag(at, at + tr::Vec2{40, 0});
             // Compared with the exact starting point, so a shift made on activation would count
             // as well as one made by the drag.
             return o->Layout().anchoredPosition != tr::Vec2{0, -150};
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new capture for each case, opened before run, so the count covers that case's
        // activation and frames and nothing from earlier cases.
        tr::LogCapture log;
        EXPECT_FALSE(c.run(*this));
        // Exactly one, so an error repeated on every frame fails too. A wrong count ends the whole
        // test, and the later cases do not run.
        ASSERT_EQ(log.Count(tr::LogKind::Error), 1);
        EXPECT_TRUE(log.Contains(c.name, tr::LogKind::Error));
        EXPECT_TRUE(log.Contains(c.says, tr::LogKind::Error)) << log.Lines()[0].message;
    }
}
