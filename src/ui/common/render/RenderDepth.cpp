// Fixed render depths.
#include "ui/common/render/RenderDepth.h"

#include "engine/gfx/Renderer.h"
#include "engine/ui/UiFields.h"
#include "ui/common/render/Extension.h"
#include "ui/common/render/RendererListField.h"
#include "ui/common/widgets/WidgetCopy.h"

namespace wendle {
namespace {

// Puts one stored sorting layer and order on a canvas or on renderers. Awake, Start and OnEnable
// each test their own bit of Mode and end in Refresh, which layouts can also call by name. Nothing
// is watched between calls, so a changed field shows only at the next Refresh.
void RegisterType(eng::UiTypeTable& table) {
    using namespace eng::fields;
    using T = RenderDepth;
    const eng::UiField renderers = RendererListField<T>("Renderers", &T::Renderers);
    // The Mode setter masks with 7, so bits without a flag are dropped: 13 is stored as 5,
    // creation plus enabling.
    table.Register<T>(
        "RenderDepth",
        {Int32<T>(
             "Mode", [](const T& t) { return static_cast<int32_t>(t.Mode); },
             [](T& t, int32_t v) { t.Mode = static_cast<uint32_t>(v) & 7u; }),
         Flag<T>(
             "IsUI", [](const T& t) { return t.IsUI; }, [](T& t, bool v) { t.IsUI = v; }),
         String<T>(
             "SortingLayer", [](const T& t) { return t.SortingLayer; },
             [](T& t, const std::string& v) { t.SortingLayer = v; }),
         Int32<T>(
             "SortingOrder", [](const T& t) { return t.SortingOrder; }, [](T& t, int32_t v) { t.SortingOrder = v; }),
         renderers},
        {{"Refresh", [](eng::Component& c, const eng::LayoutValue&) { static_cast<T&>(c).Refresh(); }}});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterType);
    return true;
}();

}  // namespace

void RenderDepth::Awake() {
    if (Mode & AtCreation) {
        Refresh();
    }
}

void RenderDepth::Start() {
    if (Mode & AtStart) {
        Refresh();
    }
}

void RenderDepth::OnEnable() {
    if (Mode & WhenEnabled) {
        Refresh();
    }
}

void RenderDepth::Refresh() {
    // IsUI is tested first, so a filled Renderers list has no effect while it is set.
    if (IsUI) {
        Extension::SetUiRenderDepth(&GameObject(), SortingLayer, SortingOrder);
    } else if (Renderers.empty()) {
        Extension::SetRenderDepth(&GameObject(), SortingLayer, SortingOrder);
    } else {
        for (const eng::Ref<eng::Renderer>& ref : Renderers) {
            // Entries can be empty. A list holding nothing but empty entries still counts as
            // filled, so it changes nothing and does not fall back to the subtree.
            if (eng::Renderer* r = ref.get()) {
                r->SetSortingLayerName(SortingLayer);
                r->SetSortingOrder(SortingOrder);
            }
        }
    }
}

bool RenderDepth::CopyTo(eng::Component& copy, const eng::CloneMap& map) const {
    auto* c = dynamic_cast<RenderDepth*>(&copy);
    if (!c) {
        return false;
    }
    c->Mode = Mode;
    c->IsUI = IsUI;
    c->SortingLayer = SortingLayer;
    c->SortingOrder = SortingOrder;
    c->Renderers = CopyRefs(Renderers, map);
    return true;
}

}  // namespace wendle
