// The properties of the activity rows, the season times and talents, and the draw look-ups.
#include <algorithm>
#include <limits>
#include <string>

#include "config/ConfigLog.h"
#include "config/JCManager.h"
#include "config/tables/DisplayInt.h"
#include "config/tables/JCActivity.gen.h"
#include "config/tables/JCHeroTalent.gen.h"
#include "config/tables/TableReads.h"
#include "config/tables/TalentData.h"
#include "foundation/design/LocalizationBridge.h"
#include "util/time/UtilityTime.h"

namespace wendle {
namespace {

// A display text as an integer: 0 when the display record or the text is absent, and 0 with
// one logged error when it is no decimal integer.
int32_t ExtraInt(const std::shared_ptr<JCActivityDataEx>& extra, std::string JCActivityDataEx::*member,
                 std::string_view table, int64_t id, std::string_view name) {
    // The pointer to member lets one function read any of the record's string members. `name` is
    // used for the log line alone, so it has to be kept in step with the member passed beside it.
    return extra ? DisplayInt(extra.get()->*member, table, id, name) : 0;
}

// A row without a name of its own falls back to a key built from its id: id 12 asks for
// "activity_title_desc_12". The two look-ups pass different flags, so they cannot be folded into
// one call.
std::string ActNameOf(int32_t id, const std::shared_ptr<JCActivityDataEx>& extra) {
    if (!extra || extra->name.empty()) {
        return LocalizationBridge::GetText("activity_title_desc_" + std::to_string(id), false);
    }
    return LocalizationBridge::GetText(extra->name, true);
}

// Stands in the log where a table key would, so that a bad text in a server record can be told
// from one in the local JCActivity rows.
constexpr std::string_view kServerRows = "activity (server)";

// A season time as seconds since 1970, or 0 with the design's error line.
int64_t SeasonSeconds(const std::string& text) {
    // The text is read as local time and must be turned into universal time before the epoch is
    // subtracted, or the result would be off by the zone's offset. The division drops fractions of
    // a second.
    auto local = Utility::ParseExactLocal(text);
    if (!local) {
        ConfigLogError("无法解析日期时间");
        return 0;
    }
    return (local->ToUniversalTime().Ticks() - DateTime::UnixEpochTicks) / DateTime::TicksPerSecond;
}

}  // namespace

// ---- local activity rows

int32_t JCActivityDataLoc::FunctionType() const { return tables::AtOrZero(function, 0); }
int32_t JCActivityDataLoc::ActivityType() const { return tables::AtOrZero(function, 1); }
int32_t JCActivityDataLoc::ActivityID() const {
    return ExtraInt(extraData, &JCActivityDataEx::type, JCActivity::kConfigKey, id, "extraData.type");
}
// 999 is the price when `args` has no second element: {5, 20} gives 20, {5} gives 999.
int32_t JCActivityDataLoc::ChallengePrice() const { return args.size() > 1 ? args[1] : 999; }
std::string JCActivityDataLoc::ActName() const { return ActNameOf(id, extraData); }
int32_t JCActivityDataLoc::ConditionType() const { return tables::AtOrZero(conditionArgs, 0); }
// Nothing is cached for the local rows, so a bad order text is logged again on each call.
int32_t JCActivityDataLoc::Oder() const {
    return ExtraInt(extraData, &JCActivityDataEx::order, JCActivity::kConfigKey, id, "extraData.order");
}

// ---- server activity records

int32_t JCActivityData::FunctionType() const { return tables::AtOrZero(function, 0); }
int32_t JCActivityData::ActivityType() const { return tables::AtOrZero(function, 1); }
// The value -1 marks an id that has not been read yet. A text that reads as 0 is kept like any
// other, so a bad one is logged once; a text of "-1" would be parsed again on each call.
int32_t JCActivityData::ActivityID() {
    if (_activityID == -1) {
        _activityID = ExtraInt(extraData, &JCActivityDataEx::type, kServerRows, id, "extraData.type");
    }
    return _activityID;
}
int32_t JCActivityData::ChallengePrice() const { return args.size() > 1 ? args[1] : 999; }
std::string JCActivityData::ActName() const { return ActNameOf(id, extraData); }
int32_t JCActivityData::ConditionType() const { return tables::AtOrZero(conditionArgs, 0); }
int32_t JCActivityData::Oder() const {
    return ExtraInt(extraData, &JCActivityDataEx::order, kServerRows, id, "extraData.order");
}
int32_t JCActivityData::Style() const {
    return ExtraInt(extraData, &JCActivityDataEx::style, kServerRows, id, "extraData.style");
}
std::string JCActivityData::Label() const {
    // The label depends on the style text: a record with an empty style gives no label, even if
    // one is stored.
    return extraData && !extraData->style.empty() ? extraData->label : std::string();
}
int32_t JCActivityData::Index() const {
    return ExtraInt(extraData, &JCActivityDataEx::index, kServerRows, id, "extraData.index");
}
int64_t JCActivityData::EndTime() const {
    // Both members come from the server: a start near the end of 64 bits stops there instead of overflowing.
    int64_t end = 0;
    // The duration is widened before it is multiplied by 60, so the product cannot overflow 32
    // bits. A start of 1000 with a duration of 5 ends at 1300.
    if (__builtin_add_overflow(startTime, int64_t{durationTime} * 60, &end)) {
        // The sum can leave the range only in the direction of the duration's sign, so that sign
        // picks the bound.
        return durationTime < 0 ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
    }
    return end;
}

// ---- seasons

int64_t JCAreaSeasonData::GetStartTime() const { return SeasonSeconds(startTime); }
// Both season times are parsed again on each call, and a text that cannot be read logs a line each
// time.
int64_t JCAreaSeasonData::GetEndTime() const { return SeasonSeconds(endTime); }

std::string JCAreaSeasonData::GetBffDescription() const {
    const auto talents = JCManager::Instance()->GetConfig<JCHeroTalent>();
    // The description comes from the talent at index 2, so a list with fewer than three entries
    // has none.
    if (!talents || heroArenaSeasonTalent.size() < 3) {
        return {};
    }
    const auto talent = talents->GetTalentData(heroArenaSeasonTalent[2], 1);
    // The talent's own data is checked before Desc() is called; a talent without data gives an
    // empty text.
    return talent && talent->data ? talent->Desc() : std::string();
}

std::shared_ptr<TalentData> JCAreaSeasonData::GetArenaPositionTalentDescription(int32_t position) const {
    const auto talents = JCManager::Instance()->GetConfig<JCHeroTalent>();
    // The sign is tested before the cast, because a negative position would turn into a huge
    // unsigned index. A position outside the list gives null, which callers must handle.
    if (!talents || position < 0 || static_cast<size_t>(position) >= heroArenaPositionTalents.size()) {
        return nullptr;
    }
    // The talent is asked for at the maximum skill level, whereas GetBffDescription asks for level
    // 1.
    return talents->GetTalentData(heroArenaPositionTalents[static_cast<size_t>(position)],
                                  TalentData::GetMaxSkillLevel());
}

const JCAreaSeasonData* JCAreaSeason::GetCurrentSeason(int64_t serverTime) const {
    for (const JCAreaSeasonData& season : area_season) {
        // The start is inclusive and the end exclusive, so of two seasons that meet at 200 the
        // later one owns 200. If seasons overlap, the first in table order wins. An unreadable
        // time is 0 here: as a start it counts as already begun, as an end it rules the season out
        // for any time from 0 up.
        if (season.GetStartTime() <= serverTime && season.GetEndTime() > serverTime) {
            return &season;
        }
    }
    return nullptr;
}

// ---- draws

int32_t JCLotteryData::LimitType() const { return tables::AtOrZero(quotaRule, 0); }
// quotaRule is read by position: 0 is the type, 1 the count, 2 the cumulate count and 3 the CD.
// discountQuotaRule is read in the same order below.
int32_t JCLotteryData::LimitCount() const { return tables::AtOrZero(quotaRule, 1); }
int32_t JCLotteryData::LimitCumulateCount() const { return tables::AtOrZero(quotaRule, 2); }
int32_t JCLotteryData::LimitCD() const { return tables::AtOrZero(quotaRule, 3); }
int32_t JCLotteryData::DiscountType() const { return tables::AtOrZero(discountQuotaRule, 0); }
int32_t JCLotteryData::DiscountCount() const { return tables::AtOrZero(discountQuotaRule, 1); }
int32_t JCLotteryData::DiscountCumulateCount() const { return tables::AtOrZero(discountQuotaRule, 2); }
int32_t JCLotteryData::DiscountCD() const { return tables::AtOrZero(discountQuotaRule, 3); }
// A cost of 3,000,000,000 reads as 2,147,483,647.
int32_t JCLotteryData::Price() const {
    // A price beyond the 32-bit range reads as the nearest bound, never as a wrapped (possibly negative) figure.
    return static_cast<int32_t>(
        std::clamp<int64_t>(cost.number, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// The rows are keyed by the id's decimal text, so id 7 is looked up as "7". The result is what
// Find gives for that key.
const JCLotteryData* JCLottery::GetLotteryCfg(int32_t id) const { return lottery.Find(std::to_string(id)); }

// Returns copies of the rows in table order, so a change to the result does not reach the table. A
// group without rows gives an empty vector.
std::vector<JCLotteryData> JCLottery::GetGroupCfg(int32_t group) const {
    std::vector<JCLotteryData> rows;
    for (size_t i = 0; i < lottery.size(); ++i) {
        if (lottery.At(i).second.group == group) {
            rows.push_back(lottery.At(i).second);
        }
    }
    return rows;
}

}  // namespace wendle
