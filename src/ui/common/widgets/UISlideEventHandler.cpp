// Swipe detection on a drag area.
#include "ui/common/widgets/UISlideEventHandler.h"

#include <algorithm>

#include "engine/ui/UiFields.h"

namespace wendle {

/// Layout value of a swipe direction (the argument layout listeners receive).
eng::LayoutValue ToLayoutValue(Direction d) { return eng::LayoutValue::Number(static_cast<int>(d)); }

namespace {

void RegisterType(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<UISlideEventHandler>(
        "UISlideEventHandler",
        {Number<UISlideEventHandler>(
             "SlideThresh", [](const UISlideEventHandler& s) { return s.SlideThresh; },
             [](UISlideEventHandler& s, double v) { s.SlideThresh = static_cast<float>(v); }),
         Event<UISlideEventHandler, Direction>("EventHandler",
                                               [](UISlideEventHandler& s) -> SlideEvent& { return s.EventHandler; })});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterType);
    return true;
}();

// One axis: -1 or +1 when the drag went past the threshold on that side and its excursion to
// the other side stayed within a tenth of it, else 0.
int Axis(float lo, float hi, float t) {
    if (lo < -t && hi / lo > -0.1f) {
        return -1;
    }
    if (hi > t && lo / hi > -0.1f) {
        return 1;
    }
    return 0;
}

}  // namespace

Direction UISlideEventHandler::DirectionOf(eng::Vector2 min, eng::Vector2 max, float thresh) {
    return static_cast<Direction>(Axis(min.x, max.x, thresh) + 3 * Axis(min.y, max.y, thresh));
}

void UISlideEventHandler::OnBeginDrag(eng::PointerEventData&) { _min = _max = eng::Vector2{0, 0}; }

void UISlideEventHandler::Track(const eng::PointerEventData& e) {
    const eng::Vector2 d = e.position - e.pressPosition;
    _min = eng::Vector2{std::min(_min.x, d.x), std::min(_min.y, d.y)};
    _max = eng::Vector2{std::max(_max.x, d.x), std::max(_max.y, d.y)};
}

void UISlideEventHandler::OnDrag(eng::PointerEventData& e) { Track(e); }

void UISlideEventHandler::OnEndDrag(eng::PointerEventData& e) {
    Track(e);
    const Direction d = DirectionOf(_min, _max, SlideThresh);
    if (d != Direction::None) {
        EventHandler.Invoke(d);
    }
}

}  // namespace wendle
