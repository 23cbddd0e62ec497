/*
 * Turns the content records of report sections into titles, item lists and references for the
 * panels. Resource amounts become item records and are sorted by item type, through helpers shared
 * by the gathering and scouting paths. The other sections downcast their stored record and fall
 * back to an empty value when it is missing or of another type. Most lists are returned as const
 * references into the record, while the trip list is handed out for modification.
 */
#include "worldmap/reports/SlgReportSections.h"

#include <algorithm>

#include "ui/common/localization/Localization.h"
#include "util/text/CompositeFormat.h"
#include "worldmap/grid/SlgMapTileMgr.h"

namespace wendle {
namespace {

constexpr int32_t kFoodType = static_cast<int32_t>(EType::TYPE_R5);
constexpr int32_t kOtherType = static_cast<int32_t>(EType::TYPE_R6);

JCItemData ResourceItem(int32_t resourceId, int64_t number) {
    JCItemData item;
    // Only resource 1 gets the food type; any other id, known or not, falls under the second type.
    item.type = resourceId == 1 ? kFoodType : kOtherType;
    item.id = resourceId;
    item.number = number;
    return item;
}

void SortByType(std::vector<JCItemData>& items) {
    // Stability keeps the map's iteration order among items of equal type: resources met as 2, 1,
    // 3 come out as 1, 2, 3.
    std::stable_sort(items.begin(), items.end(),
                     [](const JCItemData& a, const JCItemData& b) { return a.type < b.type; });
}

template <class Content>
const Content* As(const std::shared_ptr<ReportContentData>& content) {
    return dynamic_cast<const Content*>(content.get());
}

}  // namespace

std::vector<JCItemData> ReportResItemData::Res() const {
    std::vector<JCItemData> items;
    for (const auto& [resourceId, amount] : resources) {
        items.push_back(ResourceItem(resourceId, amount));
    }
    SortByType(items);
    return items;
}

std::string ReportResItemData::ResPosName() const {
    SlgMapTileMgr* map = SlgMapTileMgr::Instance();
    // The map manager, the tile row and its extra data can each be absent; the name is looked up
    // only when all three exist.
    const JCSlgResourceData* row = map ? map->GetSlgResourceData(id) : nullptr;
    return row && row->extraData ? Localization::GetText(row->extraData->name) : std::string();
}

std::string SlgReportResData::Title() const { return Localization::GetText("ui_slg_log_6"); }

std::vector<std::shared_ptr<ReportResItemData>>& SlgReportResData::AllRes() {
    // The caller gets a mutable list, so the cast is non-const and the fallback is a member
    // instead of a shared static. Whatever is added to the fallback stays within this section.
    auto* content = dynamic_cast<ReportResData*>(_contentData.get());
    return content ? content->allRes : _noTrips;
}

std::shared_ptr<ReportResItemData> SlgReportResData::ItemAllRes(int32_t index) {
    const auto& trips = AllRes();
    // An index outside the list gives null; the list may also be the empty fallback.
    return index >= 0 && static_cast<size_t>(index) < trips.size() ? trips[static_cast<size_t>(index)] : nullptr;
}

std::string SlgReportScoutResData::Title() const { return Localization::GetText("ui_slg_log_19"); }

std::vector<JCItemData> SlgReportScoutResData::Res() const {
    std::vector<JCItemData> items;
    bool food = false;
    bool other = false;
    if (const auto* content = As<ReportPlunderResData>(_contentData)) {
        for (const auto& [resourceId, amount] : content->resources) {
            // The flags record which of resources 1 and 2 were present, even with amount 0.
            // Another id, such as 3, sets neither but is still listed.
            food = food || resourceId == 1;
            other = other || resourceId == 2;
            items.push_back(ResourceItem(resourceId, amount));
        }
    }
    // Zero rows are appended before sorting so that they land in their type's place: a scout that
    // found only 300 of resource 2 yields resource 1 with 0, then resource 2 with 300.
    if (!food) {
        items.push_back(ResourceItem(1, 0));
    }
    if (!other) {
        items.push_back(ResourceItem(2, 0));
    }
    SortByType(items);
    return items;
}

std::string SlgReportEnemyOverviewData::Title() const {
    const auto* content = As<ReportEnemyOverviewData>(_contentData);
    // N0 writes the count as a whole number with group separators; without a record the title
    // shows 0.
    const std::string count = text::Format("{0:N0}", content ? content->allUnitNum : 0);
    return Localization::GetText("ui_slg_log_30", count);
}

const std::vector<std::shared_ptr<ReportEnemyOverviewPlayerData>>& SlgReportEnemyOverviewData::PlayerDatas() const {
    // The static gives the returned reference a target that outlives the call; the list accessors
    // below do the same.
    static const std::vector<std::shared_ptr<ReportEnemyOverviewPlayerData>> kNone;
    const auto* content = As<ReportEnemyOverviewData>(_contentData);
    return content ? content->playerInfos : kNone;
}

const std::vector<std::shared_ptr<CJsonSlgReportBattleTeamHero>>& SlgReportEnemyHeroData::HeroData() const {
    static const std::vector<std::shared_ptr<CJsonSlgReportBattleTeamHero>> kNone;
    const auto* content = As<ReportEnemyHeroData>(_contentData);
    return content ? content->heroes : kNone;
}

std::string SlgReportEnemyBuffData::Title() const { return Localization::GetText("ui_slg_log_18"); }

const std::vector<std::shared_ptr<SlgBuffData>>& SlgReportEnemyBuffData::BuffData() const {
    static const std::vector<std::shared_ptr<SlgBuffData>> kNone;
    const auto* content = As<ReportEnemyBuffData>(_contentData);
    return content ? content->buffData : kNone;
}

const std::vector<std::shared_ptr<SlgUnitData>>& SlgReportEnemyUnitData::Units() const {
    static const std::vector<std::shared_ptr<SlgUnitData>> kNone;
    const auto* content = As<ReportEnemyUnitData>(_contentData);
    return content ? content->allUnits : kNone;
}

std::string SlgReportTipData::Title() const {
    const auto* content = As<ReportTipData>(_contentData);
    // The tip is returned as stored, with no localization lookup here.
    return content ? content->tip : std::string();
}

std::string SlgScoutTipData::Title() const {
    const auto* content = As<ReportScoutTipData>(_contentData);
    return content ? content->tip : std::string();
}

const BattleLogScoutTipData& SlgScoutTipData::GetOverview(bool isSelf) const {
    static const BattleLogScoutTipData kNone;
    const auto* content = As<ReportScoutTipData>(_contentData);
    if (!content) {
        return kNone;
    }
    return isSelf ? content->selfView : content->targetView;
}

}  // namespace wendle
