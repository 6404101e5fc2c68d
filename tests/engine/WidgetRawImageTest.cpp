// The raw image draws its texture, or the material's "_RendTex" in its place.
#include <gtest/gtest.h>

#include <memory>

#include "engine/render/DrawList.h"
#include "engine/scene/Scene.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/RawImage.h"

using namespace tr;

namespace {

struct RawImageFixture : ::testing::Test {
    Scene scene;
    SceneObject* o = scene.CreateObject("raw");
    RawImage* raw = o->AddComponent<RawImage>();
    DrawList list;
    std::shared_ptr<Texture> own = std::make_shared<Texture>(4, 4);
    std::shared_ptr<Texture> painted = std::make_shared<Texture>(8, 8);

    // The one quad the scene draws.
    const DrawCommand& Quad() {
        BuildDrawList(scene, list);
        EXPECT_EQ(list.Commands().size(), 1u);
        return list.Commands().front();
    }
};

}  // namespace

TEST_F(RawImageFixture, DrawsItsTextureOverItsRectangleWithItsColour) {
    o->Layout().sizeDelta = {200, 100};
    o->Layout().anchoredPosition = {50, -20};
    o->Layout().rotation = 90;
    raw->SetTexture(own);
    raw->SetColor({1, 0.5f, 0.25f, 0.75f});
    const DrawCommand& q = Quad();
    EXPECT_EQ(q.texture, own);
    EXPECT_EQ(q.vertices[0].color, Color(1, 0.5f, 0.25f, 0.75f));
    // Turned a quarter: the bottom-left corner of the rectangle is now at its lower right.
    EXPECT_NEAR(q.vertices[0].position.x, 100, 1e-3f);
    EXPECT_NEAR(q.vertices[0].position.y, -120, 1e-3f);
    EXPECT_NEAR(q.vertices[2].position.x, 0, 1e-3f);
    EXPECT_NEAR(q.vertices[2].position.y, 80, 1e-3f);

    raw->SetTexture(nullptr);
    EXPECT_EQ(Quad().texture, nullptr);  // a plain coloured quad
}

TEST_F(RawImageFixture, RenderTextureOnTheMaterialIsDrawnInstead) {
    raw->SetTexture(own);
    raw->GetMaterial().SetTexture("_MainTex", painted);  // any other name changes nothing
    EXPECT_EQ(Quad().texture, own);

    raw->GetMaterial().SetTexture(RawImage::kRenderTexture, painted);
    EXPECT_EQ(Quad().texture, painted);
    raw->SetNativeSize();
    EXPECT_EQ(o->Layout().Size(), Vec2(8, 8));

    raw->GetMaterial().SetTexture(RawImage::kRenderTexture, nullptr);
    EXPECT_EQ(Quad().texture, own);
}
