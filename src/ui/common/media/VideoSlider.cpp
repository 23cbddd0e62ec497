// VideoSlider: the order of the owner's pointer callbacks around the slider's own handling.
#include "ui/common/media/VideoSlider.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"

namespace wendle {
namespace {

// Layouts name the seek slider by its own type; it takes a picture to be pressed on.
void RegisterType(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table
        .Register<VideoSlider>("VideoSlider",
                               {ComponentRef<VideoSlider, eng::Graphic>(
                                   "targetGraphic", "Graphic", [](const VideoSlider& s) { return s.TargetGraphic(); },
                                   [](VideoSlider& s, eng::Graphic* g) { s.SetTargetGraphic(g); })})
        .bases = {"Slider"};
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterType);
    return true;
}();

}  // namespace

void VideoSlider::OnPointerDown(eng::PointerEventData& e) {
    // A callback may end this slider (closing its dialog): the token says whether to go on.
    auto life = Life();
    if (PointerDownDlg) {
        auto cb = PointerDownDlg;
        cb(e);
    }
    if (life->IsAlive()) {
        eng::Slider::OnPointerDown(e);
    }
}

void VideoSlider::OnPointerUp(eng::PointerEventData& e) {
    eng::Slider::OnPointerUp(e);
    if (PointerUpDlg) {
        auto cb = PointerUpDlg;
        cb(e);
    }
}

void VideoSlider::OnDrag(eng::PointerEventData& e) {
    eng::Slider::OnDrag(e);
    if (DragDlg) {
        auto cb = DragDlg;
        cb(e);
    }
}

}  // namespace wendle
