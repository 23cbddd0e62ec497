// The hero-arena screen: line-up, ready and fight.
#include "battle/ui/deploy/UIHeroBattleGround.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>

#include "app/ports/DialogsPort.h"
#include "base/map/MapDefine.h"
#include "battle/modes/BattleHeroArenaLogicHandler.h"
#include "battle/session/BattleMgr.h"
#include "battle/ui/deploy/HeroUnitItem.h"
#include "battle/world/BattleLogicHandler.h"
#include "battle/world/BattleWorld.h"
#include "config/ConfigHelper.h"
#include "config/tables/JCHero.gen.h"
#include "config/tables/JCNormal.gen.h"
#include "engine/core/GlobalState.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "guide/tutorial/GuideMgr.h"
#include "heroes/HeroBattleMgr.h"
#include "heroes/HeroData.h"
#include "heroes/HeroMgr.h"
#include "heroes/UIHeroBagItemData.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/SelfPlayerInfo.h"
#include "ui/common/GameObjectPool.h"
#include "ui/framework/CellRows.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/WidgetShow.h"
#include "util/time/UtilityCountdown.h"

namespace wendle {
namespace {

// Runs the hero-arena screen by events: it greys hero cells and counts heroes as placements and
// withdrawals are reported, and its buttons fire events in return. Enabling registers the handlers
// first, then InitView reads the kind from the context, sets up the buttons and fills at most one
// pooled cell per hero config id. _heroItemDic leads from a reported config id to its cell, while
// the deploy count sits in a global that outlives the screen. Phase changes switch the buttons and
// restart the one countdown routine, which polls the battle logic every second. Disabling drops
// the handlers and stops the countdown.
constexpr int32_t kMinDeploy = 5;
constexpr int32_t kMaxDeploy = 9;

/// The statics of the screen, which outlive its openings.
struct GroundStatics {
    // Carries over from one opening to the next until ResetAll sets it to 0, which InitView does
    // before it fills the cells.
    int32_t deployCount = 0;      ///< `DeployCount`
    // Any value up to 4 means "not read yet", since a value taken from the settings is at least
    // kMinDeploy.
    int32_t maxDeployCount = -1;  ///< `_maxDeployCount`
};

// Exists for its side effect: the initialiser registers the dialog during static initialisation,
// before anything has called OpenUI.
[[maybe_unused]] const bool kRegistered = [] {
    UIHeroBattleGround::RegisterClass();
    return true;
}();

/// The hero-arena set-up guide is running at step `index`.
bool GuideStep(int32_t index) {
    // The running check and the index are tested together, so an index left at a matching number
    // does nothing while the guide is not running.
    const GuideMgr* guide = GuideMgr::Instance();
    return guide->IsGuideHeroJJSet() && guide->GuideHeroJJSetIndex() == index;
}

using widget_show::SetShown;

// Ignores a null text, so a layout that lacks one of the names or the countdown still works.
void SetText(eng::Text* text, const std::string& value) {
    if (text) {
        text->SetText(value);
    }
}

/// The defender's name as the player model gives a name: the base's name, else the user id; the placeholder
/// without a defender record.
std::string DefenderName() {
    const std::shared_ptr<CJsonPlayer>& defender = BattleMgr::Instance()->PlayerDefender().PlayerData;
    if (!defender) {
        return UIHeroBattleGround::kNoDefenderName;
    }
    // A base record wins even when its name is empty; the id is used only without a base. A
    // defender with neither base nor user gives "0".
    if (defender->base2) {
        return defender->base2->name;
    }
    return std::to_string(defender->user ? defender->user->id : 0);
}

// Both names are compile-time constants, so they are already valid when kRegistered builds the
// tables that use them during static initialisation.
constexpr const char* kCell = "goUnitSetItem";  ///< the cell template
constexpr const char* kContent = "goContent";   ///< the cells' content

}  // namespace

UIHeroBattleGround::UIHeroBattleGround() = default;
UIHeroBattleGround::~UIHeroBattleGround() = default;

// The screen's widgets, each named once: start, reset, confirm and exit, the cells' content, the hidden cells'
// parent, the lower bar, the two names and the countdown, the close button, the two power bars and the cell template.
// "text" is no kind prefix: the texts get their kind by hand.
const BindTable<UIHeroBattleGround>& UIHeroBattleGround::Bindings() {
    // Built on first use rather than as a namespace-level object, because RegisterClass may ask
    // for it during static initialisation, when the order between source files is not fixed.
    static const BindTable<UIHeroBattleGround> table = [] {
        using U = UIHeroBattleGround;
        using K = eng::WidgetKind;
        const auto text = [](std::string name, eng::Ref<eng::Text> U::*member) {
            return Bind::Widget(eng::WidgetRow{std::move(name), K::Txt, {}}, member);
        };
        const auto slider = [](std::string name, eng::Ref<eng::Slider> U::*member) {
            return Bind::Widget(eng::WidgetRow{std::move(name), K::Slider, {}}, member);
        };
        return BindTable<U>{
            Bind::Object("btnStart", &U::btnStart_, &U::OnClickStart),
            Bind::Object("btnReset", &U::btnReset_, &U::OnClickReset),
            Bind::Object("btnDeployConfirm", &U::btnDeployConfirm_, &U::OnClickDeployConfirm),
            Bind::Object("btnExit", &U::btnExit_, &U::OnClickExit),
            Bind::Object(kContent, &U::goContent_),
            Bind::Object("goUnactivieTrans", &U::goUnactivieTrans_),
            Bind::Object("goDown", &U::goDown_),
            text("textLeftName", &U::textLeftName_),
            text("textRightName", &U::textRightName_),
            text("textDelayTime", &U::textDelayTime_),
            Bind::Widget(eng::WidgetRow{"goBtnClose", K::Btn, {}}, &U::goBtnClose_, &U::OnClickClose),
            slider("goSliderLeft", &U::goSliderLeft_),
            slider("goSliderRight", &U::goSliderRight_),
            Bind::Widget(eng::WidgetRow{kCell, K::Registered, "HeroUnitItem"}, &U::goUnitSetItem_),
        };
    }();
    return table;
}

// How the widgets are laid out: the cell template, saved hidden, its widgets (its icon among them, greyed as a whole)
// inside one cell, and the content that stands the cells side by side, so every hero's cell shows on the screen.
const LayoutHintTable& UIHeroBattleGround::LayoutHints() {
    static const LayoutHintTable hints = [] {
        const std::string cellPath = kCell;
        const std::string iconField = "imgUnitIcon";  // the cell's field of its icon, the icon named after it
        const std::string icon = cellPath + "/" + iconField;
        eng::WidgetRow cell = cell_rows::OneCellTemplateHint(cellPath);
        // Points the cell's icon field at the child by its path, here "goUnitSetItem/imgUnitIcon".
        // The button row below uses the same path, so the two must change together.
        cell.values = {{iconField, eng::LayoutValue::String(icon)}};
        return LayoutHintTable{
            HintWithParts(kContent, {"HorizontalLayoutGroup"}),
            std::move(cell),
            eng::WidgetRow{icon, eng::WidgetKind::Btn, {}, {"GrayGraphics"}},
        };
    }();
    return hints;
}

void UIHeroBattleGround::RegisterClass() {
    RegisterBoundWithHints<UIHeroBattleGround, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

// Without a UI manager the routine ends at once and no screen opens, so a caller cannot take its
// end as proof that Instance() is set.
eng::Routine UIHeroBattleGround::OpenUI(EHeroBattleGroundType type) {
    CUIManager* mgr = CUIManager::Current();
    if (!mgr) {
        co_return;
    }
    RegisterClass();
    mgr->OpenUI<UIHeroBattleGround>(std::make_shared<UIContex>(type), true);
    // Waits at least one frame even if an instance already exists, then one more after it is seen.
    // There is no time limit: if the dialog never appears, the routine keeps waiting.
    do {
        co_await eng::NextFrame{};
    } while (!Instance());
    co_await eng::NextFrame{};
}

int32_t UIHeroBattleGround::enemyRank() { return HeroBattleMgr::Instance()->EnemyRank(); }

int32_t UIHeroBattleGround::DeployCount() { return eng::Global<GroundStatics>().deployCount; }

void UIHeroBattleGround::SetDeployCount(int32_t count) { eng::Global<GroundStatics>().deployCount = count; }

int32_t UIHeroBattleGround::MaxDeployCount() {
    GroundStatics& s = eng::Global<GroundStatics>();
    // The first call settles the limit, because each result is 5 or more and fails this test from
    // then on. A setting of 12 gives 9, 3 gives 5 and 7 stays 7. The fallback of 5 is kept just
    // the same, so a first call made before the settings are loaded fixes the limit at 5.
    if (s.maxDeployCount <= 4) {
        const std::shared_ptr<JCNormalData> normal = ConfigHelper::CfgNormalData();
        s.maxDeployCount = normal ? std::clamp(normal->areaSeasonUnit, kMinDeploy, kMaxDeploy) : kMinDeploy;
    }
    return s.maxDeployCount;
}

eng::Vector3 UIHeroBattleGround::GetCloseButtonPos() const {
    return goBtnClose_ ? goBtnClose_->transform().position() : eng::Vector3{};
}

void UIHeroBattleGround::Awake() {
    SingleInstanceUI<UIHeroBattleGround>::Awake();
    // Without a cell template there is no pool, and CreateUnitItem then makes no cells; the rest
    // of the screen still runs.
    if (eng::SceneObject* cell = goUnitSetItem_.get()) {
        _pool = std::make_unique<GameObjectPool>(cell);
        if (goUnactivieTrans_) {
            _pool->UnActiveTransParent = &goUnactivieTrans_->transform();
        }
    }
}

void UIHeroBattleGround::OnDestroy() {
    StopCountdown();
    SingleInstanceUI<UIHeroBattleGround>::OnDestroy();
}

void UIHeroBattleGround::Dispose(bool disposing) {
    (void)disposing;
    // The references to the cells are dropped along with the pool that made them, so no handler
    // can look up a disposed cell.
    if (_pool) {
        _pool->DisposePool();
    }
    _heroItemDic.clear();
}

void UIHeroBattleGround::OnUIEnable() {
    // The handlers are registered before InitView runs, so whatever is reported while it loads the
    // saved formation already finds them.
    RegEventHandler<CEvent::BattleEvt::OnPhaseChangeEvent>(
        [this](const EventSender&, const CEvent::BattleEvt::OnPhaseChangeEvent& e) {
            OnPhaseChange(static_cast<int32_t>(e.phase));
        });
    RegEventHandler<CEvent::OnBuildingHPPerEvent>([this](const EventSender&, const CEvent::OnBuildingHPPerEvent& e) {
        if (goSliderLeft_) {
            goSliderLeft_->SetValue(e.SelfBuildingPer);
        }
        if (goSliderRight_) {
            goSliderRight_->SetValue(e.EnemyBUildingPer);
        }
    });
    RegEventHandler<CEvent::UpdateDeployUnitUI>([this](const EventSender&, const CEvent::UpdateDeployUnitUI& e) {
        const auto it = _heroItemDic.find(e.type);
        // Reports for heroes without a cell are dropped before the guide and the count are
        // touched, so DeployCount follows only heroes this screen shows.
        if (it == _heroItemDic.end() || !it->second) {
            return;
        }
        if (GuideStep(4)) {
            FireEvent(CEvent::GuideTriggerNext("step095"));
        }
        Count(*it->second, true);
    });
    RegEventHandler<CEvent::BattleInputCmdEvt::OnPlaceUnitEvent>(
        [this](const EventSender&, const CEvent::BattleInputCmdEvt::OnPlaceUnitEvent& e) {
            const auto it = _heroItemDic.find(e.unitType);
            if (it != _heroItemDic.end() && it->second) {
                Count(*it->second, true);
            }
        });
    RegEventHandler<CEvent::UpdateUnDeployUnitUI>([this](const EventSender&, const CEvent::UpdateUnDeployUnitUI& e) {
        // The event carries its list by pointer, which may be null.
        if (!e.types) {
            return;
        }
        for (const int32_t type : *e.types) {
            const auto it = _heroItemDic.find(type);
            if (it != _heroItemDic.end() && it->second) {
                Count(*it->second, false);
            }
        }
    });
    RegEventHandler<CEvent::BattleEvt::OnArenaRemoveEvent>(
        [this](const EventSender&, const CEvent::BattleEvt::OnArenaRemoveEvent& e) {
            // This event names the hero by instance id while the map is keyed by config id, so the
            // cells have to be searched.
            for (auto& [type, cell] : _heroItemDic) {
                if (cell && cell->SelfHeroData() && cell->SelfHeroData()->ID() == e.instanceId) {
                    Count(*cell, false);
                }
            }
        });
    RegEventHandler<CEvent::BattleEvt::OnArenaRestore>(
        [this](const EventSender&, const CEvent::BattleEvt::OnArenaRestore&) {
            // Only this event sets the flag, so the first one recounts the heroes and later ones
            // change nothing until the screen is enabled again.
            DoRestoreHeros();
            _bDoneHeroRestore = true;
        });
    _bDoneHeroRestore = false;
    InitView();
    // Must follow InitView, which sets _curUIType and creates the cells to be greyed. The done
    // flag stays false here, so a later OnArenaRestore may recount; that doubles nothing because
    // DoRestoreHeros starts from zero.
    if (_curUIType == EHeroBattleGroundType::ReadyBattle) {
        DoRestoreHeros();
    }
    const char* step = nullptr;
    if (GuideStep(2) && _curUIType == EHeroBattleGroundType::Deploy) {
        step = "step093";
    } else if (GuideStep(11) && _curUIType == EHeroBattleGroundType::ReadyBattle) {
        step = "102";
    }
    if (step) {
        // Map control goes off before the guide moves on, so the player cannot move the map under
        // the step that follows.
        if (MapDefine* map = MapDefine::Instance()) {
            map->EnableMapControl(false);
        }
        FireEvent(CEvent::GuideTriggerNext(step));
    }
}

void UIHeroBattleGround::OnUIDisable() {
    CEventManager::UnregEventHandler(this);
    StopCountdown();
}

void UIHeroBattleGround::InitView() {
    // The pointer form of any_cast gives null instead of throwing when the payload has another
    // type. The view is then left as it was: no reset and no new cells.
    const auto* kind = uicontext ? std::any_cast<EHeroBattleGroundType>(&uicontext->customContex) : nullptr;
    if (!kind) {
        return;
    }
    // Runs while the map still holds the previous cells, so they lose their grey before they go
    // back to the pool and are forgotten.
    ResetAll();
    _curUIType = *kind;
    if (_pool) {
        _pool->RCycleAll();
    }
    _heroItemDic.clear();
    // Both power bars start full; OnBuildingHPPerEvent moves them afterwards.
    for (eng::Slider* slider : {goSliderLeft_.get(), goSliderRight_.get()}) {
        if (slider) {
            slider->SetValue(1);
        }
    }
    const bool deploy = _curUIType == EHeroBattleGroundType::Deploy;
    const bool ready = _curUIType == EHeroBattleGroundType::ReadyBattle;
    SetShown(btnReset_.get(), true);
    SetShown(btnExit_.get(), !deploy);
    SetShown(btnStart_.get(), ready);
    SetShown(textDelayTime_ ? &textDelayTime_->GameObject() : nullptr, ready);
    SetShown(btnDeployConfirm_.get(), deploy);
    SetShown(goBtnClose_.get(), deploy);
    SetShown(goDown_.get(), true);
    if (deploy) {
        SetText(textLeftName_.get(), SelfPlayerInfo::Instance()->GetPlayerInfo().UserName());
        SetText(textRightName_.get(), "");
    } else {
        // Applies the observation state directly instead of waiting for a phase event. Both battle
        // kinds pass here, so the names and the observation countdown are set for Fight as well.
        OnPhaseChange(static_cast<int32_t>(BattlePhase::Observe));
    }
    CreateUnitItem();
    if (deploy) {
        // Fired last, because the heroes it brings back can only be greyed and counted once their
        // cells exist.
        FireEvent(CEvent::LoadSavedArenaHero{});
    }
}

void UIHeroBattleGround::ResetAll() {
    SetDeployCount(0);
    for (auto& [type, cell] : _heroItemDic) {
        if (cell) {
            cell->SetGray(false);
        }
    }
}

void UIHeroBattleGround::CreateUnitItem() {
    if (!_pool) {
        return;
    }
    _pool->RCycleAll();
    eng::Transform* parent = goContent_ ? &goContent_->transform() : nullptr;
    for (const auto& entry : HeroMgr::Instance()->GetBagHero()) {
        std::shared_ptr<HeroData> hero = entry ? entry->GetHeroData() : nullptr;
        if (!hero || !hero->LocalCfg()) {
            continue;
        }
        // The id is read before hero is moved into the cell, after which the pointer is empty.
        const int32_t type = hero->LocalCfg()->id;
        // One cell per config id: a second bag hero with the same id is skipped, and the first in
        // bag order keeps the cell. Checking before Peek avoids taking a copy from the pool for
        // nothing.
        if (_heroItemDic.contains(type)) {
            continue;
        }
        eng::SceneObject* obj = parent ? _pool->Peek(parent) : _pool->Peek();
        auto* cell = obj ? obj->GetComponent<HeroUnitItem>() : nullptr;
        if (!cell) {
            continue;
        }
        cell->Init(std::move(hero));
        _heroItemDic[type] = cell;
    }
}

// Moves the count by one on each call without looking at the cell's present state. Greying a cell
// twice takes 3 to 5, so a placement or withdrawal must reach it once.
void UIHeroBattleGround::Count(HeroUnitItem& cell, bool on) {
    cell.SetGray(on);
    SetDeployCount(DeployCount() + (on ? 1 : -1));
}

void UIHeroBattleGround::DoRestoreHeros() {
    // Once the arena has reported its restore, the events alone keep the count; a recount is
    // refused until the next enabling.
    if (_bDoneHeroRestore) {
        return;
    }
    ResetAll();
    const BattleWorld* world = BattleWorld::Instance();
    // Gives null when no battle world exists or its unit handler is not the arena's. The reset
    // above has then already left every cell free and the count at 0.
    const auto* arena =
        world ? dynamic_cast<const BattleHeroArenaUnitCreateHandler*>(world->UnitCreateHandler()) : nullptr;
    if (!arena) {
        return;
    }
    for (auto& [type, cell] : _heroItemDic) {
        if (!cell || !cell->SelfHeroData()) {
            continue;
        }
        for (const ArenaHeroInfo& placed : arena->PlayerPlaceHeros()) {
            // Compares instance ids, not config ids, so only the very hero in the cell counts.
            // With heroes 11 and 12 placed and cells for 11, 12 and 13, two cells turn grey and
            // DeployCount ends at 2.
            if (placed.instanceId == cell->SelfHeroData()->ID()) {
                Count(*cell, true);
            }
        }
    }
}

void UIHeroBattleGround::OnPhaseChange(int32_t phase) {
    switch (static_cast<BattlePhase>(phase)) {
        case BattlePhase::Observe:
            SetText(textLeftName_.get(), SelfPlayerInfo::Instance()->GetPlayerInfo().UserName());
            SetText(textRightName_.get(), DefenderName());
            StartCountdown(false);
            return;
        case BattlePhase::Fighting:
            // The fight leaves nothing to arrange, so start, reset and the lower bar go and only
            // the exit remains. InitView brings them back at the next opening.
            SetShown(btnStart_.get(), false);
            SetShown(btnExit_.get(), true);
            SetShown(btnReset_.get(), false);
            SetShown(goDown_.get(), false);
            StartCountdown(true);
            if (GuideMgr::Instance()->IsGuideHeroJJSet()) {
                FireEvent(CEvent::GuideInterrupt{});
            }
            FireEvent(CEvent::ShowArenaEffect(false));
            return;
        default:
            return;
    }
}

void UIHeroBattleGround::StopCountdown() {
    if (countdown_) {
        StopRoutine(countdown_);
        // Clearing the handle makes a repeated stop harmless: disabling and destroying the screen
        // both come through here.
        countdown_ = {};
    }
}

void UIHeroBattleGround::StartCountdown(bool fight) {
    // The running countdown ends first, so the observation and the fight loops never write to the
    // same text in turn.
    StopCountdown();
    // No routine is started on an inactive object; the countdown text then keeps what it showed.
    if (GameObject().ActiveInHierarchy()) {
        countdown_ = StartRoutine(Countdown(fight));
    }
}

eng::Routine UIHeroBattleGround::Countdown(bool fight) {
    for (;;) {
        // World and logic are fetched anew on each pass, since the battle may end during the wait.
        // Without them the time left counts as 0 and the loop ends.
        const BattleWorld* world = BattleWorld::Instance();
        const BattleLogicHandler* logic = world ? world->LogicHandler() : nullptr;
        const float left = logic ? (fight ? logic->FightCD() : logic->ObserveCD()) : 0;
        if (left <= 0) {
            break;
        }
        // Rounded down to whole seconds: 59.7 shows as 59, and 0.4 still shows 0 for one last
        // wait. The text is not cleared when the loop ends.
        SetText(textDelayTime_.get(), Utility::ToDHM(static_cast<int32_t>(std::floor(left))));
        co_await eng::WaitSeconds{1};
    }
    countdown_ = {};
}

void UIHeroBattleGround::FireExitToCity() {
    CEvent::BattleEvt::CommonOperationEvent e;
    e.type = CEvent::BattleEvt::CommonOperationEvent::eType::ExitToCity;
    CEventManager::FireEvent(nullptr, e);
}

void UIHeroBattleGround::GoHostMap() {
    // The map switch waits for the clouds' callback, so it happens behind them, and they open
    // again only after the event is fired. The callback captures nothing and fires without a
    // sender, so it does not need this screen to be alive.
    DialogsPort::Current()->CloudsCLose([] {
        CEventManager::FireEvent(nullptr, CEvent::GoHostMap{});
        DialogsPort::Current()->CloudsOpen(nullptr);
    });
}

void UIHeroBattleGround::OnClickStart() {
    // The buttons are not changed here; that happens in OnPhaseChange when the battle reports the
    // fighting phase.
    FireEvent(CEvent::BattleEvt::AreanFightStart{});
    if (GuideStep(15)) {
        FireEvent(CEvent::GuideTriggerNext(""));
    }
}

void UIHeroBattleGround::OnClickReset() {
    // The event goes out before the reset. Withdrawals reported while it is handled lower the
    // count first, and ResetAll then sets it to 0; the other way round, three withdrawals would
    // take it to -3.
    FireEvent(CEvent::ResetDeployHero{});
    ResetAll();
}

void UIHeroBattleGround::OnClickDeployConfirm() {
    // The guide moves on before the confirmation goes out, so anything the confirmation triggers
    // already meets the next step.
    if (GuideStep(5)) {
        FireEvent(CEvent::GuideTriggerNext("step096"));
    }
    FireEvent(CEvent::ConfirmDeployHero{});
}

void UIHeroBattleGround::OnClickExit() { FireExitToCity(); }

void UIHeroBattleGround::OnClickClose() {
    if (GuideStep(6)) {
        FireEvent(CEvent::GuideTriggerNext("step097"));
    }
    // InitView shows the close button only in the Deploy kind, but the method is public, so a call
    // during a battle is answered with the same exit as OnClickExit.
    if (_curUIType == EHeroBattleGroundType::Deploy) {
        GoHostMap();
    } else {
        FireExitToCity();
    }
}

}  // namespace wendle
