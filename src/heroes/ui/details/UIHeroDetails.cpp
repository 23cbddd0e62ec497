// The own-hero details dialog.
#include "heroes/ui/details/UIHeroDetails.h"

#include <algorithm>
#include <any>
#include <string>
#include <utility>

#include "app/HallState.h"
#include "app/ports/DialogsPort.h"
#include "config/tables/JCHeroLevelBreak.gen.h"
#include "config/tables/JCNormal.gen.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTypeTable.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "guide/FunctionMgr.h"
#include "guide/tutorial/GuideMgr.h"
#include "heroes/equipment/HeroEquipData.h"
#include "heroes/equipment/HeroEquipMgr.h"
#include "heroes/equipment/HeroSpecialEquipData.h"
#include "heroes/HeroData.h"
#include "heroes/HeroMgr.h"
#include "heroes/ui/attributes/UIHeroAttrCom2.h"
#include "heroes/ui/equipment/HeroEquipItem.h"
#include "heroes/ui/equipment/HeroEquipSlots.h"
#include "heroes/ui/equipment/HeroSpecialEquipItem.h"
#include "heroes/ui/equipment/UIHeroEquipPartData.h"
#include "heroes/ui/panels/UIHeroDetailMedalCom.h"
#include "heroes/ui/panels/UIHeroDetailSkillCom.h"
#include "heroes/ui/panels/UIHeroDetailTalentCom.h"
#include "heroes/UIHeroBagItemData.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/GrayGraphics.h"
#include "ui/common/widgets/TabButtonGroup.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/RedDotCom.h"
#include "ui/shared/UICommonBaseCom.h"
#include "ui/shared/UICommonFunctionJump.h"
#include "ui/shared/WidgetShow.h"
#include "util/game/UtilityScene.h"
#include "util/text/CompositeFormat.h"

namespace wendle {
namespace {

using widget_show::SetShown;
using widget_show::SetText;

// One count for the slots: `LayoutHints` makes the rows of that many slots, so the hints follow
// `HeroEquipSlots` when the number of parts changes.
constexpr int32_t kSlots = HeroEquipSlots::kParts;
constexpr const char* kEquipJump = "goHeroEquip";         ///< the equipment jump button
constexpr const char* kFeatureButton = "/goFeatureBtn";   ///< the feature button below a jump button
constexpr const char* kWear = "goWear";                   ///< a slot's worn mark
constexpr const char* kLock = "goLock";                   ///< a slot's, and the exclusive button's, lock
constexpr const char* kUp = "btnUp";                      ///< the rank-up button
constexpr const char* kStars = "goStars";                 ///< the star row
constexpr const char* kSpEquip = "goSpEquip";             ///< the exclusive piece
constexpr const char* kSpecial = "btnSpecialEquip";       ///< the exclusive button
constexpr const char* kSpecialRed = "goSpecialEquipRed";  ///< the exclusive button's red dot
constexpr const char* kTabs = "goTabs";                   ///< the tab bar
constexpr const char* kBaseEquip = "goBaseEquip";         ///< the equipment slots' root
constexpr const char* kReturn = "btnReturn";              ///< the return button

/// The tab group in the tab bar.
std::string TabGroup() { return std::string(kTabs) + "/goTab"; }
constexpr int32_t kBreakGroup = 1;
constexpr eng::Color kWhite{1, 1, 1, 1};
// A light green, about (0.70, 1, 0.31), which `SetDrilling` puts on the level text while
// `HeroDrilling` holds for the hero; `kWhite` is the colour otherwise.
constexpr eng::Color kTraining{0xB2 / 255.0F, 1, 0x4F / 255.0F, 1};

bool FuncUnlocked(int32_t id) { return FunctionMgr::Instance()->IsFuncUnlock(id, false); }

// Without a hall state the answer is false, so closing the dialog then opens the altar as it does
// off the map.
bool OnSlgMap() {
    const HallState* hall = HallState::Instance();
    return hall && hall->CurState == EMainState::SlgMap;
}

// The payload is held in the `std::any` as exactly `std::shared_ptr<UIHeroBagItemData>`, and a
// receiver has to cast to that same type, as `OnUIEnable` does here. A null payload still counts
// as a value there. The context is a local, so its pointer is good only until `OpenUI` returns.
void Open(const char* name, std::shared_ptr<UIHeroBagItemData> payload, bool needwait) {
    DialogContext ctx;
    ctx.customContex = std::move(payload);
    DialogsPort::Current()->OpenUI(name, &ctx, needwait);
}

template <class T>
T* Comp(eng::SceneObject* o) {
    return o ? o->GetComponent<T>() : nullptr;
}

/// The equipment jump button's node under `jump`: function `kFuncEquipJump` shown on the hall's feature button
/// below it. The function is the built-in layout's (an authored layout sets its own): a function table row that
/// opens the equipment dialog, below the hero equipment function `kFuncEquip` so that its lock gates the jump.
eng::WidgetRow EquipJump(const std::string& jump) {
    eng::WidgetRow row{jump, eng::WidgetKind::Registered, "UICommonFunctionJump"};
    // For the jump "goHeroEquip" the button value becomes "goHeroEquip/goFeatureBtn". It has to be
    // the same path that `EquipJumpButton` gives its row, which is why both build it from
    // `kFeatureButton`.
    row.values = {{"funcID", eng::LayoutValue::Number(UIHeroDetails::kFuncEquipJump)},
                  {"funcBtn", eng::LayoutValue::String(jump + kFeatureButton)}};
    return row;
}

/// The hall's feature button below the equipment jump `jump`. It comes with the hall, a library above this one:
/// without it the node stays plain and the jump does nothing.
eng::WidgetRow EquipJumpButton(const std::string& jump) {
    const std::string at = jump + kFeatureButton;
    eng::WidgetRow button{at, eng::WidgetKind::Registered, "UIHallMainBtn", {"GrayGraphics"}};
    // The button's grey component sits on the button's own node, so the reference is the row's own
    // path.
    button.values = {{"_grayGraphics", eng::LayoutValue::String(at)}};
    button.optional = true;
    return button;
}

/// The world-map page's node. The page comes with a screen library above this one: named by its type, it brings its
/// rows and skill blocks into a made layout when that library is there, and stays a plain node when it is not.
eng::WidgetRow SlgPanelWidget() {
    eng::WidgetRow panel{"goSlg", eng::WidgetKind::Registered, UIHeroDetails::kSlgPanelType};
    panel.optional = true;
    return panel;
}

}  // namespace

// The details' widgets, each named once: the five panels, the equipment jump, the portrait, the attributes, the
// header (name, type, fight mark, level with its bar and experience, rank-up button and dot, star row's template,
// break level and dot, upgrade and book buttons), the exclusive piece with its cell, star lamps, button and red dot,
// the tabs, the world-map page, the two pages' roots and the three buttons.
const BindTable<UIHeroDetails>& UIHeroDetails::Bindings() {
    // Built on the first call and kept for the life of the program. The entries are pointers to
    // members, not to widgets, so one table serves every instance of the dialog.
    static const BindTable<UIHeroDetails> table = [] {
        using U = UIHeroDetails;
        using K = eng::WidgetKind;
        // Gives "goSpEquip/goSpStars". The lamp template is a child of it, at
        // "goSpEquip/goSpStars/imgSpStar", so hiding this one node hides the whole lamp row.
        const std::string spStars = std::string(kSpEquip) + "/goSpStars";
        return BindTable<U>{
            Bind::Part("goPanelB", &U::goPanelB),
            Bind::Part("goPanelC", &U::goPanelC),
            Bind::Part("goPanelD", &U::goPanelD),
            Bind::Part("goPanelE", &U::goPanelE),
            Bind::Part("goPanelF", &U::goPanelF),
            Bind::Part(kEquipJump, &U::goHeroEquip),
            Bind::Image("imgIcon", &U::imgIcon),
            Bind::Part("goAttribute", &U::goAttribute),
            Bind::Text("txtHeroName", &U::txtHeroName),
            Bind::Text("txtHeroType", &U::txtHeroType),
            Bind::Image("imgFight", &U::imgFight),
            Bind::Text("txtHeroLv", &U::txtHeroLv),
            Bind::Widget(eng::WidgetRow{"sliderExp", K::Slider, {}}, &U::sliderExp),
            Bind::Text("txtHeroExp", &U::txtHeroExp),
            Bind::Image("imgUpRed", &U::imgUpRed),
            Bind::Button(kUp, &U::btnUp, &U::OnClickUpRank),
            Bind::Image(std::string(kStars) + "/imgStar", &U::imgStar),
            Bind::Text("txtBreakLv", &U::txtBreakLv),
            Bind::Image("imgBreakRed", &U::imgBreakRed),
            Bind::Button("btnUpgrade", &U::btnUpgrade, &U::OnClickUpgrade),
            Bind::Button("btnBook", &U::btnBook, &U::OnClickBook),
            Bind::Object(kSpEquip, &U::goSpEquip),
            Bind::Part(std::string(kSpEquip) + "/goSpecialEquip", &U::goSpecialEquip),
            Bind::Object(spStars, &U::goSpStars),
            Bind::Image(spStars + "/imgSpStar", &U::imgSpStar),
            Bind::Button(kSpecial, &U::btnSpecialEquip, &U::OnClickSpecialEquip),
            Bind::Part(kSpecialRed, &U::goSpecialEquipRed),
            Bind::Part(TabGroup(), &U::goTab),
            Bind::Widget(SlgPanelWidget(), &U::goSlg),
            Bind::Object("goNormal", &U::goNormal),
            Bind::Object(kBaseEquip, &U::goBaseEquip),
            Bind::OnClick("btnClose", &U::OnClickClose),
            Bind::Widget(eng::WidgetRow{"imgMask", K::Btn, {}}, static_cast<eng::SceneObject * U::*>(nullptr),
                         &U::OnClickClose),
            Bind::Button(kReturn, &U::btnReturn, &U::OnReturn),
        };
    }();
    return table;
}

// How the widgets are laid out: the equipment jump's function and feature button, the greyed buttons and exclusive
// piece, the star row, the exclusive button's lock, the tab group's two tabs, and the four equipment slots, each with
// its item, red dot, worn mark and lock.
const LayoutHintTable& UIHeroDetails::LayoutHints() {
    static const LayoutHintTable hints = [] {
        using K = eng::WidgetKind;
        // The tab group's row is "goTabs/goTab". Its two tabs answer to the indices in
        // `OnTabTypeClick`: 0 is the normal page and 1 the world-map page.
        eng::WidgetRow tab = HintFor(TabGroup());
        tab.tabs = 2;
        tab.tabType = "TabButton";
        LayoutHintTable out{
            EquipJump(kEquipJump),
            GreyHint(kUp),
            eng::WidgetRow{kStars, K::Go, {}},
            GreyHint(kSpEquip),
            GreyHint(kSpecial),
            eng::WidgetRow{std::string(kSpecial) + "/" + kLock, K::Img, {}},
            HintFor(kSpecialRed),
            eng::WidgetRow{kTabs, K::Go, {}},
            std::move(tab),
            HintFor(kReturn),
        };
        // Slot names count from 1: the first is "goBaseEquip/goEquip1" and the last ends in
        // `kSlots`. A loop from 0 would name a node that is not a slot.
        for (int32_t n = 1; n <= kSlots; ++n) {
            const std::string slot = std::string(kBaseEquip) + "/goEquip" + std::to_string(n);
            out.emplace_back(eng::WidgetRow{slot, K::Btn, {}});
            out.emplace_back(eng::WidgetRow{slot + "/HeroEquipItem", K::Registered, "HeroEquipItem"});
            out.emplace_back(eng::WidgetRow{slot + "/RedDotCom", K::Registered, "RedDotCom"});
            // The worn mark and the lock have to sit directly below the slot under these names,
            // since `BindEquipSlots` looks them up there with the same constants.
            out.emplace_back(eng::WidgetRow{slot + "/" + kWear, K::Go, {}});
            out.emplace_back(eng::WidgetRow{slot + "/" + kLock, K::Img, {}});
        }
        out.push_back(EquipJumpButton(kEquipJump));
        return out;
    }();
    return hints;
}

void UIHeroDetails::RegisterClass() {
    RegisterBoundWithHints<UIHeroDetails, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

// Does the wiring that is needed once per dialog object; what depends on the hero is left to
// `OnUIEnable`, which runs again at each showing.
void UIHeroDetails::Awake() {
    CGameUI::Awake();
    // Without a `UILink` nothing below is wired: the slot maps stay empty, so the loops over them
    // do nothing, and the world-map panel stays null.
    if (!GameObject().GetComponent<UILink>()) {
        return;
    }
    if (goSlg) {
        // The world-map panel lives in a screen library above this one: taken (or, on a layout without it, added) by
        // its registered name when present.
        if (const eng::UiType* type = eng::UiTypeTable::Instance().Find(kSlgPanelType)) {
            // The cast gives null if the registered type is not a `UICommonBaseCom`, so
            // `_slgPanel` may be null even when the type was found. Its users test it before each
            // call.
            _slgPanel = dynamic_cast<UICommonBaseCom*>(type->add(*goSlg));
        }
    }
    BindEquipSlots();
    if (goTab) {
        // The listener keeps a bare `this`, so the tab group must not raise the event after this
        // dialog is gone.
        goTab->TabClickEvent.AddListener([this](int32_t index) { OnTabTypeClick(index); });
    }
    if (auto* canvas = GameObject().GetComponent<eng::Canvas>()) {
        canvas->SetSortingOrder(2);
    }
    CloseWithoutBack = true;
    SetBtnVisible();
}

// The button opens the piece that the cell holds, so `InitSpecialEquip` has to fill the cell
// first. With no cell in the layout, null is passed on.
void UIHeroDetails::OnClickSpecialEquip() { OnClickSpecial(goSpecialEquip ? goSpecialEquip->EquipData() : nullptr); }

// Fills two maps under the same part number: the slots' widgets, and for each slot its marks.
// `InitWearEquip` walks the first and looks up the second by that key.
void UIHeroDetails::BindEquipSlots() {
    _equipPart = HeroEquipSlots::Bind(goBaseEquip.get(), this);
    for (const auto& [n, part] : _equipPart) {
        eng::SceneObject* slot = part->root.get();
        // The order matters to the readers: index 0 is the worn mark, index 1 the lock. A child
        // that is not in the layout is kept as null.
        _equipPartLockInfo[n] = {slot ? slot->FindChild(kWear) : nullptr, slot ? slot->FindChild(kLock) : nullptr};
    }
}

UIHeroEquipPartData* UIHeroDetails::EquipPart(int32_t part) const { return HeroEquipSlots::Find(_equipPart, part); }

// Uses `find` instead of `[]`, so asking for an unknown part gives two nulls and adds no entry to
// the map.
std::array<eng::SceneObject*, 2> UIHeroDetails::EquipPartLock(int32_t part) const {
    const auto it = _equipPartLockInfo.find(part);
    if (it == _equipPartLockInfo.end()) {
        return {nullptr, nullptr};
    }
    return {it->second[0].get(), it->second[1].get()};
}

// The starting state, set once from `Awake`. It is not final for the exclusive button:
// `InitSpecialEquip` shows or hides that again for the hero at hand.
void UIHeroDetails::SetBtnVisible() {
    SetShown(btnReturn.get(), false);
    SetShown(goHeroEquip.get(), true);
    SetShown(btnUp.get(), true);
    SetShown(btnUpgrade.get(), true);
    SetShown(btnBook.get(), true);
    SetShown(btnSpecialEquip.get(), true);
}

// Runs at each showing: registers events, takes over the request, settles the hero and the tab,
// then draws. Whatever the context does not supply keeps its value from the showing before, so
// reopening without a payload shows the same hero.
void UIHeroDetails::OnUIEnable() {
    // Drops this dialog's earlier handlers first, so that a second enable without a disable
    // between does not make one event redraw twice.
    CEventManager::UnregEventHandler(this);
    RegEventHandler<CEvent::HeroUnlockSpareTalent>(
        [this](const EventSender&, const CEvent::HeroUnlockSpareTalent&) { ShowContent(); });
    // Switching talents redraws only the talent panel, while unlocking a spare one redraws the
    // whole content.
    RegEventHandler<CEvent::HeroSwitchTalent>(
        [this](const EventSender&, const CEvent::HeroSwitchTalent&) { InitTalentData(); });
    // The flag, the panel and the hero are read when the event arrives, not when it is registered,
    // so the handler follows a later change of hero. Without a medal the panel is hidden and is
    // left alone.
    const auto medalAgain = [this] {
        if (_isHaveMedal && goPanelE) {
            goPanelE->Show(_heroData);
        }
    };
    RegEventHandler<CEvent::MedalChange>(
        [medalAgain](const EventSender&, const CEvent::MedalChange&) { medalAgain(); });
    RegEventHandler<CEvent::MedalActive>(
        [medalAgain](const EventSender&, const CEvent::MedalActive&) { medalAgain(); });

    if (UIContex* ctx = uicontext.get()) {
        if (ctx->customContex.has_value()) {
            // Remembers whether tab index 1 came with the payload; `OnReturn` uses it to decide
            // whether the altar is opened afterwards.
            _isFromList = ctx->tabIndex == 1;
            // The pointer form of `any_cast` gives null for another type instead of throwing, so a
            // payload of a different kind leaves the earlier `_openParam` in place.
            if (const auto* entry = std::any_cast<std::shared_ptr<UIHeroBagItemData>>(&ctx->customContex)) {
                _openParam = *entry;
            }
        }
        if (!ctx->args.empty()) {
            if (const auto* tab = std::any_cast<int32_t>(&ctx->args.front())) {
                _curShowIndex = *tab;
            }
            ctx->args.clear();  // the request applies once
        }
    }
    if (_openParam) {
        _heroData = _openParam->GetHeroData();
    }
    // With no hero nothing is drawn, but the event handlers above stay registered until
    // `OnUIDisable`.
    if (!_heroData) {
        return;
    }
    if (goHeroEquip) {
        goHeroEquip->SetParam({std::any(_heroData)});
        goHeroEquip->SetRedInfo(std::to_string(_heroData->ID()));
        goHeroEquip->SetGray(IsEquipUnlocked());
    }
    // A negative index means that no tab was chosen: the world-map page opens on the map if the
    // hero has unlocked it, else the normal page. A chosen index stands only while the world-map
    // function and the hero's own unlock both hold. For example, a request for 1 with the function
    // locked becomes 0.
    if (_curShowIndex < 0) {
        _curShowIndex = OnSlgMap() && _heroData->IsUnlockSlg() ? 1 : 0;
    } else if (!(FuncUnlocked(kFuncSlg) && _heroData->IsUnlockSlg())) {
        _curShowIndex = 0;
    }
    ShowInfo();
    if (btnUpgrade) {
        // The button takes the break picture once the hero has all stars and `ShouldBreak` holds,
        // and the ordinary level-up picture otherwise.
        const bool breakNext = _heroData->IsMaxStar() && _heroData->ShouldBreak();
        ImageRefHelperExt::SetSpriteDynamic(btnUpgrade.get(), breakNext ? "ui_yxtx_icon01" : "yxjt_icon_shengji",
                                            kAltarRoot);
        // Comes after the sprite change because the native size is taken from the sprite; the two
        // pictures need not be equally large.
        btnUpgrade->SetNativeSize();
    }
    // Fired last, when the dialog is already filled, so that a guide step that reacts to the event
    // finds the widgets in their final state.
    GuideMgr* guide = GuideMgr::Instance();
    if (guide && guide->IsGuideHeroAltar() && guide->GuideHeroAltarIndex() == kGuideStep) {
        CEventManager::FireEvent(EventSender(this), CEvent::GuideTriggerNext{});
    }
}

// The counterpart of `OnUIEnable`: no event redraws the dialog while it is hidden. The world-map
// panel is told to hide here, since a tab change only switches its node off.
void UIHeroDetails::OnUIDisable() {
    CEventManager::UnregEventHandler(this);
    if (_slgPanel) {
        _slgPanel->Hide();
    }
}

// The order is a chain: `InitPanelData` sets the medal flag, `InitPanelState` picks the skill and
// talent panels by it, and `ShowContent` fills the picked panels. With the content first, the
// panels picked for the previous hero would be filled.
void UIHeroDetails::ShowInfo() {
    OnTabTypeClick(_curShowIndex);
    InitPanelData();
    InitPanelState();
    InitSpecialEquip();
    InitWearEquip();
    ShowContent();
}

void UIHeroDetails::InitPanelData() { IsHaveMedal(); }

// Returns nothing: it stores the answer in `_isHaveMedal`. Both the hero's medal value and the
// unlocked medal function are needed, so a hero with a medal still gets the plain panels while the
// function is locked.
void UIHeroDetails::IsHaveMedal() { _isHaveMedal = _heroData && _heroData->GetMedal() > 0 && FuncUnlocked(kFuncMedal); }

// Two exclusive sets: D, E and F with a medal, B and C without. The two chosen pointers let
// `InitSkillInfo` and `InitTalentData` fill the right panel without asking about the medal again.
void UIHeroDetails::InitPanelState() {
    SetShown(goPanelD.get(), _isHaveMedal);
    SetShown(goPanelF.get(), _isHaveMedal);
    SetShown(goPanelE.get(), _isHaveMedal);
    SetShown(goPanelB.get(), !_isHaveMedal);
    SetShown(goPanelC.get(), !_isHaveMedal);
    _goPanelSkill = _isHaveMedal ? goPanelD.get() : goPanelB.get();
    _goPanelTalent = _isHaveMedal ? goPanelF.get() : goPanelC.get();
}

// Refills everything that follows the hero's state, and can be called again at any time after
// `InitPanelState`, as the spare talent event does.
void UIHeroDetails::ShowContent() {
    HeroData* hero = _heroData.get();
    if (!hero) {
        return;
    }
    InitSkillInfo();
    if (goAttribute) {
        goAttribute->ShowAttr(_heroData);
    }
    if (imgIcon) {
        ImageRefHelperExt::SetSpriteDynamic(imgIcon.get(), hero->Icon(), hero->BigIconPath());
        imgIcon->GameObject().transform().SetLocalScale({1, 1, 1});
    }
    SetText(txtHeroName.get(), hero->Name());
    SetShown(imgFight.get(), hero->BuildingID() > 0);
    ShowTypeText();

    const int64_t level = hero->Level();
    // The maximum shown stops at `kBreakLevel`. If that were 100, a hero of level 80 with a
    // maximum of 120 would read "Lv.80/100".
    SetText(txtHeroLv.get(), text::Format("Lv.{0}/{1}", level, std::min(hero->MaxLevel(), kBreakLevel)));
    // Strictly above: a hero exactly at `kBreakLevel` still shows the plain level text, and the
    // break name replaces it only from the next level on.
    if (level > kBreakLevel) {
        SetShown(txtHeroLv.get(), false);
        SetShown(txtBreakLv.get(), true);
        if (const auto row = HeroMgr::Instance()->GetBreakConfigFromLevel(level, kBreakGroup)) {
            SetText(txtBreakLv.get(), row->BreakName());
        }
    } else {
        SetShown(txtBreakLv.get(), false);
        SetShown(txtHeroLv.get(), true);
    }
    SetDrilling();
    SetShown(imgBreakRed.get(), CheckBreakRed());

    const int64_t need = hero->UpExp();
    // A hero with all stars who has reached the maximum or the break level gets `need` as the
    // current value too, so the text reads "need/need" and the bar is full whatever experience is
    // stored.
    const bool full = hero->IsMaxStar() && (hero->IsMaxLevel() || level >= kBreakLevel);
    const int64_t cur = full ? need : hero->Exp();
    SetText(txtHeroExp.get(), text::Format("{0}/{1}", cur, need));
    if (sliderExp) {
        // Starts from 0 so that a `need` of 0 leaves an empty bar and no division by zero.
        // Otherwise 30 of 120 gives 0.25. The value is set without notifying, so listeners on the
        // slider do not take it for user input.
        sliderExp->SetValueWithoutNotify(0);
        if (need != 0) {
            sliderExp->SetValueWithoutNotify(static_cast<float>(static_cast<double>(cur) / static_cast<double>(need)));
        }
        SetShown(sliderExp.get(), level <= kBreakLevel);
    }

    if (imgStar) {
        // The template is itself the first star, so showing three stars takes only two copies.
        if (_stars.empty()) {
            _stars.emplace_back(imgStar.get());
        }
        // The hero's stars are limited to his maximum and then to 0 to 64: 5 stars of 6 light 5, a
        // negative value lights none, and the upper bound limits how many copies the loop below
        // can make.
        const int32_t n = std::clamp(std::min(hero->Star(), hero->StarMax()), 0, 64);
        eng::SceneObject* holder = imgStar->parent();
        // The row grows but never shrinks. Going from a hero with 5 stars to one with 3 makes
        // nothing new; the loop below hides the last two, ready for reuse.
        while (static_cast<int32_t>(_stars.size()) < n) {
            _stars.emplace_back(eng::Instantiate(*imgStar, holder ? &holder->transform() : nullptr));
        }
        for (size_t i = 0; i < _stars.size(); ++i) {
            SetShown(_stars[i].get(), static_cast<int32_t>(i) < n);
        }
    }
    SetUpRedDot();
    // A material hero gets neither the talent nor the medal panel filled.
    if (!hero->IsMaterial()) {
        InitTalentData();
        if (_isHaveMedal) {
            InitMedalData();
        }
    }
}

// The type text depends on the open tab as well as on the hero, so `OnTabTypeClick` calls this
// too, not just `ShowContent`.
void UIHeroDetails::ShowTypeText() {
    if (_heroData) {
        SetText(txtHeroType.get(), Localization::GetText(_heroData->GetTypeString(_curShowIndex == 1)));
    }
}

void UIHeroDetails::InitSkillInfo() {
    if (_goPanelSkill) {
        _goPanelSkill->Show(_openParam);
    }
}

// Sets the colour in both cases, because the same text widget is reused and would otherwise stay
// green after the training ends or the hero changes.
void UIHeroDetails::SetDrilling() {
    if (txtHeroLv && _heroData) {
        txtHeroLv->SetColor(HeroMgr::Instance()->HeroDrilling(_heroData->ID()) ? kTraining : kWhite);
    }
}

// The dot asks for more than the button: when a rank-up is possible below the break level but
// `CheckLastStar` fails, the button is not grey and yet has no dot.
void UIHeroDetails::SetUpRedDot() {
    const HeroData* hero = _heroData.get();
    if (!hero) {
        return;
    }
    const bool canUp = hero->IsCanUpRank();
    const bool below = hero->Level() < kBreakLevel;
    SetShown(imgUpRed.get(), canUp && below && hero->CheckLastStar());
    if (btnUp) {
        btnUp->SetGray(!canUp || !below);
    }
}

void UIHeroDetails::InitTalentData() {
    if (_goPanelTalent) {
        _goPanelTalent->Show(_openParam);
    }
}

void UIHeroDetails::InitMedalData() {
    if (goPanelE) {
        goPanelE->Show(_heroData);
    }
}

// Decides the dot for a hero with all stars at or above the break level; below that it is false.
// If a rank-up is due, its resources count, and a hero in training must also pass `CheckLastStar`.
// Otherwise the resources for the next break level count, unless both break stars and level are at
// their maximum.
bool UIHeroDetails::CheckBreakRed() {
    const HeroData* hero = _heroData.get();
    if (!hero || !(hero->IsMaxStar() && hero->Level() >= kBreakLevel)) {
        return false;
    }
    if (hero->IsCanUpRank()) {
        const bool training = HeroMgr::Instance()->HeroDrilling(hero->ID());
        return (!training || hero->CheckLastStar()) && hero->CheckBreakResEnough();
    }
    return !(hero->IsMaxStarBreak() && hero->IsMaxLevel()) && hero->CheckBreakLevelResEnough();
}

// One button serves three dialogs: break rank-up, break level and ordinary level-up. The cases are
// tested from the narrowest to the widest, and each one ends in either a dialog or a tip.
void UIHeroDetails::OnClickUpgrade() {
    HeroData* hero = _heroData.get();
    if (!hero) {
        return;
    }
    const int64_t level = hero->Level();
    const bool training = HeroMgr::Instance()->HeroDrilling(hero->ID());
    // A hero in training at the break level is handled first, since the branch below does not look
    // at training. Here the break rank-up opens only if the rank-up is due, its resources suffice
    // and `CheckLastStar` passes.
    if (level >= kBreakLevel && training) {
        if (!(hero->IsCanUpRank() && hero->CheckBreakResEnough())) {
            UIPopupTips::ShowLocalized("hero_breaklevel_03");
        } else if (!hero->CheckLastStar()) {
            UIPopupTips::ShowLocalized("hero_training_42");
        } else {
            Open(kRankUpBreak, _openParam, true);
        }
        return;
    }
    // Not in training: a due rank-up comes before the next break level, and the tip is left for a
    // hero who has reached both maxima.
    if (hero->IsMaxStar() && level >= kBreakLevel) {
        if (hero->IsCanUpRank()) {
            Open(kRankUpBreak, _openParam, true);
        } else if (hero->IsMaxStarBreak() && hero->IsMaxLevel()) {
            UIPopupTips::ShowLocalized("hero_training_27");
        } else {
            Open(kBreakDialog, _openParam, false);
        }
        return;
    }
    // The ordinary case, also reached at the break level while stars are still missing. A possible
    // rank-up blocks levelling, so the player gets a tip until it is done.
    if (_openParam && _openParam->IsCanRankUp()) {
        UIPopupTips::ShowLocalized("herosys_14");
    } else if (!hero->CheckLastStar()) {
        UIPopupTips::ShowLocalized("hero_training_42");
    } else {
        Open(kLevelUp, _openParam, false);
    }
}

// Does nothing from the break level on, where `OnClickUpgrade` takes over ranking up. The
// conditions are checked again here, so the handler does not depend on the button's grey look.
void UIHeroDetails::OnClickUpRank() {
    const HeroData* hero = _heroData.get();
    if (!hero || hero->Level() >= kBreakLevel) {
        return;
    }
    if (hero->IsMaxStarBreak() && hero->IsMaxLevel()) {
        UIPopupTips::ShowLocalized("herosys_15");
    } else if (_openParam && _openParam->IsCanRankUp()) {
        Open(kRankUp, _openParam, true);
    }
}

void UIHeroDetails::OnClickBook() {
    if (!_openParam) {
        return;
    }
    DialogContext ctx;
    ctx.tabIndex = 0;
    // The cards dialog gets a list, here with this one entry, and tab index 0. The type in the
    // `std::any` is the vector, so this cannot go through `Open`, which sends a single entry.
    ctx.customContex = std::vector<std::shared_ptr<UIHeroBagItemData>>{_openParam};
    DialogsPort::Current()->OpenUI(kCards, &ctx, true);
}

bool UIHeroDetails::IsEquipUnlocked() const {
    const auto normal = JCNormal::Instance();
    // When the table is absent the level limit is 0, so in effect only the function's unlock
    // decides.
    const int64_t limit = normal ? normal->normal.equipHeroLevLimit : 0;
    return _heroData && _heroData->Level() >= limit && FuncUnlocked(kFuncEquip);
}

// Clears the slots before anything is worn again, so pieces of the previous hero do not stay
// behind when the new hero has the part empty or the equipment is locked.
void UIHeroDetails::InitWearEquip() {
    if (!_heroData) {
        return;
    }
    const bool unlocked = IsEquipUnlocked();
    for (auto& [n, part] : _equipPart) {
        part->Reset();
        if (!unlocked) {
            part->SetRedDotEnable();
        }
        const auto lock = EquipPartLock(n);
        SetShown(lock[0], unlocked);
        SetShown(lock[1], !unlocked);
    }
    if (!unlocked) {
        return;
    }
    // Worn pieces are looked up by the hero's own `ID()`, while `InitSpecialEquip` asks by
    // `HeroID()`; the two are not interchangeable.
    HeroEquipSlots::ShowWorn(_equipPart, _heroData->ID());
}

// A filled slot shows the piece's description with an action that leads to strengthening; an empty
// one goes there directly, or gives a tip while equipment is locked. The action keeps `this` and a
// copy of the part number, as it runs only later.
void UIHeroDetails::OnClickRoot(int32_t part) {
    UIHeroEquipPartData* slot = EquipPart(part);
    if (slot && slot->equipData && slot->equipItem) {
        slot->equipItem->ShowDescWithAction(Localization::GetText("hero_equip_text_40"),
                                            [this, part] { OnClickMake(part); });
    } else if (IsEquipUnlocked()) {
        OnClickMake(part);
    } else {
        UIPopupTips::ShowLocalized("func_unlock_tip");
    }
}

void UIHeroDetails::OnClickMake(int32_t part) { HeroEquipSlots::OpenStrengthen(_heroData, part); }

// Two gates in turn: the hero must have an exclusive piece at all, and the manager must hold its
// data. Only when both pass are the cell, lock, dots and stars filled; otherwise the widgets are
// hidden.
void UIHeroDetails::InitSpecialEquip() {
    if (!_heroData) {
        return;
    }
    const bool has = _heroData->IsHaveSpecialEquip();
    SetShown(goSpEquip.get(), has);
    SetShown(btnSpecialEquip.get(), has);
    if (goSpecialEquipRed) {
        // Cleared before the early returns, so a dot left from the previous hero does not survive
        // on a hero without an exclusive piece.
        goSpecialEquipRed->SetRedDotInfo(0);
    }
    if (!has) {
        return;
    }
    HeroEquipMgr& equips = *HeroEquipMgr::Instance();
    const auto sp = equips.GetHeroSpecialEquip(_heroData->HeroID());
    SetShown(goSpecialEquip.get(), sp != nullptr);
    SetShown(btnSpecialEquip.get(), sp != nullptr);
    if (!sp) {
        return;
    }
    if (goSpecialEquip) {
        goSpecialEquip->SetShowQuality(false);
        goSpecialEquip->Show(sp, true);
        goSpecialEquip->SetEnableStar(false);
        goSpecialEquip->SetCallback([this](const std::shared_ptr<HeroSpecialEquipData>& d) { OnClickSpecial(d); });
    }
    // Level 0 alone does not lock: if `CheckHeroSpActive` holds for the hero, the piece and its
    // button keep their normal look. From level 1 on the check is not made.
    const bool locked = sp->Level() == 0 && !equips.CheckHeroSpActive(_heroData->HeroID());
    if (goSpEquip) {
        goSpEquip->SetGray(locked);
    }
    if (btnSpecialEquip) {
        btnSpecialEquip->SetGray(locked);
        SetShown(btnSpecialEquip->GameObject().FindChild(kLock), locked);
    }
    // One answer feeds both the cell's mark and the button's dot, so the two agree.
    const bool badge = sp->IsCanActive() || sp->IsCanUpgrade();
    if (goSpecialEquip) {
        goSpecialEquip->SetShowRed(badge);
    }
    if (goSpecialEquipRed) {
        goSpecialEquipRed->SetRedDotInfo(badge ? 1 : 0);
    }
    ShowSpecialStars(sp->Level(), sp->Star());
}

// A piece at level 0 has no lamp row, and its lamps are then left as they were, since the hidden
// parent covers them.
void UIHeroDetails::ShowSpecialStars(int32_t level, int32_t star) {
    SetShown(goSpStars.get(), level > 0);
    if (level > 0) {
        HeroEquipSlots::ShowLamps(_spStars, imgSpStar.get(), star, *this);
    }
}

void UIHeroDetails::OnClickSpecial(const std::shared_ptr<HeroSpecialEquipData>& data) {
    HeroEquipSlots::OpenSpecial(data);
}

// Reached both from a tab click and from `ShowInfo`, so it sets the group, the stored index, the
// pages and the type text together.
void UIHeroDetails::OnTabTypeClick(int32_t index) {
    // The comparison keeps a click, where the group already stands on the index, from setting it
    // again, and ends the round if setting it raises the click event.
    if (goTab && goTab->CurIndex() != index) {
        goTab->SetCurIndex(index);
    }
    _curShowIndex = index;
    SetShown(goSlg.get(), index == 1);
    SetShown(goNormal.get(), index == 0);
    if (index == 1 && _slgPanel) {
        // The panel is filled only when its page opens, after its node was shown above. Returning
        // to the normal page just hides the node.
        _slgPanel->Show({std::any(_openParam), std::any(false)});
    }
    if (goTab) {
        // The group's parent is the whole tab bar "goTabs". It is hidden when the hero has no
        // world-map page to switch to, which leaves the normal page alone.
        SetShown(goTab->GameObject().parent(), FuncUnlocked(kFuncSlg) && _heroData && _heroData->IsUnlockSlg());
    }
    ShowTypeText();
}

// Off the map closing leads to the altar even if the dialog came from the list; on the map it just
// closes.
void UIHeroDetails::OnClickClose() {
    Close();
    if (!OnSlgMap()) {
        DialogsPort::Current()->OpenUI(kAltar, nullptr, false);
    }
}

void UIHeroDetails::OnReturn() {
    // Copied before `Dispose`, so that the choice below does not read a member of a dialog that
    // has already been disposed of.
    const bool fromList = _isFromList;
    Dispose();
    if (!fromList) {
        DialogsPort::Current()->OpenUI(kAltar, nullptr, true);
    }
}

}  // namespace wendle
