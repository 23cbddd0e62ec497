// A group of speech bubbles over the campaign map: every 8 to 10 seconds one child, never the last one again,
// shows its bubble.
#pragma once

#include <cstdint>

#include "engine/scene/Component.h"

namespace wendle {

/// Its children carry `UIWarBubble`; the group named "goBubbleSelf" shows the own side's shouts. Draws come from
/// the engine's seeded random source.
class UIWarBubbleLayout : public eng::Component {
public:
    /// Keeps the group's layout fields in the program (they are declared when it starts).
    static void RegisterClass();

    static constexpr float kMinWait = 8;
    static constexpr float kMaxWait = 10;

    /// Draws a new wait and sets `_tick`; a layout may bind it.
    void StartBubble();

    [[nodiscard]] int32_t BubbleIndex() const { return _bubbleIndex; }
    [[nodiscard]] float NextTime() const { return _nextTime; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    bool _tick = false;  ///< set by `StartBubble`; the step does not read it
    float _timing = 0;
    float _nextTime = 0;
    int32_t _bubbleIndex = 0;
};

}  // namespace wendle
