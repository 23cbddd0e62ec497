// The sea-battle road: the sea-map road up to the battle's reply, then the battle its attack gives: the HUD's mode
// layout, units placed from the first deploy cell by taps on the map, left from its screen, the result screen the
// settlement opens, its home button back to the hall, and the battle's replay from the log up to its end screen.
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "app/HallState.h"
#include "battle/session/ArenaDrops.h"
#include "battle/session/BattleMgr.h"
#include "battle/ui/hud/BattleUnitItem.h"
#include "battle/ui/hud/UIBattleControl.h"
#include "battle/ui/results/BattleGetResItem.h"
#include "battle/ui/results/ReplayUnitItem.h"
#include "battle/ui/results/UIBattleEndResult.h"
#include "battle/ui/results/UIReplayEnd.h"
#include "battle/world/BattleInput.h"
#include "battle/world/BattleWorld.h"
#include "engine/app/Files.h"
#include "engine/net/Url.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/catalog/BattleEvents.gen.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "events/CEventOwner.h"
#include "net/GameConnector.h"
#include "net/records/BattleLogRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "net/TcpNetwork.h"
#include "player/ui/mail/UIHallMail.h"
#include "player/ui/mail/UILogsItem.h"
#include "RoadFrames.h"
#include "Roads.h"
#include "RoadSteps.h"
#include "SeaMapRoad.h"
#include "ui/common/widgets/ScrollViewFiller.h"

namespace wendle::app {
namespace {

constexpr const char* kLeave = "game.leaveBattle";
constexpr const char* kInput = "game.battleInput";
constexpr const char* kLogs = "game.getBattleLogHandler";

bool Under(const eng::SceneObject* o, const eng::SceneObject* parent) {
    for (; o; o = o->parent()) {
        if (o == parent) {
            return true;
        }
    }
    return false;
}

/// The count labels of the result screen's cells under `parent`, in order.
std::string Cells(const UIBattleEndResult& screen, const eng::SceneObject* parent) {
    std::string out;
    for (const auto& cell : screen.ResItems()) {
        if (cell && parent && Under(&cell->GameObject(), parent)) {
            out += (out.empty() ? "" : ", ") + (cell->resCount ? cell->resCount->text() : std::string("-"));
        }
    }
    return out.empty() ? "none" : out;
}

/// "<program folder>/testdata/battle/sea-drops.json".
std::string DropsPath() {
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    std::filesystem::path base = ec ? std::filesystem::current_path(ec) : exe.parent_path();
    return (base / "testdata" / "battle" / "sea-drops.json").string();
}

std::string TextAt(const std::string& path) {
    const eng::SceneObject* o = eng::SceneObject::Find(path);
    const eng::Text* text = o ? o->GetComponent<eng::Text>() : nullptr;
    return text ? text->text() : std::string("-");  // a player's name is the server's text
}

/// "name on" when the HUD's group is shown, "name off" when it is hidden or missing.
std::string Shown(const char* name) {
    return std::string(name) + (eng::SceneObject::Find(std::string("UIBattleControl/") + name) ? " on" : " off");
}

/// The groups the mode layout sets (but for those the fight hides), the opponent and the loot counters.
std::string HudLayoutLine() {
    std::string line = "hud: " + Shown("goPVPInfo") + ", " + Shown("goPVEInfo") + ", " + Shown("goLeftCenter") + ", " +
                       Shown("goResInfo") + ", " + Shown("goUnionBossDmg");
    line += "; opponent \"" + TextAt("UIBattleControl/textName") + "\" Lv " + TextAt("UIBattleControl/textLv");
    const eng::SceneObject* uranium = eng::SceneObject::Find("UIBattleControl/goResInfo/goNumU/txtNumU");
    line += "; loot " + TextAt("UIBattleControl/goResInfo/txtNumMetal") + " / " +
            TextAt("UIBattleControl/goResInfo/txtNumOil") + " / " +
            (uranium ? TextAt("UIBattleControl/goResInfo/goNumU/txtNumU") : std::string("hidden"));
    return line;
}

/// Notes the placements the battle makes of the server's answers, in order.
class Placements : public CEventOwner {
public:
    Placements() {
        CEventManager::RegEventHandler<CEvent::BattleInputCmdEvt::OnPlaceUnitEvent>(
            this, [this](const EventSender&, const CEvent::BattleInputCmdEvt::OnPlaceUnitEvent& e) {
                lines.push_back("placement: unit " + std::to_string(e.unitType) + " instance " +
                                std::to_string(e.instanceId) + " at " + VectorText(e.to));
            });
    }
    ~Placements() { CEventManager::UnregEventHandler(this); }
    Placements(const Placements&) = delete;
    Placements& operator=(const Placements&) = delete;

    std::vector<std::string> lines;
};

/// The ReplayUnitItem labels of the replay end's cells under `parent`, in order.
std::string ReplayCells(const UIReplayEnd& screen, const eng::SceneObject* parent) {
    std::string out;
    for (const ReplayUnitItem* cell : screen.Cells()) {
        if (cell && parent && Under(&cell->GameObject(), parent)) {
            out += (out.empty() ? "" : ", ") + (cell->txtLv ? cell->txtLv->text() : std::string("-")) + " " +
                   (cell->txtDead ? cell->txtDead->text() : std::string("-"));
        }
    }
    return out.empty() ? "none" : out;
}

/// The fight's phase as a road prints it: every wait prints the battle's fight and its end as they come. The phases
/// before the fight follow the server's pushes within a frame or two of each other, so they are not printed.
class PhaseLines {
public:
    explicit PhaseLines(eng::Engine& engine) : engine_(engine) {}

    /// Waits for `stop` up to `seconds`, printing each phase as it comes; says "no WHAT within N s" when it did not
    /// come.
    [[nodiscard]] RoadStep Wait(std::function<bool()> stop, std::string what,
                                double seconds = SeaBattleRoad::kStepSeconds) {
        return [this, stop = std::move(stop), what = std::move(what), seconds](RoadSteps& s) {
            return AwaitOrSay(
                engine_, seconds,
                [&] {
                    Note(s);
                    return stop();
                },
                what, [&s](const std::string& line) { s.Say(line); });
        };
    }

private:
    void Note(RoadSteps& s) {
        const BattlePhase now = BattleMgr::Instance()->CurrentPhase();
        if ((now == BattlePhase::Fighting || now == BattlePhase::Over) && std::string(ToString(now)) != phase_) {
            phase_ = std::string(ToString(now));
            s.Say("phase " + phase_);
        }
    }

    eng::Engine& engine_;
    std::string phase_;
};

/// The first deploy cell of the battle's screen, or null.
BattleUnitItem* FirstCell() {
    const std::vector<eng::SceneObject*> cells = UIBattleControl::Instance()->Cells();
    return cells.empty() || !cells.front() ? nullptr : cells.front()->GetComponent<BattleUnitItem>();
}

/// The taps of `drops`, each of the unit the first cell chose: a tap waits for the fight's frame it is due at, then
/// for the server's answer and its placement.
RoadStep PlaceUnits(PhaseLines& phases, const Placements& placements,
                    const std::vector<std::shared_ptr<ArenaDrop>>& drops) {
    return [&phases, &placements, &drops](RoadSteps& s) {
        using namespace road;
        const UnitPlaceData& chosen = *FirstCell()->unitSetData;
        for (const auto& drop : drops) {
            // The taps place what the cell chose; a list written for another unit would place something else.
            if (drop->type != chosen.cfgId) {
                s.Say("the taps are for unit " + std::to_string(drop->type) + ", the first cell holds " +
                      std::to_string(chosen.cfgId));
                return false;
            }
            size_t answered = 0;
            size_t placed = 0;
            const auto due = [frame = drop->frame] {
                const BattleWorld* world = BattleWorld::Instance();
                return world && world->FrameCount() >= frame;
            };
            // The reader keeps the positions within 16 bits.
            const eng::Vector2 at = ToMapPoint(static_cast<int16_t>(drop->x), static_cast<int16_t>(drop->y));
            if (!s.Go({
                    phases.Wait(due, "fight frame " + std::to_string(drop->frame)),
                    Do([&] {
                        answered = s.frames.replies[kInput].size();
                        placed = placements.lines.size();
                    }),
                    [&](RoadSteps& steps) { return steps.TapGround(at); },
                    phases.Wait(
                        [&] { return s.frames.replies[kInput].size() > answered && placements.lines.size() > placed; },
                        "placement"),
                    PrintSent(kInput),
                    Line([&placements] { return placements.lines.back(); }),
                })) {
                return false;
            }
        }
        return true;
    };
}

/// The result screen: won or lost, the stars, the percentage, the rewards and both sides' losses.
void PrintResult(RoadSteps& s) {
    const UIBattleEndResult& screen = *UIBattleEndResult::Instance();
    // The program has no grey shader, so the unlit stars look lit: the stars are read from the result on show.
    const CJsonBattleResult* result = screen.Result().get();
    const std::string stars = result ? std::to_string(result->star) : std::string("-");
    const eng::Text* percent = screen.TextBattlePercent();
    s.Say("result: " + std::string(result && result->winner == 10001 ? "won" : "lost") + ", stars " + stars +
          ", percentage " + (percent ? percent->text() : std::string("-")));
    s.Say("rewards: " + Cells(screen, screen.GoResGroup()));
    s.Say("own losses: " + Cells(screen, screen.GoSelfCostSoldierScroll()));
    s.Say("enemy losses: " + Cells(screen, screen.GoEnemyCostSoldierScroll()));
}

/// The replay's end screen: each side's cells and honour.
void PrintReplayEnd(RoadSteps& s) {
    const UIReplayEnd& end = *UIReplayEnd::Instance();
    const auto text = [](const eng::Text* t) { return t ? t->text() : std::string("-"); };
    s.Say("replay end: attacker " + ReplayCells(end, end.GoContentAtk()) + ", honour " + text(end.TxtResHorAtk()));
    s.Say("replay end: defender " + ReplayCells(end, end.GoContentDef()) + ", honour " + text(end.TxtResHorDef()));
}

/// The shown mailbox's report row of the newest fight with a replay (the list comes newest first), or null.
const UILogsItem* NewestReplayRow() {
    const UIHallMail* mail = RoadSteps::Dialog<UIHallMail>();
    const ScrollViewFiller* list = mail ? mail->LogList() : nullptr;
    const UILogsItem* newest = nullptr;
    for (const ScrollFillView& view : list ? list->ActiveItems : std::vector<ScrollFillView>{}) {
        const auto* row = view.As<UILogsItem>();
        if (row && app::Shown(row) && row->Config() && row->Config()->HasLog() && app::Shown(row->ReplayButton()) &&
            (!newest || row->Index() < newest->Index())) {
            newest = row;
        }
    }
    return newest;
}

}  // namespace

int SeaBattleRoad::Run(eng::Engine& engine) {
    using namespace road;
    RoadSteps steps(engine, kStepSeconds, "sea-battle");
    // A regular file within the cap, as the program's other local files.
    const auto dropText = eng::Files::ReadRegular(DropsPath(), kMaxArenaDropsBytes);
    eng::Result<ArenaDrops> dropList = ReadArenaDrops(dropText ? std::string_view(*dropText) : std::string_view());
    if (!dropText || !dropList) {
        return steps.Fail("cannot use the taps " + DropsPath() + ": " +
                          (dropText ? dropList.error() : "cannot read them: " + dropText.error().text));
    }
    std::vector<std::shared_ptr<ArenaDrop>> drops = std::move(dropList->drops);
    std::stable_sort(drops.begin(), drops.end(), [](const auto& a, const auto& b) { return a->frame < b->frame; });

    Placements placements;
    PhaseLines phases(engine);
    BattleMgr* battle = nullptr;
    int32_t mode = 0;
    const UILogsItem* newest = nullptr;
    const TcpNetwork& net = GameConnector::Instance()->Network();
    return steps.Run({
        [&engine](RoadSteps& s) { return SeaMapRoad::WalkToAttack(engine, s); },
        phases.Wait([] { return UIBattleControl::Instance() && UIBattleControl::Instance()->IsShow(); },
                    "battle screen"),
        Do([&] {
            battle = BattleMgr::Instance();
            mode = static_cast<int32_t>(battle->BattleMode());
        }),
        Line([&] {
            const auto& defender = battle->PlayerDefender().PlayerData;
            return "battle: mode " + std::to_string(mode) + " against " +
                   std::to_string(defender ? defender->player_id : 0);
        }),
        Line(HudLayoutLine),
        phases.Wait([] { return BattleMgr::Instance()->CurrentPhase() == BattlePhase::Fighting; }, "fight"),

        // The first deploy cell chooses what the taps place.
        Check([] { return FirstCell() && FirstCell()->Icon; }, "no deploy cell to press"),
        [](RoadSteps& s) { return s.Press(RoadSteps::PressPath(FirstCell()->Icon->GameObject())); },
        Line([] {
            const BattleUnitItem& first = *FirstCell();
            return "press first cell: unit " + std::to_string(first.unitSetData->cfgId) + ", " +
                   (first.soilderCountText ? first.soilderCountText->text() : std::string("-"));
        }),
        PlaceUnits(phases, placements, drops),

        // Left from the battle's screen: the settlement comes as the server's push and opens the result screen. A
        // headless battle has no retreat area, so the screen asks nothing first.
        Press("UIBattleControl/btnkBtn"),
        phases.Wait([&steps] { return !steps.frames.requests[kLeave].empty(); }, "leave"),
        Say("press UIBattleControl/btnkBtn: leave sent"),  // its body carries the input log, which differs by run
        phases.Wait([] { return UIBattleEndResult::Instance() && UIBattleEndResult::Instance()->IsShow(); },
                    "result screen"),
        Lines(PrintResult),

        Press("UIBattleEndResult/btnGoHome"),
        Say("press UIBattleEndResult/btnGoHome"),
        phases.Wait(
            [] {
                const HallState* hall = HallState::Instance();
                return hall && hall->Active() && ScreenFree();
            },
            "hall"),
        Say("back in hall"),

        // The fight's log, kept by the server as its replay, on the mailbox's attack reports, and the replay its
        // newest report's replay button plays to its end screen. The hall asks for the logs itself when it comes
        // back; the mail button is pressed once that request is answered.
        phases.Wait([&] { return !net.IsWaittingMsg(kLogs); }, "free battle-log request"),
        Press("btnEmail"),
        phases.Wait([&] { return (newest = NewestReplayRow()) != nullptr; }, "attack report with a replay"),
        [&](RoadSteps& s) {
            s.Say("battle logs: " + std::to_string(RoadSteps::Dialog<UIHallMail>()->Logs().size()) +
                  ", the newest with a replay");
            // The local server's file endpoint speaks plain http on loopback; nothing else is fetched in clear.
            const eng::Result<eng::Url> address = eng::ParseUrl(newest->Config()->replayUrl);
            BattleMgr::Settings::Current().replayAllowHttp = address && address->IsLoopback();
            return s.Press(*newest->ReplayButton());
        },
        // The replay fights as long as the battle did, on the same clock.
        phases.Wait([] { return UIReplayEnd::Instance() && UIReplayEnd::Instance()->IsShow(); }, "replay end",
                    BattleMgr::Settings::Current().replayTimeoutSeconds + kReplaySeconds),
        Lines(PrintReplayEnd),
    });
}

}  // namespace wendle::app
