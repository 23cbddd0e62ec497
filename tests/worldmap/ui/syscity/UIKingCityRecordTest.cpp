// The capture-history builder: alliances in the reply's order, each one's captures in theirs, sorted oldest first
// by the 64-bit times with equal times in that order, numbered from 1, dated by the UTC day whatever the local zone;
// captures of alliances missing from the reply left out; empty without a unit, captures or alliances. And the king
// city's record dialog: opened by name, it follows the city details only while shown and closes on its button.
#include <cstdlib>
#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "events/catalog/WorldMapEvents.gen.h"
#include "events/CEventManager.h"
#include "net/records/WorldMapRecords.gen.h"
#include "util/game/UtilityScene.h"
#include "worldmap/ui/syscity/UIKingCityRecord.h"
#include "worldmap/ui/WorldMapUiFixture.h"

namespace wendle::test {
namespace {

using Unions = UIKingCityRecord::UnionList;

std::shared_ptr<CJsonSlgUnionBaseData> Alliance(int64_t id, const char* name, int32_t lev) {
    auto a = std::make_shared<CJsonSlgUnionBaseData>();
    a->id = id;
    a->name = name;
    a->lev = lev;
    return a;
}

std::shared_ptr<ZoneUnitData> Occupied(const std::vector<std::pair<int64_t, std::vector<int64_t>>>& captures) {
    auto unit = std::make_shared<ZoneUnitData>();
    for (const auto& [id, times] : captures) {
        unit->occupied.InsertOrAssign(id, times);
    }
    return unit;
}

/// The list as "number name lv date t" lines.
std::vector<std::string> Lines(const UIKingCityRecord::HistoryList& list) {
    std::vector<std::string> lines;
    for (const auto& r : list) {
        lines.push_back(std::to_string(r->sequenceNumber) + " " + r->allianceName + " " +
                        std::to_string(r->allianceLv) + " " + r->date + " " + std::to_string(r->timestamp) +
                        (r->fillAmount == 1 ? "" : " bar?"));
    }
    return lines;
}

/// Sets the local zone to five hours behind UTC for its lifetime.
class ZoneBehindUtc {
public:
    ZoneBehindUtc() {
        if (const char* tz = std::getenv("TZ")) {
            old_ = tz;
        }
        setenv("TZ", "EST5", 1);
        tzset();
    }
    ~ZoneBehindUtc() {
        if (old_) {
            setenv("TZ", old_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }
    ZoneBehindUtc(const ZoneBehindUtc&) = delete;
    ZoneBehindUtc& operator=(const ZoneBehindUtc&) = delete;

private:
    std::optional<std::string> old_;
};

TEST(SysCityHistoryBuilderTest, CapturesAreSortedByTimeNumberedAndDatedInUtc) {
    const ZoneBehindUtc zone;
    const auto north = Alliance(31, "North", 6);
    const auto south = Alliance(32, "South", 3);
    struct Case {
        const char* what;
        std::shared_ptr<ZoneUnitData> unit;
        std::shared_ptr<Unions> unions;
        std::vector<std::string> lines;
    };
    const auto both = std::make_shared<Unions>(Unions{north, south});
    const Case cases[] = {
        {"built as A, A, B; C is not among the alliances",
         Occupied({{31, {1704412800, 1704412801}}, {32, {0}}, {40, {5}}}),
         both,
         {"1 South 3 1970-1-1 0", "2 North 6 2024-1-5 1704412800", "3 North 6 2024-1-5 1704412801"}},
        {"interleaved by time, not by alliance",
         Occupied({{31, {30, 10}}, {32, {20}}}),
         both,
         {"1 North 6 1970-1-1 10", "2 South 3 1970-1-1 20", "3 North 6 1970-1-1 30"}},
        {"times more than 2^31 s apart",
         Occupied({{31, {3000000000}}, {32, {0}}}),
         both,
         {"1 South 3 1970-1-1 0", "2 North 6 2065-1-24 3000000000"}},
        {"equal times keep the built order",
         Occupied({{32, {7}}, {31, {7}}}),
         both,
         {"1 North 6 1970-1-1 7", "2 South 3 1970-1-1 7"}},
        {"never occupied", Occupied({}), both, {}},
        {"no alliances", Occupied({{31, {1}}}), std::make_shared<Unions>(), {}},
        {"no alliance list", Occupied({{31, {1}}}), nullptr, {}},
        {"no unit", nullptr, both, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto list = UIKingCityRecord::GetHistoryListInfo(c.unit.get(), c.unions.get());
        EXPECT_EQ(Lines(list), c.lines);
        for (const auto& r : list) {
            EXPECT_EQ(r->serverInfo, "");  // the king city's list carries no server label
        }
    }
}

class UIKingCityRecordTest : public WorldMapUiTest {};

TEST_F(UIKingCityRecordTest, OpenedByNameItFollowsTheDetailsOnlyWhileShownAndCloses) {
    UIKingCityRecord::RegisterClass();
    mgr->OpenUI("UIKingCityRecord", nullptr, false);
    ASSERT_TRUE(Until([] { return UIKingCityRecord::Instance() && UIKingCityRecord::Instance()->IsShow(); }));
    UIKingCityRecord* dlg = UIKingCityRecord::Instance();
    for (const char* name : {"goTabs", "goUnions", "goPlayers", "goList0", "goItem0", "goList1", "goItem1",
                             "txtTimeState", "txtTime", "btnClose"}) {
        EXPECT_NE(Utility::FindDeepChild(dlg->GameObject(), name), nullptr) << name;
    }
    EXPECT_EQ(CEventManager::RegisteredCount(dlg), 1u);
    CEventManager::FireEvent(EventSender{}, CEvent::GetSysCityDetailInfo{});  // the hook fills nothing
    EXPECT_EQ(TextOf(Utility::FindDeepChild(dlg->GameObject(), "txtTime")->GetComponent<eng::Text>()), "txtTime");
    dlg->GameObject().SetActive(false);
    EXPECT_EQ(CEventManager::RegisteredCount(dlg), 0u);
    dlg->Show();
    EXPECT_EQ(CEventManager::RegisteredCount(dlg), 1u);
    ASSERT_TRUE(ui.Click("btnClose"));
    EXPECT_EQ(UIKingCityRecord::Instance(), nullptr);
}

}  // namespace
}  // namespace wendle::test
