// A timeline of tweens and callbacks played as one tween.
#pragma once

#include <vector>

#include "engine/tween/Tween.h"

namespace eng {

/// Children are placed on a timeline: appended after everything so far, joined to the last
/// appended one, or inserted at a time; intervals and callbacks take their places too. The
/// sequence then plays like any tween (delay, loops, yo-yo, ease over the whole timeline,
/// linear by default). Children belong to it: they cannot be controlled on their own.
class Sequence final : public Tween {
public:
    explicit Sequence(TweenManager& manager);

    Sequence& Append(Tween& t);
    Sequence& Join(Tween& t);
    Sequence& Insert(float at, Tween& t);
    Sequence& Prepend(Tween& t);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(Callback cb);
    Sequence& InsertCallback(float at, Callback cb);

protected:
    void Apply(float eased, int loop, float pos) override;
    void OnKilled() override;

private:
    struct Item {
        float start = 0;         ///< place on the timeline
        Tween* tween = nullptr;  ///< a child, or null for a callback
        Callback callback;       ///< run when the timeline passes `start`
    };
    bool Adopt(Tween& t);
    void Place(float at, Tween* t, Callback cb);

    std::vector<Item> items_;
    float lastAppend_ = 0;  ///< where the last appended child began
    float prevTime_ = 0;    ///< timeline time last applied
    int prevLoop_ = -1;     ///< loop last applied
};

}  // namespace eng
