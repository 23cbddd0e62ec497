// The UI blinker: alpha per frame, the blend material lent to default-material graphics.
#include "ui/common/widgets/UIBlinker.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/scene/AssetObject.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiAssets.h"
#include "engine/ui/UiFields.h"
#include "ui/common/widgets/BlinkRatio.h"
#include "util/game/UtilityScene.h"

namespace wendle {
namespace {

// Makes the blinker known to layouts and runs the blink from enabling to disabling. OnEnable
// collects the graphics below and lends them a blend material, Update advances ratio_ by the frame
// time, and Apply turns that ratio into the canvas group's alpha. OnDisable takes the material
// back and restores full alpha. Code starts and ends a blink with AddBlink and RemoveBlink, and
// StopBlink is the timed end that AddBlink can schedule.
void RegisterType(eng::UiTypeTable& table) {
    using namespace eng::fields;
    using T = UIBlinker;
    table.Register<T>("UIBlinker", {Number<T>(
                                       "Interval", [](const T& t) { return t.Interval; },
                                       [](T& t, double v) { t.Interval = static_cast<float>(v); })});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterType);
    return true;
}();

}  // namespace

void UIBlinker::AddRequiredComponents(eng::SceneObject& o) { Utility::RequireComponent<eng::CanvasGroup>(&o); }

UIBlinker* UIBlinker::AddBlink(eng::SceneObject* go, float interval, float duration) {
    if (!go || !go->IsAlive()) {
        return nullptr;
    }
    UIBlinker* b = go->GetComponent<UIBlinker>();
    if (!b) {
        b = go->AddComponent<UIBlinker>();
    }
    // A reused blinker keeps its running ratio_, so a second AddBlink changes the pace without
    // restarting the blink.
    b->Interval = interval;
    if (duration > 0) {
        b->CancelInvoke(&UIBlinker::StopBlink);
        b->Invoke(&UIBlinker::StopBlink, duration);
    }
    return b;
}

void UIBlinker::RemoveBlink(eng::SceneObject* go) {
    if (UIBlinker* b = go && go->IsAlive() ? go->GetComponent<UIBlinker>() : nullptr) {
        // At once: a deferred destroy would leave the blinker to be found (and lost) by an
        // AddBlink later in the same frame.
        eng::DestroyImmediate(b);
    }
}

void UIBlinker::StopBlink() { eng::DestroyImmediate(this); }

void UIBlinker::OnEnable() {
    canvasGroup_ = GetComponent<eng::CanvasGroup>();
    ratio_ = 0;
    material_ = eng::Material::Create(
        eng::Shader::Find(eng::ShaderDeclarations::kColorBlend));  // null while the shader is missing
    std::vector<eng::Graphic*> found;
    GameObject().GetComponentsInChildren<eng::Graphic>(found, true);
    // Held as liveness references, because a graphic may be destroyed during the blink; OnDisable
    // then gets null and skips it.
    graphics_.assign(found.begin(), found.end());
    if (material_) {
        const eng::MaterialPtr def = eng::Graphic::DefaultGraphicMaterial();
        for (eng::Graphic* g : found) {
            if (g->material() == def) {
                g->SetMaterial(material_);
            }
        }
    }
    Apply();
}

void UIBlinker::OnDisable() {
    if (material_) {
        const eng::MaterialPtr def = eng::Graphic::DefaultGraphicMaterial();
        for (const auto& ref : graphics_) {
            eng::Graphic* g = ref.get();
            // A graphic given another material during the blink keeps that one; only those still
            // on the lent material go back to the default.
            if (g && g->material() == material_) {
                g->SetMaterial(def);
            }
        }
        // Comes after the loop, so the living graphics in the list have let go of the material
        // before it is destroyed.
        eng::DestroyImmediate(material_);
    }
    material_.reset();
    graphics_.clear();
    ratio_ = 0;
    if (eng::CanvasGroup* group = canvasGroup_.get()) {
        group->SetAlpha(1);
    }
}

void UIBlinker::Update() {
    const auto dt = static_cast<float>(eng::Engine::Current()->GetClock().DeltaTime());
    ratio_ = AdvanceBlinkRatio(ratio_, dt, Interval);
    Apply();
}

void UIBlinker::Apply() {
    if (eng::CanvasGroup* group = canvasGroup_.get()) {
        // A ratio of 0.5 gives alpha 0.75 and a ratio of 1 gives 0.5; a ratio of 1.6 is clamped to
        // 1 and also gives 0.5, which holds the low level through the second half.
        group->SetAlpha(1 - 0.5f * std::clamp(ratio_, 0.0f, 1.0f));
    }
}

}  // namespace wendle
