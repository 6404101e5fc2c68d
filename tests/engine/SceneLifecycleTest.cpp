#include <gtest/gtest.h>

#include "engine/scene/Scene.h"

TEST(SceneLifecycle, Placeholder) { tr::Scene s; EXPECT_NE(s.CreateObject("a"), nullptr); }
