// The base-ui road: the building information, production and research dialogs pressed through the
// engine's presser on real-time frames, with the requests, the replies, the pushes and the wallet printed.
#include <chrono>
#include <cstdio>
#include <functional>
#include <map>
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

void Print(const std::string& line) {
    std::printf("road base-ui: %s\n", line.c_str());
    std::fflush(stdout);
}

bool Await(eng::Engine& engine, const std::function<bool()>& done) {
    RunRealTimeFrames(engine, BaseUiRoad::kStepSeconds, done);
    return done();
}

std::string Wallet() {
    const BagMgr* bag = BagMgr::Instance();
    return "wallet r1 " + std::to_string(bag->R1()) + ", r2 " + std::to_string(bag->R2()) + ", r5 " +
           std::to_string(bag->R5()) + ", r6 " + std::to_string(bag->R6());
}

class Road {
public:
    Road(eng::Engine& engine, CUIManager& ui)
        : engine_(engine),
          ui_(ui),
          presser_(
              [this] {
                  engine_.Frame(kFrameStep);
                  NoteWallets();
              },
              // A hold runs all its frames, each no earlier than its time: real-time frames would be
              // fewer on a busy machine, and so would the cell's repeat ticks and the units they add,
              // while frames run faster than the clock would leave the network no time to send the
              // lists between them.
              [this](double seconds) {
                  const FrameClock clock = FrameClock::Program();
                  const FrameClock::TimePoint start = clock.now();
                  for (int i = 1; i <= FramesIn(seconds); ++i) {
                      engine_.Frame(kFrameStep);
                      NoteWallets();
                      clock.sleepUntil(start + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                                   std::chrono::duration<double>(i * kFrameStep)));
                  }
              }) {}

    /// Opens `T` on `building`, waiting until it shows.
    template <class T>
    T* Open(const std::shared_ptr<BuildingData>& building, const char* name) {
        ui_.OpenUI<T>(std::make_shared<UIContex>(0, std::any(building)));
        const auto shown = [this] { return ui_.Get<T>() && ui_.Get<T>()->IsShow(); };
        if (!Await(engine_, shown)) {
            Print(std::string(name) + " did not open");
            return nullptr;
        }
        return ui_.Get<T>();
    }
    /// Waits until no request holds the screen; false after a line saying what held it.
    bool Free(const std::string& before) {
        if (!Await(engine_, ScreenFree)) {
            Print("the screen stayed locked before " + before);
            return false;
        }
        return true;
    }
    bool Click(const std::string& path) {
        if (!Free(path)) {
            return false;
        }
        const eng::PressResult r = presser_.Click(path);
        if (!r.ok()) {
            Print("could not press " + path + ": " + r.error().Message());
            return false;
        }
        return true;
    }
    bool Hold(const std::string& path, double seconds) {
        if (!Free(path)) {
            return false;
        }
        const eng::PressResult r = presser_.Hold(path, seconds);
        if (!r.ok()) {
            Print("could not hold " + path + ": " + r.error().Message());
            return false;
        }
        return true;
    }
    /// Waits for the `n`-th request and reply of `command` (from 1), printing both.
    bool Exchange(const std::string& command, size_t n = 1) {
        const auto done = [&] { return frames_.replies[command].size() >= n; };
        if (!Await(engine_, done)) {
            Print(frames_.requests[command].size() < n ? "no " + command + " request was sent"
                                                       : "no answer to " + command);
            return false;
        }
        Print("-> " + command + " " + frames_.requests[command][n - 1]);
        Print("<- " + command + " " + frames_.replies[command][n - 1]);
        return true;
    }
    /// Prints the production lists sent since the last call, each with the wallet as it was
    /// when the list went out.
    void PrintProduced() {
        NoteWallets();
        const std::vector<std::string>& sent = frames_.requests[kProduce];
        for (; printed_ < sent.size(); ++printed_) {
            Print("-> " + std::string(kProduce) + " " + sent[printed_] + "; " + wallets_[printed_]);
        }
    }
    /// Frames until the requests of `command` come to `n` (bounded).
    void AwaitSent(const std::string& command, size_t n) {
        (void)Await(engine_, [&] {
            NoteWallets();
            return frames_.requests[command].size() >= n;
        });
    }
    [[nodiscard]] size_t Sent(const std::string& command) { return frames_.requests[command].size(); }
    [[nodiscard]] size_t Received(const std::string& command) { return frames_.replies[command].size(); }
    /// Waits for a push of `command` after the first `before` ones and prints it.
    bool PushAfter(const std::string& command, size_t before) {
        if (!Await(engine_, [&] { return frames_.replies[command].size() > before; })) {
            Print("no " + command + " push came");
            return false;
        }
        Print("<- " + command + " " + frames_.replies[command][before]);
        return true;
    }

private:
    // The wallet after each frame that sent production lists, once per list.
    void NoteWallets() {
        const size_t sent = frames_.requests[kProduce].size();
        while (wallets_.size() < sent) {
            wallets_.push_back(Wallet());
        }
    }

    eng::Engine& engine_;
    CUIManager& ui_;
    RoadFrames frames_;  // made before the presser, whose frames read it
    eng::UiPresser presser_;
    std::vector<std::string> wallets_;  // by production list
    size_t printed_ = 0;                // production lists printed
};

}  // namespace

int BaseUiRoad::Run(eng::Engine& engine) {
    CUIManager* ui = CUIManager::Current();
    if (!ui) {
        Print("no dialog manager");
        return 1;
    }
    Road road(engine, *ui);

    // The first building that can be upgraded, in the registry's order, in upgrade mode.
    std::shared_ptr<BuildingData> target;
    for (const auto& [id, b] : BuildingMgr::Instance()->OwnBuildings()) {
        if (b && b->CheckCanUpgrade() && !b->IsUpgrading()) {
            target = b;
            break;
        }
    }
    if (!target) {
        Print("no building can be upgraded");
        return 1;
    }
    target->SetLastFunType(EBuildingFunType::Common_Upgrade);
    Print("upgrade building " + std::to_string(target->BuildingId()) + " (model " + std::to_string(target->ModelID()) +
          ") from level " + std::to_string(target->Level()));
    if (!road.Open<UIBuildInfoDialog>(target, "the building information dialog") || !road.Click("btnUpgrade") ||
        !road.Exchange("game.upgradeBuilding")) {
        return 1;
    }

    // The infantry factory: three taps on the first unit cell, then a hold.
    const std::shared_ptr<BuildingData> factory = BuildingMgr::Instance()->GetBuildingData(kInfantryFactory);
    if (!factory) {
        Print("no infantry factory");
        return 1;
    }
    UIProduceFactory* produce = road.Open<UIProduceFactory>(factory, "the production dialog");
    if (!produce) {
        return 1;
    }
    if (produce->Panel()->UnitItems().empty()) {
        Print("the factory lists no unit");
        return 1;
    }
    Print("factory " + std::to_string(factory->BuildingId()) + ": " +
          std::to_string(produce->Panel()->UnitItems().size()) + " units listed; " + Wallet());
    // The first cell of a unit the factory can make (a unit not yet researched is locked).
    size_t first = produce->Panel()->UnitItems().size();
    for (size_t i = 0; i < produce->Panel()->UnitItems().size(); ++i) {
        const UIUnitItem* item = produce->Panel()->UnitItems()[i];
        if (item && item->Data() && item->Data()->Level() >= 1) {
            first = i;
            break;
        }
    }
    if (first == produce->Panel()->UnitItems().size()) {
        Print("the factory lists no unit it can make");
        return 1;
    }
    const std::string cell = "UIUnitItem" + std::to_string(first);
    Print("unit " + std::to_string(produce->Panel()->UnitItems()[first]->Data()->TypeID()) + " in cell " +
          std::to_string(first));
    for (int tap = 0; tap < 3; ++tap) {
        const size_t before = road.Sent(kProduce);
        if (!road.Click(cell)) {
            return 1;
        }
        road.AwaitSent(kProduce, before + 1);
        road.PrintProduced();
    }
    if (!road.Hold(cell, kHoldSeconds)) {
        return 1;
    }
    road.AwaitSent(kProduce, road.Sent(kProduce) + 1);
    road.PrintProduced();

    // Finish now. The units' push follows the reply, maybe in a later frame: the road waits for it, so the
    // research step below counts only its own push.
    const size_t unitPushes = road.Received(kPush);
    if (!road.Click("btnQuick") || !road.Exchange("game.completedProduceUnit")) {
        return 1;
    }
    if (!Await(engine, [&road, unitPushes] { return road.Received(kPush) > unitPushes; })) {
        Print("no " + std::string(kPush) + " push after game.completedProduceUnit");
        return 1;
    }
    Print(Wallet());

    // The battle lab: the production dialog is closed, the lab's research list opened, and the first
    // research that can go up a level is started from its cell.
    if (!road.Click(produce->GameObject().name() + "/btnClose") ||
        !Await(engine, [ui] { return !ui->Get<UIProduceFactory>() || !ui->Get<UIProduceFactory>()->IsShow(); })) {
        Print("the production dialog did not close");
        return 1;
    }
    const std::shared_ptr<BuildingData> lab = BuildingMgr::Instance()->GetBuildingData(kBattleLab);
    if (!lab) {
        Print("no battle lab");
        return 1;
    }
    UIUnitResearch* research = road.Open<UIUnitResearch>(lab, "the research list");
    if (!research || !research->List()) {
        return 1;
    }
    std::string researches;
    for (const std::shared_ptr<AcademyData>& d : research->Datas()) {
        researches += (researches.empty() ? "" : ", ") + std::to_string(d->TypeID()) + " level " +
                      std::to_string(d->Level()) + " of " + std::to_string(d->MaxLvel());
    }
    Print("battle lab " + std::to_string(lab->BuildingId()) + ": researches " + researches);
    // The cell of the first research that can be upgraded, among the cells the list shows.
    const UIUnitResearchItem* researchCell = nullptr;
    for (const ScrollFillView& view : research->List()->ActiveItems) {
        const auto* item = view.As<UIUnitResearchItem>();
        if (item && item->Data() && item->Data()->CanUpgrade() && !item->Data()->IsUpgrading() && item->btnUpgrade) {
            researchCell = item;
            break;
        }
    }
    if (!researchCell) {
        Print("the research list shows no research that can be upgraded");
        return 1;
    }
    const int32_t unit = researchCell->Data()->TypeID();
    Print("research " + std::to_string(unit) + " in cell " + researchCell->GameObject().name() +
          ": upgrade from level " + std::to_string(researchCell->Data()->Level()));
    const size_t pushes = road.Received(kPush);
    // The cell's upgrade button, by the row's place in the list.
    if (!road.Click(RoadSteps::PressPath(researchCell->btnUpgrade->GameObject()))) {
        return 1;
    }
    if (!road.Exchange("game.upgradeAcademy") || !road.PushAfter(kPush, pushes)) {
        return 1;
    }
    // The push starts the research, and the list redraws with the running research first.
    const std::shared_ptr<AcademyData> started = AcademyMgr::Instance()->GetAcademyData(unit);
    const auto runsFirst = [&] {
        return started && started->IsUpgrading() && !research->Datas().empty() &&
               research->Datas().front()->TypeID() == unit;
    };
    if (!Await(engine, runsFirst)) {
        Print("research " + std::to_string(unit) + " is not running first in the list");
        return 1;
    }
    Print("research " + std::to_string(unit) + " running to level " + std::to_string(started->Level() + 1) +
          ", first in the list");
    return 0;
}

}  // namespace wendle::app
