// The world-map report inbox on its synthesised layout. First, switches between two battle reports of 20
// participants each (3 own and 5 enemy heroes), both held, as a click on a list cell makes them, on warm section
// pools, against a rebuild of the same reports' sections from their content replies (`SetSvrData`), the two timed
// in turn; goal: a switch at most twice a rebuild, and no section component made after each class's first show.
// Second, the tab's list drawn over 500 reports (`ShowContent`), beside the joined list it draws from: only the
// cells the list shows are made, and a redraw reuses them.
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "app/AssetsLoader.h"
#include "app/CCoroutineEngine.h"
#include "app/CObjectManager.h"
#include "app/Global.h"
#include "config/JCManager.h"
#include "config/JsonConfigPath.h"
#include "config/tables/SlgUnitTables.gen.h"
#include "engine/app/LocalSettings.h"
#include "engine/app/Screen.h"
#include "engine/assets/Asset.h"
#include "engine/assets/AssetSystem.h"
#include "engine/assets/MemoryPackage.h"
#include "engine/codec/Picture.h"
#include "engine/core/Engine.h"
#include "engine/core/GlobalState.h"
#include "engine/json/RecordMapper.h"
#include "events/catalog/CMessageEvent.h"
#include "events/CEventManager.h"
#include "net/CSTcpMsg.h"
#include "net/messages/WorldMapMessages.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/SelfPlayerInfo.h"
#include "support/BenchSupport.h"
#include "ui/common/widgets/ScrollViewEx.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/UIContex.h"
#include "util/time/UtilityTime.h"
#include "worldmap/reports/SlgBattleLogData.h"
#include "worldmap/reports/SlgBattleLogDetailData.h"
#include "worldmap/reports/SlgBattleLogMgr.h"
#include "worldmap/ui/reports/UISLGBattleLog.h"
#include "worldmap/ui/reports/UISLGBattleLogPanel.h"
#include "worldmap/ui/WorldMapDialogs.h"

namespace {

using namespace wendle;

constexpr int64_t kNow = 1'700'000'000;
constexpr int64_t kSelf = 1001;
constexpr int kPerSide = 10;  // participants of each side: 20 a battle
constexpr int kOwnHeroes = 3;
constexpr int kEnemyHeroes = 5;
constexpr size_t kBattleSections = 8;  // Title, Rewards, PlunderRes, Overview, Hero, Unit, Buff, Kill
constexpr int kSwitches = 50;          // per piece: 25 round trips between the two reports
constexpr int kListed = 500;

std::string Soldiers(int seed) {
    // Two soldier kinds at levels 1 to 3.
    return R"([{"numOfLevel": [)" + std::to_string(40 + seed) + "," + std::to_string(20 + seed % 7) + R"(, 5]},
              {"numOfLevel": [0, )" +
           std::to_string(10 + seed % 5) + "]}]";
}

std::string Heroes(int64_t owner, int count, int firstType) {
    std::string out;
    for (int i = 0; i < count; ++i) {
        out += std::string(i ? "," : "") + R"({"owner": )" + std::to_string(owner) + R"(, "heroType": )" +
               std::to_string(firstType + i) + R"(, "level": )" + std::to_string(10 + 7 * i) + R"(, "star": )" +
               std::to_string(1 + i) + R"(, "skill": [41, 42], "skillTriggerTimes": {"41": )" + std::to_string(3 + i) +
               "}}";
    }
    return out;
}

// One side of a battle: its leading participant `lead` with the team's heroes, then the others.
std::string Side(int64_t lead, int64_t others, int heroes, int firstHeroType, bool rewards) {
    std::string units;
    for (int i = 0; i < kPerSide; ++i) {
        const int64_t uuid = i == 0 ? lead : others + i;
        units += std::string(i ? "," : "") + R"({"uuid": )" + std::to_string(uuid) +
                 R"(, "unitType": 1, "aliveSoldier": )" + Soldiers(i) + R"(, "minorSoldier": )" + Soldiers(i + 3) +
                 R"(, "heavySoldier": )" + Soldiers(i + 5) + R"(, "deadSoldier": )" + Soldiers(i + 9) +
                 R"(, "resources": {"1": )" + std::to_string(100 + i) + R"(, "2": 40})" +
                 (rewards ? R"(, "rewards": [{"type": 1, "id": 2, "number": 3}])" : "") + "}";
    }
    return R"({"power": [[1500.5, 1], [730.2, 2]],
               "team": {"owner": )" +
           std::to_string(lead) + R"(, "heroes": [)" + Heroes(lead, heroes, firstHeroType) +
           R"(], "addtionAttrs": {"7": 500, "9": 300, "8": 200}},
               "skillTriggerTimes": {"41": 9, "42": 4},
               "units": [)" +
           units + "]}";
}

std::string Roles(int64_t lead, int64_t others, const char* name) {
    std::string out;
    for (int i = 0; i < kPerSide; ++i) {
        const int64_t id = i == 0 ? lead : others + i;
        out += std::string(i ? "," : "") + R"({"playerId": )" + std::to_string(id) + R"(, "name": ")" + name +
               std::to_string(i) + R"(", "serverId": 5, "lev": )" + std::to_string(10 + i) + "}";
    }
    return out;
}

// The content reply of battle `uuid`: the player's side attacks with 3 heroes, the other defends with 5.
std::string Battle(int64_t uuid) {
    return R"({"code": 0, "data": {"reports": {"uuid": )" + std::to_string(uuid) + R"(, "type": 1, "createTime": )" +
           std::to_string(kNow - 600) +
           R"(, "battle": {"isWin": true, "targetType": 1, "pos": 4321, "atkerPos": 11, "resources": {"1": 5, "2": 9},
                       "atker": )" +
           Side(kSelf, 3000, kOwnHeroes, 5, true) + R"(, "defender": )" + Side(2001, 4000, kEnemyHeroes, 20, false) +
           R"(}}, "roles": [)" + Roles(kSelf, 3000, "Own") + "," + Roles(2001, 4000, "Foe") + "]}}";
}

std::string Header(int64_t id, int type, bool rewards) {
    return R"({"id": )" + std::to_string(id) + R"(, "type": )" + std::to_string(type) +
           R"(, "targetType": 1, "isAtker": true, "isWin": true, "targetName": "Foe0", "targetSid": 5,
               "targetId": 2001, "createTime": )" +
           std::to_string(kNow - 1000 + id % 500) + (rewards ? R"(, "isRewards": true})" : "}");
}

template <class Msg>
std::shared_ptr<Msg> Parse(const std::string& json) {
    auto rsp = eng::json::ParseRecord<Msg>(json);
    if (!rsp) {
        std::printf("fixture: %s\n", rsp.error().c_str());
        return nullptr;
    }
    return *rsp;
}

template <class Event>
bool Fire(std::shared_ptr<CSTcpMsgRsp> rsp) {
    if (!rsp) {
        return false;
    }
    auto msg = std::make_shared<CSTcpMsg>();
    msg->Rsp = std::move(rsp);
    CEventManager::FireEvent(EventSender(nullptr), Event(msg));
    return true;
}

// The pictures the sections show, as the game's package holds them: a show loads them, it warns of none.
constexpr const char* kPictures[] = {
    "Textures/Icons/Slg/LG_SLD_NAME_101",   "Textures/Icons/Slg/LG_SLD_NAME_202",
    "Textures/Atlas/Common/pz_icon_00",     "Textures/Icons/Item/item_5",
    "Textures/Icons/Item/item_6",           "Textures/Icons/Item/item_7",
    "Textures/Icons/Item/item_20",          "Textures/Icons/Item/item_21",
    "Textures/Icons/Item/item_22",          "Textures/Icons/Item/item_23",
    "Textures/Icons/Item/item_24",          "Textures/FullTextures/Slg/ui_slg_tc_banner_03",
    "Textures/Icons/Slg/ui_slg_tc_icon_03",
};

/// The player 1001, the pictures, the dialog framework, the soldier rows the unit sections read, and the report list.
class Inbox {
public:
    explicit Inbox(eng::Engine& engine) : engine_(engine) {
        Utility::SetServerTime(kNow);
        eng::Screen::Get().width = 800;
        eng::Screen::Get().height = 600;
        eng::LocalSettings::Get().DeleteAll();
        auto player = std::make_shared<CJsonPlayer>();
        player->player_id = kSelf;
        SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerData = player;
        Global::asset_loader_plus() = objs_.CreateSingleT<AssetsLoader>();
        Global::coroutine() = objs_.CreateSingleT<CCoroutineEngine>();
        mgr_ = objs_.CreateSingleT<CUIManager>();
        Global::ui_mgr() = mgr_;
        eng::codec::Picture picture;
        picture.width = picture.height = 8;
        picture.pixels.assign(8 * 8 * 4, 0xff);
        const auto png = eng::codec::EncodePng(picture);
        auto package = std::make_unique<eng::MemoryPackage>("DefaultPackage");
        for (const char* name : kPictures) {
            if (png) {
                package->Add("ui", std::string("Assets/ArtResources/") + name, std::string(png->begin(), png->end()));
            }
        }
        engine.Get<eng::AssetSystem>().AddPackage(std::move(package));
        engine.Get<eng::AssetSystem>().SetDefaultPackage("DefaultPackage");
        JCManager::Instance()->AddConfig<JCSlgSoldier>(std::make_shared<const eng::Asset>(
            std::string(kConfigAssetFolder) + "slg_soldier.json",
            JCManager::EncodeAsset(R"({"slg_soldier": {"101": {"id": 101, "type": 1, "level": 1, "power": 1},
                "102": {"id": 102, "type": 1, "level": 2, "power": 2}, "103": {"id": 103, "type": 1, "level": 3, "power": 3},
                "201": {"id": 201, "type": 2, "level": 1, "power": 1}, "202": {"id": 202, "type": 2, "level": 2, "power": 2}}})")));
        RegisterWorldMapDialogs();
        SlgBattleLogMgr::Instance();  // subscribes to the replies
    }
    ~Inbox() {
        if (UISLGBattleLog* ui = UISLGBattleLog::Instance()) {
            ui->Dispose();
        }
        mgr_->Dispose();
    }
    Inbox(const Inbox&) = delete;
    Inbox& operator=(const Inbox&) = delete;

    /// The list reply of `headers` (a JSON list's members).
    static bool List(const std::string& headers) {
        return Fire<CMessageEvent::MsgEventAllBattleLogList>(
            Parse<MsgRspSlgBattleReportsRsp>(R"({"code": 0, "data": {"reports": [)" + headers + "]}}"));
    }
    /// The content reply `rsp`, kept by its listed report (which keeps its records).
    static bool Content(const std::shared_ptr<MsgRspSlgBattleReportRsp>& rsp) {
        return Fire<CMessageEvent::MsgEventAllBattleLog>(rsp);
    }

    /// Opens the inbox by name, as the function's jump does, and steps frames until it shows.
    UISLGBattleLog* Open() {
        mgr_->OpenUI("UISLGBattleLog", std::make_shared<UIContex>(), false);
        for (int i = 0; i < 20 && !(UISLGBattleLog::Instance() && UISLGBattleLog::Instance()->IsShow()); ++i) {
            engine_.Frame(1.0 / 30);
        }
        UISLGBattleLog* ui = UISLGBattleLog::Instance();
        return ui && ui->IsShow() ? ui : nullptr;
    }

private:
    eng::Engine& engine_;
    CObjectManager objs_;
    std::shared_ptr<CUIManager> mgr_;
};

constexpr const char* kSwitch = "BM_Switch";
constexpr const char* kRebuild = "BM_ShowInfosRebuild";

void BM_SwitchVsShowInfosRebuild(benchmark::State& state) {
    {
        eng::Engine engine;
        Inbox inbox(engine);
        const int64_t ids[2] = {202, 201};  // listed highest id first: positions 0 and 1
        // The baseline rebuilds the sections of the same content replies the inbox holds.
        std::vector<std::shared_ptr<MsgRspSlgBattleReportRsp>> replies;
        bool fed = Inbox::List(Header(ids[1], 1, true) + "," + Header(ids[0], 1, true));
        for (int64_t id : ids) {
            replies.push_back(Parse<MsgRspSlgBattleReportRsp>(Battle(id)));
            fed = fed && Inbox::Content(replies.back());
        }
        UISLGBattleLog* ui = fed ? inbox.Open() : nullptr;
        if (!bench::Check(state, ui != nullptr, "the inbox did not open on its two held battles")) {
            return;
        }
        UISLGBattleLogPanel* panel = ui->Panel();
        // Each class's first show: both reports once.
        ui->OnTabLogClick(1);
        ui->OnTabLogClick(0);
        const bool shown = panel->LogData() && panel->LogData()->UUID() == ids[0] &&
                           panel->ListItem().size() == kBattleSections && ui->AllLogData().size() == 2;
        if (!bench::Check(state, shown, "a battle did not show its eight sections")) {
            return;
        }
        const int32_t made = panel->ItemsMade();
        SlgBattleLogDetailData rebuilt[2];
        size_t sections = 0;
        bench::PairedSides sides(state, kSwitch, kRebuild, kSwitches);
        for (auto _ : state) {
            sides.Time(0, [&] {
                for (int i = 0; i < kSwitches; ++i) {
                    ui->OnTabLogClick(1 - ui->TabIdx());
                }
            });
            sides.Time(1, [&] {
                for (int i = 0; i < kSwitches; ++i) {
                    rebuilt[i % 2].SetSvrData(*replies[static_cast<size_t>(i % 2)]);
                }
            });
            sections = panel->ListItem().size();
        }
        bench::Check(state, sections == kBattleSections, "a switch did not show the battle's eight sections");
        bench::Check(
            state,
            rebuilt[0].ShowInfos().size() == SlgBattleLogMgr::Instance()->GetReport(1)->LogDetail()->ShowInfos().size(),
            "the rebuild made other sections than the inbox holds");
        bench::Check(state, panel->ItemsMade() == made, "a section component was made after its class's first show");
    }
    eng::ResetGlobalState();
}
BENCHMARK(BM_SwitchVsShowInfosRebuild)->Iterations(40);

constexpr const char* kShowContent = "BM_ShowContent";
constexpr const char* kJoinedList = "BM_JoinedList";

void BM_ShowContentOf500(benchmark::State& state) {
    {
        eng::Engine engine;
        Inbox inbox(engine);
        // Battle and scout reports of tab 0; the newest, shown first, is held.
        std::string headers;
        for (int i = 0; i < kListed; ++i) {
            headers += std::string(i ? "," : "") + Header(1000 + i, i % 2 == 1 ? 1 : 2, false);
        }
        const int64_t newest = 1000 + kListed - 1;
        const bool fed = Inbox::List(headers) && Inbox::Content(Parse<MsgRspSlgBattleReportRsp>(Battle(newest)));
        UISLGBattleLog* ui = fed ? inbox.Open() : nullptr;
        if (!bench::Check(state, ui != nullptr && ui->AllLogData().size() == kListed,
                          "the inbox did not open on its 500 reports")) {
            return;
        }
        ScrollViewEx* list = ui->List();
        // The cells the list shows, and that each shown position has its cell.
        auto visible = [&] {
            int32_t seen = 0;
            for (int32_t i = 0; i < kListed; ++i) {
                if (list->ShouldItemSeenAtIndex(i)) {
                    ++seen;
                    if (!ui->CellAt(i)) {
                        return -1;
                    }
                }
            }
            return seen;
        };
        const int32_t seen = visible();
        const bool onlyVisible = seen > 0 && ui->CellsMade() <= seen;
        const std::vector<ESlgBattleLogType> kinds = ui->TabTypes()[0];
        bench::PairedSides sides(state, kShowContent, kJoinedList);
        for (auto _ : state) {
            sides.Time(0, [&] { ui->ShowContent(); });
            sides.Time(1, [&] { benchmark::DoNotOptimize(SlgBattleLogMgr::Instance()->GetReportsData(kinds)); });
        }
        bench::Check(state, onlyVisible, "the first drawing made cells the list does not show");
        bench::Check(state, visible() == seen && ui->CellsMade() <= seen, "a redraw made cells of its own");
        bench::Check(state, ui->Panel()->LogData() && ui->Panel()->LogData()->UUID() == newest,
                     "the newest report is not the one shown");
        state.counters["cells"] = ui->CellsMade();
        state.counters["visible"] = seen;
    }
    eng::ResetGlobalState();
}
BENCHMARK(BM_ShowContentOf500)->Iterations(100);

}  // namespace

int main(int argc, char** argv) {
    bench::RatioReporter reporter(bench::TimeBase::Cpu);
    reporter.RatioGoal(kSwitch, kRebuild, 2.0);
    return bench::RunBenchmarks(argc, argv, reporter, [&] {
        std::printf(
            "\nsummary (same run; ratio = one switch between two held battles of 20 participants / one rebuild of a "
            "battle's sections, goal <= 2)\n");
        bench::PrintRatio(reporter, kSwitch, kRebuild);
        std::printf("the tab's list drawn over %d reports against the joined list it draws (no goal):\n", kListed);
        bench::PrintRatio(reporter, kShowContent, kJoinedList);
    });
}
