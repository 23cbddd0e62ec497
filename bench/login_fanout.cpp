// The login fan-out of the home-base and hero managers on a large player: 300 buildings, 3,000
// units, 200 heroes, 500 hero cards, 1,000 equipment pieces, 300 weapons and 200 medals, each
// manager filled from the mapped login reply in the client's order (after a logout empties them),
// against mapping the same reply into records. Goal: at most one more mapping time. Both count the
// same number of records: every one of them is registered by its manager.
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "base/buildings/BuildingMgr.h"
#include "base/MapBuffMgr.h"
#include "base/research/AcademyMgr.h"
#include "base/soldiers/SlgUnitMgr.h"
#include "base/units/UnitMgr.h"
#include "base/weapons/SuperTrapMgr.h"
#include "base/weapons/SuperWeaponMgr.h"
#include "base/weapons/TurretsMgr.h"
#include "base/weapons/WeaponMgr.h"
#include "config/JCManager.h"
#include "config/JsonConfigPath.h"
#include "config/tables/JCActivity.gen.h"
#include "config/tables/JCBuilding.gen.h"
#include "config/tables/JCHero.gen.h"
#include "config/tables/JCHeroCard.gen.h"
#include "config/tables/JCHeroEquipBase.gen.h"
#include "config/tables/JCHeroEquipSpecial.gen.h"
#include "config/tables/JCHeroEquipSuit.gen.h"
#include "config/tables/JCMedal.gen.h"
#include "config/tables/JCUnit.gen.h"
#include "engine/assets/Asset.h"
#include "engine/core/Engine.h"
#include "engine/core/GlobalState.h"
#include "engine/json/RecordMapper.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "heroes/equipment/HeroEquipMgr.h"
#include "heroes/HeroMgr.h"
#include "heroes/medals/MedalData.h"
#include "heroes/medals/MedalMgr.h"
#include "net/messages/LoginMessages.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "support/BenchSupport.h"

namespace {

// Record counts of the login reply, one constant per kind of record. Together they come to 5,500,
// the total that both benchmarks are to report. The reply text is built from these numbers, so a
// change here moves both sides alike.
constexpr int kBuildings = 300;
constexpr int kUnits = 3000;
constexpr int kHeroes = 200;
constexpr int kCards = 500;
constexpr int kEquipment = 1000;
constexpr int kWeapons = 300;
constexpr int kMedals = 200;
// Config rows made for each of units, heroes, cards, equipment and weapons. Records pick a row by
// their index modulo this number, so many share one: 3,000 units over 10 rows is 300 units a row.
constexpr int kKinds = 10;

// T picks the table type and `file` the asset's name under the config folder. The JSON goes
// through JCManager's own EncodeAsset first, so AddConfig gets an encoded asset rather than plain
// text.
template <class T>
void AddRows(const char* file, const std::string& json) {
    wendle::JCManager::Instance()->AddConfig<T>(std::make_shared<const eng::Asset>(
        std::string(wendle::kConfigAssetFolder) + file, wendle::JCManager::EncodeAsset(json)));
}

/// `count` rows keyed from `first`, each made by `row(id)`.
template <class F>
std::string Rows(const char* table, int first, int count, F row) {
    // Rows("unit", 300, 2, row) gives {"unit":{"300":row("300"),"301":row("301")}}. The comma is
    // left out while `rows` is still empty, which is just before the first row.
    std::string rows;
    for (int i = 0; i < count; ++i) {
        const std::string id = std::to_string(first + i);
        rows += (rows.empty() ? "" : ",") + ("\"" + id + "\":" + row(id));
    }
    return "{\"" + std::string(table) + "\":{" + rows + "}}";
}

// The first ids given here must match the bases used in LoginText (buildings 1, units 300, heroes
// 6000, cards 800, equipment 900, weapons 4000); otherwise records would name types that have no
// row.
void AddTables() {
    AddRows<wendle::JCBuilding>("building.json", Rows("building", 1, 20, [](const std::string& id) {
                                    return "{\"id\":" + id + ",\"model\":" + id + ",\"costs\":[{\"time\":60}]}";
                                }));
    AddRows<wendle::JCUnit>("unit.json", Rows("unit", 300, kKinds, [](const std::string& id) {
                                return "{\"id\":" + id + ",\"model\":" + id + ",\"productionTime\":[30]}";
                            }));
    AddRows<wendle::JCHero>("hero.json", Rows("hero", 6000, kKinds, [](const std::string& id) {
                                return "{\"id\":" + id + ",\"quality\":2,\"skill\":101,\"starCosts\":[{}]}";
                            }));
    AddRows<wendle::JCHeroCard>("herocard.json", Rows("herocard", 800, kKinds, [](const std::string& id) {
                                    return "{\"id\":" + id + ",\"group\":1}";
                                }));
    AddRows<wendle::JCHeroEquipBase>("equip_base.json", Rows("equip_base", 900, kKinds, [](const std::string& id) {
                                         return "{\"id\":" + id + ",\"color\":3,\"part\":1,\"suit\":1}";
                                     }));
    // These three tables are registered without rows; the text has the shape that Rows gives for a
    // count of 0.
    AddRows<wendle::JCHeroEquipSpecial>("equip_special.json", R"({"equip_special":{}})");
    AddRows<wendle::JCHeroEquipSuit>("equip_suit.json", R"({"equip_suit":{}})");
    AddRows<wendle::JCLottery>("lottery.json", R"({"lottery":{}})");
    AddRows<wendle::JCWeapon>("weapon.json", Rows("weapon", 4000, kKinds, [](const std::string& id) {
                                  return "{\"id\":" + id + ",\"group\":1,\"ability\":21}";
                              }));
    // Medals get a row each instead of kKinds shared ones: a medal record carries no type, so its
    // own id (100 to 299) has to be the row's key.
    AddRows<wendle::JCMedal>("medal.json", Rows("medal", 100, kMedals, [](const std::string& id) {
                                 return "{\"id\":" + id + ",\"color\":3,\"extraData\":{\"tabType\":\"1\"}}";
                             }));
}

/// `count` records keyed from `first`, each made by `record(id, i)`.
template <class F>
std::string Records(int first, int count, F record) {
    // Unlike Rows this adds no table name around the object, and it hands `record` the index as
    // well, from which the callers derive types, levels and positions.
    std::string out;
    for (int i = 0; i < count; ++i) {
        const std::string id = std::to_string(first + i);
        out += (out.empty() ? "" : ",") + ("\"" + id + "\":" + record(id, i));
    }
    return "{" + out + "}";
}

std::string LoginText() {
    // The config id for the i-th record: kind(300, 17) is 300 + 17 % 10 = 307, which stays inside
    // the rows 300 to 309 of the unit table.
    const auto kind = [](int base, int i) { return std::to_string(base + i % kKinds); };
    std::string player = "{\"user\":{\"id\":5001},\"base2\":{\"id\":10001,\"level\":5}";
    // Buildings are laid out 40 to a row, so no two share an x and y: index 85 gets type 6 at x 5,
    // y 2, and the last, index 299, lands at x 19, y 7.
    player += ",\"building\":" + Records(1, kBuildings, [&](const std::string& id, int i) {
                  return "{\"id\":" + id + ",\"type\":" + std::to_string(1 + i % 20) +
                         ",\"level\":1,\"x\":" + std::to_string(i % 40) + ",\"y\":" + std::to_string(i / 40) + "}";
              });
    player += ",\"units\":" + Records(100000, kUnits, [&](const std::string& id, int i) {
                  return "{\"id\":" + id + ",\"type\":" + kind(300, i) + ",\"lev\":1}";
              });
    player += ",\"hero\":" + Records(1, kHeroes, [&](const std::string& id, int i) {
                  return "{\"id\":" + id + ",\"hero_type\":" + kind(6000, i) +
                         ",\"level\":" + std::to_string(1 + i % 50) + "}";
              });
    player += ",\"heroes_card\":" + Records(10000, kCards, [&](const std::string& id, int i) {
                  return "{\"id\":" + id + ",\"type\":" + kind(800, i) + ",\"quality\":" + std::to_string(1 + i % 4) +
                         ",\"level\":1,\"count\":1}";
              });
    player += ",\"heroes_equipment\":" + Records(20000, kEquipment, [&](const std::string& id, int i) {
                  return "{\"id\":" + id + ",\"type\":" + kind(900, i) + ",\"equip_type\":1,\"level\":1,\"star\":0}";
              });
    player += ",\"weapon\":" + Records(30000, kWeapons, [&](const std::string& id, int i) {
                  return "{\"id\":" + id + ",\"type\":" + kind(4000, i) + ",\"level\":1}";
              });
    player += ",\"medals\":" + Records(100, kMedals, [](const std::string& id, int i) {
                  return "{\"id\":" + id + ",\"level\":" + std::to_string(1 + i % 9) + ",\"star\":0}";
              });
    // The three closing braces end `player`, whose opening brace is in the first string above,
    // then `data`, then the reply itself.
    return "{\"code\":0,\"data\":{\"player\":" + player + "}}}";
}

// Returns null when the text does not map. The text must have kReadPadding spare bytes reserved
// behind its end, as PaddedLogin leaves them.
std::shared_ptr<wendle::MsgRspLogin> MapLogin(const std::string& text) {
    auto login = std::make_shared<wendle::MsgRspLogin>();
    if (!eng::json::ReadRecordPadded(text, wendle::MsgRspLogin::Schema(), login.get()).ok()) {
        return nullptr;
    }
    return login;
}

std::string PaddedLogin() {
    std::string text = LoginText();
    // Reserving adds capacity without changing the length. Hand the result on by reference or by
    // move: a copy of a std::string need not keep the spare capacity.
    text.reserve(text.size() + eng::json::kReadPadding);
    return text;
}

// Counts what the managers hold after a login. Medals are counted by IsActive and not by the size
// of their map, so an entry that the login did not activate would not pass for a registered
// record.
size_t Registered() {
    size_t active = 0;
    for (const auto& [id, medal] : wendle::MedalMgr::Instance()->MedalDatas()) {
        active += medal->IsActive() ? 1 : 0;
    }
    return wendle::BuildingMgr::Instance()->OwnBuildings().size() + wendle::UnitMgr::Instance()->OwnUnits().size() +
           wendle::HeroMgr::Instance()->OwnHeros().size() + wendle::HeroMgr::Instance()->OwnHeroCards().size() +
           wendle::HeroEquipMgr::Instance()->NormalEquip().size() + wendle::WeaponMgr::Instance()->OwnWeapons().size() +
           active;
}

// The benchmark library may call this function several times while it settles on an iteration
// count, so each call builds its own engine, tables and reply and resets the global state at the
// end.
void BM_LoginFanOut(benchmark::State& state) {
    eng::Engine engine;
    AddTables();
    // Mapped once, outside the timed loop, so the mapping is not part of this side's time. Every
    // pass hands the same record to the managers.
    const auto login = MapLogin(PaddedLogin());
    size_t registered = 0;
    for (auto _ : state) {
        // Empties the managers inside the timed loop, so the cost of the logout counts too.
        // Without it, passes after the first would run over managers that still hold the previous
        // login.
        wendle::CEventManager::FireEvent(wendle::EventSender(), wendle::CEvent::LogoutEvent());
        wendle::TurretsMgr::Instance()->InitByLogin(login);
        wendle::BuildingMgr::Instance()->InitByLogin(login);
        wendle::AcademyMgr::Instance()->InitByLogin(login);
        wendle::UnitMgr::Instance()->InitByLogin(login);
        wendle::SlgUnitMgr::Instance()->InitByLogin(login);
        wendle::SuperWeaponMgr::Instance()->InitByLogin(login);
        wendle::SuperTrapMgr::Instance()->InitByLogin(login);
        wendle::HeroMgr::Instance()->InitByLogin(login);
        wendle::WeaponMgr::Instance()->InitByLogin(login);
        wendle::MedalMgr::Instance()->InitByLogin(login);
        wendle::MapBuffMgr::Instance()->InitByLogin(login);
        benchmark::ClobberMemory();
    }
    // Counted after the loop, so the count costs no measured time; it shows the state that the
    // last pass left behind.
    registered = Registered();
    bench::Keep("BM_LoginFanOut", static_cast<double>(registered));
    eng::ResetGlobalState();
}
BENCHMARK(BM_LoginFanOut);

// The baseline needs no config tables, as it stops at the mapped records and calls no manager.
void BM_MapLoginReply(benchmark::State& state) {
    eng::Engine engine;
    const std::string text = PaddedLogin();
    size_t records = 0;
    for (auto _ : state) {
        // The record is made and destroyed within each pass, so its allocation and its release are
        // both in the baseline's time.
        const auto login = MapLogin(text);
        const wendle::CJsonPlayer& p = *login->data->player;
        // The same seven kinds that Registered adds up; a kind added to one sum must be added to
        // the other, or the two results differ.
        records = p.building.size() + p.units.size() + p.hero.size() + p.heroes_card.size() +
                  p.heroes_equipment.size() + p.weapon.size() + p.medals.size();
        benchmark::DoNotOptimize(records);
    }
    bench::Keep("BM_MapLoginReply", static_cast<double>(records));
    eng::ResetGlobalState();
}
BENCHMARK(BM_MapLoginReply);

}  // namespace

int main(int argc, char** argv) {
    bench::RatioReporter reporter(bench::TimeBase::Cpu);
    // The goal compares the fan-out alone with the mapping: if mapping takes 5 ms, the managers
    // may take up to 5 ms more. The names must match those given to BENCHMARK and Keep.
    reporter.RatioGoal("BM_LoginFanOut", "BM_MapLoginReply", 1.0);
    reporter.SameResult("BM_LoginFanOut", "BM_MapLoginReply", 0);
    return bench::RunBenchmarks(argc, argv, reporter, [&] {
        std::printf("\nsummary (ratio = time / baseline time, same run)\n");
        bench::PrintRatio(reporter, "BM_LoginFanOut", "BM_MapLoginReply");
    });
}
