// The world-map ranking pages' countdown.
#include "activities/ui/events/world_rank/SlgOnRankTime.h"

#include <algorithm>
#include <limits>
#include <string>

#include "config/tables/JCActivity.gen.h"
#include "engine/ui/Text.h"
#include "ui/common/localization/Localization.h"
#include "util/time/UtilityCountdown.h"
#include "util/time/UtilityTime.h"

namespace wendle {

// Shows an event's time left and counts it down. `Start` keeps the text and the seconds to the
// config's end, each `Tick` writes them through `Format`, and the countdown stops itself below
// zero.
std::string SlgOnRankTime::Format(int64_t seconds) {
    // The formatter takes 32 bits; a span beyond them shows as the longest it can.
    const int64_t shown = std::clamp<int64_t>(seconds, 0, std::numeric_limits<int32_t>::max());
    return Localization::GetText("slg_toprank_8") + " " + Utility::ToDHM(static_cast<int32_t>(shown));
}

void SlgOnRankTime::Start(eng::Text* text, const JCActivityData& config) {
    text_ = text;
    remain_ = std::max<int64_t>(0, config.EndTime() - Utility::GetServerTime());
    countdown_.Start([this] { Tick(); });
}

void SlgOnRankTime::Tick() {
    eng::Text* text = text_.get();
    if (text) {
        text->SetText(Format(remain_));
    }
    // Starting from 2, the ticks write 2, 1 and 0; the third brings the count to -1, writes 0
    // again and stops.
    --remain_;
    if (remain_ < 0) {
        if (text) {
            text->SetText(Format(0));
        }
        countdown_.Stop();
    }
}

}  // namespace wendle
