// The battle control HUD: its widgets, the mode layouts, the deploy bar, the reactions to the battle's events and
// the button handlers.
#include "battle/ui/hud/UIBattleControl.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <utility>

#include "alliance/AllianceMgr.h"
#include "app/CCoroutineEngine.h"
#include "app/Global.h"
#include "app/platform/PlatformBridge.h"
#include "app/ports/AudioPort.h"
#include "app/ports/BagMgrPort.h"
#include "app/ports/CollectSymbolMgrPort.h"
#include "app/ports/DialogsPort.h"
#include "app/ports/SessionMgrPorts.h"
#include "base/units/UnitMgr.h"
#include "base/weapons/WeaponData.h"
#include "base/weapons/WeaponMgr.h"
#include "battle/pve/BattlePlayerMgr.h"
#include "battle/ui/hud/BattleArmyCnt.h"
#include "battle/ui/hud/BattlePopulationCnt.h"
#include "battle/ui/hud/BattleTopCenterUI.h"
#include "battle/ui/hud/BattleUnitItem.h"
#include "battle/ui/hud/UIBattleHeroInfo.h"
#include "battle/ui/hud/UIBattleWeaponInfo.h"
#include "battle/world/BattleWorld.h"
#include "config/ConfigExtends.h"
#include "config/ConfigHelper.h"
#include "config/items/JCItemData.gen.h"
#include "config/legacy/Item.gen.h"
#include "config/tables/JCStageLevel.gen.h"
#include "config/tables/JCUnit.gen.h"
#include "config/tables/NormalConfigMgr.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "heroes/HeroCardData.h"
#include "heroes/HeroMgr.h"
#include "net/records/BaseRecords.gen.h"
#include "net/records/HeroRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"
#include "player/TriggerPlotMgr.h"
#include "ui/common/localization/LanguageType.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/UILoading.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/WidgetShow.h"
#include "util/log/DebugLogger.h"
#include "util/text/CompositeFormat.h"

namespace wendle {
namespace {

using widget_show::SetShown;
using widget_show::SetText;
using Op = CEvent::BattleEvt::CommonOperationEvent::eType;
using PlaceType = UnitPlaceData::PlaceType;
using Mode = EBattleGroupType;

// Registers the HUD during static initialisation. The two tables it needs are function-local
// statics, so they are built on this first use and do not depend on the order in which globals are
// initialised.
[[maybe_unused]] const bool kRegistered = [] {
    UIBattleControl::RegisterClass();
    return true;
}();

constexpr float kTipFadeIn = 0.5f;
constexpr float kTipDelay = 3.5f;
constexpr float kTipFadeOut = 0.8f;
constexpr float kTipRise = 25;
constexpr int32_t kHonorRewardId = 5002;  // the revenge stage's honour item

bool IsRevenge(Mode m) {
    return m == Mode::BattleGroupRevengeX || m == Mode::BattleGroupRevengeV || m == Mode::BattleGroupRevengeZ;
}

/// The sprite suffix of the current language: none in Chinese and simplified Chinese, "1" in any other.
std::string LanguageSuffix() {
    const LanguageType t = Localization::Instance()->CurrentLanguageType();
    return t == LanguageType::Chinese || t == LanguageType::ChineseSimplified ? "" : "1";
}

// The language suffix is added to the name given: "ccbpng_all_in" stays as it is in Chinese and
// becomes "ccbpng_all_in1" in other languages, so both sprites must exist in the atlas. A null
// button, or one without an Image, is left alone.
void SetButtonIcon(eng::Button* button, const std::string& sprite) {
    if (eng::Image* img = button ? button->GetComponent<eng::Image>() : nullptr) {
        ImageRefHelperExt::SetSpriteDynamic(img, sprite + LanguageSuffix(), UIBattleControl::kAtlasRoot);
    }
}

/// A loot value as the counters show it: floored at 0, digits grouped.
std::string LootText(int64_t value) { return text::Format("{0:N0}", std::max<int64_t>(value, 0)); }

// The pointer is borrowed from the battle's attacker and may be null. Callers test it and use it
// only within the call.
const CJsonPlayer* Attacker() { return BattleMgr::Instance()->PlayerAttacker().PlayerData.get(); }

// These names are used by both Bindings and LayoutHints. They are constants so that a hint cannot
// drift away from the widget it belongs to.
constexpr const char* kButtonContent = "goButtonContent";  ///< the deploy bar's content
constexpr const char* kCell = "goUnitSetItem";             ///< the deploy cell template
constexpr const char* kHeroInfo = "goHeroInfo";            ///< the hero, weapon and top-centre panels
constexpr const char* kWeaponInfo = "goWeaponInfo";
constexpr const char* kTopCenter = "goCenterUpInfo";

}  // namespace

// The HUD's widgets, each named once: its labels (the loot counters inside the loot panel), pictures, panels, buttons,
// the auto toggle and the search input, the deploy bar's content and cell template, the army count, then the hero,
// weapon and top-centre panels.
const BindTable<UIBattleControl>& UIBattleControl::Bindings() {
    static const BindTable<UIBattleControl> table = [] {
        using K = eng::WidgetKind;
        using U = UIBattleControl;
        // Most labels' names start "text", no kind prefix: the labels get their kind by hand.
        const auto label = [](std::string path, eng::Ref<eng::Text> U::*member) {
            return Bind::Widget(eng::WidgetRow{std::move(path), K::Txt, ""}, member);
        };
        // `member` is `auto` so that a button can be bound for its click alone: the retreat and
        // set buttons pass a typed null member because the HUD never touches them again.
        const auto button = [](std::string name, auto member, void (U::*click)()) {
            return Bind::Widget(eng::WidgetRow{std::move(name), K::Btn, ""}, member, click);
        };
        // Serves both as the panel's own name and as the path prefix of its counters, so renaming
        // the panel here moves its labels along.
        const std::string loot = "goResInfo";
        return BindTable<U>{
            label("textTipsUp", &U::textTipsUp_),
            label("texttips", &U::texttips_),
            label("textName", &U::textName_),
            label("textLv", &U::textLv_),
            label("textSociatyName", &U::textSociatyName_),
            label("textHonor", &U::textHonor_),
            label("textPVEName", &U::textPVEName_),
            label("txtNextCost", &U::txtNextCost_),
            label(loot + "/txtNumMetal", &U::txtNumMetal_),
            label(loot + "/txtNumOil", &U::txtNumOil_),
            label(loot + "/goNumU/txtNumU", &U::txtNumU_),
            label("txtDmgNumber", &U::txtDmgNumber_),
            label("txtDmgTitle", &U::txtDmgTitle_),
            Bind::Image("imgPlaneShadow", &U::imgPlaneShadow_),
            Bind::Image("imgSociatyIcon", &U::imgSociatyIcon_),
            Bind::Image("imgExpProgress", &U::imgExpProgress_),
            Bind::Object(loot, &U::goResInfo_),
            Bind::Object("goPVPInfo", &U::goPVPInfo_),
            Bind::Object("goPVEInfo", &U::goPVEInfo_),
            Bind::Object("goUnionBossDmg", &U::goUnionBossDmg_),
            Bind::Object("goLeftCenter", &U::goLeftCenter_),
            Bind::Object("goCollectSymbolTip", &U::goCollectSymbolTip_),
            Bind::Object("goOld", &U::goOld_),
            Bind::Object("goNew", &U::goNew_),
            // The controls stand in the lines just above the deploy bar, under the panels: the field between the top
            // panels and the bar stays open to the taps that drop units.
            button("btnkBtn", static_cast<eng::SceneObject * U::*>(nullptr), &U::OnRetreat),
            button("btnAuto", &U::btnAuto_, &U::OnClickAuto),
            button("btnAll", &U::btnAll_, &U::OnClickAllIn),
            button("btnSearCh", &U::btnSearCh_, &U::OnCLickSearch),
            button("btnStartBattle", &U::btnStartBattle_, &U::OnStartBattleClick),
            button("goBtnAdd", static_cast<eng::SceneObject * U::*>(nullptr), &U::OnClickSet),
            Bind::Widget(eng::WidgetRow{"toggleAuto", K::Toggle, ""}, &U::toggleAuto_),
            Bind::Widget(eng::WidgetRow{"goInput", K::Input, ""}, &U::input_),
            Bind::Object(kButtonContent, &U::buttonContent_),
            Bind::Widget(eng::WidgetRow{kCell, K::Registered, "BattleUnitItem"}, &U::goUnitSetItem_),
            Bind::Part("goArmyCnt", &U::armyCnt_),
            Bind::Part(kHeroInfo, &U::heroInfo_),
            Bind::Part(kWeaponInfo, &U::weaponInfo_),
            Bind::Part(kTopCenter, &U::topCenter_),
        };
    }();
    return table;
}

// How the widgets are laid out: the deploy cells stand side by side in their content, as the authored bar lays them
// out, from the hidden cell template; the hero, weapon and top-centre panels bring their own rows.
const LayoutHintTable& UIBattleControl::LayoutHints() {
    static const LayoutHintTable hints = [] {
        LayoutHintTable t{HintWithParts(kButtonContent, {"HorizontalLayoutGroup"}), HiddenHint(kCell)};
        Append(t, PartHints(UIBattleHeroInfo::WidgetRows(kHeroInfo), kHeroInfo));
        Append(t, PartHints(UIBattleWeaponInfo::WidgetRows(kWeaponInfo), kWeaponInfo));
        Append(t, PartHints(BattleTopCenterUI::WidgetRows(kTopCenter), kTopCenter));
        return t;
    }();
    return hints;
}

void UIBattleControl::RegisterClass() {
    RegisterBoundWithHints<UIBattleControl, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

// If the object has no UILink, setup stops here and `pool_` stays null. That is why Cells,
// InitControlItems and Dispose all test the pool before using it.
void UIBattleControl::Awake() {
    SingleInstanceUI<UIBattleControl>::Awake();
    if (!GameObject().GetComponent<UILink>()) {
        return;
    }
    const bool tagNew = PlatformBridge::TagNewBattle();
    SetShown(goOld_, !tagNew);
    SetShown(goNew_, tagNew);
    if (eng::Text* tip = textTipsUp_.get()) {
        // Taken before any tip has moved. ShowTopTips shifts the label upwards, and Reset uses
        // this position to bring it back.
        tipsHome_ = tip->transform().LocalPosition();
    }
    pool_ = std::make_unique<GameObjectPool>(goUnitSetItem_.get());
    // Added once in Awake and not on each enable, so showing the HUD again does not stack up
    // listeners that would each fire the mode events.
    if (eng::Toggle* t = toggleAuto_.get()) {
        t->onValueChanged.AddListener(eng::Delegate<void(bool)>(this, &UIBattleControl::OnAutoToggle));
    }
}

// Handlers are registered before Reset because Reset may itself fire AutoModeSet, and the HUD must
// hear that to set its icon. The hero and weapon panels are hidden after it, and the plot trigger
// goes out last, when the HUD is complete.
void UIBattleControl::OnUIEnable() {
    using namespace CEvent;
    CEventManager::RegEventHandler<BattleInputCmdEvt::OnPlaceUnitEvent>(
        this, [this](const EventSender&, const BattleInputCmdEvt::OnPlaceUnitEvent& e) { OnPlaceUnit(e); });
    CEventManager::RegEventHandler<BattleInputCmdEvt::OnDeployUnitEvent>(
        this, [this](const EventSender&, const BattleInputCmdEvt::OnDeployUnitEvent&) {
            DebugLogger::Log("place one unit.");
            RefreshPopulation();
            // InitView hides the start button, so it appears only once a unit has been deployed
            // before the fight. During the fight a deployment must not bring it back.
            if (BattleMgr::Instance()->CurrentPhase() != BattlePhase::Fighting) {
                SetShown(btnStartBattle_.get(), true);
            }
        });
    CEventManager::RegEventHandler<BattleEvt::OnSelfUnitDeadEvent>(
        this, [this](const EventSender&, const BattleEvt::OnSelfUnitDeadEvent&) { RefreshPopulation(); });
    CEventManager::RegEventHandler<BattleEvt::OnSelectAllIn>(
        this, [this](const EventSender&, const BattleEvt::OnSelectAllIn&) { RefreshAllInIcon(); });
    CEventManager::RegEventHandler<BattleEvt::OnResChangeEvent>(
        this, [this](const EventSender&, const BattleEvt::OnResChangeEvent&) { RefreshLoot(false); });
    CEventManager::RegEventHandler<BattleEvt::CommonOperationEvent>(
        this, [this](const EventSender&, const BattleEvt::CommonOperationEvent& e) {
            // The icon follows the event and not the button press, so a mode change from the
            // toggle or any other sender shows as well. Other operations pass by.
            if (e.type == Op::AutoModeSet) {
                SetAutoIcon(e.boolValue);
            }
        });
    CEventManager::RegEventHandler<BattleEvt::OnPhaseChangeEvent>(
        this, [this](const EventSender&, const BattleEvt::OnPhaseChangeEvent& e) { OnPhaseChange(e.phase); });
    CEventManager::RegEventHandler<BattleEvt::OnDmgCausedSetEvent>(
        this, [this](const EventSender&, const BattleEvt::OnDmgCausedSetEvent& e) {
            // This handler and the dead-count handler below write the same label, one a plain
            // damage figure and the other a percentage. The label is left alone while it is
            // switched off.
            eng::Text* dmg = txtDmgNumber_.get();
            if (dmg && dmg->GameObject().ActiveSelf()) {
                dmg->SetText(std::to_string(e.damage));
            }
        });
    // A new enemy needs only the view laid out again. Calling Reset here would also refill the
    // deploy bar and clear the record of which unit kinds were already deployed.
    CEventManager::RegEventHandler<BattleEvt::OnEnemyPlayerChange>(
        this, [this](const EventSender&, const BattleEvt::OnEnemyPlayerChange&) { InitView(); });
    CEventManager::RegEventHandler<BattleEvt::OnEnemyDeadCountChange>(
        this, [this](const EventSender&, const BattleEvt::OnEnemyDeadCountChange& e) {
            eng::Text* dmg = txtDmgNumber_.get();
            if (!dmg || !dmg->GameObject().ActiveSelf()) {
                return;
            }
            // With no enemy counted the share is 0, not a division by zero.
            const int64_t percent =
                e.total == 0 ? 0 : static_cast<int64_t>(std::floor(static_cast<double>(e.dead) / e.total * 100.0));
            // Rounded down, so 199 dead of 200 reads 99% and 100% appears only when every counted
            // enemy is dead.
            dmg->SetText(std::to_string(percent) + "%");
        });
    Reset();
    if (heroInfo_) {
        heroInfo_->Hide();
    }
    if (weaponInfo_) {
        weaponInfo_->Hide();
    }
    CEvent::TriggerPlotEvent plot;
    plot.plotType = ETriggerPlotType::Battle;
    const BattleWorld* world = BattleWorld::Instance();
    const CJsonPlayer* defender = world ? world->CreateInfo().playerDefense.PlayerData.get() : nullptr;
    // The values are read by position: the battle mode, the defender's player id (0 without a
    // battle or a record), then a fixed 1. Keep the order when adding to them.
    plot.triggerValue = std::make_shared<std::vector<int32_t>>(
        std::vector<int32_t>{static_cast<int32_t>(BattleMgr::Instance()->BattleMode()),
                             static_cast<int32_t>(defender ? defender->player_id : 0), 1});
    CEventManager::FireEvent(EventSender(this), plot);
}

// Unregisters by owner, which covers the whole set made in OnUIEnable. The handlers capture
// `this`, and leaving them would double each reaction after the next enable.
void UIBattleControl::OnUIDisable() { CEventManager::UnregEventHandler(this); }

void UIBattleControl::Dispose() {
    SingleInstanceUI<UIBattleControl>::Dispose();
    if (pool_) {
        pool_->DisposePool();
    }
}

// Returns the bar's cells as borrowed pointers, skipping any whose object is gone. The pool keeps
// the objects and InitControlItems recycles them, so do not hold the result across a refill.
std::vector<eng::SceneObject*> UIBattleControl::Cells() const {
    std::vector<eng::SceneObject*> cells;
    if (pool_) {
        for (const eng::Ref<eng::SceneObject>& cell : pool_->_ActivePoolObject) {
            if (cell) {
                cells.push_back(cell.get());
            }
        }
    }
    return cells;
}

// The all-in, auto, exit and unit-type choices leave the HUD as this one event. Handlers tell them
// apart by `type`, and each type reads just the value it needs, so the other one can keep its
// default.
void UIBattleControl::FireOperation(Op type, bool boolValue, int32_t intValue) {
    CEvent::BattleEvt::CommonOperationEvent e;
    e.type = type;
    e.boolValue = boolValue;
    e.intValue = intValue;
    CEventManager::FireEvent(EventSender(this), e);
}

// ---- reset, bar and layout ----

void UIBattleControl::Reset() {
    // Starts a new round, both on enable and when the battle returns to Observe. With these flags
    // cleared, the first infantry, tank and aircraft deployed each show their weapons again.
    deployedInfantry_ = deployedTank_ = deployedAir_ = false;
    _showUnControlAir = false;
    if (eng::SceneObject* shadow = imgPlaneShadow_.get()) {
        shadow->transform().SetPosition(kShadowHome);
    }
    if (eng::Text* tip = textTipsUp_.get()) {
        // Only the alpha is changed, so the label keeps its authored colour. The position must go
        // back too, because ShowTopTips rises from wherever the label stands.
        eng::Color c = tip->color();
        c.a = 0;
        tip->SetColor(c);
        tip->transform().SetLocalPosition(tipsHome_);
    }
    InitControlItems();
    InitView();
    // Comes last because it can fire AutoModeSet, whose handler sets the auto icon. Run earlier,
    // that icon would be overwritten by the one InitView sets.
    RefreshAutoToggle();
}

void UIBattleControl::InitControlItems() {
    RefreshPopulation();
    std::vector<std::shared_ptr<UnitPlaceData>> list;
    for (const auto& [cfgId, entry] : BattleMgr::Instance()->SelfPlaceUnits()) {
        (void)cfgId;
        list.push_back(entry);
    }
    // Reinforcements are not among the placeable units, so an entry is made up for them with a
    // count of 1. Its land type does not decide its place: SortUnitPlaceData looks at
    // `kReinforceId` before the type.
    if (BattleMgr::Instance()->AttackerHasReinforce()) {
        auto reinforce = std::make_shared<UnitPlaceData>();
        reinforce->cfgId = kReinforceId;
        reinforce->type = PlaceType::UnitLand;
        reinforce->count = 1;
        list.push_back(std::move(reinforce));
    }
    const std::vector<std::shared_ptr<UnitPlaceData>> ordered = SortUnitPlaceData(&list);
    // Without a pool no cells can be made, but the population counts above have been refreshed all
    // the same.
    if (!pool_) {
        return;
    }
    // Gives back the cells of the previous fill first. Otherwise they would stay in the bar beside
    // the new ones.
    pool_->RCycleAll();
    eng::Transform* parent = buttonContent_ ? &buttonContent_->transform() : nullptr;
    for (size_t i = 0; i < ordered.size(); ++i) {
        eng::SceneObject* cell = pool_->Peek(parent);
        // When the pool yields no cell the fill ends here, and the entries after this one are not
        // shown.
        if (!cell) {
            return;
        }
        cell->SetActive(true);
        if (auto* item = cell->GetComponent<BattleUnitItem>()) {
            item->Init(ordered[i]);
        }
        // A recycled cell may sit anywhere among the children, and the horizontal layout follows
        // child order, so the index is set for each cell to match the sorted list.
        cell->transform().SetSiblingIndex(static_cast<int>(i));
    }
}

// Sorts entries into buckets and joins them as reinforcement, heroes, weapons, land, air. For
// example land A, weapon 7, hero H, weapon 3 comes out as H, 3, 7, A. Null entries are dropped,
// and a null or empty list gives an empty result.
std::vector<std::shared_ptr<UnitPlaceData>> UIBattleControl::SortUnitPlaceData(
    const std::vector<std::shared_ptr<UnitPlaceData>>* list) {
    std::vector<std::shared_ptr<UnitPlaceData>> out;
    if (!list || list->empty()) {
        return out;
    }
    std::shared_ptr<UnitPlaceData> reinforce;
    std::vector<std::shared_ptr<UnitPlaceData>> heroes, weapons, land, air;
    for (const auto& e : *list) {
        if (!e) {
            continue;
        }
        // Tested before the type, since the made-up entry is typed as a land unit and would
        // otherwise end up in the land bucket.
        if (e->cfgId == kReinforceId) {
            reinforce = e;  // the last one only
            continue;
        }
        switch (e->type) {
            case PlaceType::Hero:
                heroes.push_back(e);
                break;
            case PlaceType::SuperWeapon:
                weapons.push_back(e);
                break;
            case PlaceType::UnitLand:
                land.push_back(e);
                break;
            case PlaceType::UnitAir:
                air.push_back(e);
                break;
            default:
                // An entry of an unknown type is logged and gets no cell, while the rest of the
                // bar is still built.
                DebugLogger::LogError("战斗项数据异常");
                break;
        }
    }
    // Only weapons are ordered by id. Heroes, land and air units keep the order in which they came
    // in.
    if (weapons.size() >= 2) {
        std::stable_sort(weapons.begin(), weapons.end(),
                         [](const auto& a, const auto& b) { return a->cfgId < b->cfgId; });
    }
    if (reinforce) {
        out.push_back(reinforce);
    }
    for (auto* bucket : {&heroes, &weapons, &land, &air}) {
        out.insert(out.end(), bucket->begin(), bucket->end());
    }
    return out;
}

// Sets the state common to all modes first, then lets the mode's own layout override it. The HUD
// is reused from one enemy to the next, so anything a mode switches must be put back here or in
// SetPanels.
void UIBattleControl::InitView() {
    SetShown(texttips_.get(), true);
    SetText(texttips_.get(), Localization::GetText("deploy_tip"));
    SetShown(btnStartBattle_.get(), false);
    SetShown(armyCnt_.get(), false);
    SetShown(goCollectSymbolTip_.get(), false);
    SetShown(btnAuto_.get(), true);
    SetShown(btnAll_.get(), true);
    const Mode mode = BattleMgr::Instance()->BattleMode();
    switch (mode) {
        case Mode::BattleGroupDungeons_0:
        case Mode::BattleGroupHeroEquip:
        case Mode::BattleGroupDungeons_1:
            InitViewPVE(mode);
            break;
        case Mode::BattleHeroExperience:
            // Takes over the PVE layout and then hides its loot and name panels. The order
            // matters, because InitViewPVE switches both on for this mode.
            InitViewPVE(mode);
            SetShown(goResInfo_.get(), false);
            SetShown(goPVEInfo_.get(), false);
            break;
        case Mode::BattleGroupHeroArena:
        // These two modes do not call SetPanels, so the panels it governs stay as they were.
        case Mode::BattleGroupPolishDefense:
            break;
        case Mode::CampaignPVE:
        case Mode::CampaignDefense:
        case Mode::CampaignDefenseMulti:
            InitViewCampaign(mode);
            break;
        case Mode::CampaignBoss:
        case Mode::BattleGroupBoss:
            InitViewGroupBoss();
            break;
        case Mode::AlliancePK:
        case Mode::Exercise:
        case Mode::BattleGroupArena:
        case Mode::BattleGroupStraddleArena:
        case Mode::BattleGVG:
        case Mode::BattleGroupMiningWarfare:
        case Mode::BattleGroupStraddleMiningWarfare:
            InitViewOpponent();
            break;
        case Mode::BattleGroupRevengeX:
        case Mode::BattleGroupRevengeV:
        case Mode::BattleGroupRevengeZ:
            InitViewRevange();
            break;
        case Mode::BattleGroupBandit:
            InitViewBandit(mode);
            break;
        case Mode::BattleGroupXmas:
        case Mode::BattleGroupNewYear:
        case Mode::BattleGroupLaborDay:
            InitViewXmas(mode);
            break;
        // A mode not listed above gets the full player-versus-player layout, including the search
        // button and the loot panel.
        default:
            InitViewPVP(mode);
            break;
    }
    // Must follow the mode's layout, which decides whether the loot panel is visible. The check
    // looks at the parents too, so a panel inside a hidden group is not filled.
    if (eng::SceneObject* res = goResInfo_.get(); res && res->ActiveInHierarchy()) {
        RefreshLoot(true);
    }
    if (topCenter_) {
        topCenter_->InitView(mode);
    }
    RefreshAllInIcon();
    SetAutoIcon(BattleMgr::IsAutoBattle());
}

// Sets the main panels in one call, so switching modes leaves none of them over from the last one.
// An empty `res` is the exception: it leaves the loot panel as it is, which the revenge layout
// relies on.
void UIBattleControl::SetPanels(bool search, bool leftCenter, bool pvp, bool pve, std::optional<bool> res,
                                bool bossDmg) {
    SetShown(btnSearCh_.get(), search);
    SetShown(goLeftCenter_.get(), leftCenter);
    SetShown(goPVPInfo_.get(), pvp);
    SetShown(goPVEInfo_.get(), pve);
    if (res) {
        SetShown(goResInfo_.get(), *res);
    }
    SetShown(goUnionBossDmg_.get(), bossDmg);
}

void UIBattleControl::InitViewPVP(Mode mode) {
    SetPanels(true, false, true, false, true, false);
    PlayerInfo defender;
    defender.PlayerData = BattleMgr::Instance()->PlayerDefender().PlayerData;
    RefreshUnionMessage(defender);
    const JCItemData* price = NormalConfigMgr::Instance()->GetFindEnemyPrice();
    SetText(txtNextCost_.get(), price ? std::to_string(price->number) : std::string("ERROR!!"));
    // InitView has already hidden this tip, so it needs setting only in honour mode, where it
    // depends on the activity being open.
    if (mode == Mode::BattleGroupHonor) {
        SetShown(goCollectSymbolTip_.get(), CollectSymbolMgrPort::Current()->IsActivityOpen());
    }
}

void UIBattleControl::InitViewPVE(Mode mode) {
    // The hero equipment stage is the one PVE mode laid out here without a loot panel.
    SetPanels(false, false, false, true, mode != Mode::BattleGroupHeroEquip, false);
    SetText(textPVEName_.get(), SeaMapMgrPort::Current()->selectAIUnitName());
}

void UIBattleControl::InitViewOpponent() {
    SetPanels(false, false, true, false, false, false);
    PlayerInfo defender;
    defender.PlayerData = BattleMgr::Instance()->PlayerDefender().PlayerData;
    RefreshUnionMessage(defender);
}

void UIBattleControl::RefreshUnionMessage(const PlayerInfo& info) {
    SetText(textName_.get(), info.UserName());
    SetText(textLv_.get(), std::to_string(info.UserLv()));
    if (eng::Image* exp = imgExpProgress_.get()) {
        exp->SetFillAmount(info.CurExpPec());
    }
    // Without an alliance the emblem and name are only hidden. Their old contents stay in place,
    // so both must remain hidden until the next call with an alliance fills them.
    const bool inUnion = info.UnionId() > 0;
    eng::Image* icon = imgSociatyIcon_.get();
    SetShown(icon, inUnion);
    SetShown(textSociatyName_.get(), inUnion);
    if (inUnion) {
        SetText(textSociatyName_.get(), info.UnionName());
        ImageRefHelperExt::SetSpriteDynamic(icon, info.UnionIcon(), "");
    }
}

void UIBattleControl::InitViewRevange() {
    SetPanels(false, true, true, false, std::nullopt, false);
    const int32_t t = BattlePlayerMgr::Instance()->RevengeType();
    // The panels are already switched by now. A type outside the three revenge modes ends here and
    // leaves the texts untouched.
    if (!IsRevenge(static_cast<Mode>(t))) {
        return;
    }
    // The check above leaves just three possible types, so the final branch stands for the third
    // revenge stage and is not a general fallback.
    const char* key = t == 20006 ? "world_boss2" : t == 20007 ? "world_boss" : "world_boss3";
    SetText(textName_.get(), Localization::GetText(key, BattlePlayerMgr::Instance()->GetPVELevelNow(t)));
    const std::string level = BattlePlayerMgr::Instance()->GetPVELevel(t);
    // Keeps the part before the slash: "12/50" becomes "12". Without a slash `find` gives `npos`,
    // and `substr` then returns the whole text.
    SetText(textLv_.get(), level.substr(0, level.find('/')));
    SetShown(imgSociatyIcon_.get(), false);
    SetShown(textSociatyName_.get(), false);
    if (eng::Image* exp = imgExpProgress_.get()) {
        exp->SetFillAmount(0);
    }
    int64_t honor = 0;
    if (const PVEStageData* stage = BattlePlayerMgr::Instance()->GetPVEStageConfigNow(t)) {
        for (const JCItemData& r : stage->rewards) {
            if (r.type == static_cast<int32_t>(EType::TYPE_ITEM) && r.id == kHonorRewardId) {
                // Assigned and not added, so if a stage lists the honour item twice the last
                // amount counts. RefreshLoot, by contrast, sums its rewards.
                honor = r.number;
            }
        }
    }
    // No stage, no such reward and an amount below 1 all end up as "?" and not as a zero.
    SetText(textHonor_.get(), honor < 1 ? std::string("?") : std::to_string(honor));
}

void UIBattleControl::InitViewGroupBoss() {
    SetPanels(false, false, false, false, false, true);
    SetText(txtDmgTitle_.get(), Localization::GetText("campaign_text_297"));
}

void UIBattleControl::InitViewBandit(Mode mode) {
    // InitViewPVP switches the loot panel and the search button on and fills in the defender, so
    // the changes for this mode have to come after it.
    InitViewPVP(mode);
    SetShown(goResInfo_.get(), false);
    SetShown(btnSearCh_.get(), false);
    // When no bandit is selected the name stays the defender's, as InitViewPVP set it.
    if (auto row = AllianceMgr::Instance()->GetClickingBanditConfig()) {
        SetText(textName_.get(), Localization::GetText(text::Format("bandit_name{0}", row->quality)));
    }
    SetShown(imgSociatyIcon_.get(), false);
    SetShown(textSociatyName_.get(), false);
}

void UIBattleControl::InitViewXmas(Mode mode) {
    InitViewPVP(mode);
    SetShown(goResInfo_.get(), false);
    SetShown(btnSearCh_.get(), false);
    // Replaces the defender's level, which InitViewPVP has just written, with the current stage
    // level of this mode.
    SetText(textLv_.get(), std::to_string(BattlePlayerMgr::Instance()->GetPVELevelNow(static_cast<int32_t>(mode))));
}

void UIBattleControl::InitViewCampaign(Mode mode) {
    SetPanels(false, false, false, false, false, false);
    // The plain campaign fight stops here with all the main panels off. Only the two defence modes
    // go on.
    if (mode != Mode::CampaignDefense && mode != Mode::CampaignDefenseMulti) {
        return;
    }
    SetShown(armyCnt_.get(), true);
    // Replaces the general deploy tip that InitView has just set, so this must run after it.
    SetText(texttips_.get(), Localization::GetText("campaign_text_227"));
    SetShown(goPVPInfo_.get(), true);
    // In defence the panel shows the player's own name, level and alliance and not the opponent's.
    // The auto and all-in buttons are switched off again below, since InitView turns them on for
    // every mode.
    RefreshUnionMessage(SelfPlayerInfo::Instance()->GetPlayerInfo());
    SetShown(btnAuto_.get(), false);
    SetShown(btnAll_.get(), false);
    SetShown(goUnionBossDmg_.get(), true);
    SetText(txtDmgTitle_.get(), Localization::GetText("campaign_text_298"));
}

// InitView calls this with `onLayout` true after laying out a mode, and the loot event calls it
// with false. A loot event is ignored while the panel is hidden, and it never changes whether the
// third counter is shown.
void UIBattleControl::RefreshLoot(bool onLayout) {
    eng::SceneObject* res = goResInfo_.get();
    if (!onLayout && (!res || !res->ActiveInHierarchy())) {
        return;
    }
    const Mode mode = BattleMgr::Instance()->BattleMode();
    std::array<int64_t, 3> values{};
    // A revenge stage pays out its configured rewards, so the counters sum those by type: two
    // TYPE_R1 rewards of 300 and 200 show 500. Other reward types are left out, and without a
    // stage all three stay at 0.
    if (IsRevenge(mode)) {
        if (const PVEStageData* stage = BattlePlayerMgr::Instance()->GetPVEStageConfigNow(static_cast<int32_t>(mode))) {
            for (const JCItemData& r : stage->rewards) {
                switch (static_cast<EType>(r.type)) {
                    case EType::TYPE_R1:
                        values[0] += r.number;
                        break;
                    case EType::TYPE_R2:
                        values[1] += r.number;
                        break;
                    case EType::TYPE_R5:
                        values[2] += r.number;
                        break;
                    default:
                        break;
                }
            }
        }
    } else {
        const std::array<int32_t, 3> total = BattleMgr::Instance()->GetEnemyTotalRes();
        // Widened to 64 bits so that both branches feed the same counters.
        values = {total[0], total[1], total[2]};
    }
    const bool noR5 = mode == Mode::BattleGroupHonor || mode == Mode::BattleGroupStraddlePVP;
    if (onLayout && noR5) {
        // Zeroed only on layout, because the same pass hides this counter's group and later loot
        // events write to a label that is out of sight.
        values[2] = 0;
    }
    SetText(txtNumMetal_.get(), LootText(values[0]));
    SetText(txtNumOil_.get(), LootText(values[1]));
    eng::Text* r5 = txtNumU_.get();
    SetText(r5, LootText(values[2]));
    if (onLayout && r5) {
        // A playback hides the third counter as well, though its value is still written.
        const bool hidden = noR5 || mode == Mode::Playback;
        SetShown(r5->GameObject().parent(), !hidden);
    }
}

// Reads the counts afresh from the battle instead of adding to what is shown, so it can be called
// after any deployment or death, and repeated calls do no harm.
void UIBattleControl::RefreshPopulation() {
    if (!armyCnt_) {
        return;
    }
    BattleMgr& mgr = *BattleMgr::Instance();
    if (BattlePopulationCnt* land = armyCnt_->landCnt.get()) {
        // The order is dead, current, maximum, the same as for the air count below.
        land->SetCnt(mgr.CurDeadLandPopulation(), mgr.CurrentPopulation(), mgr.MaxPopulation());
    }
    if (BattlePopulationCnt* air = armyCnt_->airCnt.get()) {
        air->SetCnt(mgr.CurDeadAirPopulation(), mgr.CurAirPopulation(), mgr.MaxAirPopulation());
    }
}

void UIBattleControl::RefreshAllInIcon() {
    SetButtonIcon(btnAll_.get(), BattleMgr::IsAllIn() ? "ccbpng_all_in" : "ccbpng_all_out");
}

void UIBattleControl::SetAutoIcon(bool on) { SetButtonIcon(btnAuto_.get(), on ? "ccbpng_auto_on" : "ccbpng_auto_off"); }

void UIBattleControl::RefreshAutoToggle() {
    if (!PlatformBridge::TagNewBattle() || !toggleAuto_) {
        return;
    }
    // The toggle is on only when the battle is automatic and manual control is off, the pair of
    // states that OnAutoToggle sets when it is switched on.
    toggleAuto_->SetIsOn(!BattleMgr::IsCanContrl() && BattleMgr::IsAutoBattle());
    // With the toggle off, automatic mode is switched off explicitly, so the battle cannot keep
    // fighting by itself while the toggle shows otherwise.
    if (!toggleAuto_->isOn()) {
        FireOperation(Op::AutoModeSet, false);
    }
}

void UIBattleControl::OnAutoToggle(bool value) {
    if (!PlatformBridge::TagNewBattle()) {
        return;  // the toggle belongs to the new layout only
    }
    // Auto and manual control exclude each other here. The control flag is set before the events
    // go out, so their handlers already see the new state.
    BattleMgr::SetIsCanContrl(!value);
    // All-in is cleared whichever way the toggle goes, so neither mode starts with a choice left
    // over from the other.
    FireOperation(Op::AllInSet, false);
    FireOperation(Op::AutoModeSet, value);
    if (!value) {
        PlatformBridge::Instance()->SetEvent("closeBattleAuto", std::vector<std::string>{});
    }
}

// ---- the battle's events ----

void UIBattleControl::OnPlaceUnit(const CEvent::BattleInputCmdEvt::OnPlaceUnitEvent& e) {
    // In a defence the hero and weapon panels are not used, and the population is still refreshed
    // by the deploy event's handler.
    if (BattleMgr::Instance()->IsDefenseMode()) {
        return;
    }
    RefreshPopulation();
    ::wendle::ItemType kind{};
    try {
        kind = ConfigExtends::ToItemType(e.unitType);
    } catch (const ConfigIdError&) {
        return;  // the battle placed something the tables do not know: nothing to show
    }
    if (kind == ::wendle::ItemType::Hero) {
        std::vector<std::shared_ptr<HeroCardData>> cards;
        if (const CJsonPlayer* attacker = Attacker()) {
            for (const auto& [id, card] : attacker->heroes_card) {
                // Matches the placed hero by its client id. Ids of 0 or below are skipped first,
                // so an event carrying 0 cannot match cards that were never given an id.
                if (!card || card->hero_client_id <= 0 || card->hero_client_id != e.instanceId) {
                    continue;
                }
                // A card whose type has no configuration is left out, since the panel's data is
                // built from both.
                if (auto cfg = HeroMgr::Instance()->GetHeroWeaponConfig(card->type)) {
                    cards.push_back(std::make_shared<HeroCardData>(id, std::move(cfg), card));
                }
            }
        }
        DisplayHeroInfo(e, std::move(cards));
        return;
    }
    // Only army units go on from here. Other kinds have had their population refresh and need no
    // panel.
    if (kind != ::wendle::ItemType::Army) {
        return;
    }
    const auto row = UnitMgr::Instance()->GetUnitConfig(e.unitType);
    // A unit without a configuration row counts as group 0, which falls to the default and shows
    // nothing.
    switch (row ? row->group : 0) {
        case 1:
            // The weapon panel opens once per unit group and round. The first infantry unit shows
            // the infantry weapons, the second shows nothing, and the first tank then still shows
            // its own.
            if (!deployedInfantry_) {
                deployedInfantry_ = true;
                DisplayWeaponInfo(EWeaponEquipType::ShiBing);
            }
            break;
        case 2:
            if (!deployedTank_) {
                deployedTank_ = true;
                DisplayWeaponInfo(EWeaponEquipType::TanKe);
            }
            break;
        case 3: {
            if (!deployedAir_) {
                deployedAir_ = true;
                DisplayWeaponInfo(EWeaponEquipType::FeiJi);
            }
            // Separate from `deployedAir_`: the first aircraft may not be of the kind the tip is
            // for, so each later one is checked until the tip has been shown once.
            if (_showUnControlAir) {
                break;
            }
            std::shared_ptr<Item> item;
            try {
                item = ConfigHelper::GetItem(ConfigExtends::ToItemId(e.unitType));
            } catch (const std::exception&) {
                // An item that cannot be looked up costs only the tip. The aircraft weapons above
                // have been shown by then.
                break;
            }
            if (item && item->air == 2) {
                // Set before the tip is shown and cleared only by Reset. This also keeps
                // ShowTopTips from starting again from a label that has already risen.
                _showUnControlAir = true;
                ShowTopTips("drop_air_2");
            }
            break;
        }
        default:
            break;
    }
}

void UIBattleControl::DisplayHeroInfo(const CEvent::BattleInputCmdEvt::OnPlaceUnitEvent& evt,
                                      std::vector<std::shared_ptr<HeroCardData>> cards) {
    if (heroInfo_) {
        heroInfo_->DisplayHeroInfo(evt, std::move(cards));
    }
}

// Gathers the attacker's weapons for one unit kind, sorts them and passes the list to the panel.
// With no matching weapon the panel is not called, so whatever it shows stays.
void UIBattleControl::DisplayWeaponInfo(EWeaponEquipType kind) {
    std::vector<std::shared_ptr<WeaponData>> weapons;
    if (const CJsonPlayer* attacker = Attacker()) {
        for (const auto& [id, record] : attacker->weapon) {
            if (record && record->equip == static_cast<int16_t>(kind)) {
                weapons.push_back(
                    std::make_shared<WeaponData>(id, WeaponMgr::Instance()->GetWeaponConfig(record->type), record));
            }
        }
    }
    if (weapons.size() >= 2) {
        // SortByQuaLv gives a three-way result, and `< 0` turns it into the strict ordering the
        // sort needs. Weapons that compare equal keep their order from the record.
        std::stable_sort(weapons.begin(), weapons.end(),
                         [](const auto& a, const auto& b) { return WeaponMgr::SortByQuaLv(*a, *b) < 0; });
    }
    if (!weapons.empty() && weaponInfo_) {
        weaponInfo_->DisplayWeaponInfo(kind, std::move(weapons));
    }
}

void UIBattleControl::ShowTopTips(const std::string& key) {
    eng::Text* tip = textTipsUp_.get();
    if (!tip) {
        return;
    }
    tip->SetText(Localization::GetText(key));
    // Read before the tweens start, so the rise has a fixed end. It counts from the present
    // height, which is why Reset has to restore the home position between rounds.
    const float y = tip->transform().LocalPosition().y;
    eng::DOFade(*tip, 1, kTipFadeIn);
    // Both delays count from this call and not from the end of the fade-in. The tip is fully
    // visible at 0.5 s, stays until 3.5 s, then fades while it rises and is gone at 4.3 s.
    eng::DOFade(*tip, 0, kTipFadeOut).SetDelay(kTipDelay);
    eng::DOLocalMoveY(tip->transform(), y + kTipRise, kTipFadeOut).SetDelay(kTipDelay);
}

// Only two phases matter to the HUD: Fighting turns the deployment layout into the battle one, and
// Observe sets everything back for a new round. Other phases change nothing.
void UIBattleControl::OnPhaseChange(BattlePhase phase) {
    eng::SceneObject* shadow = imgPlaneShadow_.get();
    if (phase == BattlePhase::Fighting) {
        AudioPort::Current()->PlaySound("soldier_air_alarm", AudioGroupType::Bgm, AudioPort::Current()->ListenerNode(),
                                        1);
        if (shadow) {
            shadow->SetActive(true);
            // The plane shadow crosses the screen once at a steady speed and hides itself at the
            // end. The completion callback holds a reference, since it runs long after this call.
            eng::DOMove(shadow->transform(), kShadowEnd, kShadowSeconds)
                .SetEase(eng::Ease::Linear)
                .OnComplete([shadow = eng::Ref<eng::SceneObject>(shadow)] { SetShown(shadow.get(), false); });
        }
        // The deploy tip, the search and the start button belong to the time before the fight.
        // InitView shows the first two again where the mode has them.
        SetShown(texttips_.get(), false);
        SetShown(btnSearCh_.get(), false);
        SetShown(btnStartBattle_.get(), false);
        SetShown(armyCnt_.get(), true);
    } else if (phase == BattlePhase::Observe) {
        if (shadow) {
            // The flight must be ended before the shadow is put back. A running tween would carry
            // it away again on the next frame.
            eng::DOKill(&shadow->transform());
            shadow->transform().SetPosition(kShadowHome);
        }
        Reset();
    }
}

// ---- buttons ----

void UIBattleControl::OnClickAllIn() { FireOperation(Op::AllInSet, !BattleMgr::IsAllIn()); }

// Asks for the opposite of the current mode and leaves the icon alone. The icon changes when the
// AutoModeSet handler receives the event.
void UIBattleControl::OnClickAuto() { FireOperation(Op::AutoModeSet, !BattleMgr::IsAutoBattle()); }

void UIBattleControl::OnCLickSearch() {
    DebugLogger::Log("寻找下一家");
    const JCItemData* price = NormalConfigMgr::Instance()->GetFindEnemyPrice();
    // A missing price is treated like too few resources: the player gets the tip and no request is
    // made.
    if (!price || !BagMgrPort::Current()->CheckResEnough(price)) {
        UIPopupTips::ShowLocalized("not_enough_resource_tip", 0);
        return;
    }
    // The request is handed to the cloud transition as its callback, so the change of enemy
    // belongs to the transition. It always asks for an honour battle, whichever mode is on show.
    Global::coroutine()->Execute(
        UILoading::CloudsCLose([] { BattleMgr::Instance()->ReqNextEnemy(0, EBattleGroupType::BattleGroupHonor); }));
}

void UIBattleControl::OnStartBattleClick() {
    DebugLogger::Log("on start click.");
    BattleMgr::Instance()->ReqCampaignDefendRunningBattle();
}

// There are three ways out. In a fight with the attacker's units in the safe area the exit is
// immediate, in any other fight a dialog asks first, and outside a fight the clouds close before
// the exit.
void UIBattleControl::OnRetreat() {
    BattleMgr& mgr = *BattleMgr::Instance();
    if (mgr.CurrentPhase() == BattlePhase::Fighting) {
        if (mgr.CheckAttackerUnitsInSafeArea()) {
            FireOperation(Op::ExitToCity);
            CEventManager::FireEvent(EventSender(this), CEvent::ExitBattleFromSelf{});
            return;
        }
        // The dialog is answered later, when the HUD may be gone, so the callback holds a
        // reference and tests it.
        eng::Ref<UIBattleControl> self(this);
        DialogsPort::Current()->Open2(Localization::GetText("warning_title"), Localization::GetText("retreat_confirm"),
                                      Localization::GetText("btn_ok"), Localization::GetText("btn_cancel"),
                                      [self](int32_t button) {
                                          // Only the first button, the confirming one, leaves the
                                          // battle. Any other answer changes nothing and the fight
                                          // goes on.
                                          if (button == 1 && self) {
                                              self->FireOperation(Op::ExitToCity);
                                          }
                                      });
        return;
    }
    // Announced at once, before the transition starts, while the exit to the city itself waits for
    // the callback.
    CEventManager::FireEvent(EventSender(this), CEvent::ExitBattleFromSelf{});
    eng::Ref<UIBattleControl> self(this);
    Global::coroutine()->Execute(UILoading::CloudsCLose([self] {
        if (self) {
            self->FireOperation(Op::ExitToCity);
        } else {
            // If the HUD is gone by the time the callback runs, the same exit event is sent
            // without a sender. Otherwise the player would be left behind the clouds with no way
            // to the city.
            CEvent::BattleEvt::CommonOperationEvent e;
            e.type = Op::ExitToCity;
            CEventManager::FireEvent(EventSender(nullptr), e);
        }
    }));
}

void UIBattleControl::OnClickSet() {
    // A missing input field counts as empty text and is rejected below.
    const std::string text = input_ ? input_->text() : std::string();
    int32_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be one number of at least 1. "12" passes, while "12a", " 12", "+5", "0"
    // and a number too large for 32 bits are ignored without a message. The end check is what
    // catches "12a", since `from_chars` stops at the letter and reports success.
    if (ec != std::errc() || end != text.data() + text.size() || text.empty() || value < 1) {
        return;
    }
    // The number travels in `intValue`. The flag before it has no meaning for this operation and
    // only fills its place.
    FireOperation(Op::SelectCreateUnitType, false, value);
}

}  // namespace wendle
