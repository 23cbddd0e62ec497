// The base-ui road: the building information, production and research dialogs pressed through the
// engine's presser on real-time frames, with the requests, the replies, the pushes and the wallet printed.
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/BagMgr.h"
#include "base/buildings/BuildingData.h"
#include "base/buildings/BuildingMgr.h"
#include "base/dialogs/UIBuildInfoDialog.h"
#include "base/dialogs/UIProduceFactory.h"
#include "base/dialogs/UIProduceFactoryNormal.h"
#include "base/dialogs/UIUnitItem.h"
#include "base/dialogs/UIUnitResearch.h"
#include "base/dialogs/UIUnitResearchItem.h"
#include "base/research/AcademyData.h"
#include "base/research/AcademyMgr.h"
#include "base/units/UnitData.h"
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
#include "ui/framework/UIContex.h"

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
    const RoadFrames& frames;
    std::vector<std::string> byList;  // by production list
    size_t printed = 0;               // production lists printed

    void Note() {
        const auto sent = frames.requests.find(kProduce);
        while (sent != frames.requests.end() && byList.size() < sent->second.size()) {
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

/// Waits until no request holds the screen; false after a line saying what held it.
bool Free(RoadSteps& s, const std::string& before) {
    if (!s.Wait(ScreenFree)) {
        s.Say("the screen stayed locked before " + before);
        return false;
    }
    return true;
}

/// Clicks `path` (given when the step is taken) with `presser` once the screen is free.
RoadStep Click(eng::UiPresser& presser, std::function<std::string()> path) {
    return [&presser, path = std::move(path)](RoadSteps& s) {
        const std::string at = path();
        if (!Free(s, at)) {
            return false;
        }
        const eng::PressResult r = presser.Click(at);
        if (!r.ok()) {
            s.Say("could not press " + at + ": " + r.error().Message());
            return false;
        }
        return true;
    };
}

RoadStep Click(eng::UiPresser& presser, std::string path) {
    return Click(presser, [path = std::move(path)] { return path; });
}

/// Holds `path` (given when the step is taken) with `presser` for `seconds` once the screen is free.
RoadStep Hold(eng::UiPresser& presser, std::function<std::string()> path, double seconds) {
    return [&presser, path = std::move(path), seconds](RoadSteps& s) {
        const std::string at = path();
        if (!Free(s, at)) {
            return false;
        }
        const eng::PressResult r = presser.Hold(at, seconds);
        if (!r.ok()) {
            s.Say("could not hold " + at + ": " + r.error().Message());
            return false;
        }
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

/// Opens `T` on the building `building` gives when the step is taken, waiting until it shows.
template <class T>
RoadStep Open(std::function<std::shared_ptr<BuildingData>()> building, std::string name) {
    return [building = std::move(building), name = std::move(name)](RoadSteps& s) {
        CUIManager* ui = CUIManager::Current();
        ui->OpenUI<T>(std::make_shared<UIContex>(0, std::any(building())));
        if (!s.Wait([ui] { return ui->Get<T>() && ui->Get<T>()->IsShow(); })) {
            s.Say(name + " did not open");
            return false;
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

UIProduceFactory* Produce() { return CUIManager::Current()->Get<UIProduceFactory>(); }
UIUnitResearch* Research() { return CUIManager::Current()->Get<UIUnitResearch>(); }

/// The first cell of a unit the factory can make (a unit not yet researched is locked); the count of cells when
/// there is none.
size_t FirstUnit(const UIProduceFactory& produce) {
    const auto& items = produce.Panel()->UnitItems();
    for (size_t i = 0; i < items.size(); ++i) {
        if (items[i] && items[i]->Data() && items[i]->Data()->Level() >= 1) {
            return i;
        }
    }
    return items.size();
}

/// "battle lab 25: researches 302 level 1 of 3, ...".
std::string ResearchesLine(BuildingData& lab, const UIUnitResearch& research) {
    std::string researches;
    for (const std::shared_ptr<AcademyData>& d : research.Datas()) {
        researches += (researches.empty() ? "" : ", ") + std::to_string(d->TypeID()) + " level " +
                      std::to_string(d->Level()) + " of " + std::to_string(d->MaxLvel());
    }
    return "battle lab " + std::to_string(lab.BuildingId()) + ": researches " + researches;
}

/// The cell of the first research that can be upgraded, among the cells the list shows; null when none.
const UIUnitResearchItem* UpgradableCell(const UIUnitResearch& research) {
    for (const ScrollFillView& view : research.List()->ActiveItems) {
        const auto* item = view.As<UIUnitResearchItem>();
        if (item && item->Data() && item->Data()->CanUpgrade() && !item->Data()->IsUpgrading() && item->btnUpgrade) {
            return item;
        }
    }
    return nullptr;
}

}  // namespace

int BaseUiRoad::Run(eng::Engine& engine) {
    using namespace road;
    if (!CUIManager::Current()) {
        RoadSteps::PrintLine("base-ui", "no dialog manager");
        return 1;
    }
    RoadSteps steps(engine, kStepSeconds, "base-ui");
    Wallets wallets{steps.frames, {}, 0};
    eng::UiPresser presser = WalletPresser(engine, wallets);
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
        // The first building that can be upgraded, in the registry's order, in upgrade mode.
        Check([&] { return (target = Upgradable()) != nullptr; }, "no building can be upgraded"),
        Line([&] {
            target->SetLastFunType(EBuildingFunType::Common_Upgrade);
            return "upgrade building " + std::to_string(target->BuildingId()) + " (model " +
                   std::to_string(target->ModelID()) + ") from level " + std::to_string(target->Level());
        }),
        Open<UIBuildInfoDialog>([&] { return target; }, "the building information dialog"),
        Click(presser, "btnUpgrade"),
        Exchange("game.upgradeBuilding"),

        // The infantry factory: three taps on the first unit cell, then a hold.
        Check([&] { return (factory = BuildingMgr::Instance()->GetBuildingData(kInfantryFactory)) != nullptr; },
              "no infantry factory"),
        Open<UIProduceFactory>([&] { return factory; }, "the production dialog"),
        Check([] { return !Produce()->Panel()->UnitItems().empty(); }, "the factory lists no unit"),
        Line([&] {
            return "factory " + std::to_string(factory->BuildingId()) + ": " +
                   std::to_string(Produce()->Panel()->UnitItems().size()) + " units listed; " + Wallet();
        }),
        Check([] { return FirstUnit(*Produce()) < Produce()->Panel()->UnitItems().size(); },
              "the factory lists no unit it can make"),
        Line([&] {
            const size_t first = FirstUnit(*Produce());
            cell = "UIUnitItem" + std::to_string(first);
            return "unit " + std::to_string(Produce()->Panel()->UnitItems()[first]->Data()->TypeID()) + " in cell " +
                   std::to_string(first);
        }),
        [&](RoadSteps& s) {
            for (int tap = 0; tap < 3; ++tap) {
                const size_t before = produceCount();
                if (!s.Go({Click(presser, [&] { return cell; }), SendAndPrint(wallets, [before] { return before; })})) {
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
        Click(presser, "btnQuick"),
        Exchange("game.completedProduceUnit"),
        Wait([&] { return steps.frames.replies[kPush].size() > unitPushes; },
             std::string(kPush) + " push after game.completedProduceUnit"),
        Line(Wallet),

        // The battle lab: the production dialog is closed, the lab's research list opened, and the first
        // research that can go up a level is started from its cell.
        Click(presser, [] { return Produce()->GameObject().name() + "/btnClose"; }),
        Wait([] { return !Produce() || !Produce()->IsShow(); }, "closed production dialog"),
        Check([&] { return (lab = BuildingMgr::Instance()->GetBuildingData(kBattleLab)) != nullptr; }, "no battle lab"),
        Open<UIUnitResearch>([&] { return lab; }, "the research list"),
        Check([] { return Research()->List() != nullptr; }, "the research list has no list"),
        Line([&] { return ResearchesLine(*lab, *Research()); }),
        Check([] { return UpgradableCell(*Research()) != nullptr; },
              "the research list shows no research that can be upgraded"),
        Line([&] {
            const UIUnitResearchItem* item = UpgradableCell(*Research());
            unit = item->Data()->TypeID();
            return "research " + std::to_string(unit) + " in cell " + item->GameObject().name() +
                   ": upgrade from level " + std::to_string(item->Data()->Level());
        }),
        Do([&] { pushes = steps.frames.replies[kPush].size(); }),
        // The cell's upgrade button, by the row's place in the list.
        Click(presser, [] { return RoadSteps::PressPath(UpgradableCell(*Research())->btnUpgrade->GameObject()); }),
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
                return started && started->IsUpgrading() && !Research()->Datas().empty() &&
                       Research()->Datas().front()->TypeID() == unit;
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
