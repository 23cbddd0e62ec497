// The shared screen-position sort of renderers.
#include "ui/common/render/RenderLayerSortor.h"

#include <utility>

#include "engine/core/GlobalState.h"
#include "engine/gfx/Renderer.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UiFields.h"
#include "foundation/schedule/Scheduler.h"
#include "ui/common/render/RendererListField.h"
#include "ui/common/widgets/WidgetCopy.h"

namespace wendle {
namespace {

// Keeps enabled sortors in one process-wide list and numbers their renderers by position on
// screen. OnEnable adds an entry and makes sure the scheduler task runs; OnDisable only marks the
// entry. UpdateAllItems does the rest each frame: it drops marked and destroyed entries, computes
// keys, moves the list towards sorted order and writes the orders. When the list runs empty it
// removes its own task, and the next OnEnable schedules it again.
constexpr size_t kInitialRoom = 64;

// The size of items is the room, not the number in use: live entries fill the places below count,
// and those from count on are empty.
struct SortorList {
    std::vector<eng::Ref<RenderLayerSortor>> items = std::vector<eng::Ref<RenderLayerSortor>>(kInitialRoom);
    int32_t count = 0;
    bool isUpdating = false;
};

// Adding, finding and removing the task each build this Action anew, so they depend on two such
// Actions comparing equal.
Action PassAction() { return Action(&RenderLayerSortor::UpdateAllItems); }

void RegisterType(eng::UiTypeTable& table) {
    using T = RenderLayerSortor;
    const eng::UiField renderers = RendererListField<T>("Renderers", &T::Renderers);
    table.Register<T>("RenderLayerSortor", {renderers},
                      {{"Reset", [](eng::Component& c, const eng::LayoutValue&) { static_cast<T&>(c).Reset(); }}});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterType);
    return true;
}();

}  // namespace

void RenderLayerSortor::Awake() { transform_ = &transform(); }

void RenderLayerSortor::OnEnable() {
    SortorList& s = eng::Global<SortorList>();
    // Disabled and enabled again before a pass ran: appending here would list the sortor twice.
    if (State == RenderLayerSortItemState::Removed) {
        State = RenderLayerSortItemState::Added;  // still listed: it keeps its place
    } else if (State == RenderLayerSortItemState::Invalid) {
        State = RenderLayerSortItemState::Added;
        if (static_cast<size_t>(s.count) == s.items.size()) {
            s.items.resize(s.items.size() * 2);
        }
        s.items[static_cast<size_t>(s.count++)] = this;
    }
    // The flag alone would stay set if the scheduler went away with the task: ask it then.
    Scheduler* scheduler = Scheduler::Instance();
    if (scheduler && (!s.isUpdating || !scheduler->HasTask(PassAction()))) {
        s.isUpdating = true;
        scheduler->AddLoopTask(PassAction(), 0, 0, 0);
    }
}

void RenderLayerSortor::OnDisable() {
    // The entry is left in place so that indexes stay valid; the next pass takes it out.
    if (State == RenderLayerSortItemState::Added) {
        State = RenderLayerSortItemState::Removed;
    }
}

void RenderLayerSortor::UpdateAllItems() {
    SortorList& s = eng::Global<SortorList>();
    auto& items = s.items;
    // Compaction in order: removed and destroyed entries go, the others take their new keys.
    int32_t kept = 0;
    // Survivors slide down over the gaps: with A, a removed B and C, C moves from place 2 to place
    // 1, kept ends at 2 and place 2 is cleared below.
    for (int32_t i = 0; i < s.count; ++i) {
        RenderLayerSortor* item = items[static_cast<size_t>(i)].get();
        if (!item) {
            continue;  // destroyed since the last pass: never read
        }
        if (item->State == RenderLayerSortItemState::Removed) {
            // Back to Invalid, so that a later OnEnable appends it again.
            item->State = RenderLayerSortItemState::Invalid;
            continue;
        }
        const eng::Vector3 p = item->transform_ ? item->transform_->position() : eng::Vector3{};
        // Height dominates: 1000 units in x weigh as much as one unit in y. At x 100, y 2 gives
        // -2.1 and y 1 gives -1.1, so the lower object sorts later and gets the higher order.
        item->SortParam = p.x * -0.001f - p.y;
        if (kept != i) {
            items[static_cast<size_t>(kept)] = std::move(items[static_cast<size_t>(i)]);
        }
        ++kept;
    }
    for (int32_t i = kept; i < s.count; ++i) {
        items[static_cast<size_t>(i)] = nullptr;
    }
    s.count = kept;
    if (kept == 0) {
        s.isUpdating = false;
        if (Scheduler* scheduler = Scheduler::HasInstance() ? Scheduler::Instance() : nullptr) {
            scheduler->RemoveTask(PassAction());
        }
        return;
    }
    // A lone sortor needs no sorting and its renderers keep the order they already have.
    if (kept < 2) {
        return;
    }
    auto key = [&items](int32_t i) { return items[static_cast<size_t>(i)].get()->SortParam; };
    bool swapped = false;
    for (int32_t i = 0; i + 1 < kept; ++i) {
        // The strict comparison leaves equal keys where they are, so such objects do not swap back
        // and forth between frames.
        if (key(i) > key(i + 1)) {
            std::swap(items[static_cast<size_t>(i)], items[static_cast<size_t>(i + 1)]);
            swapped = true;
        }
    }
    // No swap going forward means the list is sorted. Otherwise the backward pass carries small
    // keys down: 4, 3, 2, 1 becomes 3, 2, 1, 4 and then 1, 3, 2, 4, and the next frame finishes
    // it.
    if (swapped) {
        for (int32_t i = kept - 2; i >= 0; --i) {
            if (key(i) > key(i + 1)) {
                std::swap(items[static_cast<size_t>(i)], items[static_cast<size_t>(i + 1)]);
            }
        }
    }
    for (int32_t k = 0; k < kept; ++k) {
        for (const eng::Ref<eng::Renderer>& ref : items[static_cast<size_t>(k)].get()->Renderers) {
            if (eng::Renderer* r = ref.get()) {
                // Written on every pass, even when nothing moved, so an order set elsewhere on
                // these renderers is overwritten.
                r->SetSortingOrder(k);
            }
        }
    }
}

void RenderLayerSortor::Reset() {
    std::vector<eng::Renderer*> found;
    eng::CollectRenderers(GameObject(), false, found);
    Renderers.assign(found.begin(), found.end());
}

const std::vector<eng::Ref<RenderLayerSortor>>& RenderLayerSortor::ItemArray() {
    return eng::Global<SortorList>().items;
}
int32_t RenderLayerSortor::ItemCnt() { return eng::Global<SortorList>().count; }
bool RenderLayerSortor::_isUpdating() { return eng::Global<SortorList>().isUpdating; }

bool RenderLayerSortor::CopyTo(eng::Component& copy, const eng::CloneMap& map) const {
    auto* c = dynamic_cast<RenderLayerSortor*>(&copy);
    if (!c) {
        return false;
    }
    // State and SortParam are not copied: the copy starts as Invalid and joins the list through
    // its own OnEnable.
    c->Renderers = CopyRefs(Renderers, map);
    return true;
}

}  // namespace wendle
