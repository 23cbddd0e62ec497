// The ranking screens' time-left text: whole seconds counted down once a second, with the ended text once below one.
#pragma once

#include <cstdint>
#include <string>

#include "activities/ui/common/ActCountdown.h"
#include "engine/core/Life.h"

namespace eng {
class Text;
}  // namespace eng

namespace wendle {

/// Owned by a screen; it stops with the screen's hiding (`Stop`) or its destruction.
class RankRemainTime {
public:
    /// The text of `seconds` left (at least 1).
    using Format = std::string (*)(int32_t seconds);

    /// Counts down from `end` − now into `text`. Below one second "onRankTip_65" shows at once and no countdown runs;
    /// otherwise each tick takes a second off first, so the text shows the time left after that second, and the
    /// ended text once it is below one (the task keeps writing it).
    void Start(eng::Text* text, int64_t end, Format format);
    void Stop() { countdown_.Stop(); }
    [[nodiscard]] int64_t Remaining() const { return remain_; }
    [[nodiscard]] bool Running() const { return countdown_.Running(); }

private:
    void Tick();

    ActCountdown countdown_;
    eng::Ref<eng::Text> text_;
    int64_t remain_ = 0;
    Format format_ = nullptr;
};

}  // namespace wendle
