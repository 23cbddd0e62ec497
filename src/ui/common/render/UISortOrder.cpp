// Sorting for a subtree of renderers.
#include "ui/common/render/UISortOrder.h"

#include <vector>

#include "engine/gfx/Renderer.h"
#include "engine/math/FloatMath.h"
#include "engine/ui/UiFields.h"

namespace wendle {
namespace {

// Registers the sorting fields and a SetOrder action, and writes layer and order to the renderers
// of the subtree. Start and SetOrder both end in Apply, which does the writing.
void RegisterType(eng::UiTypeTable& table) {
    using namespace eng::fields;
    using T = UISortOrder;
    table.Register<T>("UISortOrder",
                      {String<T>(
                           "sortingLayerName", [](const T& t) { return t.sortingLayerName; },
                           [](T& t, const std::string& v) { t.sortingLayerName = v; }),
                       Int32<T>(
                           "order", [](const T& t) { return t.order; }, [](T& t, int32_t v) { t.order = v; })},
                      {{"SetOrder", [](eng::Component& c, const eng::LayoutValue& v) {
                            // A value that is no number is ignored; a fraction is cut toward zero,
                            // so 3.9 applies order 3.
                            if (v.IsNumber()) {
                                static_cast<T&>(c).SetOrder(eng::TruncToInt(v.number));
                            }
                        }}});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterType);
    return true;
}();

}  // namespace

void UISortOrder::SetOrder(int32_t newOrder) {
    order = newOrder;
    Apply();
}

// The renderers are gathered afresh on each call and not remembered, so one added or activated
// later keeps its own sorting until the next call.
void UISortOrder::Apply() {
    std::vector<eng::Renderer*> renderers;
    eng::CollectRenderers(GameObject(), false, renderers);
    for (eng::Renderer* r : renderers) {
        r->SetSortingLayerName(sortingLayerName);
        r->SetSortingOrder(order);
    }
    // The field setter stores order without applying it, so the two can differ until here.
    nowOrder = order;
}

}  // namespace wendle
