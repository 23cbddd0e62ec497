// The ui-tour road: a table of dialogs by name and context maker, each opened, checked, snapped and closed.
#include <any>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "base/buildings/BuildingData.h"
#include "base/buildings/BuildingMgr.h"
#include "base/research/AcademyData.h"
#include "base/research/AcademyMgr.h"
#include "base/soldiers/SlgUnitData.h"
#include "base/soldiers/SlgUnitMgr.h"
#include "base/units/UnitData.h"
#include "base/units/UnitMgr.h"
#include "config/items/JCItemData.gen.h"
#include "engine/core/Log.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/UiSnapshot.h"
#include "player/items/PropData.h"
#include "player/items/PropMgr.h"
#include "RoadFrames.h"
#include "Roads.h"
#include "RoadSteps.h"
#include "ui/framework/CGameUI.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/UIContex.h"
#include "ui/shared/ItemIcon.h"

namespace wendle::app {
namespace {

/// One dialog of the tour: its registered name and the context it is opened with (null: none).
struct Stop {
    const char* name;
    std::function<std::shared_ptr<UIContex>()> context;
};

constexpr int32_t kBaseCenter = 14;
constexpr int32_t kMineFactory = 5;
constexpr int32_t kInfantryFactory = 29;
constexpr int32_t kResearchLab = 31;
constexpr int32_t kSuperWeaponFactory = 50;
constexpr int32_t kSuperTrapBase = 51;
constexpr int32_t kDefencePlatform = 10;
constexpr int32_t kUnit = 301;      // the infantry factory's first unit
constexpr int32_t kProp = 10001;    // the item the scenario's bag holds
constexpr int32_t kAcademy = 301;   // a research the scenario holds
constexpr int32_t kSoldier = 2001;  // a world-map soldier and the one it is promoted to
constexpr int32_t kPromoted = 2003;

std::shared_ptr<UIContex> NoContext() { return nullptr; }

/// The own building of `kind` in the given mode, else a new one of config row `kind`; a context with no
/// building when neither exists (the program's tables hold no research lab, super-weapon factory, trap
/// base or platform row, and those dialogs then open empty).
std::function<std::shared_ptr<UIContex>()> Building(int32_t kind,
                                                    EBuildingFunType mode = EBuildingFunType::Common_Info) {
    return [kind, mode] {
        std::shared_ptr<BuildingData> b = BuildingMgr::Instance()->GetBuildingData(kind);
        if (!b) {
            b = BuildingMgr::Instance()->GetOnceBuildingData(kind);
        }
        if (b) {
            b->SetLastFunType(mode);
        }
        return std::make_shared<UIContex>(0, std::any(b));
    };
}

template <class T>
std::function<std::shared_ptr<UIContex>()> Payload(std::function<std::shared_ptr<T>()> make) {
    return [make] { return std::make_shared<UIContex>(0, std::any(make())); };
}

std::shared_ptr<UnitData> Unit() { return UnitMgr::Instance()->GetOnceUnitData(kUnit); }

std::shared_ptr<ItemIconData> Card() {
    auto icon = std::make_shared<ItemIconData>();
    icon->propID = kProp;
    return icon;
}

/// An opened gift's rewards: one stack of the scenario's item.
std::shared_ptr<UIContex> GiftRewards() {
    JCItemData item;
    item.type = 1;
    item.id = kProp;
    item.number = 3;
    return std::make_shared<UIContex>(0, std::any(std::vector<JCItemData>{item}));
}

std::shared_ptr<UIContex> Promotion() {
    auto ctx = std::make_shared<UIContex>();
    ctx->args = {std::any(SlgUnitMgr::Instance()->GetOnceUnitData(kSoldier)),
                 std::any(SlgUnitMgr::Instance()->GetOnceUnitData(kPromoted)), std::any(int64_t{0})};
    return ctx;
}

// The base-map overlay is not toured: the hall already shows it, and only its own close event takes it down.
const std::vector<Stop>& Table() {
    static const std::vector<Stop> stops = {
        {"UIBuildInfoDialog", Building(kBaseCenter, EBuildingFunType::Common_Upgrade)},
        {"UIUnitInfoDialog", Payload<UnitData>(Unit)},
        {"UIChat", NoContext},
        {"UIBackpack", NoContext},
        {"UIPopUpUseProp", Payload<PropData>([] { return PropMgr::Instance()->GetOncePropData(kProp); })},
        {"UIPopUpChoiceProp", Payload<PropData>([] { return PropMgr::Instance()->GetOncePropData(kProp); })},
        {"UIPropsBagDialog", NoContext},
        {"UIGiftRewardPop", GiftRewards},
        {"UIUseResCard", Payload<ItemIconData>(Card)},
        {"UIUseSpeedCard", Payload<ItemIconData>(Card)},
        {"UIAccountDialog", NoContext},
        {"UIPopupLogout", NoContext},
        {"UISettingDialog", NoContext},
        {"UIHallAchievement", NoContext},
        {"UIWeaponCenter", NoContext},
        {"UIVIPNewDialog", NoContext},
        {"UIVIPNewDialogActive", NoContext},
        {"UIVIPDailyDialog", NoContext},
        {"UIProduceFactory", Building(kInfantryFactory)},
        {"UIProduceFactoryNew", Building(kInfantryFactory)},
        {"UISlgUnitDetail", Building(kInfantryFactory)},
        {"UIPromote", Promotion},
        {"UIUnitResearch", Building(kResearchLab)},
        {"UIUnitResearchNew", Building(kResearchLab)},
        {"UISuperWeaponResearch", Building(kSuperWeaponFactory)},
        {"UISuperItemDialog",
         Payload<AcademyData>([] { return AcademyMgr::Instance()->GetOnceAcademyData(kAcademy); })},
        {"UIMineFactory", Building(kMineFactory)},
        {"UISetTurrets", Building(kDefencePlatform)},
        {"UISetSuperTrap", Building(kSuperTrapBase)},
        {"UISuperFactory", Building(kSuperWeaponFactory)},
        {"UIMultiCreateDialog", Payload<UnitData>(Unit)},
        {"UIRecycle", NoContext},
        {"UIVisitPlayer", NoContext},
        {"UILevelEditing", NoContext},
    };
    return stops;
}

/// Lines logged while it lives that tell of a name the code looked for and did not find: the dialog
/// manager's layout check always, a widget lookup's own line when debug logging is on.
class MissingNames {
public:
    MissingNames()
        : sub_(eng::Logger::AddListener([this](eng::LogType type, std::string_view text) {
              if (type != eng::LogType::Error && type != eng::LogType::Warning && type != eng::LogType::Log) {
                  return;
              }
              if (text.find("missing") != std::string_view::npos ||
                  text.find("Cannot find") != std::string_view::npos ||
                  text.find("not found") != std::string_view::npos) {
                  std::lock_guard<std::mutex> lock(mutex_);
                  lines_.emplace_back(text);
              }
          })) {}

    [[nodiscard]] std::vector<std::string> Take() {
        std::lock_guard<std::mutex> lock(mutex_);
        std::vector<std::string> out;
        out.swap(lines_);
        return out;
    }

private:
    std::mutex mutex_;
    std::vector<std::string> lines_;
    eng::Subscription sub_;  // last: gone before the lines it writes to
};

/// Whether the snapshot lists a widget under `root`.
bool Lists(const eng::UiSnapshot& snap, const std::string& root) {
    const std::string prefix = root + "/";
    for (const eng::UiSnapshotCanvas& canvas : snap.canvases) {
        for (const eng::UiSnapshotWidget& w : canvas.widgets) {
            if (w.path == root || w.path.rfind(prefix, 0) == 0) {
                return true;
            }
        }
    }
    return false;
}

/// Opens, checks and closes one dialog and prints how it went; whether it passed.
bool Visit(RoadSteps& s, CUIManager& ui, MissingNames& missing, const Stop& stop) {
    const std::string name = stop.name;
    const eng::TypeInfo* type = DialogRegistry::Find(name);
    if (!type) {
        s.Say(name + ": not registered");
        return false;
    }
    (void)missing.Take();
    ui.OpenUI(name, stop.context());
    if (!s.Wait([&] { return ui.Get(name) && ui.Get(name)->IsShow(); })) {
        s.Say(name + ": did not open");
        return false;
    }
    CGameUI* dialog = ui.Get(name);
    const std::vector<eng::WidgetRow>& widgets = DialogRegistry::Widgets(*type);
    std::vector<std::string> problems = eng::CheckLayout(dialog->GameObject(), widgets);
    for (std::string& line : missing.Take()) {
        problems.push_back(std::move(line));
    }
    if (!problems.empty()) {
        s.Say(name + ": " + problems.front());
        return false;
    }
    const eng::UiSnapshot snap = eng::UiSnapshot::Capture();
    if (!Lists(snap, dialog->GameObject().Path())) {
        s.Say(name + ": the snapshot lists none of its widgets");
        return false;
    }
    dialog->Close();
    if (!s.Wait([&] { return !ui.Get(name) || !ui.Get(name)->IsShow(); })) {
        s.Say(name + ": did not close");
        return false;
    }
    // The screen it uncovers may ask the server again (the hall asks for the activities): the line follows the
    // answer.
    if (!s.Wait(NetworkQuiet)) {
        s.Say(name + ": the answers to the requests sent stayed out");
        return false;
    }
    s.Say(name + ": " + std::to_string(widgets.size()) + " widgets, OK");
    return true;
}

}  // namespace

int UiTourRoad::Run(eng::Engine& engine) {
    RoadSteps steps(engine, kStepSeconds, "ui-tour");
    CUIManager* ui = CUIManager::Current();
    if (!ui) {
        return steps.Fail("no dialog manager");
    }
    MissingNames missing;
    std::vector<RoadStep> tour;
    for (const Stop& stop : Table()) {
        tour.emplace_back([ui, &missing, &stop](RoadSteps& s) { return Visit(s, *ui, missing, stop); });
    }
    return steps.Run(tour);
}

}  // namespace wendle::app
