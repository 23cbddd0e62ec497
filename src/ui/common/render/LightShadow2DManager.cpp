// The 2D shadow manager.
#include "ui/common/render/LightShadow2DManager.h"

#include <algorithm>

#include "ui/common/render/Light2D.h"
#include "ui/common/render/Shadow2D.h"

namespace wendle {

// Keeps lights and shadows by raw key and liveness handle, and re-projects the shadows for the
// first live light. An add or removal purges dead entries through `DropDead` before it compares or
// stores a key, so a key that matches belongs to a live object and not to a destroyed one whose
// address was reused. `Update` works from the changed flags, while the other two update calls
// neither read nor clear them. The loops walk the copy from `LiveShadows`, never the set itself.
void LightShadow2DManager::DropDead() {
    std::erase_if(_lightList, [](const Entry<Light2D>& e) { return !e.ref.IsAlive(); });
    std::erase_if(_shadowSet, [](const Entry<Shadow2D>& e) { return !e.ref.IsAlive(); });
}

void LightShadow2DManager::AddLight(Light2D* light) {
    if (!light || !light->IsAlive()) {
        return;
    }
    DropDead();
    _lightList.push_back({light, light});
    // Marked dirty so that the next `Update` re-projects the live shadows if this is the main
    // light; `Update` leaves the flags of lights further down the list alone.
    light->SetDirty(true);
}

void LightShadow2DManager::RemoveLight(Light2D* light) {
    DropDead();
    const auto it =
        std::find_if(_lightList.begin(), _lightList.end(), [light](const Entry<Light2D>& e) { return e.key == light; });
    if (it != _lightList.end()) {
        _lightList.erase(it);
    }
}

void LightShadow2DManager::AddShadow(Shadow2D* shadow) {
    if (!shadow || !shadow->IsAlive()) {
        return;
    }
    DropDead();
    if (std::none_of(_shadowSet.begin(), _shadowSet.end(),
                     [shadow](const Entry<Shadow2D>& e) { return e.key == shadow; })) {
        _shadowSet.push_back({shadow, shadow});
    }
    shadow->SetDirty(true);
}

void LightShadow2DManager::RemoveShadow(Shadow2D* shadow) {
    DropDead();
    std::erase_if(_shadowSet, [shadow](const Entry<Shadow2D>& e) { return e.key == shadow; });
}

Light2D* LightShadow2DManager::MainLight() const {
    for (const auto& e : _lightList) {
        if (Light2D* l = e.ref.get()) {
            return l;
        }
    }
    return nullptr;
}

std::vector<eng::Ref<Shadow2D>> LightShadow2DManager::LiveShadows() const {
    std::vector<eng::Ref<Shadow2D>> out;
    out.reserve(_shadowSet.size());
    for (const auto& e : _shadowSet) {
        if (e.ref.IsAlive()) {
            out.push_back(e.ref);
        }
    }
    return out;
}

void LightShadow2DManager::Update() {
    Light2D* main = MainLight();
    if (!main) {
        return;
    }
    const bool lightMoved = main->Dirty();
    // Read and cleared before the loop, so a move of the light made by a shadow's update is caught
    // by the next call.
    main->SetDirty(false);
    const eng::Ref<Light2D> light(main);
    for (const eng::Ref<Shadow2D>& ref : LiveShadows()) {
        // An update may destroy the light or later shadows; ask again before each.
        Shadow2D* s = ref.get();
        if (!light.IsAlive() || !s) {
            continue;
        }
        if (lightMoved || s->Dirty()) {
            // Clearing first keeps a change made inside `UpdateShadow` flagged for the next call.
            s->SetDirty(false);
            s->UpdateShadow(*main);
        }
    }
}

void LightShadow2DManager::UpdateAllShadows() {
    if (Light2D* main = MainLight()) {
        UpdateShadowsForLight(main);
    }
}

void LightShadow2DManager::UpdateShadowsForLight(Light2D* l) {
    if (!l || !l->IsAlive()) {
        return;
    }
    const eng::Ref<Light2D> light(l);
    for (const eng::Ref<Shadow2D>& ref : LiveShadows()) {
        // The raw `l` is used only while its handle lives, because an earlier shadow's update may
        // have destroyed the light.
        if (Shadow2D* s = ref.get(); s && light.IsAlive()) {
            s->UpdateShadow(*l);
        }
    }
}

size_t LightShadow2DManager::LightCount() const {
    return static_cast<size_t>(
        std::count_if(_lightList.begin(), _lightList.end(), [](const Entry<Light2D>& e) { return e.ref.IsAlive(); }));
}

size_t LightShadow2DManager::ShadowCount() const {
    return static_cast<size_t>(
        std::count_if(_shadowSet.begin(), _shadowSet.end(), [](const Entry<Shadow2D>& e) { return e.ref.IsAlive(); }));
}

}  // namespace wendle
