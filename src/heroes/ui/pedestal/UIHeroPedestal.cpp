// The hero pedestal dialog.
#include "heroes/ui/pedestal/UIHeroPedestal.h"

#include <algorithm>
#include <any>
#include <string>
#include <utility>

#include "app/ports/DialogsPort.h"
#include "base/buildings/BuildingData.h"
#include "base/buildings/BuildingMgr.h"
#include "config/tables/JCNormal.gen.h"
#include "config/tables/JCSkill.gen.h"
#include "config/tables/TalentData.h"
#include "engine/math/Vector3.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/Text.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "guide/tutorial/GuideMgr.h"
#include "heroes/equipment/HeroEquipMgr.h"
#include "heroes/equipment/HeroSpecialEquipData.h"
#include "heroes/HeroData.h"
#include "heroes/HeroMgr.h"
#include "heroes/ui/attributes/UIHeroAttrCom.h"
#include "heroes/ui/cells/UIHeroPedestalItem.h"
#include "heroes/UIHeroBagItemData.h"
#include "ui/common/widgets/ScrollItemList.h"
#include "ui/common/widgets/ScrollViewFiller.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/UIContex.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/UICommonFunctionJump.h"
#include "ui/shared/WidgetShow.h"
#include "util/text/CompositeFormat.h"

namespace wendle {
namespace {

// Runs the dialog that places heroes on hero bases. OnUIEnable picks the opening base through
// ChooseBase, and ShowContent then finds the hero standing there, draws its block and refills the
// list. The arrows only move _showBuildingIndex and call ShowContent again. A click on a cell
// sends a placement request, and the redraw waits for the HeroGoBattle event. The cells share two
// static values, the click handler and the shown building, which this dialog sets and Dispose
// resets.
constexpr const char* kCell = "goHeroItem";  ///< the hero cell template

using widget_show::SetShown;
using widget_show::SetText;

void OpenDialog(const char* name, const DialogContext* ctx) { DialogsPort::Current()->OpenUI(name, ctx, true); }

}  // namespace

// The pedestal's widgets, each named once: the hero's block (star level, picture, skill, talent and the equipment
// jump), the attributes, the heroes' list with its hidden cell, the weapon and details buttons, the two arrows and the
// two ways out (each destroys the dialog).
const BindTable<UIHeroPedestal>& UIHeroPedestal::Bindings() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const BindTable<UIHeroPedestal> table = [] {
        using U = UIHeroPedestal;
        using K = eng::WidgetKind;
        const std::string hero = "goHeroInfo";
        return BindTable<U>{
            Bind::Object(hero, &U::_goHero),
            Bind::Text(hero + "/txtStarLevel", &U::_txtStarNum),
            Bind::Image(hero + "/imgIcon", &U::_imgHeroIcon),
            Bind::Image(hero + "/imgSkill", &U::_imgSkillIcon),
            Bind::Image(hero + "/imgTalent", &U::_imgTalentIcon),
            Bind::Part(hero + "/goHeroEquip", &U::_comHeroEquip),
            Bind::Part("goAttribute", &U::_comAttr),
            Bind::Part("svfScrollView", &U::_svfScrollView),
            Bind::Part(kCell, &U::_itemTemplate),
            Bind::OnClick("btnHeroWeapon", &U::OnWeapon),
            Bind::OnClick("btnHeroDetail", &U::OnDetail),
            Bind::OnClick("btnLeft", &U::OnChangeLeft),
            Bind::OnClick("btnRight", &U::OnChangeRight),
            Bind::OnClick("btnClose", &U::Dispose),
            Bind::Widget(eng::WidgetRow{"imgMask", K::Btn, {}}, static_cast<eng::SceneObject * U::*>(nullptr),
                         &U::Dispose),
        };
    }();
    return table;
}

// How the widgets are laid out: the hero cell template saved hidden.
const LayoutHintTable& UIHeroPedestal::LayoutHints() {
    static const LayoutHintTable hints = [] {
        eng::WidgetRow cell = HiddenHint(kCell);
        return LayoutHintTable{std::move(cell)};
    }();
    return hints;
}

void UIHeroPedestal::RegisterClass() {
    UIHeroPedestalItem::RegisterClass();
    RegisterBoundWithHints<UIHeroPedestal, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

void UIHeroPedestal::Awake() {
    CGameUI::Awake();
    if (_svfScrollView && _itemTemplate) {
        _svfScrollView->SetTemplate(&_itemTemplate->GameObject());
    }
    // One static handler serves the cells of the list. It captures this, so it must not outlive
    // the dialog; Dispose clears it.
    UIHeroPedestalItem::ClickAction() = [this](const std::shared_ptr<UIHeroBagItemData>& data) { OnClickHero(data); };
}

bool UIHeroPedestal::AtGuideStep() {
    const GuideMgr* guide = GuideMgr::Instance();
    return guide && guide->GuideHeroBaseIndex() == kHeroBaseGuideStep;
}

void UIHeroPedestal::OnUIEnable() {
    // Dropping earlier handlers first keeps a second enable without a disable from registering the
    // event twice, which would redraw twice for one placement.
    CEventManager::UnregEventHandler(this);
    RegEventHandler<CEvent::HeroGoBattle>([this](const EventSender&, const CEvent::HeroGoBattle&) { OnGoBattle(); });
    ChooseBase();
    // The index is still -1 when the payload names no known base; nothing is drawn then.
    if (_showBuildingIndex >= 0) {
        ShowContent();
    }
    // Asked only after ShowContent, which may itself have fired GuideInterrupt for a player
    // without heroes.
    if (AtGuideStep()) {
        FireEvent(CEvent::GuideTriggerNext{});
    }
}

void UIHeroPedestal::ChooseBase() {
    const UIContex* ctx = uicontext.get();
    // The pointer form of any_cast gives null for a payload of another type instead of throwing.
    // The type must match exactly: a shared_ptr to BuildingData.
    const auto* base = ctx ? std::any_cast<std::shared_ptr<BuildingData>>(&ctx->customContex) : nullptr;
    // An index that is already set wins over the payload, so enabling the dialog again keeps the
    // base reached with the arrows. Dispose puts the index back to -1 and makes a new choice
    // possible.
    if (!base || !*base || _showBuildingIndex >= 0) {
        return;
    }
    _allPedestal.clear();
    BuildingMgr::Instance()->GetAllBuildingDatas(kHeroBaseKind, _allPedestal);
    // Bases are matched by building id, not by pointer. With bases 501, 502 and 503 and a payload
    // of 502, the index becomes 1.
    const int64_t wanted = (*base)->BuildingId();
    for (size_t i = 0; i < _allPedestal.size(); ++i) {
        if (_allPedestal[i] && _allPedestal[i]->BuildingId() == wanted) {
            _showBuildingIndex = static_cast<int32_t>(i);
            return;
        }
    }
}

void UIHeroPedestal::OnUIDisable() { CEventManager::UnregEventHandler(this); }

void UIHeroPedestal::Dispose(bool disposing) {
    (void)disposing;
    // The stored lambda holds this dialog's pointer, and a click after the dialog is gone would
    // call into freed memory if it stayed.
    UIHeroPedestalItem::ClickAction() = nullptr;
    UIHeroPedestalItem::ShowBuilding() = 0;
    _showBuildingIndex = -1;
}

void UIHeroPedestal::ShowContent() {
    // An index out of range or an empty entry leaves the base drawn before, and _curBuildingID, as
    // they were.
    if (_showBuildingIndex < 0 || static_cast<size_t>(_showBuildingIndex) >= _allPedestal.size() ||
        !_allPedestal[static_cast<size_t>(_showBuildingIndex)]) {
        return;
    }
    _curBuildingID = _allPedestal[static_cast<size_t>(_showBuildingIndex)]->BuildingId();
    // Set before InitScrollView refills the list, so that cells reading this shared value during
    // the refill see the new base.
    UIHeroPedestalItem::ShowBuilding() = _curBuildingID;
    // Fetched anew on each draw, since a placement changes which building a hero belongs to; the
    // search below depends on that.
    _dataList = HeroMgr::Instance()->GetBagHero();
    if (AtGuideStep() && _dataList.empty()) {
        FireEvent(CEvent::GuideInterrupt{});
    }
    // Cleared before the search, or a base without a hero would go on showing the hero of the base
    // before it.
    _showParam = nullptr;
    for (const std::shared_ptr<UIHeroBagItemData>& entry : _dataList) {
        const std::shared_ptr<HeroData> hero = entry ? entry->GetHeroData() : nullptr;
        if (hero && hero->BuildingID() == _curBuildingID) {
            _showParam = entry;
            break;
        }
    }
    ShowHeroInfo();
    InitScrollView();
}

void UIHeroPedestal::ShowHeroInfo() {
    const std::shared_ptr<HeroData> hero = _showParam ? _showParam->GetHeroData() : nullptr;
    SetShown(_goHero.get(), hero != nullptr);
    // The hero block is hidden at this point, so its widgets can keep old content; the attribute
    // panel lies outside the block and has to be emptied.
    if (!hero) {
        if (_comAttr) {
            _comAttr->SetEmpty();
        }
        return;
    }
    if (_comAttr) {
        _comAttr->ShowAttr(hero);
    }
    if (eng::Image* icon = _imgHeroIcon.get()) {
        ImageRefHelperExt::SetSpriteDynamic(icon, hero->Icon(), hero->BigIconPath());
        icon->GameObject().transform().SetLocalScale(eng::Vector3{1, 1, 1});
    }
    // Only the first number is capped: 12 stars of 15 read "10/15".
    SetText(_txtStarNum.get(), text::Format("{0}/{1}", std::min(hero->Star(), kMaxStarShown), hero->StarMax()));
    if (const JCSkillData* skill = hero->GetHeroSkill(); skill && _imgSkillIcon) {
        ImageRefHelperExt::SetSpriteDynamic(_imgSkillIcon.get(), skill->Icon(), JCSkillData::IconRoot());
    }
    if (const std::shared_ptr<TalentData> talent = hero->GetHeroCurTalent(); talent && _imgTalentIcon) {
        ImageRefHelperExt::SetSpriteDynamic(_imgTalentIcon.get(), talent->Icon(), TalentData::IconRoot());
    }
    if (UICommonFunctionJump* equip = _comHeroEquip.get()) {
        equip->SetParam({std::any(hero)});
        equip->SetRedInfo(std::to_string(hero->ID()));
        const auto normal = JCNormal::Instance();
        // Without the config table the limit is 0, so the equipment jump is not held back by a
        // level requirement.
        const int64_t limit = normal ? normal->normal.equipHeroLevLimit : 0;
        SetShown(equip, hero->Level() >= limit);
        const auto special = HeroEquipMgr::Instance()->GetHeroSpecialEquip(hero->HeroID());
        // The red mark needs special equipment that can be activated or upgraded; a hero with none
        // gets no mark.
        equip->SetShowRed(special && (special->IsCanActive() || special->IsCanUpgrade()));
    }
}

void UIHeroPedestal::InitScrollView() {
    if (ScrollViewFiller* svf = _svfScrollView.get()) {
        svf->SetItemsParams(ScrollItemList(_dataList));
        svf->RefreshItems(true);
    }
}

void UIHeroPedestal::OnClickHero(const std::shared_ptr<UIHeroBagItemData>& data) {
    _clickParam = data;
    const std::shared_ptr<HeroData> hero = data ? data->GetHeroData() : nullptr;
    if (!hero) {
        return;
    }
    // A building id below 1 means the hero stands nowhere. A hero on the shown base passes as
    // well, because clicking it takes it down.
    if (hero->BuildingID() >= 1 && hero->BuildingID() != _curBuildingID) {
        return;  // it stands on another base
    }
    if (!HeroMgr::Instance()->CheckHeroCanBattle(*hero)) {
        return;  // another hero of its type stands somewhere
    }
    // Heroes are compared by their own id. If hero 7 stands here, a click on 7 sends 0 to empty
    // the base, and a click on hero 9 sends 9. Nothing is redrawn here; OnGoBattle does that once
    // the event arrives.
    const bool standing = _showParam && _showParam->GetHeroData() && _showParam->GetHeroData()->ID() == hero->ID();
    HeroMgr::Instance()->ReqHeroGoBattle(_curBuildingID, standing ? 0 : hero->ID());
}

void UIHeroPedestal::OnGoBattle() {
    ShowContent();
    FireEvent(CEvent::ResetSelectBuild{});
}

void UIHeroPedestal::OnChangeLeft() {
    if (_allPedestal.empty()) {
        return;
    }
    // Steps up and wraps: with three bases, index 1 goes to 2 and index 2 goes to 0. From the
    // unset -1 it lands on 0.
    _showBuildingIndex =
        _showBuildingIndex + 1 >= static_cast<int32_t>(_allPedestal.size()) ? 0 : _showBuildingIndex + 1;
    ShowContent();
}

void UIHeroPedestal::OnChangeRight() {
    if (_allPedestal.empty()) {
        return;
    }
    // Steps down and wraps: with three bases, index 0 goes to 2. The size is cast to a signed type
    // before the subtraction, in keeping with the signed index.
    _showBuildingIndex =
        _showBuildingIndex - 1 < 0 ? static_cast<int32_t>(_allPedestal.size()) - 1 : _showBuildingIndex - 1;
    ShowContent();
}

void UIHeroPedestal::OnWeapon() {
    std::vector<std::shared_ptr<UIHeroBagItemData>> standing;
    int32_t tabIndex = _showBuildingIndex;  // kept as it is when no hero stands on the base
    const std::shared_ptr<HeroData> shown = _showParam ? _showParam->GetHeroData() : nullptr;
    // Walks the list backwards, so the cards come in the reverse of the list's order. With A and C
    // standing, B idle and A shown, the list A, B, C gives the cards C, A and tab 1.
    for (auto it = _dataList.rbegin(); it != _dataList.rend(); ++it) {
        const std::shared_ptr<HeroData> hero = *it ? (*it)->GetHeroData() : nullptr;
        if (!hero || hero->BuildingID() < 1) {
            continue;
        }
        if (shown && hero->ID() == shown->ID()) {
            // Taken before the push, when the size equals the position this hero is about to get.
            tabIndex = static_cast<int32_t>(standing.size());
        }
        standing.push_back(*it);
    }
    DialogContext ctx;
    // The payload is a vector of shared pointers to UIHeroBagItemData; a reader's any_cast has to
    // name exactly that type.
    ctx.customContex = std::move(standing);
    ctx.tabIndex = tabIndex;
    OpenDialog(kCardDialog, &ctx);
}

void UIHeroPedestal::OnDetail() {
    // The local copy keeps the entry alive past Dispose, and no member is read after that call.
    const std::shared_ptr<UIHeroBagItemData> shown = _showParam;
    Dispose();
    if (shown) {
        DialogContext ctx;
        ctx.customContex = shown;
        OpenDialog(kDetailsDialog, &ctx);
    } else {
        OpenDialog(kAltarDialog, nullptr);
    }
}

}  // namespace wendle
