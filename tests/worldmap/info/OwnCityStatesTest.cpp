// What other world-map parts read from the own city and the stores: the protection and scouting
// buff groups' remaining time, the protection shield, and the logout that discards the stores.
#include <gtest/gtest.h>

#include "events/catalog/CEvent.h"
#include "worldmap/buffs/SlgBuffMgr.h"
#include "worldmap/buffs/SlgCityBuffGroupData.h"
#include "worldmap/info/InfoFixture.h"
#include "worldmap/info/SlgCityInfoManager.h"
#include "worldmap/info/SlgEnemyInfoManager.h"
#include "worldmap/info/SlgPathInfoManager.h"
#include "worldmap/info/SlgResourceInfoManager.h"

namespace wendle::test {
namespace {

// Gives the own city various state end times, reads the buff groups and the shield from them, and
// fires a logout to see which stores outlive it. City builds a record from a JSON object of state
// ends without making it the own city. The buff groups are not handed a city, so their test must
// pass that record to SetSelfCityInfo first, while the shield check takes it as an argument. The
// tests treat kSeasonStart as the present moment.
class OwnCityStatesTest : public InfoFixture {
protected:
    static CityInfo City(const std::string& states) {
        const auto unit = Unit(1, 2, 2, kPlayerId, R"("stateExpireTime":)" + states);
        return SlgCityInfoManager::Instance()->GetCityInfo(*unit, true);
    }
};

TEST_F(OwnCityStatesTest, TheProtectionAndScoutingGroupsRunOnTheOwnCitysStateEnds) {
    const int64_t now = kSeasonStart;
    SlgCityBuffGroupData protect(10001);
    SlgCityBuffGroupData scout(10002);
    EXPECT_EQ(protect.BuffRemainTime(), 0);  // no own city yet
    struct Case {
        int64_t one, two;
        int32_t protectLeft, scoutLeft;
    };
    // Group 10001 follows state 1 and group 10002 state 2. An end that is now, past, zero or
    // negative leaves 0, and a remainder of 3,000,000,000 stops at INT32_MAX instead of turning
    // negative.
    for (const Case c : {Case{now + 100, now + 50, 100, 50}, Case{now, now - 1, 0, 0}, Case{0, -5, 0, 0},
                         Case{now + 3'000'000'000LL, now + 1, INT32_MAX, 1}}) {
        SlgCityInfoManager::Instance()->SetSelfCityInfo(
            City(R"({"1":)" + std::to_string(c.one) + R"(,"2":)" + std::to_string(c.two) + "}"));
        EXPECT_EQ(protect.BuffRemainTime(), c.protectLeft) << c.one;
        EXPECT_EQ(scout.BuffRemainTime(), c.scoutLeft) << c.two;
    }
}

TEST_F(OwnCityStatesTest, TheShieldIsUpStrictlyBeforeTheEndOfStateOne) {
    const int64_t now = kSeasonStart;
    struct Case {
        std::string states;
        bool up;
    };
    // State 2 alone does not raise the shield, and an end equal to now already counts as over.
    for (const Case& c : {Case{"{}", false}, Case{R"({"2":)" + std::to_string(now + 9) + "}", false},
                          Case{R"({"1":0})", false}, Case{R"({"1":)" + std::to_string(now) + "}", false},
                          Case{R"({"1":)" + std::to_string(now + 1) + "}", true}}) {
        EXPECT_EQ(SlgBuffMgr::GetProtectShield(City(c.states)), c.up) << c.states;
    }
    EXPECT_FALSE(SlgBuffMgr::GetProtectShield(CityInfo{}));
}

TEST_F(OwnCityStatesTest, LogoutDiscardsTheCityResourceAndMarchStoresButNotTheCreeps) {
    SlgCityInfoManager::Instance()->UpdateCityInfo({Unit(1, 3, 3, 9)});
    SlgResourceInfoManager::Instance()->UpdateResourceInfo({Unit(2, 4, 4, 10)});
    SlgEnemyInfoManager::Instance()->UpdateEnemyInfo({Unit(4, 5, 5, 11)});
    // Asking for a march also creates the march store; otherwise its absence after the logout
    // would prove nothing.
    ASSERT_EQ(SlgPathInfoManager::Instance()->GetPathInfo(1).Id, 0);
    CEventManager::FireEvent(EventSender(), CEvent::LogoutEvent());
    // HasInstance is asked because Instance would create a new store and hide the removal.
    EXPECT_FALSE(SlgMapTileMgr::HasInstance());
    EXPECT_FALSE(SlgCityInfoManager::HasInstance());
    EXPECT_FALSE(SlgResourceInfoManager::HasInstance());
    EXPECT_FALSE(SlgPathInfoManager::HasInstance());
    ASSERT_TRUE(SlgEnemyInfoManager::HasInstance());
    EXPECT_TRUE(SlgEnemyInfoManager::Instance()->GetSlgEnemyInfo({5, 5}));
    EXPECT_EQ(SlgCityInfoManager::Instance()->GetCityInfo(eng::Vector2Int{3, 3}).playerId, 0);  // a fresh store
    // The creep store survived the logout, so it is destroyed here to keep the unit at (5, 5) out
    // of later tests.
    SlgEnemyInfoManager::DestroyInstance();
}

}  // namespace
}  // namespace wendle::test
