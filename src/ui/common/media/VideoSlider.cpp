// VideoSlider: the order of the owner's pointer callbacks around the slider's own handling.
#include "ui/common/media/VideoSlider.h"

#include "engine/scene/SceneObject.h"

namespace wendle {

void VideoSlider::OnPointerDown(eng::PointerEventData& e) {
    // A callback may end this slider (closing its dialog): the token says whether to go on.
    auto life = Life();
    if (PointerDownDlg) {
        auto cb = PointerDownDlg;
        cb(e);
    }
    if (life->alive) {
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
