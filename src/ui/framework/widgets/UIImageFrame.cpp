// The sprite-flipping image.
#include "ui/framework/widgets/UIImageFrame.h"

#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFields.h"
#include "ui/common/widgets/WidgetCopy.h"

namespace wendle {
namespace {

// Steps an image through a sprite list on a clock fed by frame time. `Update` does the work with
// two counters, the elapsed time and the index of the next sprite. The list is not in the type
// table, so code must fill it; until then `Update` does nothing.
void RegisterType(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<UIImageFrame>("UIImageFrame",
                                 {ComponentRef<UIImageFrame, eng::Image>(
                                      "_frameImage", "Image", [](const UIImageFrame& f) { return f._frameImage.get(); },
                                      [](UIImageFrame& f, eng::Image* i) { f._frameImage = i; }),
                                  Number<UIImageFrame>(
                                      "updateInterval", [](const UIImageFrame& f) { return f.updateInterval; },
                                      [](UIImageFrame& f, double v) { f.updateInterval = static_cast<float>(v); })});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterType);
    return true;
}();

}  // namespace

void UIImageFrame::Update() {
    eng::Image* img = _frameImage.get();
    // Checked before time is added, so the clock stands still while there is nothing to show.
    if (!GameObject().ActiveSelf() || !img || frameList.empty()) {
        return;
    }
    _curTime += static_cast<float>(eng::Engine::Current()->GetClock().DeltaTime());
    // The time must exceed the interval: at 0.1 s with frames of 0.04 s, the sums 0.04 and 0.08
    // wait and 0.12 shows a sprite.
    if (_curTime <= updateInterval) {
        return;
    }
    // The excess, 0.02 s in that case, is dropped, and a long frame still advances by one sprite
    // only.
    _curTime = 0;
    if (_curFrameIndex < 0 || static_cast<size_t>(_curFrameIndex) >= frameList.size()) {
        _curFrameIndex = 0;  // the list shrank since the last sprite
    }
    img->SetSprite(frameList[static_cast<size_t>(_curFrameIndex)]);
    ++_curFrameIndex;
    if (static_cast<size_t>(_curFrameIndex) >= frameList.size()) {
        _curFrameIndex = 0;
    }
}

bool UIImageFrame::CopyTo(eng::Component& copy, const eng::CloneMap& map) const {
    auto* c = dynamic_cast<UIImageFrame*>(&copy);
    if (!c) {
        return false;
    }
    // The clock and index are not copied, so a fresh copy begins at the first sprite.
    c->_frameImage = CopyRef(_frameImage, map);
    c->updateInterval = updateInterval;
    c->frameList = frameList;
    return true;
}

}  // namespace wendle
