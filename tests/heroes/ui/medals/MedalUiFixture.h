// Shared set-up of the medal screen tests: the hero screen fixture with the medal, training, item and effect tables
// entered, and the local server's medal scenario logged in.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "base/buildings/BuildingMgr.h"
#include "config/items/JCProp.gen.h"
#include "config/tables/JCMedal.gen.h"
#include "heroes/medals/MedalData.h"
#include "heroes/medals/MedalMgr.h"
#include "heroes/ui/HeroUiFixture.h"
#include "net/GameConnector.h"
#include "player/items/PropMgr.h"
#include "support/LocalServerLogin.h"

namespace wendle::test {

// Draws of the normal kind: 11 (an item nobody owns) and 12 (one 16011) single, 13 (ten 16011) multi; of the best
// kind: 21 (one 16012) single, 22 (ten 16012) multi. Every single draw guarantees a drop each 10 draws.
inline constexpr const char* kMedalTrainRows = R"({"medaltrain": {
    "11": {"id": 11, "name": "medal_train_11", "group": 1, "dropcount": 1, "mustcount": 10,
           "cost": {"type": 1, "id": 16013, "number": 1}, "award": {"type": 1, "id": 16002, "number": 1}},
    "12": {"id": 12, "name": "medal_train_12", "group": 1, "dropcount": 1, "mustcount": 10,
           "cost": {"type": 1, "id": 16011, "number": 1}, "award": {"type": 1, "id": 16001, "number": 2}},
    "13": {"id": 13, "group": 1, "dropcount": 10, "mustcount": 10, "cost": {"type": 1, "id": 16011, "number": 10}},
    "21": {"id": 21, "name": "medal_train_21", "group": 2, "dropcount": 1, "mustcount": 10,
           "cost": {"type": 1, "id": 16012, "number": 1}, "award": {"type": 1, "id": 16002, "number": 1}},
    "22": {"id": 22, "group": 2, "dropcount": 10, "mustcount": 10, "cost": {"type": 1, "id": 16012, "number": 10}}}})";
inline constexpr const char* kMedalItemRows = R"({"prop": {"16001": {"id": 16001}, "16002": {"id": 16002},
    "16011": {"id": 16011}, "16012": {"id": 16012}, "16013": {"id": 16013}, "16020": {"id": 16020}}})";

/// The hero screen fixture with the medal tables of `medals` and `train` (JSON table texts) entered.
class MedalUiTest : public HeroUiTest {
protected:
    void EnterTables(const std::string& medals, const std::string& train = kMedalTrainRows) {
        AddTable<JCProp>(kMedalItemRows);
        AddTable<JCMedal>(medals);
        AddTable<JCMedalTrain>(train);
        MedalMgr::Instance()->InitCfg();
    }
    static std::shared_ptr<MedalData> Medal(int32_t id) { return MedalMgr::Instance()->GetMedalData(id); }
};

/// The medal fixture logged in on the local server's "medal-ui.json": medal 301 active at level 1, twelve 16011,
/// one 16012, five 16001 and two 16002, and 3 normal and 13 best draws done.
class MedalServerTest : public MedalUiTest {
protected:
    void StartServer(const std::string& medals) {
        EnterTables(medals);
        ASSERT_TRUE(net.Start("medal-ui.json"));
        net.Plug<BuildingMgr>();
        net.Plug<PropMgr>();
        net.Plug<MedalMgr>();
        ASSERT_TRUE(net.LogIn());
    }
    /// True once no request of `command` waits for its reply.
    static bool Answered(const char* command) { return !GameConnector::Instance()->Network().IsWaittingMsg(command); }

    LocalServerLogin net{h};
};

}  // namespace wendle::test
