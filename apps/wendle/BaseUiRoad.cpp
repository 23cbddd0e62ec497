// The base-ui road: the building information, production and research dialogs reached as a player reaches them, by a
// tap on the building and its button on the action bar, and pressed through the road's steps on real-time frames,
// with the requests, the replies, the pushes and the wallet printed.
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/BagMgr.h"
#include "base/buildings/BuildingData.h"
#include "base/buildings/BuildingMgr.h"
#include "base/dialogs/UIProduceFactoryNew.h"
#include "base/dialogs/UIProduceFactoryNormal.h"
#include "base/dialogs/UIUnitItem.h"
#include "base/dialogs/UIUnitResearchItem.h"
#include "base/dialogs/UIUnitResearchNew.h"
#include "base/dialogs/UIUnitResearchNormal.h"
#include "base/research/AcademyData.h"
#include "base/research/AcademyMgr.h"
#include "base/units/UnitData.h"
#include "BaseDialogSteps.h"
#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiPresser.h"
#include "RealTimeFrames.h"
#include "RoadFrames.h"
#include "Roads.h"
#include "RoadSteps.h"
#include "ui/common/widgets/ScrollViewFiller.h"
#include "ui/framework/CUIManager.h"

namespace wendle::app {
namespace {

constexpr int32_t kInfantryFactory = 29;  // the factory whose units the road makes
constexpr int32_t kBattleLab = 31;        // the lab whose research the road starts
constexpr const char* kProduce = "game.produceUnit";
constexpr const char* kPush = "ntf.dirty";

std::string Wallet() {
    const BagMgr* bag = BagMgr::Instance();
    return "wallet r1 " + std::to_string(bag->R1()) + ", r2 " + std::to_string(bag->R2()) + ", r5 " +
           std::to_string(bag->R5()) + ", r6 " + std::to_string(bag->R6());
}

/// The wallet as it was when each production list went out, noted after every frame that sent lists, once per list.
struct Wallets {
    const RoadFrames* frames = nullptr;  // the road's frames, once its steps see them
    std::vector<std::string> byList;     // by production list
    size_t printed = 0;                  // production lists printed

    void Note() {
        if (!frames) {
            return;
        }
        const auto sent = frames->requests.find(kProduce);
        while (sent != frames->requests.end() && byList.size() < sent->second.size()) {
            byList.push_back(Wallet());
        }
    }
};

/// The road's presser: its frames note the wallets. A hold runs all its frames, each no earlier than its time:
/// real-time frames would be fewer on a busy machine, and so would the cell's repeat ticks and the units they add,
/// while frames run faster than the clock would leave the network no time to send the lists between them.
eng::UiPresser WalletPresser(eng::Engine& engine, Wallets& wallets) {
    return eng::UiPresser(
        [&engine, &wallets] {
            engine.Frame(kFrameStep);
            wallets.Note();
        },
        [&engine, &wallets](double seconds) {
            const FrameClock clock = FrameClock::Program();
            const FrameClock::TimePoint start = clock.now();
            for (int i = 1; i <= FramesIn(seconds); ++i) {
                engine.Frame(kFrameStep);
                wallets.Note();
                clock.sleepUntil(start + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                             std::chrono::duration<double>(i * kFrameStep)));
            }
        });
}

/// Holds `path` (given when the step is taken) with `presser` for `seconds` once the screen is free, and says so.
RoadStep Hold(eng::UiPresser& presser, std::function<std::string()> path, double seconds) {
    return [&presser, path = std::move(path), seconds](RoadSteps& s) {
        const std::string at = path();
        if (!s.Wait(ScreenFree)) {
            s.Say("the screen stayed locked before " + at);
            return false;
        }
        const eng::PressResult r = presser.Hold(at, seconds);
        if (!r.ok()) {
            s.Say("could not hold " + at + ": " + r.error().Message());
            return false;
        }
        s.Say("hold " + at + " for " + std::to_string(static_cast<int>(seconds * 1000)) + " ms");
        return true;
    };
}

/// Waits for the first request and reply of `command`, printing both.
RoadStep Exchange(std::string command) {
    return [command = std::move(command)](RoadSteps& s) {
        if (!s.Wait([&] { return !s.frames.replies[command].empty(); })) {
            s.Say(s.frames.requests[command].empty() ? "no " + command + " request was sent"
                                                     : "no answer to " + command);
            return false;
        }
        s.Say("-> " + command + " " + s.frames.requests[command][0]);
        s.Say("<- " + command + " " + s.frames.replies[command][0]);
        return true;
    };
}

/// Frames until one more production list than `before` gives has gone out (bounded), then prints the lists sent
/// since they were last printed, each with the wallet as it was when the list went out.
RoadStep SendAndPrint(Wallets& wallets, std::function<size_t()> before) {
    return [&wallets, before = std::move(before)](RoadSteps& s) {
        const size_t n = before() + 1;
        (void)s.Wait([&] {
            wallets.Note();
            return s.frames.Sent(kProduce) >= n;
        });
        wallets.Note();
        const std::vector<std::string>& sent = s.frames.requests[kProduce];
        for (; wallets.printed < sent.size(); ++wallets.printed) {
            s.Say("-> " + std::string(kProduce) + " " + sent[wallets.printed] + "; " + wallets.byList[wallets.printed]);
        }
        return true;
    };
}

/// The first building that can be upgraded, in the registry's order; null when none can.
std::shared_ptr<BuildingData> Upgradable() {
    for (const auto& [id, b] : BuildingMgr::Instance()->OwnBuildings()) {
        if (b && b->CheckCanUpgrade() && !b->IsUpgrading()) {
            return b;
        }
    }
    return nullptr;
}

/// "battle lab 25: researches 302 level 1 of 3, ...".
std::string ResearchesLine(BuildingData& lab, const UIUnitResearchNormal& research) {
    std::string researches;
    for (const std::shared_ptr<AcademyData>& d : research.DataList()) {
        researches += (researches.empty() ? "" : ", ") + std::to_string(d->TypeID()) + " level " +
                      std::to_string(d->Level()) + " of " + std::to_string(d->MaxLvel());
    }
    return "battle lab " + std::to_string(lab.BuildingId()) + ": researches " + researches;
}

}  // namespace

int BaseUiRoad::Run(eng::Engine& engine) {
    using namespace road;
    Wallets wallets;
    // The road's presses go through its steps with the presser whose frames note the wallets; the hold of the unit
    // cell is the one press the steps do not make.
    auto owned = std::make_unique<eng::UiPresser>(WalletPresser(engine, wallets));
    eng::UiPresser& presser = *owned;
    RoadSteps steps(
        engine, kStepSeconds, [](const std::string& line) { RoadSteps::PrintLine("base-ui", line); }, std::move(owned));
    wallets.frames = &steps.frames;
    std::shared_ptr<BuildingData> target;
    std::shared_ptr<BuildingData> factory;
    std::shared_ptr<BuildingData> lab;
    std::string cell;
    size_t unitPushes = 0;
    size_t pushes = 0;
    int32_t unit = 0;
    std::shared_ptr<AcademyData> started;
    const auto produceCount = [&] { return steps.frames.Sent(kProduce); };
    return steps.Run({
        Check([] { return CUIManager::Current() != nullptr; }, "no dialog manager"),
        // The first building that can be upgraded, in the registry's order: its upgrade function opens its
        // information dialog in upgrade mode.
        Check([&] { return (target = Upgradable()) != nullptr; }, "no building can be upgraded"),
        Line([&] {
            return "upgrade building " + std::to_string(target->BuildingId()) + " (model " +
                   std::to_string(target->ModelID()) + ") from level " + std::to_string(target->Level());
        }),
        OpenOn([&] { return target; }, "Common_Upgrade", "UIBuildInfoDialog"),
        Press("btnUpgrade"),
        Exchange("game.upgradeBuilding"),

        // The infantry factory: three taps on the first unit cell, then a hold.
        Check([&] { return (factory = BuildingMgr::Instance()->GetBuildingData(kInfantryFactory)) != nullptr; },
              "no infantry factory"),
        OpenOn([&] { return factory; }, "BY_Create", "UIProduceFactoryNew"),
        Check([] { return ProduceUnits() && !ProduceUnits()->UnitItems().empty(); }, "the factory lists no unit"),
        Line([&] {
            return "factory " + std::to_string(factory->BuildingId()) + ": " +
                   std::to_string(ProduceUnits()->UnitItems().size()) + " units listed; " + Wallet();
        }),
        Check([] { return FirstUnit(*ProduceUnits()) < ProduceUnits()->UnitItems().size(); },
              "the factory lists no unit it can make"),
        Line([&] {
            const size_t first = FirstUnit(*ProduceUnits());
            cell = RoadSteps::PressPath(ProduceUnits()->UnitItems()[first]->GameObject());
            return "unit " + std::to_string(ProduceUnits()->UnitItems()[first]->Data()->TypeID()) + " in cell " +
                   std::to_string(first);
        }),
        [&](RoadSteps& s) {
            for (int tap = 0; tap < 3; ++tap) {
                const size_t before = produceCount();
                if (!s.Go({Press(cell), SendAndPrint(wallets, [before] { return before; })})) {
                    return false;
                }
            }
            return true;
        },
        Hold(
            presser, [&] { return cell; }, kHoldSeconds),
        SendAndPrint(wallets, produceCount),

        // Finish now. The units' push follows the reply, maybe in a later frame: the road waits for it, so the
        // research step below counts only its own push.
        Do([&] { unitPushes = steps.frames.replies[kPush].size(); }),
        Press("btnQuick"),
        Exchange("game.completedProduceUnit"),
        Wait([&] { return steps.frames.replies[kPush].size() > unitPushes; },
             std::string(kPush) + " push after game.completedProduceUnit"),
        Line(Wallet),

        // The battle lab: the production dialog is closed, the lab's research list opened from its research
        // function, and the first research that can go up a level is started from its cell.
        [](RoadSteps& s) { return s.Press(ProduceDialog()->GameObject().name() + "/btnClose"); },
        Wait([] { return !ProduceDialog() || !ProduceDialog()->IsShow(); }, "closed production dialog"),
        Check([&] { return (lab = BuildingMgr::Instance()->GetBuildingData(kBattleLab)) != nullptr; }, "no battle lab"),
        OpenOn([&] { return lab; }, "ZZSYS_Reserach", "UIUnitResearchNew"),
        Check([] { return ResearchList() && ResearchList()->svf; }, "the research list has no list"),
        Line([&] { return ResearchesLine(*lab, *ResearchList()); }),
        Check([] { return UpgradableCell(*ResearchList()) != nullptr; },
              "the research list shows no research that can be upgraded"),
        Line([&] {
            const UIUnitResearchItem* item = UpgradableCell(*ResearchList());
            unit = item->Data()->TypeID();
            return "research " + std::to_string(unit) + " in cell " + item->GameObject().name() +
                   ": upgrade from level " + std::to_string(item->Data()->Level());
        }),
        Do([&] { pushes = steps.frames.replies[kPush].size(); }),
        // The cell's upgrade button, by the row's place in the list.
        Press([] { return &UpgradableCell(*ResearchList())->btnUpgrade->GameObject(); }, "research upgrade button"),
        Exchange("game.upgradeAcademy"),
        [&](RoadSteps& s) {
            if (!s.Wait([&] { return s.frames.replies[kPush].size() > pushes; })) {
                s.Say("no " + std::string(kPush) + " push came");
                return false;
            }
            s.Say("<- " + std::string(kPush) + " " + s.frames.replies[kPush][pushes]);
            return true;
        },
        // The push starts the research, and the list redraws with the running research first.
        [&](RoadSteps& s) {
            started = AcademyMgr::Instance()->GetAcademyData(unit);
            const auto runsFirst = [&] {
                return started && started->IsUpgrading() && !ResearchList()->DataList().empty() &&
                       ResearchList()->DataList().front()->TypeID() == unit;
            };
            if (!s.Wait(runsFirst)) {
                s.Say("research " + std::to_string(unit) + " is not running first in the list");
                return false;
            }
            s.Say("research " + std::to_string(unit) + " running to level " + std::to_string(started->Level() + 1) +
                  ", first in the list");
            return true;
        },
    });
}

}  // namespace wendle::app
