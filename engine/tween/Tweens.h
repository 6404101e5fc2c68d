#pragma once
// The tween library as game code uses it: handles, the manager, curves and every tween-creating function.
#include "engine/tween/Easing.h"
#include "engine/tween/GraphicTweens.h"
#include "engine/tween/LayoutTweens.h"
#include "engine/tween/TextTweens.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenFunctions.h"
#include "engine/tween/TweenManager.h"
