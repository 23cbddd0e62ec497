// The render-queue modifier.
#include "ui/common/render/MaterialModifier.h"

#include "engine/gfx/MeshRenderer.h"
#include "engine/gfx/Renderer.h"
#include "engine/ui/UiFields.h"

namespace wendle {
namespace {

// Sets and resets the render queue of a renderer's material, on a call from code or through the
// registered `Apply` and `Recover` entries. Both fetch the material through `GetMaterial` and read
// `Shared` and `RenderQueue` afresh, so the two fields must stay the same between the calls for
// the reset to reach the material that was changed.
void RegisterType(eng::UiTypeTable& table) {
    using namespace eng::fields;
    using T = MaterialModifier;
    table.Register<T>(
        "MaterialModifier",
        {Flag<T>(
             "Shared", [](const T& t) { return t.Shared; }, [](T& t, bool v) { t.Shared = v; }),
         Int32<T>(
             "RenderQueue", [](const T& t) { return t.RenderQueue; }, [](T& t, int32_t v) { t.RenderQueue = v; })},
        {{"Apply", [](eng::Component& c, const eng::LayoutValue&) { static_cast<T&>(c).Apply(); }},
         {"Recover", [](eng::Component& c, const eng::LayoutValue&) { static_cast<T&>(c).Recover(); }}});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterType);
    return true;
}();

}  // namespace

void MaterialModifier::AddRequiredComponents(eng::SceneObject& o) {
    if (!o.GetComponent<eng::Renderer>()) {
        o.AddComponent<eng::MeshRenderer>();
    }
}

eng::MaterialPtr MaterialModifier::GetMaterial() const {
    eng::Renderer* r = GetComponent<eng::Renderer>();
    if (!r) {
        return nullptr;
    }
    eng::MaterialPtr m = Shared ? r->SharedMaterial() : r->material();
    return eng::Alive(m) ? m : nullptr;
}

void MaterialModifier::Apply() {
    if (RenderQueue == -1) {
        return;  // asked first, so a -1 modifier never makes the renderer its own copy
    }
    if (eng::MaterialPtr m = GetMaterial()) {
        m->SetRenderQueue(RenderQueue);
    }
}

void MaterialModifier::Recover() {
    if (RenderQueue == -1) {
        return;
    }
    if (eng::MaterialPtr m = GetMaterial()) {
        // No earlier queue is remembered: a material at 2500 that `Apply` set to 3000 ends at -1,
        // not at 2500.
        m->SetRenderQueue(-1);
    }
}

void MaterialModifier::OnDestroy() {
    // Other renderers may use a shared material, so its queue stays as set.
    if (!Shared) {
        Recover();
    }
}

}  // namespace wendle
