// The heads-up display of a battle replay.
#include "battle/ui/hud/UIBattleReplay.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "app/CCoroutineEngine.h"
#include "app/Global.h"
#include "base/units/UnitMgr.h"
#include "base/weapons/WeaponData.h"
#include "base/weapons/WeaponMgr.h"
#include "battle/session/BattleMgr.h"
#include "battle/ui/hud/UIBattleHeroInfo.h"
#include "battle/ui/hud/UIBattleWeaponInfo.h"
#include "battle/world/BattleWorld.h"
#include "config/ConfigExtends.h"
#include "config/tables/JCUnit.gen.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Text.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "heroes/HeroCardData.h"
#include "heroes/HeroMgr.h"
#include "net/records/BaseRecords.gen.h"
#include "net/records/HeroRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/WidgetShow.h"
#include "util/time/UtilityCountdown.h"

namespace wendle {
namespace {

// Shows a battle replay by listening to its events. A change to the fighting phase resets the
// view, starts the clock routine and fades the tip; destroyed buildings update the stars and the
// percentage. Placements are looked up in the attacker's record and passed to the hero panel or,
// once per unit group, to the weapon panel. The two buttons answer with events for the battle to
// act on. The clock runs on the global coroutine engine rather than on the dialog, so it has to be
// stopped explicitly and checks that the dialog still exists.
constexpr const char* kHeroInfo = "goHeroInfo";      ///< the hero panel
constexpr const char* kWeaponInfo = "goWeaponInfo";  ///< the weapon panel

[[maybe_unused]] const bool kRegistered = [] {
    UIBattleReplay::RegisterClass();
    return true;
}();

using Op = CEvent::BattleEvt::CommonOperationEvent;
using Place = CEvent::BattleInputCmdEvt::OnPlaceUnitEvent;

// Fills every field, so a command without a number, such as ExitToCity, carries 0 while SetSpeed
// carries the speed.
Op Command(Op::eType type, int32_t intValue = 0) {
    Op e;
    e.type = type;
    e.vectorValue = eng::Vector2(0, 0);
    e.intValue = intValue;
    e.boolValue = false;
    return e;
}

void SetText(eng::Text* label, std::string text) {
    if (label) {
        label->SetText(std::move(text));
    }
}

}  // namespace

UIBattleReplay::UIBattleReplay() = default;
UIBattleReplay::~UIBattleReplay() = default;

// The screen's widgets, each named once: the speed, the stars, the destroyed share, the fight clock, the tip, the two
// buttons, then the hero and weapon panels with their own rows.
const BindTable<UIBattleReplay>& UIBattleReplay::Bindings() {
    static const BindTable<UIBattleReplay> table = [] {
        using U = UIBattleReplay;
        return BindTable<U>{
            Bind::Text("txtSpeed", &U::_txtSpeed),
            Bind::Object("goStars", &U::_goStars),
            Bind::Text("txtBreakPer", &U::_textBreakPer),
            Bind::Text("txtDelay", &U::_txtDelay),
            Bind::Text("txtTips", &U::_txtTips),
            Bind::OnClick("btnBack", &U::OnClickBack),
            // A lower-case letter after its prefix: its kind by hand.
            Bind::OnClick(eng::WidgetRow{"btnspeed", eng::WidgetKind::Btn, {}}, &U::OnClickSpeed),
            Bind::Part(kHeroInfo, &U::_battleHeroInfo),
            Bind::Part(kWeaponInfo, &U::_battleWeaponInfo),
        };
    }();
    return table;
}

// How the widgets are laid out: the hero and weapon panels bring their own widgets.
const LayoutHintTable& UIBattleReplay::LayoutHints() {
    static const LayoutHintTable hints = [] {
        // The same two constants name the panels in Bindings, so the hints and the bound parts
        // refer to the same objects.
        LayoutHintTable t = PartHints(UIBattleHeroInfo::WidgetRows(kHeroInfo), kHeroInfo);
        Append(t, PartHints(UIBattleWeaponInfo::WidgetRows(kWeaponInfo), kWeaponInfo));
        return t;
    }();
    return hints;
}

void UIBattleReplay::RegisterClass() {
    RegisterBoundWithHints<UIBattleReplay, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

// The handlers are registered under this dialog, which lets OnUIDisable drop them all with one
// call. Opening also clears what an earlier showing may have left: clock, fade, panel positions
// and deployment flags.
void UIBattleReplay::OnUIEnable() {
    CEventManager::RegEventHandler<CEvent::BattleEvt::OnBuildingDestroyEvent>(
        this, [this](const EventSender&, const CEvent::BattleEvt::OnBuildingDestroyEvent&) { UpdateBreakPer(); });
    CEventManager::RegEventHandler<CEvent::BattleEvt::OnPhaseChangeEvent>(
        this, [this](const EventSender&, const CEvent::BattleEvt::OnPhaseChangeEvent& e) {
            if (e.phase != BattlePhase::Fighting) {
                return;
            }
            // InitView empties the clock text, so it precedes the timer; the other way round it
            // could wipe the first value the routine writes.
            InitView();
            OnTimerStart();
            // An older fade still running would work against the new one on the same text.
            KillTipTween();
            if (_txtTips) {
                eng::Tween& fade = eng::DOFade(*_txtTips, 0, kTipFade);
                fade.SetDelay(kTipDelay);
                // Kept so that KillTipTween can end the fade before its delay or its run is over.
                tween_ = &fade;
            }
        });
    CEventManager::RegEventHandler<Place>(this, [this](const EventSender&, const Place& e) { OnPlaceUnit(e); });
    // OnUIDisable removes only the handlers, so a clock or fade from an earlier opening may still
    // be alive at this point.
    StopTimer();
    KillTipTween();
    InitView();
    if (_battleHeroInfo) {
        _battleHeroInfo->Hide();
    }
    if (_battleWeaponInfo) {
        _battleWeaponInfo->Hide();
    }
    // One flag for each of the unit groups 1 to 3. They are reset on opening, not on a phase
    // change, so placements made before the fight still count.
    _isDeployed = {0, 0, 0};
}

void UIBattleReplay::OnUIDisable() { CEventManager::UnregEventHandler(this); }

void UIBattleReplay::InitView() {
    widget_show::SetShown(_txtTips, true);
    if (_txtTips) {
        // The fade leaves the tip at alpha 0, so showing the object again is not enough to make it
        // visible.
        _txtTips->SetColor(eng::Color(1, 1, 1, 1));
    }
    speedValueIndex_ = 0;
    SetText(_txtSpeed, std::to_string(_speedValueArray[0]) + "X");
    if (_goStars) {
        // Children before kFirstStar are not stars and keep their state.
        for (size_t i = kFirstStar; i < _goStars->ChildCount(); ++i) {
            _goStars->GetChild(i)->SetActive(false);
        }
    }
    SetText(_textBreakPer, "0%");
    SetText(_txtDelay, "");
}

void UIBattleReplay::UpdateBreakPer() {
    // Only switches stars on; InitView is what switches them off.
    const InjureProgress progress = BattleMgr::Instance()->BuildInJureProgress();
    if (_goStars) {
        // Two children belong to each star: with 2 stars, the four children from kFirstStar on are
        // lit. Clamping comes before the cast, since a negative count would turn into a huge
        // size_t.
        const size_t end = kFirstStar + 2 * static_cast<size_t>(std::clamp(progress.Star(), 0, 3));
        for (size_t i = kFirstStar; i < end && i < _goStars->ChildCount(); ++i) {
            _goStars->GetChild(i)->SetActive(true);
        }
    }
    // Capped for display: a share of 104 reads "100%".
    SetText(_textBreakPer, std::to_string(std::min(progress.BreakPercent(), 100)) + "%");
}

void UIBattleReplay::OnTimerStart() {
    // A second change to the fighting phase would otherwise leave two routines writing to the same
    // label.
    StopTimer();
    if (const std::shared_ptr<CCoroutineEngine>& routines = Global::coroutine()) {
        _coroutine = routines->Execute(OnTimer());
    }
}

eng::Routine UIBattleReplay::OnTimer() {
    // The handle tests false once this dialog is gone, so a routine outliving it writes nothing.
    eng::Ref<UIBattleReplay> self(this);
    const BattleWorld* world = BattleWorld::Instance();
    const BattleLogicHandler* handler = world ? world->LogicHandler() : nullptr;
    // The order of the tests matters. After each wait the dialog may be gone and the world
    // replaced, and the handler came from the world seen at the start, so it is not touched until
    // the current world has proved to be the same one.
    while (self && handler && BattleWorld::Instance() == world) {
        if (handler->Phase() == BattlePhase::Over) {
            break;
        }
        // At zero the label keeps its last text and the routine goes on polling until the phase is
        // Over. The cast drops the fraction, so 12.9 s counts as 12.
        if (handler->FightCD() > 0) {
            SetText(self->_txtDelay, Utility::ToDHM(static_cast<int32_t>(handler->FightCD())));
        }
        co_await eng::WaitSeconds{1};
    }
}

void UIBattleReplay::StopTimer() {
    if (_coroutine) {
        if (const std::shared_ptr<CCoroutineEngine>& routines = Global::coroutine()) {
            routines->Stop(_coroutine);
        }
        // Cleared even when the engine is already gone, so a stale handle is not stopped later.
        _coroutine = {};
    }
}

void UIBattleReplay::KillTipTween() {
    if (eng::Tween* fade = tween_.get()) {
        fade->Kill();
    }
    tween_ = nullptr;
}

// Sorts a placement by the kind of its type id: heroes go to the hero panel each time, army units
// to the weapon panel on the first placement of their group, and other kinds are ignored. In
// defence mode nothing is shown.
void UIBattleReplay::OnPlaceUnit(const Place& evt) {
    BattleMgr& battle = *BattleMgr::Instance();
    if (battle.IsDefenseMode()) {
        return;
    }
    ItemType kind = ItemType::None;
    try {
        kind = ConfigExtends::ToItemType(evt.unitType);
    } catch (const ConfigIdError&) {
        return;  // a type in no id range is neither a hero nor a unit: nothing to show
    }
    const CJsonPlayer* attacker = battle.PlayerAttacker().PlayerData.get();
    if (kind == ItemType::Hero) {
        std::vector<std::shared_ptr<HeroCardData>> cards;
        if (attacker) {
            for (const auto& [id, card] : attacker->heroes_card) {
                // A card counts as the hero's when hero_client_id equals the placed instance id.
                // The test for positive ids keeps cards with id 0 from matching a placement whose
                // instance id is 0 too.
                if (!card || card->hero_client_id <= 0 || card->hero_client_id != evt.instanceId) {
                    continue;
                }
                if (auto config = HeroMgr::Instance()->GetHeroWeaponConfig(card->type)) {
                    cards.push_back(std::make_shared<HeroCardData>(id, std::move(config), card));
                }
            }
        }
        // Sent even without cards, because the panel can still have a skill to show.
        DisplayHeroInfo(evt, std::move(cards));
        return;
    }
    if (kind != ItemType::Army) {
        return;
    }
    const std::shared_ptr<JCUnitData> unit = UnitMgr::Instance()->GetUnitConfig(evt.unitType);
    const int32_t group = unit ? unit->group : 0;
    // A unit without config gets group 0 and stops here. The range test comes before the lookup
    // and keeps the index within 0 to 2: group 3 reads flag 2.
    if (group < 1 || group > 3 || _isDeployed[static_cast<size_t>(group - 1)] != 0) {
        return;
    }
    // Set before the weapons are looked up, so a group without weapons is not searched again at
    // its next placement.
    _isDeployed[static_cast<size_t>(group - 1)] = 1;
    DisplayWeaponInfo(group);
}

void UIBattleReplay::DisplayHeroInfo(const Place& evt, std::vector<std::shared_ptr<HeroCardData>> cardsList) {
    if (_battleHeroInfo) {
        _battleHeroInfo->DisplayHeroInfo(evt, std::move(cardsList));
    }
}

// The unit group doubles as the weapon's equip slot: group 2 collects the attacker's weapons with
// equip 2. An empty result queues nothing.
void UIBattleReplay::DisplayWeaponInfo(int32_t t) {
    const CJsonPlayer* attacker = BattleMgr::Instance()->PlayerAttacker().PlayerData.get();
    std::vector<std::shared_ptr<WeaponData>> list;
    if (attacker) {
        for (const auto& [id, weapon] : attacker->weapon) {
            if (weapon && weapon->equip == t) {
                list.push_back(
                    std::make_shared<WeaponData>(id, WeaponMgr::Instance()->GetWeaponConfig(weapon->type), weapon));
            }
        }
    }
    if (list.size() > 1) {
        // A negative result from SortByQuaLv puts the first weapon ahead; the stable sort keeps
        // equal ones in the order of the record.
        std::stable_sort(list.begin(), list.end(),
                         [](const std::shared_ptr<WeaponData>& a, const std::shared_ptr<WeaponData>& b) {
                             return WeaponMgr::SortByQuaLv(*a, *b) < 0;
                         });
    }
    if (!list.empty() && _battleWeaponInfo) {
        _battleWeaponInfo->DisplayWeaponInfo(static_cast<EWeaponEquipType>(t), std::move(list));
    }
}

void UIBattleReplay::OnClickBack() {
    CEventManager::FireEvent(EventSender(this), Command(Op::eType::ExitToCity));
    CEventManager::FireEvent(EventSender(this), CEvent::ExitBattleFromSelf());
}

void UIBattleReplay::OnClickSpeed() {
    // Presses outside the fight change neither label nor index, so the speed shown moves only
    // together with a SetSpeed event.
    if (BattleMgr::Instance()->CurrentPhase() != BattlePhase::Fighting) {
        return;
    }
    // Steps through the speeds and wraps: with three entries the index goes 0, 1, 2 and back to 0.
    speedValueIndex_ = speedValueIndex_ + 1 >= static_cast<int32_t>(_speedValueArray.size()) ? 0 : speedValueIndex_ + 1;
    const int32_t speed = _speedValueArray[static_cast<size_t>(speedValueIndex_)];
    SetText(_txtSpeed, std::to_string(speed) + "X");
    CEventManager::FireEvent(EventSender(this), Command(Op::eType::SetSpeed, speed));
}

}  // namespace wendle
