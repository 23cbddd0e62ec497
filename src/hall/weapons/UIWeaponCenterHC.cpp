// The fusion page: the main weapon, hand and automatic material choice, the preview bar and the
// fusion request with its messages.
#include "hall/weapons/UIWeaponCenterHC.h"

#include <algorithm>
#include <string>
#include <utility>

#include "base/weapons/WeaponData.h"
#include "base/weapons/WeaponMgr.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "hall/weapons/UIWeaponItem.h"
#include "hall/weapons/WeaponWidgets.h"
#include "net/CSTcpMsg.h"
#include "net/CSTcpMsgRsp.h"
#include "net/messages/UnitMessages.gen.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/ScrollItemList.h"
#include "ui/common/widgets/ScrollViewFiller.h"
#include "ui/common/widgets/UILink.h"
#include "ui/common/widgets/UIUtils.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/EMessageTipsStyle.h"
#include "ui/framework/UIPopupMessage.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/framework/WidgetBinding.h"
#include "util/text/StringUtil.h"

namespace wendle {
namespace {

// Lets the player pick a main weapon, tick other owned weapons as material and send a request to
// fuse them into it. The selection has no list of its own: it lives in each weapon's TagSelect
// flag and, as a sum of experience, in the manager's TmpTotalExp, so the two must change together.
// Cells and select-all write that state, and the page redraws on the manager's change events.
// RebuildList fetches the weapons and clears the selection, RefillList only redraws the rows, and
// RefreshMain derives the preview from the main weapon's experience plus the sum. A successful
// reply resets the selection before the preview is drawn again.
[[maybe_unused]] const bool kRegistered = [] {
    UIWeaponCenterHC::RegisterClass();
    return true;
}();

constexpr float kTipRaise = 60;         ///< the tip shows this far above the pressed card
constexpr int32_t kMaxAutoQuality = 3;  ///< select-all never takes material above this quality

void RegisterType(eng::UiTypeTable& table) {
    using namespace eng::fields;
    using T = UIWeaponHCItem;
    table.Register<T>("UIWeaponHCItem", {ComponentRef<T, UIWeaponItem>(
                                             "weapon", "UIWeaponItem", [](const T& t) { return t.weapon.get(); },
                                             [](T& t, UIWeaponItem* x) { t.weapon = x; }),
                                         ObjectRef<T>(
                                             "imgSelect", [](const T& t) { return t.imgSelect.get(); },
                                             [](T& t, eng::SceneObject* o) { t.imgSelect = o; }),
                                         ObjectRef<T>(
                                             "imgLock", [](const T& t) { return t.imgLock.get(); },
                                             [](T& t, eng::SceneObject* o) { t.imgLock = o; })});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterType);
    return true;
}();

// Gives 0 when the image or its RectTransform is missing, which makes the bar widths 0 as well.
float WidthOf(const eng::Ref<eng::Image>& img) {
    const eng::Image* i = img.get();
    const auto* rt = i ? i->GameObject().GetComponent<eng::RectTransform>() : nullptr;
    return rt ? rt->rect().width : 0.0f;
}

void SetWidth(const eng::Ref<eng::Image>& img, float w) {
    eng::Image* i = img.get();
    auto* rt = i ? i->GameObject().GetComponent<eng::RectTransform>() : nullptr;
    if (rt) {
        // The current y is passed back in, so only the width changes.
        rt->SetSizeDelta({w, rt->sizeDelta().y});
    }
}

}  // namespace

// ---- the list cell ----

void UIWeaponHCItem::SetFillParam(const AnyRef& param, int32_t index) {
    (void)index;
    std::shared_ptr<WeaponData> data = param.Shared<WeaponData>();
    if (!data) {
        return;
    }
    // The card is set up again only for a different weapon object. The state below is refreshed
    // either way, because the tick, the lock or the main weapon may have changed for the same
    // object.
    if (data != _data) {
        _data = std::move(data);
        if (UIWeaponItem* card = weapon.get()) {
            card->SetShowData(
                _data, true, false, [this](bool info) { OnCardClick(info); }, false);
        }
    }
    RefreshState();
}

// The main weapon's own cell is greyed and keeps its name. While a main weapon is set, other cells
// show what they would add instead of their name, such as "+120" for a weapon with 120 experience.
void UIWeaponHCItem::RefreshState() {
    if (!_data) {
        return;
    }
    weapons::SetActive(imgSelect, _data->TagSelect());
    weapons::SetActive(imgLock, _data->TagLocked());
    const std::shared_ptr<WeaponData>& main = WeaponMgr::Instance()->MainWeapon();
    gray_ = main == _data;
    UIUtils::SetUIGray(&GameObject(), gray_);
    UIWeaponItem* card = weapon.get();
    if (!card) {
        return;
    }
    if (main && main != _data) {
        card->SetShowName(StringUtil::Format("+{0}", _data->CurExp()));
    } else {
        card->ResetName();
    }
}

// An info press only asks for the tip. Any other press depends on the main weapon: with none set,
// this weapon becomes it; on the main weapon itself, it is taken off; on another weapon, the
// material tick is toggled.
void UIWeaponHCItem::OnCardClick(bool info) {
    if (!_data) {
        return;
    }
    if (info) {
        eng::Vector3 pos{};
        if (UIWeaponItem* card = weapon.get()) {
            pos = card->GameObject().transform().position();
            pos.y += kTipRaise;
        }
        CEventManager::FireEvent(EventSender(), CEvent::ShowWeaponTips(_data, pos));
        return;
    }
    WeaponMgr* mgr = WeaponMgr::Instance();
    const std::shared_ptr<WeaponData> main = mgr->MainWeapon();
    // The manager's events may refill the list and this cell with it: work on copies.
    const std::shared_ptr<WeaponData> data = _data;
    if (!main) {
        mgr->SetMainWeapon(data);
    } else if (main == data) {
        mgr->SetMainWeapon(nullptr);
    } else {
        if (data->TagLocked()) {
            UIPopupTips::ShowLocalized("wc_tip2");
            return;
        }
        // Equal quality is allowed: a main weapon of quality 3 accepts material of quality 3 but
        // not 4.
        if (data->Quality() > main->Quality()) {
            UIPopupTips::ShowLocalized("wc_tip3");
            return;
        }
        // Only adding is blocked once the manager says the main weapon can reach its maximum; a
        // ticked weapon can still be unticked.
        if (!data->TagSelect() && mgr->IsMainWeaponCanMax()) {
            UIPopupTips::ShowLocalized("system_tips_53");
            return;
        }
        const bool now = !data->TagSelect();
        // The flag changes before the sum, so whoever reacts to the new sum already finds the
        // matching tick. With a sum of 200 and a weapon of 50, ticking gives 250 and unticking
        // returns to 200.
        data->SetTagSelect(now);
        mgr->SetTmpTotalExp(mgr->TmpTotalExp() + (now ? data->CurExp() : -data->CurExp()));
    }
    // The manager calls above may have refilled the list and destroyed this cell, so its members
    // are touched only if it still lives.
    if (IsAlive()) {
        RefreshState();
    }
}

// ---- the page ----

// The page's widgets, each named once: the material list with its row template, the main weapon's card and texts,
// the level bar's three layers and the two buttons.
const BindTable<UIWeaponCenterHC>& UIWeaponCenterHC::Bindings() {
    // Built at the first call, because kRegistered needs the table during static initialisation.
    static const BindTable<UIWeaponCenterHC> table = [] {
        using K = eng::WidgetKind;
        using D = UIWeaponCenterHC;
        return BindTable<D>{
            Bind::Widget(eng::WidgetRow{"scrollView", K::Registered, "ScrollViewFiller"}, &D::_svf),
            Bind::Widget(eng::WidgetRow{"UIWeaponHCItem", K::Registered, "UIWeaponHCItem"}, &D::_hcItem),
            Bind::Part("UIWeaponItem", &D::_mainItem),
            Bind::Object("goBaseContainer", &D::_goBase),
            Bind::Text("txtWeaponName", &D::_txtWeaponName),
            Bind::Text("txtCurAttr", &D::_txtCurAttr),
            Bind::Text("txtNextAttr", &D::_txtNextAttr),
            Bind::Text("txtAttr", &D::_txtAttr),
            Bind::Text("txtBarAdd", &D::_txtBarAdd),
            Bind::Text("txtTargetLv", &D::_txtTargetLv),
            Bind::Image("imgBarBlack", &D::_imgBarBlack),
            Bind::Image("imgBarDark", &D::_imgBarDark),
            Bind::Image("imgBarLight", &D::_imgBarLight),
            Bind::OnClick("btnSelectAll", &D::OnClickSelectAll),
            Bind::OnClick("btnHC", &D::OnClickHC),
        };
    }();
    return table;
}

void UIWeaponCenterHC::RegisterClass() {
    DialogRegistry::RegisterBound<UIWeaponCenterHC, UIAttach>(kResKey, true, Bindings());
}

void UIWeaponCenterHC::Awake() {
    UIAttach::Awake();
    // The layout's row serves only as the template for RefillList, so it must not show as a row
    // itself.
    weapons::SetActive(_hcItem, false);
}

void UIWeaponCenterHC::OnEnable() {
    UIAttach::OnEnable();
    // The first drawing comes before the handlers are registered, so events raised by resetting
    // the sum do not redraw the page an extra time.
    RebuildList();
    RefreshMain();
    RegEventHandler<CEvent::MainWeaponChange>([this](const EventSender&, const CEvent::MainWeaponChange& e) {
        // Setting a main weapon keeps the ticks and just redraws the rows. Taking it off rebuilds
        // the list, because the ticks and their sum were chosen for that weapon. RefreshMain comes
        // last so that it reads the final sum.
        if (e.weapon) {
            RefillList();
        } else {
            RebuildList();
        }
        RefreshMain();
    });
    RegEventHandler<CEvent::WeaponHCExpChange>(
        [this](const EventSender&, const CEvent::WeaponHCExpChange&) { RefreshMain(); });
}

void UIWeaponCenterHC::OnDisable() {
    UIAttach::OnDisable();
    // The handlers go first; otherwise clearing the main weapon below would rebuild and redraw the
    // page while it is being disabled. Ticks still set on weapons are cleared by RebuildList at
    // the next enabling.
    CEventManager::UnregEventHandler(this);
    WeaponMgr::Instance()->SetMainWeapon(nullptr);
    _tmpTargetLv = 0;
}

int32_t UIWeaponCenterHC::NeedExp(const WeaponData& main, int32_t n) {
    // Level 0 and below have no row in the level table: reading one would take the first
    // threshold (or an index before it), so the bar's lower bound starts from nothing instead.
    return n < 1 ? 0 : main.GetLevelNeedExp(n, main.Quality());
}

// The ticks sit on the weapon objects and can outlast a fetch, so they are cleared one by one. The
// sum is zeroed with them, and only then are the rows drawn.
void UIWeaponCenterHC::RebuildList() {
    WeaponMgr* mgr = WeaponMgr::Instance();
    mgr->GetOwnedWeapons(&_ownWeapons);
    for (const auto& w : _ownWeapons) {
        if (w) {
            w->SetTagSelect(false);
        }
    }
    mgr->SetTmpTotalExp(0);
    RefillList();
}

void UIWeaponCenterHC::RefillList() {
    ScrollViewFiller* svf = _svf.get();
    if (!svf) {
        return;
    }
    svf->SetTemplate(_hcItem.get());
    svf->SetItemsParams(ScrollItemList(_ownWeapons));
    svf->RefreshItems(true);
    // A cell keeps its weapon between fills and redraws only its state: refresh that too.
    for (const ScrollFillView& view : svf->AllItems()) {
        if (auto* cell = view.As<UIWeaponHCItem>()) {
            cell->RefreshState();
        }
    }
}

// Both coloured layers get the same width; the black one stays untouched as the measure of a full
// bar.
void UIWeaponCenterHC::SetBarWidths(float width) {
    SetWidth(_imgBarDark, width);
    SetWidth(_imgBarLight, width);
}

// Everything shown here is a preview computed from the current experience plus the ticked sum; the
// weapon itself is not changed. Without a main weapon the card and its block are hidden and the
// texts keep their old values.
void UIWeaponCenterHC::RefreshMain() {
    WeaponMgr* mgr = WeaponMgr::Instance();
    _mainWeaponData = mgr->MainWeapon();
    const bool has = _mainWeaponData != nullptr;
    weapons::SetActive(_mainItem, has);
    weapons::SetActive(_goBase, has);
    if (!has) {
        return;
    }
    WeaponData& main = *_mainWeaponData;
    if (UIWeaponItem* card = _mainItem.get()) {
        card->SetShowData(
            _mainWeaponData, false, true,
            [this](bool) {
                // Restarts the select-all steps, so the next press after this aims one level above
                // the main weapon chosen then.
                _tmpTargetLv = 0;
                WeaponMgr::Instance()->SetMainWeapon(nullptr);
            },
            false);
    }
    const int32_t level = main.Level();
    weapons::SetText(_txtWeaponName, main.Name());
    weapons::SetText(_txtCurAttr, Localization::GetText("wc_t10") + main.GetShowAttrStr(level));
    const bool atMax = level >= WeaponData::WEAPON_MAX_LEVEL;
    weapons::SetActive(_txtNextAttr, !atMax);
    if (!atMax) {
        weapons::SetText(_txtNextAttr, Localization::GetText("wc_t11") + main.GetShowAttrStr(level + 1));
    }
    const int32_t add = mgr->TmpTotalExp();
    weapons::SetText(_txtBarAdd, add >= 1 ? StringUtil::Format("+{0}", add) : std::string());
    const int32_t exp = main.CurExp() + add;
    const int32_t reached = main.ExpToLv(exp, main.Quality());
    weapons::SetActive(_txtTargetLv, reached != level);
    // When the ticked material lifts the level, this replaces the next-level text set above: a
    // weapon of level 3 that would reach 5 shows the attributes of level 5, not 4.
    if (reached != level) {
        weapons::SetText(_txtTargetLv, Localization::GetText("wc_t13", reached));
        weapons::SetText(_txtNextAttr, Localization::GetText("wc_t11") + main.GetShowAttrStr(reached));
    }
    int32_t hi = 0;
    int32_t lo = 0;
    // Chooses the two thresholds the bar runs between. With thresholds of 100 for level 1 and 250
    // for level 2, 180 experience at level 1 gives hi 2 and lo 1, so the text reads 80/150. With
    // 40 experience the threshold of level 1 is not met, so hi is 1, lo is 0 and the text reads
    // 40/100.
    if (reached < WeaponData::WEAPON_MAX_LEVEL) {
        hi = exp >= NeedExp(main, reached) ? reached + 1 : reached;
        lo = hi - 1;
    } else {
        hi = reached;
        // A preview that just reaches the maximum keeps the last step as its span. A weapon
        // already there has lo equal to hi, which makes the span 0 and empties the bar.
        lo = level >= WeaponData::WEAPON_MAX_LEVEL ? level : reached - 1;
    }
    const int32_t into = exp - NeedExp(main, lo);
    const int32_t span = NeedExp(main, hi) - NeedExp(main, lo);
    weapons::SetText(_txtAttr, StringUtil::Format("{0}/{1}", std::max(into, 0), span));
    // Guards the division below against a span of 0.
    if (span >= 1) {
        const float w = WidthOf(_imgBarBlack);
        // The integer division cuts the share to whole percents: 80 of 150 becomes 53, so a bar
        // 300 wide is filled to about 159. The clamp keeps a negative or overfull share within the
        // bar.
        const float p = static_cast<float>(100 * into / span) * 0.01f;
        SetBarWidths(std::clamp(w * p, 0.0f, w));
    } else {
        SetBarWidths(0);
    }
}

// Each press aims one level higher than the last and ticks just enough material for it. At level 3
// the first press aims at 4 and the next at 5, up to the maximum level.
void UIWeaponCenterHC::OnClickSelectAll() {
    WeaponMgr* mgr = WeaponMgr::Instance();
    const std::shared_ptr<WeaponData> main = mgr->MainWeapon();
    if (!main) {
        UIPopupTips::ShowLocalized("wc_tip10");
        return;
    }
    if (main->IsMaxLevel()) {
        UIPopupTips::ShowLocalized("wc_tip9");
        return;
    }
    const int32_t target =
        _tmpTargetLv == 0 ? main->Level() + 1 : std::min(_tmpTargetLv + 1, WeaponData::WEAPON_MAX_LEVEL);
    _tmpTargetLv = target;
    // Experience already ticked counts towards the target: a threshold of 500 with 320 owned and
    // 100 ticked leaves 80 missing. At 0 or below, the loop takes nothing.
    int64_t missing = int64_t{NeedExp(*main, target)} - main->CurExp() - mgr->TmpTotalExp();
    int32_t total = mgr->TmpTotalExp();
    bool took = false;
    // Walks the owned list from its end, so the order delivered by GetOwnedWeapons decides which
    // material goes first.
    for (auto it = _ownWeapons.rbegin(); it != _ownWeapons.rend(); ++it) {
        const std::shared_ptr<WeaponData>& w = *it;
        if (!w || w == main) {
            continue;
        }
        // Stops as soon as the target is covered; the last weapon taken may overshoot. With 80
        // missing, weapons of 50 and 60 are both ticked and 20 of the next level's experience is
        // left unused by this test.
        if (missing < 1) {
            break;
        }
        // Both quality limits apply: a main weapon of quality 2 takes material up to 2, one of
        // quality 5 only up to 3. Weapons already ticked are skipped because the sum contains
        // them.
        if (w->Quality() <= kMaxAutoQuality && w->Quality() <= main->Quality() && !w->TagLocked() && !w->TagSelect()) {
            w->SetTagSelect(true);
            total += w->CurExp();
            missing -= w->CurExp();
            took = true;
        }
    }
    if (took) {
        // The sum is written once, after all ticks are set, so listeners never see a half-finished
        // selection. The rows need their own refill, since a change of the sum only redraws the
        // main weapon's side.
        mgr->SetTmpTotalExp(total);
        RefillList();
    }
}

void UIWeaponCenterHC::OnClickHC() {
    WeaponMgr* mgr = WeaponMgr::Instance();
    const std::shared_ptr<WeaponData> main = mgr->MainWeapon();
    if (!main) {
        UIPopupTips::ShowLocalized("wc_tip10");
        return;
    }
    if (main->IsMaxLevel()) {
        UIPopupTips::ShowLocalized("wc_tip9");
        return;
    }
    // Nothing is ticked, so no request is sent.
    if (mgr->TmpTotalExp() == 0) {
        return;
    }
    // The material is gathered from the ticks at the moment of the press, as ids only.
    std::vector<int64_t> material;
    for (const auto& w : _ownWeapons) {
        if (w && w->TagSelect()) {
            material.push_back(w->WeaponId());
        }
    }
    _tmpTargetLv = 0;
    // The reply may arrive after the page is gone; the reference then yields null and the reply is
    // dropped.
    eng::Ref<UIWeaponCenterHC> self(this);
    mgr->ReqUpgradeWeapon(main->WeaponId(), material, [self](const std::shared_ptr<CSTcpMsg>& msg) {
        if (UIWeaponCenterHC* page = self.get()) {
            page->OnUpgradeReply(msg);
        }
    });
}

// On a failed or empty reply the ticks and the sum stay as they are, so the same fusion can be
// requested again.
void UIWeaponCenterHC::OnUpgradeReply(const std::shared_ptr<CSTcpMsg>& msg) {
    if (!msg || !msg->Rsp || msg->Rsp->code != 0) {
        return;
    }
    const auto rsp = msg->RspAs<MsgRspUpgradeWeapon>();
    if (!rsp) {
        return;
    }
    // The sum has to be reset before the preview is drawn, or the spent material would still be
    // added to it.
    RebuildList();
    RefreshMain();
    // The main weapon is read again because it may have been taken off while the request was under
    // way, for example by OnDisable; no message is shown then.
    const std::shared_ptr<WeaponData> main = WeaponMgr::Instance()->MainWeapon();
    if (!main) {
        return;
    }
    // The quality number is used directly as the message style, so the two numberings must stay
    // aligned.
    const auto style = static_cast<EMessageTipsStyle>(main->Quality());
    // A reply without data still counts as a success and reports 0 experience.
    const int32_t exp = rsp->data ? rsp->data->exp : 0;
    const std::string name = main->Name();
    UIPopupMessage::Show(Localization::GetText("wc_tip4", name, exp), style);
    if (main->IsMaxLevel()) {
        UIPopupMessage::Show(name + Localization::GetText("wc_tip9"), style);
    }
}

}  // namespace wendle
