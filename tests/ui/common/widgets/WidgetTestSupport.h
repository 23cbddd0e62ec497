// Shared set-up of the common widget tests: a screen-sized canvas and rect makers.
#pragma once

#include <string>

#include <gtest/gtest.h>

#include "engine/app/Screen.h"
#include "engine/core/Log.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "support/EngineHarness.h"

namespace wendle::test {

/// An 800 x 600 screen with one root canvas that casts rays, and a quiet console.
class WidgetTest : public ::testing::Test {
protected:
    WidgetTest() {
        eng::Logger::SetConsole(false);
        eng::Screen::Get().width = 800;
        eng::Screen::Get().height = 600;
        eng::SceneObject* o = eng::SceneObject::Create("Canvas");
        canvas = o->AddComponent<eng::Canvas>();
        o->AddComponent<eng::GraphicRaycaster>();
    }

    /// A child (of the canvas when `parent` is null) with a rect of `size`, centred on its
    /// parent's pivot.
    eng::RectTransform* MakeRect(const std::string& name, eng::SceneObject* parent, eng::Vector2 size) {
        eng::SceneObject* o = eng::SceneObject::Create(name, parent ? parent : &canvas->gameObject());
        auto* rt = o->AddComponent<eng::RectTransform>();
        rt->SetSizeDelta(size);
        return rt;
    }

    eng::test::EngineHarness h;
    eng::Canvas* canvas = nullptr;
};

}  // namespace wendle::test
