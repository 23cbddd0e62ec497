/*
 * Gives battle report panels read access to the content record kept in each section. An accessor
 * that needs the record downcasts the shared base pointer when called, then returns a value, a
 * list entry or a reference into the record. A missing or differently typed record ends in an
 * empty default, zero, false or null, so a panel can draw without testing for it first. Returned
 * references point into the record or into a function-local static, so they must not outlive the
 * section's hold on the record.
 */
#include "worldmap/reports/SlgBattleSections.h"

#include <algorithm>
#include <limits>

#include "ui/common/localization/Localization.h"

namespace wendle {
namespace {

template <class Content>
const Content* As(const std::shared_ptr<ReportContentData>& content) {
    // A dynamic_cast of null is null, so a missing record and one of another type look the same to
    // the callers. The result is borrowed and does not extend the record's life.
    return dynamic_cast<const Content*>(content.get());
}

template <class T>
std::shared_ptr<T> At(const std::vector<std::shared_ptr<T>>& list, int32_t index) {
    // Null for an index outside the list, which is normal when the sides differ in length: with 3
    // own and 5 enemy heroes, index 4 is null on the own side.
    return index >= 0 && static_cast<size_t>(index) < list.size() ? list[static_cast<size_t>(index)] : nullptr;
}

template <class T>
int32_t Larger(const std::vector<T>& a, const std::vector<T>& b) {
    // Rows pair both sides, so the longer list sets the count: sizes 3 and 5 give 5. The cap is
    // applied as size_t, before the narrowing cast.
    return static_cast<int32_t>(std::min<size_t>(std::max(a.size(), b.size()), std::numeric_limits<int32_t>::max()));
}

}  // namespace

int32_t ReportUnitKillNum::AllNum() {
    // A negative value means not counted yet. Since the sum is clamped to at least 0, the cache
    // cannot look uncounted again, and later changes to the four counts are not picked up.
    if (_allNum < 0) {
        // Widening the first operand makes the whole chain of additions 64-bit.
        const int64_t sum = int64_t{dead} + hospital + minor + alive;
        _allNum = static_cast<int32_t>(std::clamp<int64_t>(sum, 0, std::numeric_limits<int32_t>::max()));
    }
    return _allNum;
}

const std::vector<JCItemData>& SlgReportRewardData::Rewards() const {
    static const std::vector<JCItemData> kNone;
    const auto* content = As<ReportRewrdData>(_contentData);
    return content ? content->rewards : kNone;
}

std::string SlgReportPlunderResData::Title() const { return Localization::GetText("ui_slg_log_44"); }

std::vector<JCItemData> SlgReportPlunderResData::Res() const {
    // A temporary trip record is filled with the resources alone to reuse its conversion and type
    // sort; its other fields are not read there.
    ReportResItemData trip;
    if (const auto* content = As<ReportPlunderResData>(_contentData)) {
        trip.resources = content->resources;
    }
    return trip.Res();
}

bool SlgReportOverviewData::IsWin() const {
    const auto* content = As<ReportOverviewData>(_contentData);
    return content && content->isWin;
}

const BattleLogOverviewData& SlgReportOverviewData::GetOverview(bool isSelf) const {
    static const BattleLogOverviewData kNone;
    const auto* content = As<ReportOverviewData>(_contentData);
    if (!content) {
        return kNone;
    }
    return isSelf ? content->selfView : content->targetView;
}

int32_t SlgReportHeroData::HeroCount() const {
    const auto* content = As<ReportHeroData>(_contentData);
    return content ? Larger(content->selfHeroes, content->targetHeroes) : 0;
}

std::shared_ptr<CJsonSlgReportBattleTeamHero> SlgReportHeroData::GetIndexHero(int32_t index, bool isSelf) const {
    const auto* content = As<ReportHeroData>(_contentData);
    if (!content) {
        return nullptr;
    }
    return At(isSelf ? content->selfHeroes : content->targetHeroes, index);
}

namespace {
// The fallback is a whole default record, so the three accessors below can return references to
// its empty maps.
const ReportUnitData& UnitsOf(const std::shared_ptr<ReportContentData>& data) {
    static const ReportUnitData kNone;
    const auto* content = As<ReportUnitData>(data);
    return content ? *content : kNone;
}
}  // namespace

const std::map<ESlgUnitType, float>& SlgReportUnitData::unitPower() const { return UnitsOf(_contentData).unitPower; }

const std::map<ESlgUnitType, std::vector<float>>& SlgReportUnitData::selfUnit() const {
    return UnitsOf(_contentData).selfUnit;
}

const std::map<ESlgUnitType, std::vector<float>>& SlgReportUnitData::targetUnit() const {
    return UnitsOf(_contentData).targetUnit;
}

int32_t SlgReportBuffData::BuffCount() const {
    const auto* content = As<ReportBuffData>(_contentData);
    return content ? static_cast<int32_t>(std::min<size_t>(content->buffData.size(), INT32_MAX)) : 0;
}

std::shared_ptr<ReportBuffItemData> SlgReportBuffData::GetBuffData(int32_t index) const {
    const auto* content = As<ReportBuffData>(_contentData);
    return content ? At(content->buffData, index) : nullptr;
}

namespace {
const ReportKillData& KillsOf(const std::shared_ptr<ReportContentData>& data) {
    static const ReportKillData kNone;
    const auto* content = As<ReportKillData>(data);
    return content ? *content : kNone;
}
}  // namespace

int32_t SlgReportKillData::HeroCount() const {
    const ReportKillData& kills = KillsOf(_contentData);
    // Counts rows for GetHeroSkillData, which returns null on the side that has run out of heroes.
    return Larger(kills.selfHeroSkillData, kills.targetHeroSkillData);
}

const std::vector<std::shared_ptr<ReportUnitKillData>>& SlgReportKillData::selfUnitKillData() const {
    return KillsOf(_contentData).selfUnitKillData;
}

const std::vector<std::shared_ptr<ReportUnitKillData>>& SlgReportKillData::targetUnitKillData() const {
    return KillsOf(_contentData).targetUnitKillData;
}

std::shared_ptr<ReportHeroKillData> SlgReportKillData::GetHeroSkillData(int32_t index, bool isSelf) const {
    const ReportKillData& kills = KillsOf(_contentData);
    return At(isSelf ? kills.selfHeroSkillData : kills.targetHeroSkillData, index);
}

}  // namespace wendle
