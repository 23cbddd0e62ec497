// The process-wide list of 2D shadow lights and set of shadows, re-projecting the shadows for the
// main light when it or a shadow has moved.
#pragma once

#include <vector>

#include "engine/core/Life.h"
#include "foundation/design/AutoCreateSingletonAttribute.h"
#include "foundation/design/Singleton.h"

namespace wendle {

class Light2D;
class Shadow2D;

/// Lights in the order added (a light added twice is listed twice) and shadows, each once in the
/// order added. Entries are held by liveness handle: destroyed lights and shadows are skipped
/// everywhere and dropped when the lists next change. Nothing registers components or drives it
/// on its own; it works when called. Main thread only.
class LightShadow2DManager : public Singleton<LightShadow2DManager>, public AutoCreateSingletonAttribute {
public:
    /// Appends `light` and sets its `Dirty`.
    void AddLight(Light2D* light);
    /// Removes the first listing of `light`.
    void RemoveLight(Light2D* light);
    /// Adds `shadow` (once) and sets its `Dirty`.
    void AddShadow(Shadow2D* shadow);
    void RemoveShadow(Shadow2D* shadow);

    /// The first live light listed, or null.
    [[nodiscard]] Light2D* MainLight() const;
    /// With a main light: reads and clears its `Dirty`, then updates every live shadow that is
    /// dirty (every live shadow when the light was), clearing the shadow's flag first.
    void Update();
    /// With a main light: updates every live shadow for it.
    void UpdateAllShadows();
    /// Updates every live shadow for `l` (nothing for null).
    void UpdateShadowsForLight(Light2D* l);

    /// Live lights listed, counting repeats, and live shadows.
    [[nodiscard]] size_t LightCount() const;
    [[nodiscard]] size_t ShadowCount() const;

private:
    friend class Singleton<LightShadow2DManager>;
    LightShadow2DManager() = default;

    /// What was added, and whether it still lives (a new object may reuse a destroyed one's address).
    template <class T>
    struct Entry {
        T* key = nullptr;
        eng::Ref<T> ref;
    };
    /// The live shadows, copied so an update may change the set.
    [[nodiscard]] std::vector<eng::Ref<Shadow2D>> LiveShadows() const;
    void DropDead();

    std::vector<Entry<Light2D>> _lightList;
    std::vector<Entry<Shadow2D>> _shadowSet;
};

}  // namespace wendle
