// The world-map ranking pages' time left: "slg_toprank_8" and the days, hours and minutes, once a second.
#pragma once

#include <cstdint>
#include <string>

#include "activities/ui/common/ActCountdown.h"
#include "engine/core/Life.h"

namespace eng {
class Text;
}  // namespace eng

namespace wendle {

struct JCActivityData;

/// Owned by a page; it stops with the page's hiding (`Stop`) or its destruction. The seconds are kept in 64 bits:
/// an end time far ahead never wraps into a negative count.
class SlgOnRankTime {
public:
    /// Counts down from the config's end − now (at least 0) into `text`, first at the next scheduler pass. Each tick
    /// writes the time left and then takes a second off; once below zero it writes 0 once more and ends.
    void Start(eng::Text* text, const JCActivityData& config);
    void Stop() { countdown_.Stop(); }
    [[nodiscard]] int64_t Remaining() const { return remain_; }
    [[nodiscard]] bool Running() const { return countdown_.Running(); }

    /// The text shown for `seconds` left.
    [[nodiscard]] static std::string Format(int64_t seconds);

private:
    void Tick();  ///< `OnTimeUpdate`

    ActCountdown countdown_;
    eng::Ref<eng::Text> text_;
    int64_t remain_ = 0;
};

}  // namespace wendle
