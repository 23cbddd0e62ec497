// Clips a particle effect shown in a masked panel to the mask's world rectangle.
#include "ui/common/widgets/MaskParticle.h"

#include "engine/core/Log.h"
#include "engine/gfx/Renderer.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Mask.h"
#include "engine/ui/UiFields.h"
#include "util/game/UtilityScene.h"

namespace wendle {
namespace {

// Limits where particle renderers draw by writing a mask's world bounds into their materials as
// four shader floats. Enabling finds the mask, reads its corners into clipRange, then walks the
// object tree and registers each renderer's material. Registered materials are held weakly, and
// the per-frame update rewrites their bounds from freshly read corners when isUpdate is on. The
// corners must be read before any material is registered, because registering copies whatever
// clipRange holds.
void RegisterType(eng::UiTypeTable& table) {
    using namespace eng::fields;
    using T = MaskParticle;
    table.Register<T>("MaskParticle",
                      {Flag<T>(
                           "isUpdate", [](const T& t) { return t.isUpdate; }, [](T& t, bool v) { t.isUpdate = v; }),
                       ComponentRef<T, eng::RectTransform>(
                           "maskRectTr", "RectTransform", [](const T& t) { return t.maskRectTr.get(); },
                           [](T& t, eng::RectTransform* r) { t.maskRectTr = r; })});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterType);
    return true;
}();

}  // namespace

// Without an enclosing mask nothing is registered, and maskRectTr keeps the value it had. The own
// object is registered separately because TraverseParticles starts at the children.
void MaskParticle::OnEnable() {
    eng::Mask* mask = Utility::FindParent<eng::Mask>(&GameObject().transform(), false);
    isHaveMask = mask != nullptr;
    if (!mask) {
        return;
    }
    maskRectTr = dynamic_cast<eng::RectTransform*>(&mask->GameObject().transform());
    SetClipRange();
    SetClipRange(&GameObject());
    TraverseParticles(&GameObject());
}

// A null rectangle leaves clipRange unchanged and registers nothing, since both SetClipRange forms
// return early without one.
void MaskParticle::SetMaskRectTr(eng::RectTransform* rectangle) {
    maskRectTr = rectangle;
    SetClipRange();
    TraverseParticles(&GameObject());
}

void MaskParticle::SetClipRange() {
    if (eng::RectTransform* rect = maskRectTr.get()) {
        clipRange = rect->GetWorldCorners();
    }
}

// Opposite corners are enough for an upright rectangle: with bottom-left (-2, -1) and top-right
// (4, 3), x is limited to -2..4 and y to -1..3.
void MaskParticle::ApplyBounds(eng::Material& material) const {
    material.SetFloat(kMinX, clipRange[0].x);
    material.SetFloat(kMaxX, clipRange[2].x);
    material.SetFloat(kMinY, clipRange[0].y);
    material.SetFloat(kMaxY, clipRange[2].y);
}

void MaskParticle::SetClipRange(eng::SceneObject* child) {
    if (!child || !maskRectTr) {
        return;
    }
    auto* renderer = child->GetComponent<eng::Renderer>();
    // The shared material is tested first, so material() is asked for an own instance only where
    // there is something to draw with.
    if (!renderer || !eng::Alive(renderer->SharedMaterial())) {
        return;  // nothing drawn here, or drawn without a material
    }
    eng::MaterialPtr own = renderer->material();
    if (!own) {
        return;
    }
    if (!own->shader || own->shader->name != kShader) {
        if (auto clip = eng::Shader::Find(kShader)) {
            own->shader = std::move(clip);
        } else if (!shaderMissingLogged_) {
            // The bounds are still written, so the effect clips once the shader is there.
            shaderMissingLogged_ = true;
            eng::Logger::Write(eng::LogType::Error, std::string("MaskParticle: shader not found: ") + kShader);
        }
    }
    ApplyBounds(*own);
    materials.push_back(own);
}

void MaskParticle::TraverseParticles(eng::SceneObject* parent) {
    if (!parent) {
        return;
    }
    eng::Transform& t = parent->transform();
    for (size_t i = 0; i < t.ChildCount(); ++i) {
        eng::SceneObject* child = &t.GetChild(i)->GameObject();
        SetClipRange(child);
        TraverseParticles(child);
    }
}

void MaskParticle::Update() {
    if (!isUpdate || !maskRectTr) {
        return;
    }
    SetClipRange();  // the mask may have moved or scrolled since the last frame
    for (const auto& weak : materials) {
        // A material that has gone locks to null and is skipped; its entry stays in the list.
        eng::MaterialPtr material = weak.lock();
        if (eng::Alive(material)) {
            ApplyBounds(*material);
        }
    }
}

}  // namespace wendle
