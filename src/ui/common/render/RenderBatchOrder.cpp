// Batch orders by material.
#include "ui/common/render/RenderBatchOrder.h"

#include "engine/core/GlobalState.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/gfx/Renderer.h"
#include "engine/math/FloatMath.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiSystem.h"
#include "ui/common/widgets/WidgetCopy.h"

namespace wendle {
namespace {

// Gives renderers that share a material, layer and base order the same sorting order. ApplyOrder
// reads the material and layer from the renderer and asks GetOrder, which keeps one class-wide
// table: a group per layer and base order, and in it a number per material. Numbers are handed out
// by first request, so they depend on the sequence of calls. ApplyOrder reads the renderer once,
// so it has to be called again after a change of material or layer.
struct State {
    RenderBatchOrder::OrderDict dict;
};

void RegisterType(eng::UiTypeTable& table) {
    using namespace eng::fields;
    using T = RenderBatchOrder;
    table.Register<T>(
        "RenderBatchOrder",
        {ComponentRef<T, eng::Renderer>(
             "Rdr", "Renderer", [](const T& t) { return t.Rdr.get(); }, [](T& t, eng::Renderer* r) { t.Rdr = r; }),
         Int32<T>(
             "BaseOrder", [](const T& t) { return t.BaseOrder; }, [](T& t, int32_t v) { t.BaseOrder = v; })},
        {{"ApplyOrder", [](eng::Component& c, const eng::LayoutValue&) { static_cast<T&>(c).ApplyOrder(); }},
         {"Reset", [](eng::Component& c, const eng::LayoutValue&) { static_cast<T&>(c).Reset(); }}});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterType);
    return true;
}();

}  // namespace

void RenderBatchOrder::AddRequiredComponents(eng::SceneObject& o) {
    // Any kind of renderer will do; a mesh renderer is added only to an object without one.
    if (!o.GetComponent<eng::Renderer>()) {
        o.AddComponent<eng::MeshRenderer>();
    }
}

int32_t RenderBatchOrder::GetOrder(int32_t matId, std::string_view layer, int32_t baseOrder) {
    OrderDict& dict = eng::Global<State>().dict;
    std::string key(layer);
    key += std::to_string(baseOrder);
    auto it = dict.find(key);
    if (it == dict.end()) {
        DynamicOrderInfo info;
        // Neighbouring base orders start OrderStep apart, and base order 0 starts at 0 * OrderStep
        // + 1 = 1 whatever the step. The product is formed in double, so it cannot overflow an
        // int32_t.
        info.BaseOrder = eng::TruncToInt(static_cast<double>(baseOrder) * OrderStep + 1);
        it = dict.emplace(std::move(key), std::move(info)).first;
    }
    DynamicOrderInfo& info = it->second;
    if (auto m = info.MatOrders.find(matId); m != info.MatOrders.end()) {
        return m->second;
    }
    // The count before insertion is the material's offset: in a group starting at 1, the first
    // three materials get 1, 2 and 3.
    const int32_t order =
        eng::TruncToInt(static_cast<double>(info.BaseOrder) + static_cast<double>(info.MatOrders.size()));
    info.MatOrders.emplace(matId, order);
    return order;
}

void RenderBatchOrder::ApplyOrder() {
    eng::Renderer* r = Rdr.get();
    if (!r) {
        return;
    }
    const eng::MaterialPtr m = r->SharedMaterial();
    if (!eng::Alive(m)) {
        return;
    }
    r->SetSortingOrder(GetOrder(m->GetInstanceID(), r->sortingLayerName(), BaseOrder));
}

void RenderBatchOrder::Reset() {
    Rdr = GetComponent<eng::Renderer>();
    eng::Renderer* r = Rdr.get();
    if (!r) {
        return;
    }
    const std::string& layer = r->sortingLayerName();
    // A layer whose name already starts with Batch is kept, so a repeated Reset does not move the
    // renderer again.
    if (layer.empty() || layer.starts_with("Batch")) {
        return;
    }
    const eng::UiSystem* ui = eng::UiSystem::Current();
    const int value = ui ? ui->SortingLayerValue(layer) : 0;
    const bool isDefault = value == 0;  // "Default", or a name no layer has, which draws as "Default"
    // A layer value above 0 goes to the front and one below 0 to the back. At 0 the present
    // sorting order decides: -1 goes back, 0 goes front.
    r->SetSortingLayerName(value > 0 || (isDefault && r->SortingOrder() >= 0) ? "BatchFront" : "BatchBack");
}

const RenderBatchOrder::OrderDict& RenderBatchOrder::DynOrderDict() { return eng::Global<State>().dict; }

// A component of another type is left untouched and answered with false.
bool RenderBatchOrder::CopyTo(eng::Component& copy, const eng::CloneMap& map) const {
    auto* c = dynamic_cast<RenderBatchOrder*>(&copy);
    if (!c) {
        return false;
    }
    c->Rdr = CopyRef(Rdr, map);
    c->BaseOrder = BaseOrder;
    return true;
}

}  // namespace wendle
