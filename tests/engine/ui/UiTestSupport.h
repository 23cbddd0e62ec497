// Shared set-up of the UI tests: a screen-sized canvas with a raycaster, and widget makers.
#pragma once

#include <string>

#include "engine/app/Screen.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "support/EngineHarness.h"

namespace eng::test {

/// An 800 x 600 screen with one root canvas that casts rays.
class UiFixture {
public:
    UiFixture() {
        Screen::Get().width = 800;
        Screen::Get().height = 600;
        canvas = MakeCanvas("Canvas", 0);
    }

    /// Synthesis options that lay a layout out on this screen.
    static SynthesisOptions OnScreen() {
        SynthesisOptions o;
        o.size = {static_cast<float>(Screen::Get().width), static_cast<float>(Screen::Get().height)};
        return o;
    }

    Canvas* MakeCanvas(const std::string& name, int order) {
        SceneObject* o = SceneObject::Create(name);
        Canvas* c = o->AddComponent<Canvas>();
        c->SetSortingOrder(order);
        o->AddComponent<GraphicRaycaster>();
        return c;
    }

    /// A child with a rect of `size` whose centre sits at screen point `centre`.
    RectTransform* MakeRect(const std::string& name, SceneObject* parent, Vector2 centre, Vector2 size) {
        SceneObject* o = SceneObject::Create(name, parent ? parent : &canvas->GameObject());
        auto* rt = o->AddComponent<RectTransform>();
        rt->SetSizeDelta(size);
        rt->SetPosition({centre.x, centre.y, 0});
        return rt;
    }

    /// An image (a ray-cast target) on a new child.
    Image* MakeImage(const std::string& name, SceneObject* parent, Vector2 centre, Vector2 size) {
        RectTransform* rt = MakeRect(name, parent, centre, size);
        return rt->GameObject().AddComponent<Image>();
    }

    /// A finger down at `p`, one frame.
    void Down(Vector2 p, int finger = 0) {
        Input::Get().InjectTouch(finger, TouchPhase::Began, p);
        h.Frame();
    }
    void Move(Vector2 p, int finger = 0) {
        Input::Get().InjectTouch(finger, TouchPhase::Moved, p);
        h.Frame();
    }
    void Up(Vector2 p, int finger = 0) {
        Input::Get().InjectTouch(finger, TouchPhase::Ended, p);
        h.Frame();
    }
    void Tap(Vector2 p) {
        Down(p);
        Up(p);
    }

    EngineHarness h;
    Canvas* canvas = nullptr;
};

}  // namespace eng::test
