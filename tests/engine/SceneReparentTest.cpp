// Moving objects between parents, and the moves that are refused.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"

using namespace tr;

TEST(SceneTree, SetParentOnAnObjectWithoutParentIsRefusedWithAnErrorLine) {
    Scene scene;
    SceneObject* target = scene.CreateObject("target");
    auto loose = std::make_unique<SceneObject>("loose");
    loose->CreateChild("kid");
    LogCapture log;
    loose->SetParent(target);  // detached: nobody in the tree owns it to hand over
    EXPECT_EQ(log.Count(LogKind::Error), 1);
    EXPECT_TRUE(log.Contains("'loose' has no parent", LogKind::Error));
    EXPECT_EQ(loose->Parent(), nullptr);
    EXPECT_EQ(target->ChildCount(), 0u);
    // Adopting it the owning way still works.
    SceneObject* adopted = target->AddChild(std::move(loose));
    EXPECT_EQ(adopted->Parent(), target);
    EXPECT_EQ(scene.FindPath("target/loose/kid"), adopted->Child(0));
}
