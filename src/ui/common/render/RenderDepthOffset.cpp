// Render depths that follow a source canvas or renderer.
#include "ui/common/render/RenderDepthOffset.h"

#include <string>

#include "engine/gfx/Renderer.h"
#include "engine/math/FloatMath.h"
#include "engine/routine/RoutineRunner.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiFields.h"
#include "ui/common/render/Extension.h"
#include "ui/common/widgets/WidgetCopy.h"

namespace wendle {
namespace {

// Makes an object follow the sorting depth of another canvas or renderer. The creation, start and
// enabling hooks go through Trigger, which either refreshes at once or starts a routine for the
// end of the frame, while LateUpdate refreshes directly. All paths meet in Refresh, which reads
// the source anew each time and keeps nothing between calls.
void RegisterType(eng::UiTypeTable& table) {
    using namespace eng::fields;
    using T = RenderDepthOffset;
    table.Register<T>(
        "RenderDepthOffset",
        {Int32<T>(
             "Mode", [](const T& t) { return static_cast<int32_t>(t.Mode); },
             [](T& t, int32_t v) { t.Mode = static_cast<uint32_t>(v) & 15u; }),
         ComponentRef<T, eng::Canvas>(
             "AttachCanvas", "Canvas", [](const T& t) { return t.AttachCanvas.get(); },
             [](T& t, eng::Canvas* c) { t.AttachCanvas = c; }),
         ComponentRef<T, eng::Renderer>(
             "AttachRenderer", "Renderer", [](const T& t) { return t.AttachRenderer.get(); },
             [](T& t, eng::Renderer* r) { t.AttachRenderer = r; }),
         Flag<T>(
             "IsUI", [](const T& t) { return t.IsUI; }, [](T& t, bool v) { t.IsUI = v; }),
         Flag<T>(
             "DelayRefresh", [](const T& t) { return t.DelayRefresh; }, [](T& t, bool v) { t.DelayRefresh = v; }),
         Int32<T>(
             "SortingOrderOffset", [](const T& t) { return t.SortingOrderOffset; },
             [](T& t, int32_t v) { t.SortingOrderOffset = v; })},
        {{"Refresh", [](eng::Component& c, const eng::LayoutValue&) { static_cast<T&>(c).Refresh(); }}});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterType);
    return true;
}();

}  // namespace

void RenderDepthOffset::Awake() { Trigger(AtCreation); }
void RenderDepthOffset::Start() { Trigger(AtStart); }
void RenderDepthOffset::OnEnable() { Trigger(WhenEnabled); }

void RenderDepthOffset::LateUpdate() {
    // This bypasses Trigger, so DelayRefresh does not hold back the late-frame refresh.
    if (Mode & EachLateFrame) {
        Refresh();
    }
}

void RenderDepthOffset::Trigger(uint32_t flag) {
    if (!(Mode & flag)) {
        return;
    }
    if (!DelayRefresh) {
        Refresh();
        return;
    }
    // When two triggers fall in one frame, for example creation and start with Mode 3, a single
    // Refresh runs at its end instead of two.
    StopAllRoutines();  // a waiting refresh is replaced by this one
    StartRoutine(RefreshAtEndOfFrame());
}

eng::Routine RenderDepthOffset::RefreshAtEndOfFrame() {
    // The source is read only after this wait, so depth changes made to it earlier in the frame
    // are picked up.
    co_await eng::EndOfFrame{};
    Refresh();
}

void RenderDepthOffset::Refresh() {
    std::string layer;
    int64_t order = 0;
    // The canvas wins when both sources are set. The renderer is used only when the canvas
    // reference yields nothing.
    if (const eng::Canvas* c = AttachCanvas.get()) {
        layer = c->sortingLayerName();
        order = c->SortingOrder();
    } else if (const eng::Renderer* r = AttachRenderer.get()) {
        layer = r->sortingLayerName();
        order = r->SortingOrder();
    } else {
        // Without a source the object keeps whatever depth it had; the offset is not applied
        // alone.
        return;
    }
    // Adding in double avoids 32-bit integer overflow: 2147483647 plus 1 gives exactly 2147483648,
    // which is then held to 2147483647.
    const int total = eng::TruncToInt(static_cast<double>(order) + SortingOrderOffset);
    if (IsUI) {
        Extension::SetUiRenderDepth(&GameObject(), layer, total);
    } else {
        Extension::SetRenderDepth(&GameObject(), layer, total);
    }
}

bool RenderDepthOffset::CopyTo(eng::Component& copy, const eng::CloneMap& map) const {
    auto* c = dynamic_cast<RenderDepthOffset*>(&copy);
    if (!c) {
        return false;
    }
    c->Mode = Mode;
    c->AttachCanvas = CopyRef(AttachCanvas, map);
    c->AttachRenderer = CopyRef(AttachRenderer, map);
    c->IsUI = IsUI;
    c->DelayRefresh = DelayRefresh;
    c->SortingOrderOffset = SortingOrderOffset;
    return true;
}

}  // namespace wendle
