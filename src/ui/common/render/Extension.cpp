// Render-depth helpers.
#include "ui/common/render/Extension.h"

#include <string>
#include <vector>

#include "engine/gfx/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace wendle::Extension {

void SetUiRenderDepth(eng::SceneObject* go, std::string_view layerName, int order) {
    if (!go || !go->IsAlive()) {
        return;
    }
    // An existing canvas is reused, so repeated calls do not pile up components.
    eng::Canvas* canvas = go->GetComponent<eng::Canvas>();
    if (!canvas) {
        canvas = go->AddComponent<eng::Canvas>();
    }
    // Covers both the canvas found and the one just added, since adding may yield none.
    if (!canvas || !canvas->IsAlive()) {
        return;
    }
    canvas->SetOverrideSorting(true);
    canvas->SetSortingLayerName(std::string(layerName));
    canvas->SetSortingOrder(order);
}

void SetRenderDepth(eng::SceneObject* go, std::string_view layerName, int order) {
    if (!go || !go->IsAlive()) {
        return;
    }
    std::vector<eng::Renderer*> renderers;
    eng::CollectRenderers(*go, true, renderers);
    // Every renderer gets the same order, so differences inside the subtree are lost: orders 1 and
    // 5 both become `order`.
    for (eng::Renderer* r : renderers) {
        r->SetSortingLayerName(std::string(layerName));
        r->SetSortingOrder(order);
    }
}

}  // namespace wendle::Extension
