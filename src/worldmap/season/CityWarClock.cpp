// The cities' war phases read from the season's timetable, and their countdown.
#include "worldmap/season/CityWarClock.h"

#include <algorithm>
#include <limits>
#include <span>

#include "ui/common/localization/Localization.h"
#include "util/time/UtilityCountdown.h"
#include "util/time/UtilityTime.h"
#include "worldmap/season/SLGHelpMgr.h"

namespace wendle {
namespace {

using S = SLGHelpMgr::SlgState;

// Turns the season's running phases into a text key and an end time. Read takes the first running
// phase from the city's table, or falls back on the truce and the start of the next phase.
// SecondsLeft and Line work from that last reading, so Read has to come first.
struct Phase {
    S state;
    const char* key;
};
constexpr Phase kSysPhases[] = {{S::sysDeclare, "slg_map_text_51"},
                                {S::sysPrepare, "slg_map_text_52"},
                                {S::sysBattle, "slg_map_text_53"},
                                {S::sysGiveUp, "slg_syscity_text_84"}};
constexpr Phase kKingPhases[] = {{S::kingPrepare, "slg_map_text_52"}, {S::kingBattle, "slg_map_text_53"}};
constexpr const char* kTruceKey = "slg_map_text_50";

}  // namespace

void CityWarClock::Read(City city) {
    const bool king = city == City::King;
    SLGHelpMgr* help = SLGHelpMgr::Instance();
    const SLGHelpMgr::States now = help->GetCurTimeState();
    for (const Phase& p : king ? std::span<const Phase>(kKingPhases) : std::span<const Phase>(kSysPhases)) {
        if (now.Contains(p.state)) {
            stateKey_ = p.key;
            endTime_ = help->GetStateEndTime(p.state);
            return;
        }
    }
    int64_t seconds = 0;
    const S next = king ? help->GetKingTruceNextState(seconds) : help->GetTruceNextState(seconds);
    stateKey_ = kTruceKey;
    // The look-up gives a distance in seconds, so the server time is added to get a fixed end.
    endTime_ = next == S::none ? 0 : Utility::GetServerTime() + seconds;
}

int32_t CityWarClock::SecondsLeft() const {
    // With an end of 0 the difference is the whole Unix time, negated; the clamp keeps such values
    // from wrapping in the cast.
    return static_cast<int32_t>(std::clamp<int64_t>(
        endTime_ - Utility::GetServerTime(), std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

std::string CityWarClock::Line() const {
    const int32_t left = SecondsLeft();
    return Localization::GetText(stateKey_, left >= 1 ? Utility::ToDHM(left) : std::string());
}

}  // namespace wendle
