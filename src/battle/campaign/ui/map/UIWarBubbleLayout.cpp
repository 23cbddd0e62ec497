// A group of speech bubbles over the campaign map.
#include "battle/campaign/ui/map/UIWarBubbleLayout.h"

#include "battle/campaign/ui/map/UIWarBubble.h"
#include "engine/core/Engine.h"
#include "engine/core/RandomSource.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiTypeTable.h"
#include "util/log/DebugLogger.h"

namespace wendle {
namespace {

// Only the type name is registered; the group has no fields to be set by the layout.
void RegisterFields(eng::UiTypeTable& table) { table.Register<UIWarBubbleLayout>("UIWarBubbleLayout"); }

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

float DrawWait() {
    return eng::RandomSource::Current().Range(UIWarBubbleLayout::kMinWait, UIWarBubbleLayout::kMaxWait);
}

}  // namespace

void UIWarBubbleLayout::RegisterClass() {}

// Starts a full new wait. Since index 0 counts as the last one shown, the first bubble after
// enabling is never child 0.
void UIWarBubbleLayout::OnEnable() {
    _timing = 0;
    _nextTime = DrawWait();
    _bubbleIndex = 0;
}

void UIWarBubbleLayout::OnDisable() { _tick = false; }

void UIWarBubbleLayout::StartBubble() {
    DebugLogger::Log("StartBubble");
    _nextTime = DrawWait();
    _tick = true;
}

void UIWarBubbleLayout::Update() {
    _timing += static_cast<float>(eng::Time::deltaTime());
    if (_timing < _nextTime) {
        return;
    }
    // The count restarts at 0, so time beyond the drawn wait is not carried into the next one.
    _timing = 0;
    _nextTime = DrawWait();
    const auto count = static_cast<int32_t>(GameObject().ChildCount());
    // With a single child at index 0 the loop below could never find a different index. The wait
    // is already drawn anew, so the group tries again later.
    if (count < 2) {
        return;
    }
    int32_t index = _bubbleIndex;
    // Draws until the index differs from the last one: with three children and last index 1, the
    // result is 0 or 2.
    while (index == _bubbleIndex) {
        index = eng::RandomSource::Current().Range(0, count);
    }
    _bubbleIndex = index;
    eng::SceneObject* child = GameObject().GetChild(static_cast<size_t>(index));
    // A child without a bubble component uses up its turn silently.
    if (UIWarBubble* bubble = child ? child->GetComponent<UIWarBubble>() : nullptr) {
        // The side depends on the object's name alone; renaming the group in the layout switches
        // it to the enemy's shouts.
        bubble->ShowDesc(GameObject().name() == "goBubbleSelf");
    }
}

}  // namespace wendle
