// A canvas order that follows a parent canvas.
#include "ui/common/render/CanvasSortingOrderCtrl.h"

#include "engine/math/FloatMath.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiFields.h"
#include "ui/common/widgets/WidgetCopy.h"
#include "util/game/UtilityScene.h"

namespace wendle {
namespace {

// The setters store a plain pointer into the `Ref` fields, and the `Reset` action ignores the
// layout value passed with it.
void RegisterType(eng::UiTypeTable& table) {
    using namespace eng::fields;
    using T = CanvasSortingOrderCtrl;
    table.Register<T>(
        "CanvasSortingOrderCtrl",
        {ComponentRef<T, eng::Canvas>(
             "Canvas", "Canvas", [](const T& t) { return t.Canvas.get(); }, [](T& t, eng::Canvas* c) { t.Canvas = c; }),
         ComponentRef<T, eng::Canvas>(
             "ParentCanvas", "Canvas", [](const T& t) { return t.ParentCanvas.get(); },
             [](T& t, eng::Canvas* c) { t.ParentCanvas = c; }),
         Int32<T>(
             "OrderOffset", [](const T& t) { return t.OrderOffset; }, [](T& t, int32_t v) { t.OrderOffset = v; })},
        {{"Reset", [](eng::Component& c, const eng::LayoutValue&) { static_cast<T&>(c).Reset(); }}});
}

// The constant exists so that its initialiser runs and hands `RegisterType` over. Nothing reads
// its value, hence `maybe_unused`.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterType);
    return true;
}();

}  // namespace

void CanvasSortingOrderCtrl::AddRequiredComponents(eng::SceneObject& o) { Utility::RequireComponent<eng::Canvas>(&o); }

// Fills unset references only, so canvases assigned by the layout are kept, and calling it again
// after `Reset` changes nothing that was already found.
void CanvasSortingOrderCtrl::FindCanvases() {
    if (!Canvas) {
        Canvas = GetComponent<eng::Canvas>();
    }
    if (!ParentCanvas) {
        ParentCanvas = Utility::FindParent<eng::Canvas>(&transform(), false);
    }
}

// Reads the parent's order anew each time, so later changes to it are followed. With either canvas
// missing, the own order stays as it was.
void CanvasSortingOrderCtrl::Update() {
    eng::Canvas* own = Canvas.get();
    const eng::Canvas* parent = ParentCanvas.get();
    if (!own || !parent) {
        return;
    }
    // The sum is formed in double because two 32-bit values could overflow an int: 2147483647 + 1
    // is exactly 2147483648 here before the conversion.
    own->SetSortingOrder(eng::TruncToInt(static_cast<double>(parent->SortingOrder()) + OrderOffset));
}

// A copy of another type is left untouched and reported with false. The references go through the
// clone map, while the offset is a plain value.
bool CanvasSortingOrderCtrl::CopyTo(eng::Component& copy, const eng::CloneMap& map) const {
    auto* c = dynamic_cast<CanvasSortingOrderCtrl*>(&copy);
    if (!c) {
        return false;
    }
    c->Canvas = CopyRef(Canvas, map);
    c->ParentCanvas = CopyRef(ParentCanvas, map);
    c->OrderOffset = OrderOffset;
    return true;
}

}  // namespace wendle
