// The player layer's item look-ups: the own player's id and the unit rows.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "config/items/ItemLookups.h"
#include "config/JCManager.h"
#include "config/JsonConfigPath.h"
#include "config/tables/JCUnit.gen.h"
#include "engine/assets/Asset.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/PlayerItemLookups.h"
#include "player/SelfPlayerInfo.h"
#include "support/EngineHarness.h"

namespace wendle::test {
namespace {

// Installs the player layer's look-ups and reads them through the shared ItemLookups interface,
// first without and then with the data behind them. The player id follows the record placed in
// SelfPlayerInfo, and the unit id follows the unit table once it is added to JCManager. Missing
// data is an ordinary answer here: 0 for the id, nullopt for a unit or file, and null for a
// texture.
TEST(PlayerItemLookupsTest, ThePlayerIdAndTheUnitRowsComeFromThePlayerLayer) {
    eng::test::EngineHarness h;
    PlayerItemLookups::Install();
    ItemLookups& lookups = ItemLookups::Current();
    EXPECT_EQ(lookups.GetPlayerId(), 0) << "before the login";
    auto player = std::make_shared<CJsonPlayer>();
    player->player_id = 77;
    SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerData = player;
    EXPECT_EQ(lookups.GetPlayerId(), 77);

    EXPECT_EQ(lookups.GetUnitConfigId(101), std::nullopt) << "no unit table";
    // The row's id equals its key, and the table text is encoded first because the config manager
    // takes its assets in that form.
    auto asset = std::make_shared<const eng::Asset>(std::string(kConfigAssetFolder) + "unit.json",
                                                    JCManager::EncodeAsset(R"({"unit":{"101":{"id":101,"group":1}}})"));
    JCManager::Instance()->AddConfig<JCUnit>(asset);
    EXPECT_EQ(lookups.GetUnitConfigId(101), 101);
    EXPECT_EQ(lookups.GetUnitConfigId(102), std::nullopt);
    EXPECT_EQ(lookups.ReadAssestBytes("no/such/file.txt"), std::nullopt);
    EXPECT_EQ(lookups.LoadTexture("no/such/picture.png"), nullptr);
}

}  // namespace
}  // namespace wendle::test
