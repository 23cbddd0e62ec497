// The home-base road: every action goes through the manager a panel would call, so what is printed
// is what the game itself sends, receives and announces.
#include "HomeBaseRoad.h"

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string_view>
#include <utility>
#include <vector>

#include "base/buildings/BuildingData.h"
#include "base/buildings/BuildingMgr.h"
#include "base/MapBuffData.h"
#include "base/MapBuffMgr.h"
#include "base/research/AcademyData.h"
#include "base/research/AcademyMgr.h"
#include "base/units/UnitData.h"
#include "base/units/UnitMgr.h"
#include "events/CEventManager.h"
#include "events/CEventOwner.h"
#include "heroes/equipment/HeroEquipMgr.h"
#include "heroes/HeroMgr.h"
#include "heroes/medals/MedalData.h"
#include "heroes/medals/MedalMgr.h"
#include "net/records/BaseRecords.gen.h"
#include "player/items/PropMgr.h"
#include "RealTimeFrames.h"
#include "RoadFrames.h"
#include "RoadSteps.h"
#include "ui/framework/UIPopupMessage.h"

namespace wendle::app {
namespace {

// What the road spends and acts on; the local server's road scenario answers for these.
constexpr int64_t kBuffCardItem = 41;     // the buff card in the bag
constexpr int32_t kBuffCardType = 10001;  // its prop type
constexpr int32_t kCardBuff = 303;        // the buff the card starts
constexpr int64_t kHero = 51;             // the hero that levels up
constexpr int64_t kExpItem = 42;          // the experience item it eats
constexpr int64_t kEquipment = 121;       // the piece of equipment the hero wears
constexpr int32_t kMedal = 503;           // the medal to activate
constexpr int64_t kUpgraded = 2;          // the building that is upgraded to level 2
constexpr int64_t kFactory = 3;           // the building that makes the units
constexpr int32_t kUnitType = 301;        // the kind of unit it makes
constexpr int32_t kUnitCount = 3;         // how many
constexpr int32_t kResearch = 101;        // the research of a unit kind, taken to level 1

// The events of the road's actions, as transcript lines in firing order.
class Events : public CEventOwner {
public:
    Events() {
        Watch<CEvent::HeroLevelUp>();
        Watch<CEvent::HeroEquipWear>();
        Watch<CEvent::MedalActive>();
        Watch<CEvent::UpdateMapBuffEnd>();
        Watch<CEvent::UnitAdd>();
    }
    ~Events() { CEventManager::UnregEventHandler(this); }
    Events(const Events&) = delete;
    Events& operator=(const Events&) = delete;

    std::vector<std::string> lines;

    /// Adds a line for every message the stream received since the last call.
    void ReadMessages() {
        const auto read = [this](const UIPopupMessage::Item& item) {
            if (item && messages_.insert(item).second) {
                lines.push_back("message \"" + item->Msg + "\"");
            }
        };
        for (const UIPopupMessage::Item& item : UIPopupMessage::AllMessages()) {
            read(item);
        }
    }

private:
    std::set<UIPopupMessage::Item> messages_;  ///< held, so a freed message's address is never taken for a new one
    template <class E>
    void Watch() {
        CEventManager::RegEventHandler<E>(this, [this](const EventSender&, const E& e) {
            // A message shown before the event (a reply's, say, with the push that fires the
            // event handled in the same frame) is noted first: the lines keep the order things
            // happened in, not the order of the frames that noticed them.
            ReadMessages();
            lines.push_back(HomeBaseRoad::EventLine(e));
        });
    }
};

// One action: the command it sends, how to send it, the event that ends it and what it left behind.
struct Action {
    std::string_view command;
    std::function<void()> send;
    std::string_view endsWith;  ///< the event line whose arrival ends the wait; none: the reply does
    std::function<std::string()> outcome;
    std::function<bool()> settled;  ///< what the server's push after the reply leaves, waited for too; none: nothing
};

std::string BuffCardOutcome() {
    const std::shared_ptr<MapBuffData> buff = MapBuffMgr::Instance()->GetMapBuffData(kCardBuff);
    std::string line = "buff " + std::to_string(kCardBuff);
    if (!buff || !buff->ServerData) {
        line += " absent";
    } else {
        line += std::string(buff->IsBuffValid() ? " working" : " not working") + " for " +
                std::to_string(buff->ServerData->expire - buff->ServerData->start) + " s";
    }
    return line + "; cards of type " + std::to_string(kBuffCardType) +
           " left: " + std::to_string(PropMgr::Instance()->GetPropsCountById(kBuffCardType));
}

}  // namespace

std::string HomeBaseRoad::EventLine(const CEvent::HeroLevelUp& e) {
    return std::string("HeroLevelUp{") + (e.type == CEvent::HeroLevelUp::eType::Sucess ? "Sucess" : "Fail") + "}";
}

std::string HomeBaseRoad::EventLine(const CEvent::HeroEquipWear& e) {
    return std::string("HeroEquipWear{") + (e.type == CEvent::HeroEquipWear::eType::Wear ? "Wear" : "Unload") + "}";
}

std::string HomeBaseRoad::EventLine(const CEvent::MedalActive& e) {
    return "MedalActive{" + std::to_string(e.id) + "}";
}

std::string HomeBaseRoad::EventLine(const CEvent::UpdateMapBuffEnd&) { return "UpdateMapBuffEnd"; }

std::string HomeBaseRoad::EventLine(const CEvent::UnitAdd& e) {
    return "UnitAdd{" + (e.data ? std::to_string(e.data->UnitID()) : std::string("none")) + "}";
}

namespace {

std::string UpgradeOutcome() {
    const auto building = BuildingMgr::Instance()->GetBuilding(kUpgraded);
    return "building " + std::to_string(kUpgraded) +
           (building ? " at level " + std::to_string(building->Level()) : std::string(" absent"));
}

std::string ResearchOutcome() {
    const auto research = AcademyMgr::Instance()->GetAcademyData(kResearch);
    if (!research) {
        return "research " + std::to_string(kResearch) + " absent";
    }
    return "research " + std::to_string(kResearch) + " at level " + std::to_string(research->Level());
}

// Sends one action, waits for its reply (and its ending event, when it has one) and prints them; stops when something
// did not come.
bool RunAction(RoadSteps& steps, Events& events, const Action& a) {
    RoadFrames& frames = steps.frames;
    const std::string command(a.command);
    const size_t seen = events.lines.size();
    const auto ended = [&] {
        if (a.settled && !a.settled()) {
            return false;
        }
        if (a.endsWith.empty()) {
            return true;
        }
        for (size_t i = seen; i < events.lines.size(); ++i) {
            if (events.lines[i] == a.endsWith) {
                return true;
            }
        }
        return false;
    };
    a.send();
    (void)steps.Wait([&] {
        events.ReadMessages();
        return !frames.replies[command].empty() && ended();
    });
    events.ReadMessages();
    if (frames.requests[command].empty()) {
        steps.Say("no " + command + " request was sent");
        return false;
    }
    steps.Say("-> " + command + " " + frames.requests[command].front());
    if (frames.replies[command].empty()) {
        steps.Say("no answer to " + command + " within " +
                  std::to_string(static_cast<int>(HomeBaseRoad::kReplySeconds)) + " s");
        return false;
    }
    steps.Say("<- " + command + " " + frames.replies[command].front());
    for (size_t i = seen; i < events.lines.size(); ++i) {
        steps.Say("event " + events.lines[i]);
    }
    if (!ended()) {
        steps.Say("no " + (a.endsWith.empty() ? "push after the " + command : std::string(a.endsWith)) + " within " +
                  std::to_string(static_cast<int>(HomeBaseRoad::kReplySeconds)) + " s");
        return false;
    }
    if (const std::string outcome = a.outcome ? a.outcome() : std::string(); !outcome.empty()) {
        steps.Say(outcome);
    }
    return true;
}

/// Takes each action of `actions` in turn (`RunAction`).
RoadStep Actions(Events& events, std::vector<Action> actions) {
    return [&events, actions = std::move(actions)](RoadSteps& s) {
        for (const Action& a : actions) {
            if (!RunAction(s, events, a)) {
                return false;
            }
        }
        return true;
    };
}

/// The units made since `seen` events.
size_t UnitsAdded(const Events& events, size_t seen) {
    size_t added = 0;
    for (size_t i = seen; i < events.lines.size(); ++i) {
        added += events.lines[i].starts_with("UnitAdd{") ? 1 : 0;
    }
    return added;
}

/// Waits for the base's timed work to finish (the upgrade, the units and the research), printing the events after
/// `seen` as they come.
RoadStep Finished(eng::Engine& engine, Events& events, const size_t& seen) {
    return [&engine, &events, &seen](RoadSteps& s) {
        const auto finished = [&] {
            const auto building = BuildingMgr::Instance()->GetBuilding(kUpgraded);
            const auto research = AcademyMgr::Instance()->GetAcademyData(kResearch);
            return UnitsAdded(events, seen) >= static_cast<size_t>(kUnitCount) && building && building->Level() == 2 &&
                   research && research->Level() == 1;
        };
        RunRealTimeFrames(engine, HomeBaseRoad::kFinishSeconds, [&] {
            events.ReadMessages();
            return finished();
        });
        events.ReadMessages();
        for (size_t i = seen; i < events.lines.size(); ++i) {
            s.Say("event " + events.lines[i]);
        }
        if (!finished()) {
            s.Say("the upgrade, the units and the research did not all finish within " +
                  std::to_string(static_cast<int>(HomeBaseRoad::kFinishSeconds)) + " s");
            return false;
        }
        return true;
    };
}

}  // namespace

int HomeBaseRoad::Run(eng::Engine& engine) {
    using namespace road;
    // The base's timed work: the server answers each start at once and finishes it later with
    // a push, so all three are started before the road waits for any of them.
    const std::vector<Action> started = {
        {"game.upgradeBuilding",
         [] { BuildingMgr::Instance()->ReqUpgradeBuilding({kUpgraded}, 0); },
         {},
         UpgradeOutcome,
         {}},
        {"game.produceUnit",
         [] {
             auto batch = std::make_shared<CJsonBuildingUnitData>();
             batch->type = kUnitType;
             batch->lev = 1;
             batch->number = kUnitCount;
             UnitMgr::Instance()->ReqProduceUnit(kFactory, {batch});
         },
         {},
         {},
         {}},
        {"game.upgradeAcademy",
         [] { AcademyMgr::Instance()->ReqUpgradeAcademy(kResearch, nullptr); },
         {},
         ResearchOutcome,
         // The research's record comes with the push that follows the reply, in a frame of its own
         // when the reply's handling took the frame's time.
         [] { return AcademyMgr::Instance()->GetAcademyData(kResearch) != nullptr; }},
    };
    const std::vector<Action> actions = {
        {"game.costBuffCard",
         [] { MapBuffMgr::Instance()->ReqCostBuffCard(kBuffCardItem); },
         "UpdateMapBuffEnd",
         BuffCardOutcome,
         {}},
        {"game.upgradeHero",
         [] { HeroMgr::Instance()->ReqHeroLevelUp(kHero, kExpItem, 1); },
         "HeroLevelUp{Sucess}",
         {},
         {}},
        {"game.equipItem",
         [] { HeroEquipMgr::Instance()->ReqWearEquip(kHero, kEquipment); },
         "HeroEquipWear{Wear}",
         {},
         {}},
        {"game.activeMedal",
         [] { MedalMgr::Instance()->ReqMedalActive(kMedal); },
         "MedalActive{503}",
         [] {
             const auto medal = MedalMgr::Instance()->GetMedalData(kMedal);
             return "medal " + std::to_string(kMedal) + (medal && medal->IsActive() ? " active" : " not active");
         },
         {}},
    };
    RoadSteps steps(engine, kReplySeconds, "home-base");
    Events events;
    size_t seen = 0;
    return steps.Run({
        Actions(events, started),
        // The finishing pushes, printed as they come.
        Do([&] { seen = events.lines.size(); }),
        Finished(engine, events, seen),
        Line([&] {
            return UpgradeOutcome() + "; " + std::to_string(UnitsAdded(events, seen)) + " units made; " +
                   ResearchOutcome();
        }),
        Actions(events, actions),
    });
}

}  // namespace wendle::app
