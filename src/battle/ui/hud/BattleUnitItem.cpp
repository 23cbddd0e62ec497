// The deploy cell: its look by kind, its count and cover, the press and the reactions to placements and deaths.
#include "battle/ui/hud/BattleUnitItem.h"

#include <string>
#include <utility>

#include "app/ports/GuideMgrPort.h"
#include "base/units/UnitMgr.h"
#include "config/items/JCItemData.gen.h"
#include "config/tables/JCHero.gen.h"
#include "config/tables/JCUnit.gen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "heroes/HeroMgr.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/Util.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

using widget_show::SetShown;
using widget_show::SetText;

// Runs one deploy cell around the UnitPlaceData entry it shares with its owner. Init stores the
// entry and draws it; a press announces the entry's config id through events, and the other cells
// drop their selection when they hear it. While enabled, the cell redraws its counts on placement
// and death events. The kind of entry (super weapon, reinforcement, hero or other unit) decides
// the count text, the cover and the icon. The selection itself is kept only in the frame object's
// active state.
constexpr const char* kCommonIconRoot = "Assets/ArtResources/Textures/Icons/Common/";
constexpr const char* kCommonAtlasRoot = "Assets/ArtResources/Textures/Atlas/Common/";
constexpr eng::Color kNoPopulationBg{0.5176471f, 0.50980395f, 0.13725491f, 1};  // (132, 130, 35) of 255

// `soilderCountMask` and `Mask` may be absent from an authored cell (every use tolerates that); they are declared
// like the others so that a made layout has them.
void RegisterTypes(eng::UiTypeTable& table) {
    using T = BattleUnitItem;
    table.Register<T>("BattleUnitItem",
                      {eng::fields::MemberObjectRef<&T::selectObj>("selectObj"),
                       eng::fields::MemberObjectRef<&T::soilderCountMask>("soilderCountMask"),
                       eng::fields::MemberComponentRef<eng::Image, &T::UnitType>("UnitType", "Image"),
                       eng::fields::MemberComponentRef<eng::Image, &T::iconBG>("iconBG", "Image"),
                       eng::fields::MemberComponentRef<eng::Image, &T::Icon>("Icon", "Image"),
                       eng::fields::MemberComponentRef<eng::Image, &T::Mask>("Mask", "Image"),
                       eng::fields::MemberObjectRef<&T::soilderPoint>("soilderPoint"),
                       eng::fields::MemberComponentRef<eng::Text, &T::soilderPointText>("soilderPointText", "Text"),
                       eng::fields::MemberComponentRef<eng::Text, &T::soilderCountText>("soilderCountText", "Text")});
}

// Initialising this constant hands RegisterTypes to the type table during static initialisation;
// the value itself is never read.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterTypes);
    return true;
}();

// `intValue` is the config id when a cell is pressed, and 0 when a super weapon has just been
// placed.
void FireOperation(const BattleUnitItem* sender, CEvent::BattleEvt::CommonOperationEvent::eType type,
                   int32_t intValue) {
    CEvent::BattleEvt::CommonOperationEvent e;
    e.type = type;
    e.intValue = intValue;
    CEventManager::FireEvent(EventSender(sender), e);
}

}  // namespace

void BattleUnitItem::Awake() {
    eng::SceneObject* icon = Icon ? &Icon->GameObject() : nullptr;
    if (icon) {
        // The button is looked up on the icon's own object, so a cell without `Icon` has no button
        // and cannot be pressed.
        selectUnitbtn = icon->GetComponent<eng::Button>();
        if (!selectUnitbtn) {
            // A layout made without the cell's asset has the picture only; the press needs its button.
            selectUnitbtn = icon->AddComponent<eng::Button>();
        }
    }
    if (selectUnitbtn) {
        selectUnitbtn->onClick.AddListener(eng::Delegate<void()>(this, &BattleUnitItem::OnPointSetUnit));
    }
}

// The handlers read `unitSetData` when an event arrives, so Init can swap the entry without
// registering again. They capture `this`, which is why OnDisable and OnDestroy both unregister.
void BattleUnitItem::OnEnable() {
    using namespace CEvent;
    CEventManager::RegEventHandler<BattleEvt::OnSelectUnitEvent>(
        this, [this](const EventSender&, const BattleEvt::OnSelectUnitEvent& e) {
            // The pressed cell hears its own event too and stays selected because the ids match. A
            // building selection sends -100, which clears every cell with a different id.
            if (e.unityType != unitSetData->cfgId) {
                SetSelected(false);
            }
        });
    // This handler and the next two only redraw; for units and heroes the owner changes the
    // numbers in the shared entry.
    CEventManager::RegEventHandler<BattleEvt::OnSelfUnitDeadEvent>(
        this, [this](const EventSender&, const BattleEvt::OnSelfUnitDeadEvent&) { RefreshCurrenSoliderCount(); });
    CEventManager::RegEventHandler<BattleInputCmdEvt::OnPlaceUnitEvent>(
        this, [this](const EventSender&, const BattleInputCmdEvt::OnPlaceUnitEvent&) { RefreshCurrenSoliderCount(); });
    CEventManager::RegEventHandler<BattleInputCmdEvt::OnDeployUnitEvent>(
        this, [this](const EventSender&, const BattleInputCmdEvt::OnDeployUnitEvent&) { RefreshCurrenSoliderCount(); });
    CEventManager::RegEventHandler<BattleInputCmdEvt::OnPlaceReinforceUnitsEvent>(
        this, [this](const EventSender&, const BattleInputCmdEvt::OnPlaceReinforceUnitsEvent&) {
            // RefreshCurrenSoliderCount leaves the cover of a reinforcement cell alone, so it
            // stays on until Init runs again.
            if (IsReinforce()) {
                SetShown(Mask.get(), true);
            }
        });
    CEventManager::RegEventHandler<BattleInputCmdEvt::OnPlaceWeaponEvent>(
        this, [this](const EventSender&, const BattleInputCmdEvt::OnPlaceWeaponEvent& e) {
            if (!IsSuperWeapon() || e.weaponType != unitSetData->cfgId) {
                return;
            }
            // Counted before the redraw, and seen by the owner through the shared entry. With
            // `count` 3 and `placed` going from 2 to 3, the text becomes 0 and the cover appears.
            ++unitSetData->placed;
            RefreshCurrenSoliderCount();
            SetSelected(false);
            // One placement ends the selection, even with some of the weapon left; the next one
            // needs another press.
            FireOperation(this, BattleEvt::CommonOperationEvent::eType::SelectCreateSuperWeapon, 0);
        });
}

void BattleUnitItem::OnDisable() { CEventManager::UnregEventHandler(this); }

void BattleUnitItem::OnDestroy() { CEventManager::UnregEventHandler(this); }

void BattleUnitItem::Init(std::shared_ptr<UnitPlaceData> data) {
    SetSelected(false);
    // Null is replaced by an empty entry because the other methods dereference `unitSetData`
    // without a check.
    unitSetData = data ? std::move(data) : std::make_shared<UnitPlaceData>();
    RefreshCurrenSoliderCount();
    InitView();
}

// A super weapon shows what is left, other entries what is placed: with `count` 3 and `placed` 1,
// the text is "2" for a super weapon and "1/3" for a unit. A reinforcement cell shows no number.
void BattleUnitItem::RefreshCurrenSoliderCount() {
    const UnitPlaceData& d = *unitSetData;
    if (IsSuperWeapon()) {
        SetText(soilderCountText.get(), std::to_string(d.count - d.placed));
        SetShown(Mask.get(), d.placed == d.count);
    } else if (IsReinforce()) {
        SetText(soilderCountText.get(), {});
    } else {
        SetText(soilderCountText.get(), std::to_string(d.placed) + "/" + std::to_string(d.count));
        SetShown(Mask.get(), d.placed == d.count && d.count == 0);
    }
}

void BattleUnitItem::InitView() {
    const UnitPlaceData& d = *unitSetData;
    // A population below 1 hides the badge and tints the background instead.
    if (d.population >= 1) {
        SetShown(soilderPoint.get(), true);
        SetText(soilderPointText.get(), std::to_string(d.population));
        if (iconBG) {
            iconBG->SetColor(eng::Color::White());
        }
    } else {
        SetShown(soilderPoint.get(), false);
        if (iconBG) {
            iconBG->SetColor(kNoPopulationBg);
        }
    }
    // Comes after the population step on purpose of the result: the white set here replaces the
    // tint a reinforcement entry without population has just received.
    if (IsReinforce()) {
        if (iconBG) {
            iconBG->SetColor(eng::Color::White());
        }
        ImageRefHelperExt::SetSpriteDynamic(Icon.get(), "daily7", kCommonIconRoot);
        SetShown(soilderCountMask.get(), false);
        SetShown(Mask.get(), false);
    } else {
        // Everything but a hero is looked up as a unit, super weapons included. The model stays 0
        // when the config has no row for the id, and the icon's name and folder are then worked
        // out from that 0.
        const bool hero = d.type == UnitPlaceData::PlaceType::Hero;
        const int32_t kind = static_cast<int32_t>(hero ? EType::TYPE_ITEM : EType::TYPE_UNIT);
        int32_t model = 0;
        if (hero) {
            if (auto row = HeroMgr::Instance()->GetHeroConfig(d.cfgId)) {
                model = row->model;
            }
        } else if (auto row = UnitMgr::Instance()->GetUnitConfig(d.cfgId)) {
            model = row->model;
        }
        ImageRefHelperExt::SetSpriteDynamic(Icon.get(), Util::GetPaintNameFromType(kind, model),
                                            Util::GetPathRootFromType(kind, model));
        SetShown(soilderCountMask.get(), true);
    }
    const bool system = d.source == kSystemSource;
    SetShown(UnitType.get(), system);
    if (system) {
        // The language is read on each Init, so a cell keeps its tag picture after a language
        // change until it is filled again.
        const bool chinese = Localization::Instance()->CurrentLanguage() == "Chinese";
        ImageRefHelperExt::SetSpriteDynamic(UnitType.get(), chinese ? "ui_xszm_jb_npc" : "ui_xszm_jb_npc_s",
                                            kCommonAtlasRoot);
    }
}

void BattleUnitItem::OnPointSetUnit() {
    using CEvent::BattleEvt::CommonOperationEvent;
    // A used-up super weapon ignores the press, so no event is fired and the current selection
    // stays. Other kinds have no such check here.
    if (IsSuperWeapon() && unitSetData->placed >= unitSetData->count) {
        return;
    }
    // Copied first, so that all the events carry the same id even if a handler refills this cell.
    const int32_t cfgId = unitSetData->cfgId;
    FireOperation(this,
                  IsSuperWeapon() ? CommonOperationEvent::eType::SelectCreateSuperWeapon
                                  : CommonOperationEvent::eType::SelectCreateUnitType,
                  cfgId);
    CEvent::BattleEvt::OnSelectUnitEvent selected;
    selected.unityType = cfgId;
    CEventManager::FireEvent(EventSender(this), selected);
    CEvent::SelectDeployType deploy;
    deploy.type = cfgId;
    CEventManager::FireEvent(EventSender(this), deploy);
    // Set after the events, so the cell ends up selected whatever their handlers did to its frame.
    SetSelected(true);
    if (GuideMgrPort::Current()->GuideFightIndex() == kGuideSelectStep) {
        CEventManager::FireEvent(EventSender(this), CEvent::GuideTriggerNext());
    }
}

// Looks at the frame's own flag, so a selected cell under a hidden parent still counts as
// selected. Without a frame the answer is false.
bool BattleUnitItem::Selected() const { return selectObj && selectObj->ActiveSelf(); }

// The frame and the icon background take turns: exactly one of them is switched on when both
// exist.
void BattleUnitItem::SetSelected(bool on) {
    SetShown(selectObj.get(), on);
    SetShown(iconBG.get(), !on);
}

}  // namespace wendle
