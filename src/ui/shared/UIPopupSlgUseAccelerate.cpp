// The world-map speed-up pop-up: the item view with its count controls, the recommendation,
// the time refresh, the credit finish per group and the reaction to a successful item use.
#include "ui/shared/UIPopupSlgUseAccelerate.h"

#include <algorithm>
#include <any>
#include <cmath>
#include <string>
#include <utility>

#include "app/Global.h"
#include "app/ports/BagMgrPort.h"
#include "app/ports/FeatureGatePorts.h"
#include "config/items/JCItemData.gen.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "foundation/design/ServiceSlotImpl.h"
#include "net/records/BaseRecords.gen.h"
#include "player/items/PropData.h"
#include "player/items/PropMgr.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/ItemIcon.h"
#include "ui/shared/SlgUnitMgrPort.h"
#include "ui/shared/UIPropItem.h"
#include "ui/shared/WidgetShow.h"
#include "util/time/UtilityCountdown.h"

namespace wendle {

// Lets the player shorten a running world-map timer with owned speed-up items or finish it for
// credits. Show packs the timer into a context; OnUIEnable unpacks it and _RefreshContent fills
// one of two views by _showIdx: 0 for one item and a count, 1 for a recommended mix. RefreshTime
// repeats until the time left is zero, then closes the pop-up. The use buttons only send requests;
// the success event reloads the timer. The recommendation reads _ownProps as sorted by
// RefreshItemView, so that view must be filled first.
template struct ServiceSlot<SlgUnitMgrPort>;
// An explicit instantiation emits the slot's members into this object file, so dropping it can
// leave users elsewhere without definitions at link time.
template struct ServiceSlot<SlgAcademyMgrPort>;

namespace {

// Gives the type table a getter and a setter for both references of a row, so it can reach them
// without knowing the class.
void RegisterRow(eng::UiTypeTable& table) {
    using namespace eng::fields;
    using R = UISlgAccPorpItem;
    table.Register<R>("UISlgAccPorpItem", {ComponentRef<R, UIPropItem>(
                                               "_propItem", "UIPropItem", [](const R& r) { return r._propItem.get(); },
                                               [](R& r, UIPropItem* p) { r._propItem = p; }),
                                           ObjectRef<R>(
                                               "_goSel", [](const R& r) { return r._goSel.get(); },
                                               [](R& r, eng::SceneObject* o) { r._goSel = o; })});
}

// Runs during static initialisation, so the row type and the dialog are registered before anyone
// asks for them; the constant exists only for that side effect.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterRow);
    UIPopupSlgUseAccelerate::RegisterClass();
    return true;
}();

using widget_show::SetShown;
using widget_show::SetText;

/// Seconds one piece removes; below 1 removes nothing.
int32_t Seconds(const PropData& p) { return p.GetPropArgs(0); }

/// The credit row of a missing price.
JCItemData CreditRow(int32_t price) {
    JCItemData row;
    row.type = static_cast<int32_t>(EType::TYPE_CREDIT);
    row.number = price;
    return row;
}

}  // namespace

void UISlgAccPorpItem::SetData(const std::shared_ptr<PropData>& pd, bool bSel,
                               std::function<void(const std::shared_ptr<PropData>&)> callback) {
    _callback = std::move(callback);
    UIPropItem* prop = _propItem.get();
    // The icon is shown again only for a different item object. The count further down is set on
    // every fill, because the same object can come back with fewer pieces.
    if (pd != _data) {
        _data = pd;
        if (prop && prop->_itemIcon) {
            prop->_itemIcon->Show(pd);
        }
    }
    if (prop) {
        // Replaced on every fill, so a row reused for another view keeps no older handler.
        if (_callback) {
            prop->SetCallback([this](const std::shared_ptr<ItemIconData>&) {
                // The copy keeps the handler alive while it runs: OnClickRow refills the rows, and
                // that assigns a new _callback to this very row.
                if (auto call = _callback) {
                    call(_data);
                }
            });
        } else {
            prop->SetCallback(nullptr);
        }
        prop->SetCount(pd ? pd->Count() : 0);
    }
    SetShown(_goSel.get(), bSel);
}

// The pop-up's widgets, each named once: the panel, the title, the timer's slider and time left, the item row
// template, the speed-up of the chosen count with its slider, count and fee, the empty note, the two use buttons, the
// recommended choice with its time, row template and speed-up, and the close, fewer, more and quick buttons.
const BindTable<UIPopupSlgUseAccelerate>& UIPopupSlgUseAccelerate::Bindings() {
    static const BindTable<UIPopupSlgUseAccelerate> table = [] {
        using U = UIPopupSlgUseAccelerate;
        return BindTable<U>{
            Bind::Object("goPanel", &U::goPanel),
            Bind::Text("txtTitle", &U::txtTitle),
            Bind::Object("sliderTime", &U::sliderTime),
            Bind::Text("txtRTime", &U::txtRTime),
            Bind::Part("UISlgAccPorpItem", &U::_rowTemplate),
            Bind::Text("txtAccTime", &U::txtAccTime),
            Bind::Object("sliderSel", &U::sliderSel),
            Bind::Text("txtSelCnt", &U::txtSelCnt),
            Bind::Text("txtFeeCnt", &U::txtFeeCnt),
            Bind::Text("txtEmpty", &U::txtEmpty),
            Bind::Button("btnUse", &U::btnUse, &U::OnClickUse),
            Bind::Button("btnQuickUse", &U::btnQuickUse, &U::OnClickQuickUse),
            Bind::Object("goQuickSel", &U::goQuickSel),
            Bind::Text("txtRTime2", &U::txtRTime2),
            Bind::Part("UISlgAccPorpItem2", &U::_rowTemplate2),
            Bind::Text("txtPropAccTime", &U::txtPropAccTime),
            Bind::OnClick("btnClose", &U::OnClickClose),
            Bind::OnClick("btnDec", &U::OnClickDec),
            Bind::OnClick("btnAdd", &U::OnClickAdd),
            Bind::OnClick("btnQuick", &U::OnClickQuick),
            Bind::OnClick("btnUseQuc", &U::OnClickUseQuc),
        };
    }();
    return table;
}

void UIPopupSlgUseAccelerate::RegisterClass() {
    DialogRegistry::RegisterBound<UIPopupSlgUseAccelerate, CGameUI>(kResKey, true, Bindings());
}

void UIPopupSlgUseAccelerate::Show(int32_t rt, int32_t tt, int64_t buildId, ESlgAccGroup accGroup) {
    auto ctx = std::make_shared<UseAccContex>();
    ctx->RemainTime = rt;
    ctx->TotalTime = tt;
    // The time left is counted from this moment, so rt has to be current when Show is called.
    ctx->StartTime = UseAccRealTime();
    ctx->AccGroup = accGroup;
    ctx->TagSlg = true;
    ctx->BuildingId = buildId;
    if (CUIManager* mgr = CUIManager::Current()) {
        RegisterClass();
        // The any holds a shared_ptr to UseAccContex, and OnUIEnable must ask for exactly that
        // type.
        mgr->OpenUI<UIPopupSlgUseAccelerate>(std::make_shared<UIContex>(std::any(ctx)), true);
    }
}

void UIPopupSlgUseAccelerate::Awake() {
    SingleInstanceUI::Awake();
    // The templates serve only as sources for FillRows, which shows its copies itself.
    SetShown(_rowTemplate, false);
    SetShown(_rowTemplate2, false);
    if (sliderSel) {
        // Added in Awake rather than OnUIEnable, so showing the pop-up again does not stack a
        // second listener.
        sliderSel->onValueChanged.AddListener([this](float v) { OnSliderChanged(v); });
    }
}

void UIPopupSlgUseAccelerate::OnUIEnable() {
    if (uicontext && uicontext->customContex.has_value()) {
        // The pointer form of any_cast gives null for another type instead of throwing; _ctx is
        // then null and the refresh does nothing.
        const auto* ctx = std::any_cast<std::shared_ptr<UseAccContex>>(&uicontext->customContex);
        _ctx = ctx ? *ctx : nullptr;
    }
    _RefreshContent();
    // A show of the shown pop-up runs this again: one subscription, not two.
    CEventManager::UnregEventHandler(this);
    RegEventHandler<CEvent::SlgItemSpeedUpSuccess>(
        [this](const EventSender&, const CEvent::SlgItemSpeedUpSuccess&) { OnSpeedUpSuccess(); });
}

// Neither timer nor the event may reach a hidden pop-up; the next OnUIEnable subscribes again and
// restarts the refresh through _RefreshContent.
void UIPopupSlgUseAccelerate::OnUIDisable() {
    CEventManager::UnregEventHandler(this);
    CancelInvoke(&UIPopupSlgUseAccelerate::RefreshTime);
    CancelInvoke(&UIPopupSlgUseAccelerate::Recount);
}

// Nothing is counted down in a field: the result is the stored time less the whole seconds since
// StartTime. With 100 stored and 2.9 seconds passed it is 98, and it stays at 0 after the end.
int32_t UIPopupSlgUseAccelerate::RemainTime() const {
    if (!_ctx) {
        return 0;
    }
    const int64_t passed = static_cast<int64_t>(UseAccRealTime() - _ctx->StartTime);  // truncated
    return static_cast<int32_t>(std::clamp<int64_t>(_ctx->RemainTime - passed, 0, INT32_MAX));
}

void UIPopupSlgUseAccelerate::End() {
    CancelInvoke(&UIPopupSlgUseAccelerate::RefreshTime);
    CancelInvoke(&UIPopupSlgUseAccelerate::Recount);
    Dispose();
}

// An empty list gives null even though _selIdx is then 0, so callers test the result and not the
// index.
std::shared_ptr<PropData> UIPopupSlgUseAccelerate::Chosen() const {
    return _selIdx >= 0 && static_cast<size_t>(_selIdx) < _ownProps.size() ? _ownProps[_selIdx] : nullptr;
}

void UIPopupSlgUseAccelerate::_RefreshContent() {
    if (!_ctx) {
        return;
    }
    SetShown(goPanel, _showIdx == 0);
    SetShown(goQuickSel, _showIdx == 1);
    if (_showIdx == 0) {
        RefreshItemView();
    } else {
        RefreshRecView();
    }
    // Each refresh restarts the repetition, so repeated calls leave one running timer and not
    // several.
    CancelInvoke(&UIPopupSlgUseAccelerate::RefreshTime);
    RefreshTime();
    // RefreshTime disposes the pop-up when the time is already up, and no timer may be started
    // after that.
    if (!disposed()) {
        InvokeRepeating(&UIPopupSlgUseAccelerate::RefreshTime, kRefreshRate, kRefreshRate);
    }
}

void UIPopupSlgUseAccelerate::RefreshItemView() {
    SetText(txtTitle, Localization::GetText("speedup_title"));
    SetText(txtRTime, Utility::ToSampleHMS(RemainTime()));
    // Both queries fill the same list, so it has to start empty or a refresh would show the items
    // twice.
    _ownProps.clear();
    if (PropMgr* props = PropMgr::Instance()) {
        props->GetOwnProps(static_cast<int32_t>(_ctx->AccGroup), &_ownProps);
        props->GetOwnProps(static_cast<int32_t>(ESlgAccGroup::SlgGeneral), &_ownProps);
    }
    // The order is more than display: _calRecommendProps walks this list backwards to take the
    // longest items first. Items that tie keep the order in which they were fetched.
    std::stable_sort(_ownProps.begin(), _ownProps.end(),
                     [](const std::shared_ptr<PropData>& a, const std::shared_ptr<PropData>& b) {
                         // Own group before the general one, shorter items first within a group.
                         if (a->PropGroupValue() == b->PropGroupValue()) {
                             return Seconds(*a) < Seconds(*b);
                         }
                         return a->PropGroupValue() > b->PropGroupValue();
                     });
    // The selection is kept by position across refreshes. If the last of three rows was selected
    // and its item is used up, index 2 becomes 1.
    _selIdx = _ownProps.empty() ? 0 : std::clamp<int32_t>(_selIdx, 0, static_cast<int32_t>(_ownProps.size()) - 1);
    SetShown(txtEmpty, _ownProps.empty());
    FillRows(_baseProps, _rowTemplate, _ownProps, true);
    const std::shared_ptr<PropData> chosen = Chosen();
    // The count is suggested anew on each refill, which replaces a count the player had set.
    _selCnt = chosen ? SuggestCount(*chosen, RemainTime()) : 0;
    RefreshCount();
    SetUseGrey(_ownProps.empty());
}

void UIPopupSlgUseAccelerate::FillRows(std::vector<eng::Ref<UISlgAccPorpItem>>& rows, UISlgAccPorpItem* tmpl,
                                       const std::vector<std::shared_ptr<PropData>>& props, bool withSel) {
    // Rows are only added, never removed; a shorter list hides the surplus below, and a later
    // longer one uses them again.
    while (rows.size() < props.size() && tmpl) {
        eng::Transform* parent = tmpl->transform().parent();
        eng::SceneObject* copy = eng::Instantiate(tmpl->GameObject(), parent);
        auto* row = copy ? copy->GetComponent<UISlgAccPorpItem>() : nullptr;
        // Without this exit a copy lacking the row component would keep the loop running, since
        // rows would never grow.
        if (!row) {
            break;
        }
        rows.emplace_back(row);
    }
    for (size_t i = 0; i < rows.size(); ++i) {
        UISlgAccPorpItem* row = rows[i].get();
        if (!row) {
            continue;
        }
        if (i >= props.size()) {
            SetShown(row, false);
            continue;
        }
        SetShown(row, true);
        if (withSel) {
            row->SetData(props[i], static_cast<int32_t>(i) == _selIdx,
                         [this](const std::shared_ptr<PropData>& pd) { OnClickRow(pd); });
        } else {
            row->SetData(props[i], false, nullptr);
        }
    }
}

// Suggests as many pieces as fit without waste, and stores in _singleMaxCnt the number that covers
// the whole time. With 250 seconds left and 60 per piece it suggests 4, or fewer if fewer are
// owned, and sets the maximum to 5, whose last piece is partly wasted.
int32_t UIPopupSlgUseAccelerate::SuggestCount(const PropData& pd, int32_t rt) {
    const int32_t s = Seconds(pd);
    if (s < 1) {
        return rt != 0 ? 1 : 0;
    }
    const int32_t q = rt / s;
    _singleMaxCnt = rt % s != 0 ? q + 1 : q;
    return std::min(q, pd.Count());
}

void UIPopupSlgUseAccelerate::RefreshCount() {
    const std::shared_ptr<PropData> chosen = Chosen();
    int64_t chosenTime = 0;
    int32_t count = 0;
    if (chosen) {
        count = chosen->Count();
        // _singleMaxCnt ignores how many pieces are owned, so the choice is capped here, whichever
        // control changed it.
        _selCnt = std::min(_selCnt, count);
        // The product is taken in 64 bits: 30000 pieces of 86400 seconds make 2592000000, more
        // than an int32_t holds. It is clamped only for display.
        chosenTime = int64_t{_selCnt} * Seconds(*chosen);
    } else {
        _selCnt = 0;
    }
    const int32_t shownTime = static_cast<int32_t>(std::clamp<int64_t>(chosenTime, 0, INT32_MAX));
    SetText(txtAccTime, Localization::GetText("speedup_tips3") + Utility::ToSampleHMS(shownTime));
    if (sliderSel) {
        // Set without a notice: read back through the rounding up, a float fraction such as 4/10 could
        // come back as one piece more than chosen.
        sliderSel->SetValueWithoutNotify(count < 1 ? 0.0f : static_cast<float>(_selCnt) / static_cast<float>(count));
    }
    SetText(txtSelCnt, std::to_string(_selCnt));
    // The delay depends on the chosen total, so an earlier pending recount is dropped before a new
    // one is set.
    CancelInvoke(&UIPopupSlgUseAccelerate::Recount);
    const int32_t rt = RemainTime();
    // With 250 seconds left and 4 pieces of 60 chosen, the recount comes after 10 seconds.
    if (rt > chosenTime) {
        // Once the chosen pieces would remove more than is left, the choice follows the timer.
        Invoke(&UIPopupSlgUseAccelerate::Recount, static_cast<float>(rt - chosenTime));
    }
}

// Replaces the current choice, even one made by hand, with the suggestion for the time now left.
// SuggestCount also renews _singleMaxCnt, so it must run before RefreshCount.
void UIPopupSlgUseAccelerate::Recount() {
    const std::shared_ptr<PropData> chosen = Chosen();
    _selCnt = chosen ? SuggestCount(*chosen, RemainTime()) : 0;
    RefreshCount();
}

void UIPopupSlgUseAccelerate::OnClickDec() {
    if (_selCnt > 0) {
        --_selCnt;
        RefreshCount();
    }
}

void UIPopupSlgUseAccelerate::OnClickAdd() {
    // The limit is the rounded-up number, so the player may go one piece past the suggestion to
    // finish the timer completely.
    if (_selCnt < _singleMaxCnt) {
        ++_selCnt;
        RefreshCount();
    }
}

void UIPopupSlgUseAccelerate::OnSliderChanged(float v) {
    const std::shared_ptr<PropData> chosen = Chosen();
    // With nothing to choose, the handle is put back to zero without a notice, which would
    // otherwise call this handler again.
    if (!chosen) {
        if (sliderSel) {
            sliderSel->SetValueWithoutNotify(0);
        }
        SetText(txtSelCnt, "0");
        SetText(txtAccTime, Localization::GetText("speedup_tips3") + "00:00:00");
        return;
    }
    // Rounding up makes any movement off zero choose at least one piece, if the maximum allows it:
    // with 10 owned, 0.31 gives 3.1 and so 4. RefreshCount then moves the handle to 0.4.
    const int32_t n =
        std::min(_singleMaxCnt, static_cast<int32_t>(std::ceil(static_cast<double>(chosen->Count()) * v)));
    if (n != _selCnt) {
        _selCnt = n;
        RefreshCount();
    }
}

void UIPopupSlgUseAccelerate::OnClickRow(const std::shared_ptr<PropData>& pd) {
    auto it = std::find(_ownProps.begin(), _ownProps.end(), pd);
    // An item no longer in the list falls back to the first row.
    const int32_t idx = it == _ownProps.end() ? 0 : static_cast<int32_t>(it - _ownProps.begin());
    if (idx == _selIdx) {
        return;
    }
    _selIdx = _ownProps.empty() ? 0 : std::clamp<int32_t>(idx, 0, static_cast<int32_t>(_ownProps.size()) - 1);
    // Refilling all rows moves the selection mark; Recount then suggests a count for the new item,
    // as the old count belonged to another duration.
    FillRows(_baseProps, _rowTemplate, _ownProps, true);
    Recount();
}

void UIPopupSlgUseAccelerate::OnClickUse() {
    const int32_t rt = RemainTime();
    const std::shared_ptr<PropData> chosen = Chosen();
    if (!_ctx || rt < 1 || !chosen || Seconds(*chosen) < 1) {
        return;
    }
    const int32_t s = Seconds(*chosen);
    // The time may have run down since the count was chosen, so the need is worked out again,
    // rounded up: 130 seconds at 60 each need 3 pieces, and a choice of 5 is cut to 3.
    const int32_t n = std::min({(rt + s - 1) / s, chosen->Count(), _selCnt});
    if (n < 1) {
        return;
    }
    _tmpUseDic.clear();
    // The request is keyed by the owned item's ID(), not by PropID(), which names its kind.
    _tmpUseDic[chosen->ID()] = n;
    SlgUnitMgrPort::Current()->ReqSlgItemSpeedUp(_ctx->BuildingId, _ctx->AccGroup, _tmpUseDic);
}

// Fills the time greedily, longest items first, and never beyond what is left. With 4000 seconds,
// one own item of 3600 and two of 300, it takes one of each and leaves 100; general items of 60
// then add one, for 3960 in total. The total is only reset here; RefreshRecView computes it.
void UIPopupSlgUseAccelerate::_calRecommendProps() {
    _tmpRecProps.clear();
    _tmpRecTotalTime = 0;
    int32_t rt = RemainTime();
    PropMgr* mgr = PropMgr::Instance();
    const int32_t general = static_cast<int32_t>(ESlgAccGroup::SlgGeneral);
    // The time left is captured by reference, so the general pass continues with what the own
    // group did not cover.
    auto pass = [&](bool generalPass) {
        for (auto it = _ownProps.rbegin(); it != _ownProps.rend(); ++it) {
            const PropData& p = **it;
            if ((p.PropGroupValue() == general) != generalPass) {
                continue;
            }
            const int32_t s = Seconds(p);
            if (s < 1) {
                continue;
            }
            // Rounding down skips items longer than the remainder, so no piece of the
            // recommendation is partly wasted.
            const int32_t n = std::min(rt / s, p.Count());
            if (n < 1) {
                continue;
            }
            std::shared_ptr<PropData> fresh = mgr ? mgr->GetOncePropData(p.PropID()) : nullptr;
            if (!fresh) {
                continue;  // no config row
            }
            // The record joins the owned item's ID with the recommended count, which OnClickUseQuc
            // reads back for the request.
            auto record = std::make_shared<CJsonProps>();
            record->id = p.ID();
            record->type = p.PropID();
            record->count = n;
            fresh->SetServerData(record);
            _tmpRecProps.push_back(std::move(fresh));
            rt -= n * s;
        }
    };
    pass(false);
    if (rt > 0) {
        pass(true);
    }
}

void UIPopupSlgUseAccelerate::RefreshRecView() {
    SetText(txtRTime2, Utility::ToSampleHMS(RemainTime()));
    FillRows(_recProps, _rowTemplate2, _tmpRecProps, false);
    int64_t total = 0;
    for (const auto& p : _tmpRecProps) {
        total += int64_t{Seconds(*p)} * p->Count();
    }
    // Kept for OnClickUseQuc, which compares it with the time left to see whether the
    // recommendation has become too large.
    _tmpRecTotalTime = static_cast<int32_t>(std::clamp<int64_t>(total, 0, INT32_MAX));
    SetText(txtPropAccTime, Localization::GetText("speedup_tips2") + ": " + Utility::ToSampleHMS(_tmpRecTotalTime));
}

void UIPopupSlgUseAccelerate::OnClickQuickUse() {
    // Worked out before the view changes, so an empty result leaves the player on the item view
    // with a tip. This happens, for example, when the time left is shorter than each owned item.
    _calRecommendProps();
    if (_tmpRecProps.empty()) {
        UIPopupTips::Show(Localization::GetText("speedup_tips6"));
        return;
    }
    _showIdx = 1;
    _RefreshContent();
}

void UIPopupSlgUseAccelerate::OnClickUseQuc() {
    if (!_ctx) {
        return;
    }
    const int32_t rt = RemainTime();
    if (rt < 1) {
        End();
        return;
    }
    // The timer kept running while the recommendation was on show. With 3960 seconds recommended
    // and 3900 left, the mix is worked out again before it is sent.
    if (rt < _tmpRecTotalTime) {
        _calRecommendProps();
        RefreshRecView();
    }
    // The new mix can be empty once the time left is below the shortest item; the player then
    // returns to the item view.
    if (_tmpRecProps.empty()) {
        UIPopupTips::Show(Localization::GetText("speedup_tips6"));
        _showIdx = 0;
        _RefreshContent();
        return;
    }
    _tmpUseDic.clear();
    for (const auto& p : _tmpRecProps) {
        _tmpUseDic[p->ID()] = p->Count();
    }
    SlgUnitMgrPort::Current()->ReqSlgItemSpeedUp(_ctx->BuildingId, _ctx->AccGroup, _tmpUseDic);
}

void UIPopupSlgUseAccelerate::RefreshTime() {
    if (!_ctx || disposed()) {
        return;
    }
    const int32_t rt = RemainTime();
    if (_showIdx == 0) {
        if (sliderTime) {
            sliderTime->SetValueWithoutNotify(
                _ctx->TotalTime >= 1 ? static_cast<float>(rt) / static_cast<float>(_ctx->TotalTime) : 0.0f);
        }
        if (_ctx->TotalTime >= 1) {
            SetText(txtRTime, Utility::ToSampleHMS(rt));
        }
        Global::SetTextContent(txtFeeCnt, EType::TYPE_CREDIT, Global::SlgTime2Credits(rt), true, "N0");
    } else {
        SetText(txtRTime2, Utility::ToSampleHMS(rt));
    }
    // This comes last because End disposes the pop-up, and the widgets above must not be touched
    // after it.
    if (rt == 0) {
        End();
    }
}

void UIPopupSlgUseAccelerate::OnClickQuick() {
    if (!_ctx || RemainTime() <= 0) {
        return;
    }
    const int64_t id = _ctx->BuildingId;
    // The reply can arrive after the pop-up has gone, so it holds a reference it can test instead
    // of a bare this. A code other than 0 leaves the pop-up open.
    eng::Ref<UIPopupSlgUseAccelerate> self(this);
    auto reply = [self](int32_t code) {
        if (UIPopupSlgUseAccelerate* dlg = self.get(); dlg && !dlg->disposed() && code == 0) {
            dlg->End();
        }
    };
    // Returns true if the credits suffice; otherwise it opens the payment recommendation for the
    // price and the caller sends nothing.
    auto payOrRecommend = [](int32_t price) {
        if (BagMgrPort::Current()->CheckResEnough(EType::TYPE_CREDIT, price, 0)) {
            return true;
        }
        const JCItemData need = CreditRow(price);
        Global::ShowPayRec(&need, false, nullptr);
        return false;
    };
    switch (_ctx->AccGroup) {
        case ESlgAccGroup::Produce:
        case ESlgAccGroup::Treatment: {
            const bool produce = _ctx->AccGroup == ESlgAccGroup::Produce;
            const std::optional<BuildingQueueState> b = BuildingGatePort::Current()->GetBuildingQueues(id);
            // The queue may have ended since the pop-up opened; then there is nothing to pay for.
            if (!b || !(produce ? b->producing : b->curing)) {
                return;
            }
            // The price comes from the queue's own remaining time at the click, not from the
            // pop-up's countdown, so it can differ slightly from the fee shown.
            const int32_t price = Global::SlgTime2Credits(produce ? b->soldierQueueRemainTime : b->cureRemainTime);
            if (payOrRecommend(price)) {
                SlgUnitMgrPort::Current()->ReqSoldierCompleteQueue(id, produce ? 0 : 2, reply);
            }
            break;
        }
        case ESlgAccGroup::Research: {
            const std::optional<SlgAcademyView> a =
                SlgAcademyMgrPort::Current()->GetAcademyData(static_cast<int32_t>(id));
            if (!a || !a->upgrading) {
                return;
            }
            if (payOrRecommend(Global::SlgTime2Credits(a->researchRemainTime))) {
                SlgAcademyMgrPort::Current()->ReqCompletedUpgradeAcademy(a->TypeId, reply);
            }
            break;
        }
        default:
            break;
    }
}

// The event's content is not used: the new times are read from the building or academy, and the
// pop-up closes if the work there has finished.
void UIPopupSlgUseAccelerate::OnSpeedUpSuccess() {
    if (!_ctx || _ctx->BuildingId <= 0) {
        return;
    }
    const int64_t id = _ctx->BuildingId;
    switch (_ctx->AccGroup) {
        case ESlgAccGroup::Treatment:
        case ESlgAccGroup::Produce: {
            const bool produce = _ctx->AccGroup == ESlgAccGroup::Produce;
            const std::optional<BuildingQueueState> b = BuildingGatePort::Current()->GetBuildingQueues(id);
            if (!b) {
                return;
            }
            if (!(produce ? b->producing : b->curing)) {
                End();
                return;
            }
            _ctx->TotalTime = produce ? b->soldierQueueCd : b->cureTotalTime;
            _ctx->RemainTime = produce ? b->soldierQueueRemainTime : b->cureRemainTime;
            break;
        }
        case ESlgAccGroup::Research: {
            const std::optional<SlgAcademyView> a =
                SlgAcademyMgrPort::Current()->GetAcademyData(static_cast<int32_t>(id));
            if (!a) {
                return;
            }
            if (a->upgrading) {
                _ctx->RemainTime = a->researchRemainTime;
                _ctx->TotalTime = a->researchNeedTime;
            }
            // Finished research leaves the old times in the context, so the upgrading flag is
            // tested as well as the time.
            if (!a->upgrading || _ctx->RemainTime <= 0) {
                End();
                return;
            }
            break;
        }
        default:
            return;
    }
    // StartTime must move together with RemainTime. If 200 seconds are reported 100 seconds after
    // opening, the old start would subtract those 100 again and show 100.
    _ctx->StartTime = UseAccRealTime();
    if (_ctx->RemainTime >= 1) {
        // Going back to the item view also reloads the owned items, so a recommendation built from
        // the old counts is not offered again.
        _showIdx = 0;
        _RefreshContent();
    } else {
        End();
    }
}

void UIPopupSlgUseAccelerate::OnClickClose() {
    // From the recommendation the close button goes back one step; only from the item view does it
    // close the pop-up.
    if (_showIdx == 1) {
        _showIdx = 0;
        _RefreshContent();
        return;
    }
    Close();
}

// Changes only the tint, and the buttons still receive clicks: without an item OnClickUse returns
// at once and OnClickQuickUse shows a tip.
void UIPopupSlgUseAccelerate::SetUseGrey(bool grey) {
    _useGrey = grey;
    const eng::Color tint = grey ? eng::Color(0.5f, 0.5f, 0.5f, 1) : eng::Color(1, 1, 1, 1);
    for (eng::SceneObject* b : {btnUse, btnQuickUse}) {
        if (auto* img = b ? b->GetComponent<eng::Image>() : nullptr) {
            img->SetColor(tint);
        }
    }
}

}  // namespace wendle
