// VideoSlider: the video pop-up's seek slider, which tells its owner of presses, releases and drags.
#pragma once

#include <functional>

#include "engine/ui/Slider.h"

namespace wendle {

/// A slider whose owner hears the pointer: before the slider moves on a press, after it on a
/// release and on a drag. An empty callback is skipped.
class VideoSlider : public eng::Slider {
public:
    std::function<void(eng::PointerEventData&)> PointerDownDlg;  ///< a press, before the value moves
    std::function<void(eng::PointerEventData&)> PointerUpDlg;    ///< a release, after the slider's own handling
    std::function<void(eng::PointerEventData&)> DragDlg;         ///< a drag, after the value moved

    void OnPointerDown(eng::PointerEventData& e) override;
    void OnPointerUp(eng::PointerEventData& e) override;
    void OnDrag(eng::PointerEventData& e) override;
};

}  // namespace wendle
