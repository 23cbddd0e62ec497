// Canvases, sorting layers and the end-of-frame rebuilds.
#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/UiTypeTable.h"

namespace eng {

// Queues layouts and graphics marked dirty during a frame and works the queues off in the
// LateUpdate phase. Marking only queues; the hook set here runs Update, which refreshes canvas
// rects, then layouts, then graphics, so each step builds on the one before. The queues hold Refs
// that are resolved again at rebuild time, while canvases are raw pointers that must be
// unregistered before they die. Draw order is worked out from the canvas list on each request, not
// stored.
UiSystem::UiSystem(Engine& engine) : engine_(engine) {
    engine_.Get<Scene>();  // its late update runs first, so scroll views move before layouts run
    hook_ = engine_.Loop().Add(Phase::LateUpdate, [this] { Update(); });
    // Widgets made by code reach the type table only when copied: its copier must be in place.
    SetComponentFieldCopier(&UiTypeTable::CopyLayoutFields);
}

// The callback captures this, and members declared after hook_ are destroyed before it, so the
// hook goes first.
UiSystem::~UiSystem() { hook_.Reset(); }

UiSystem* UiSystem::Current() {
    Engine* e = Engine::Current();
    return e ? &e->Get<UiSystem>() : nullptr;
}

UiSystem* UiSystem::Existing() {
    Engine* e = Engine::Current();
    return e ? e->Find<UiSystem>() : nullptr;
}

void UiSystem::SetSortingLayers(std::vector<std::string> names) {
    sortingLayers_ = std::move(names);
    if (std::find(sortingLayers_.begin(), sortingLayers_.end(), "Default") == sortingLayers_.end()) {
        // Going in front makes every named layer positive: {"A", "B"} gives A 1 and B 2.
        sortingLayers_.insert(sortingLayers_.begin(), "Default");
    }
}

int UiSystem::SortingLayerValue(std::string_view name) const {
    int def = 0;
    int found = -1;
    for (size_t i = 0; i < sortingLayers_.size(); ++i) {
        if (sortingLayers_[i] == "Default") {
            def = static_cast<int>(i);
        }
        if (found < 0 && sortingLayers_[i] == name) {
            found = static_cast<int>(i);
        }
    }
    // With the initial layers "Default" is at index 3, so "Background" gives 0 - 3 = -3 and
    // "Foreground" 6 - 3 = 3.
    return found < 0 ? 0 : found - def;
}

bool UiSystem::HasSortingLayer(std::string_view name) const {
    return std::find(sortingLayers_.begin(), sortingLayers_.end(), name) != sortingLayers_.end();
}

void UiSystem::RegisterCanvas(Canvas* c) {
    if (std::find(canvases_.begin(), canvases_.end(), c) == canvases_.end()) {
        canvases_.push_back(c);
    }
}

void UiSystem::UnregisterCanvas(Canvas* c) { std::erase(canvases_, c); }

namespace {

/// The draw order of root canvases: by sorting layer, then order in the layer, then the order they were enabled in.
bool DrawsBefore(const Canvas* a, const Canvas* b) {
    // The layer outranks the order: layer -3 with order 100 still draws before layer 0 with order
    // 0.
    if (a->EffectiveSortingLayer() != b->EffectiveSortingLayer()) {
        return a->EffectiveSortingLayer() < b->EffectiveSortingLayer();
    }
    if (a->SortingOrder() != b->SortingOrder()) {
        return a->SortingOrder() < b->SortingOrder();
    }
    return a->RegistrationOrder() < b->RegistrationOrder();
}

}  // namespace

std::vector<Canvas*> UiSystem::CanvasesInDrawOrder() const {
    std::vector<Canvas*> roots;
    for (Canvas* c : canvases_) {
        if (c->IsActiveAndEnabled() && c->IsRootCanvas()) {
            roots.push_back(c);
        }
    }
    std::stable_sort(roots.begin(), roots.end(), DrawsBefore);
    std::vector<Canvas*> out;
    for (Canvas* r : roots) {
        out.push_back(r);
        // Nested canvases follow their root in registration order; their own sorting values are
        // not compared here.
        for (Canvas* c : canvases_) {
            if (c != r && c->IsActiveAndEnabled() && c->RootCanvas() == r) {
                out.push_back(c);
            }
        }
    }
    return out;
}

int UiSystem::DrawnRootIndex(const Canvas* root) const {
    // Counted in place: every pointer cast asks, and a cast allocates nothing.
    if (!root) {
        return -1;
    }
    bool drawn = false;
    int before = 0;
    for (const Canvas* c : canvases_) {
        if (!c->IsActiveAndEnabled() || !c->IsRootCanvas()) {
            continue;
        }
        if (c == root) {
            drawn = true;
        } else if (DrawsBefore(c, root)) {
            // The index is the number of drawn roots that sort before this one; nested canvases do
            // not count.
            ++before;
        }
    }
    return drawn ? before : -1;
}

void UiSystem::MarkLayoutDirty(RectTransform* rt) {
    if (rebuildingLayout_ || !rt) {
        return;
    }
    for (const auto& d : dirtyLayouts_) {
        if (d.get() == rt) {
            return;
        }
    }
    dirtyLayouts_.emplace_back(rt);
}

void UiSystem::MarkGraphicDirty(Graphic* g) {
    if (!g || g->queued_) {
        return;
    }
    // The flag replaces a search of the queue and stays set until RebuildGraphics takes the
    // graphic out.
    g->queued_ = true;
    dirtyGraphics_.emplace_back(g);
}

void UiSystem::Update() {
    for (size_t i = 0; i < canvases_.size(); ++i) {
        if (canvases_[i]->IsActiveAndEnabled()) {
            canvases_[i]->UpdateRootRect();
        }
    }
    RebuildLayouts();
    RebuildGraphics();
}

void UiSystem::RebuildLayouts() {
    // A rebuild may mark more (a fitter resizing its parent's child): run until quiet, bounded.
    for (int pass = 0; pass < 4 && !dirtyLayouts_.empty(); ++pass) {
        // Swapping lets marks made during the pass land in the other list, so this loop's
        // iterators stay valid. What is still queued after the fourth pass waits for the next
        // call.
        layoutScratch_.swap(dirtyLayouts_);
        dirtyLayouts_.clear();
        for (const auto& r : layoutScratch_) {
            // A layout whose object is gone or inactive leaves the queue without a rebuild.
            if (RectTransform* rt = r.get(); rt && rt->GameObject().ActiveInHierarchy()) {
                LayoutRebuilder::ForceRebuildLayoutImmediate(rt);
            }
        }
        layoutScratch_.clear();
    }
}

void UiSystem::RebuildGraphics() {
    graphicScratch_.swap(dirtyGraphics_);
    dirtyGraphics_.clear();
    for (const auto& r : graphicScratch_) {
        if (Graphic* g = r.get()) {
            // Cleared before Rebuild, so a mark made from inside it queues the graphic again for
            // the next call.
            g->queued_ = false;
            if (g->IsActiveAndEnabled() && g->VerticesDirty()) {
                g->Rebuild();
            }
        }
    }
    graphicScratch_.clear();
}

}  // namespace eng
