// The home-base road: every action pressed on the screen that sends it, from the hall, so what is printed is what the
// game itself sends, receives and announces when a player works the base.
#include "HomeBaseRoad.h"

#include <functional>
#include <memory>
#include <set>
#include <string_view>
#include <utility>
#include <vector>

#include "base/buildings/BuildingData.h"
#include "base/buildings/BuildingMgr.h"
#include "base/dialogs/backpack/UIBackpack.h"
#include "base/dialogs/backpack/UIUseSpeedCard.h"
#include "base/dialogs/UIProduceFactoryNew.h"
#include "base/dialogs/UIProduceFactoryNormal.h"
#include "base/dialogs/UIUnitItem.h"
#include "base/dialogs/UIUnitResearchItem.h"
#include "base/dialogs/UIUnitResearchNew.h"
#include "base/dialogs/UIUnitResearchNormal.h"
#include "base/MapBuffData.h"
#include "base/MapBuffMgr.h"
#include "base/research/AcademyData.h"
#include "base/research/AcademyMgr.h"
#include "base/units/UnitData.h"
#include "BaseDialogSteps.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "events/CEventManager.h"
#include "events/CEventOwner.h"
#include "hall/UIHallMain.h"
#include "HallDialogSteps.h"
#include "HallPopUps.h"
#include "heroes/equipment/HeroEquipData.h"
#include "heroes/equipment/HeroEquipMgr.h"
#include "heroes/HeroData.h"
#include "heroes/HeroMgr.h"
#include "heroes/medals/MedalData.h"
#include "heroes/medals/MedalMgr.h"
#include "heroes/ui/altar/UIHeroAltarDialog.h"
#include "heroes/ui/details/UIHeroDetails.h"
#include "heroes/ui/eat/UIHeroExpPropItem.h"
#include "heroes/ui/equipment/UIHeroEquip.h"
#include "heroes/ui/levelup/UIHeroLevelUp.h"
#include "heroes/ui/medals/UIMedal.h"
#include "heroes/ui/medals/UIMedalActive.h"
#include "heroes/ui/medals/UIMedalCom.h"
#include "heroes/ui/medals/UIMedalItem.h"
#include "player/items/PropData.h"
#include "player/items/PropMgr.h"
#include "RealTimeFrames.h"
#include "RoadFrames.h"
#include "Roads.h"
#include "RoadSteps.h"
#include "ui/framework/UIPopupMessage.h"
#include "ui/framework/widgets/KQButton.h"

namespace wendle::app {
namespace {

// What the road acts on; the local server's road scenario holds them and answers for them.
constexpr int64_t kUpgraded = 2;     // the base centre, upgraded from level 3
constexpr int32_t kUpgradedTo = 4;   // to this level
constexpr int64_t kFactory = 3;      // the infantry factory that makes the units
constexpr int32_t kUnitType = 301;   // the kind of unit it makes
constexpr int32_t kUnitCount = 3;    // the units it is asked for, one a tap of the unit's cell
constexpr int64_t kLab = 4;          // the battle lab whose research starts
constexpr int32_t kResearch = 302;   // the research taken from level 1
constexpr int32_t kResearchTo = 2;   // to this level
constexpr int64_t kBuffCard = 41;    // the stack of buff cards in the backpack
constexpr int32_t kCardBuff = 301;   // the buff the card starts
constexpr int64_t kHero = 51;        // the hero that levels up and wears the equipment
constexpr int64_t kExpItem = 42;     // the stack of experience items it eats
constexpr int64_t kEquipment = 121;  // the free piece of equipment it wears
constexpr int32_t kMedal = 503;      // the medal to activate
constexpr int32_t kMedals = 10046;   // the medals' function, on the hall's top-right corner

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

// One action: the press that sends its command, the event that ends it and what it left behind.
struct Action {
    std::string_view command;
    RoadStep press;             ///< the press on the screen that sends the command
    std::string_view endsWith;  ///< the event line whose arrival ends the wait; none: the reply does
    std::function<std::string()> outcome;
    std::function<bool()> settled;  ///< what the server's push after the reply leaves, waited for too; none: nothing
};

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

std::shared_ptr<BuildingData> Building(int64_t id) { return BuildingMgr::Instance()->GetBuilding(id); }

std::string UpgradeOutcome() {
    const auto building = Building(kUpgraded);
    if (!building) {
        return "building " + std::to_string(kUpgraded) + " absent";
    }
    return "building " + std::to_string(kUpgraded) + " at level " + std::to_string(building->Level()) +
           (building->IsUpgrading() ? ", upgrading" : "");
}

std::string ResearchOutcome() {
    const auto research = AcademyMgr::Instance()->GetAcademyData(kResearch);
    if (!research) {
        return "research " + std::to_string(kResearch) + " absent";
    }
    return "research " + std::to_string(kResearch) + " at level " + std::to_string(research->Level()) +
           (research->IsUpgrading() ? ", upgrading" : "");
}

std::string QueueOutcome() {
    const auto factory = Building(kFactory);
    return "factory " + std::to_string(kFactory) + ": " +
           std::to_string(factory ? factory->GetProducingCnt(kUnitType) : 0) + " units queued";
}

std::string BuffCardOutcome() {
    const std::shared_ptr<MapBuffData> buff = MapBuffMgr::Instance()->GetMapBuffData(kCardBuff);
    std::string line = "buff " + std::to_string(kCardBuff);
    if (!buff || !buff->ServerData) {
        line += " absent";
    } else {
        line += std::string(buff->IsBuffValid() ? " working" : " not working") + " for " +
                std::to_string(buff->ServerData->expire - buff->ServerData->start) + " s";
    }
    const auto stack = PropMgr::Instance()->GetPropData(kBuffCard);
    return line + "; cards left in stack " + std::to_string(kBuffCard) + ": " +
           std::to_string(stack ? stack->Count() : 0);
}

std::string HeroOutcome() {
    const auto hero = HeroMgr::Instance()->GetHeroData(kHero);
    const auto stack = PropMgr::Instance()->GetPropData(kExpItem);
    return "hero " + std::to_string(kHero) + (hero ? " at level " + std::to_string(hero->Level()) : " absent") +
           "; items left in stack " + std::to_string(kExpItem) + ": " + std::to_string(stack ? stack->Count() : 0);
}

std::string EquipmentOutcome() {
    const auto piece = HeroEquipMgr::Instance()->GetHeroEquipData(kEquipment);
    return "equipment " + std::to_string(kEquipment) +
           (piece && piece->HeroID() == kHero ? " worn by hero " + std::to_string(kHero) : " not worn");
}

std::string MedalOutcome() {
    const auto medal = MedalMgr::Instance()->GetMedalData(kMedal);
    return "medal " + std::to_string(kMedal) + (medal && medal->IsActive() ? " active" : " not active");
}

// Presses what sends one action, waits for its reply (and its ending event, when it has one) and prints them; stops
// when something did not come.
bool RunAction(RoadSteps& steps, Events& events, const Action& a) {
    RoadFrames& frames = steps.frames;
    const std::string command(a.command);
    const size_t seen = events.lines.size();
    const size_t asked = frames.requests[command].size();
    const size_t answered = frames.replies[command].size();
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
    if (!a.press(steps)) {
        return false;
    }
    (void)steps.Wait([&] {
        events.ReadMessages();
        return frames.replies[command].size() > answered && ended();
    });
    events.ReadMessages();
    if (frames.requests[command].size() <= asked) {
        steps.Say("no " + command + " request was sent");
        return false;
    }
    steps.Say("-> " + command + " " + frames.requests[command][asked]);
    if (frames.replies[command].size() <= answered) {
        steps.Say("no answer to " + command + " within " +
                  std::to_string(static_cast<int>(HomeBaseRoad::kReplySeconds)) + " s");
        return false;
    }
    steps.Say("<- " + command + " " + frames.replies[command][answered]);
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

/// The step of action `a` (`RunAction`).
RoadStep Act(Events& events, Action a) {
    return [&events, a = std::move(a)](RoadSteps& s) { return RunAction(s, events, a); };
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
            const auto building = Building(kUpgraded);
            const auto research = AcademyMgr::Instance()->GetAcademyData(kResearch);
            return UnitsAdded(events, seen) >= static_cast<size_t>(kUnitCount) && building &&
                   building->Level() == kUpgradedTo && !building->IsUpgrading() && research &&
                   research->Level() == kResearchTo && !research->IsUpgrading();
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

/// The use button of the level-up dialog's row of stack `stack`; null while it is not shown.
const eng::SceneObject* UseButtonOf(int64_t stack) {
    const UIHeroLevelUp* dialog = RoadSteps::Dialog<UIHeroLevelUp>();
    if (!dialog) {
        return nullptr;
    }
    for (const eng::Ref<UIHeroExpPropItem>& row : dialog->Rows()) {
        if (Shown(row.get()) && row->ShowData() && row->ShowData()->ID() == stack && row->BtnUse()) {
            return &row->BtnUse()->GameObject();
        }
    }
    return nullptr;
}

/// The medal screen's cell of medal `id`, on the tab shown; null while it is not shown.
const eng::SceneObject* MedalCell(int32_t id) {
    const UIMedal* medals = RoadSteps::Dialog<UIMedal>();
    if (!medals) {
        return nullptr;
    }
    for (const UIMedalCom* row : medals->Rows()) {
        for (const eng::Ref<UIMedalItem>& cell : row ? row->Cells() : std::vector<eng::Ref<UIMedalItem>>{}) {
            if (cell && cell->IsSelf(id) && Shown(cell->_btnClick.get())) {
                return &cell->_btnClick->GameObject();
            }
        }
    }
    return nullptr;
}

/// Presses the medal screen's tab of the medal's kind, then the medal's cell.
bool PressMedal(RoadSteps& s, int32_t id) {
    const auto medal = MedalMgr::Instance()->GetMedalData(id);
    const std::vector<int32_t>& tabs = MedalMgr::Instance()->GetMedalTabTypeList();
    size_t tab = 0;
    while (medal && tab < tabs.size() && tabs[tab] != medal->TabType()) {
        ++tab;
    }
    if (!medal || tab == tabs.size()) {
        s.Say("no medal tab shows medal " + std::to_string(id));
        return false;
    }
    return s.Press("UIMedal/goTab/tab" + std::to_string(tab)) &&
           s.Wait([id] { return MedalCell(id) != nullptr; }, "cell of medal " + std::to_string(id)) &&
           s.Press(*MedalCell(id));
}

}  // namespace

int HomeBaseRoad::Run(eng::Engine& engine) {
    using namespace road;
    RoadSteps steps(engine, kReplySeconds, "home-base");
    Events events;
    size_t seen = 0;
    // The base's timed work: the server answers each start at once and finishes it later with a push, so all three
    // are started before the road waits for any of them.
    std::vector<RoadStep> units;
    for (int32_t tap = 1; tap <= kUnitCount; ++tap) {
        units.push_back(Act(events, {"game.produceUnit",
                                     [](RoadSteps& s) {
                                         const UIProduceFactoryNormal* page = ProduceUnits();
                                         const size_t first = page ? FirstUnit(*page) : 0;
                                         if (!page || first >= page->UnitItems().size()) {
                                             s.Say("the factory lists no unit it can make");
                                             return false;
                                         }
                                         return s.Press(page->UnitItems()[first]->GameObject());
                                     },
                                     {},
                                     tap == kUnitCount ? std::function<std::string()>(QueueOutcome) : nullptr,
                                     {}}));
    }
    return steps.Run({
        Wait([] { return UIHallMain::Instance() && UIHallMain::Instance()->IsShow(); }, "hall screen"),
        HallPopUps::Settle,
        // The base centre's upgrade, from its information dialog in upgrade mode.
        OpenOn([] { return Building(kUpgraded); }, "Common_Upgrade", "UIBuildInfoDialog"),
        Act(events, {"game.upgradeBuilding",
                     Press("btnUpgrade"),
                     {},
                     UpgradeOutcome,
                     [] { return Building(kUpgraded) && Building(kUpgraded)->IsUpgrading(); }}),
        // The infantry factory's units, a tap of the unit's cell each.
        OpenOn([] { return Building(kFactory); }, "BY_Create", "UIProduceFactoryNew"),
        [units](RoadSteps& s) { return s.Go(units); },
        [](RoadSteps& s) { return s.Press(ProduceDialog()->GameObject().name() + "/btnClose"); },
        Wait([] { return !ProduceDialog() || !ProduceDialog()->IsShow(); }, "closed production dialog"),
        // The battle lab's research, from its cell's upgrade button.
        OpenOn([] { return Building(kLab); }, "ZZSYS_Reserach", "UIUnitResearchNew"),
        Act(events, {"game.upgradeAcademy",
                     Press(
                         [] {
                             const UIUnitResearchNormal* list = ResearchList();
                             const UIUnitResearchItem* cell = list && list->svf ? UpgradableCell(*list) : nullptr;
                             return cell && cell->Data() && cell->Data()->TypeID() == kResearch
                                        ? &cell->btnUpgrade->GameObject()
                                        : nullptr;
                         },
                         "upgrade button of research " + std::to_string(kResearch)),
                     {},
                     ResearchOutcome,
                     // The research's record comes with the push that follows the reply, in a frame of its own
                     // when the reply's handling took the frame's time.
                     [] {
                         const auto research = AcademyMgr::Instance()->GetAcademyData(kResearch);
                         return research && research->IsUpgrading();
                     }}),
        Press("UIUnitResearchNew/btnClose"),
        Wait([] { return RoadSteps::Dialog<UIUnitResearchNew>() == nullptr; }, "closed research dialog"),
        // The finishing pushes, printed as they come.
        Do([&] { seen = events.lines.size(); }),
        Finished(engine, events, seen),
        Line([&] {
            return UpgradeOutcome() + "; " + std::to_string(UnitsAdded(events, seen)) + " units made; " +
                   ResearchOutcome();
        }),

        // The buff card, from the backpack's box and its use pop-up.
        Press("btnBag"),
        Opened("UIBackpack"),
        [](RoadSteps& s) { return ChooseBackpackStack(s, kBuffCard); },
        Press("UIBackpack/goInfoCom/_btnAction"),
        Opened("UIUseSpeedCard"),
        Act(events, {"game.costBuffCard", Press("UIUseSpeedCard/btnUse"), "UpdateMapBuffEnd", BuffCardOutcome, {}}),
        CloseBy<UIUseSpeedCard>("UIUseSpeedCard"),
        CloseBy<UIBackpack>("UIBackpack"),

        // The hero's level-up from its details, with the row of the experience item.
        HeroUiRoad::OpenAltar,
        [](RoadSteps& s) { return HeroUiRoad::OpenHeroDetails(s, kHero); },
        Press("UIHeroDetails/btnUpgrade"),
        Opened("UIHeroLevelUp"),
        Act(events, {"game.upgradeHero",
                     Press([] { return UseButtonOf(kExpItem); }, "use button of stack " + std::to_string(kExpItem)),
                     "HeroLevelUp{Sucess}",
                     HeroOutcome,
                     {}}),
        CloseBy<UIHeroLevelUp>("UIHeroLevelUp"),
        // Its equipment, worn from the dialog the details' equipment button opens.
        Press(HeroUiRoad::EquipmentButton, "equipment button"),
        Opened("UIHeroEquip"),
        Act(events, {"game.equipItem", Press("UIHeroEquip/btnWear"), "HeroEquipWear{Wear}", EquipmentOutcome, {}}),
        CloseBy<UIHeroEquip>("UIHeroEquip"),
        CloseBy<UIHeroDetails>("UIHeroDetails"),
        CloseBy<UIHeroAltarDialog>("UIHeroAltarDialog"),

        // The medal, activated on the dialog its cell on the medal screen opens.
        HallButton(kMedals, "UIMedal"),
        [](RoadSteps& s) { return PressMedal(s, kMedal); },
        Opened("UIMedalActive"),
        Act(events, {"game.activeMedal", Press("UIMedalActive/btnMedalActive"), "MedalActive{503}", MedalOutcome, {}}),
        Wait([] { return RoadSteps::Dialog<UIMedalActive>() == nullptr; }, "activation dialog closed"),
        CloseBy<UIMedal>("UIMedal"),
    });
}

}  // namespace wendle::app
