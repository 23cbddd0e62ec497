// The operation event pass.
#include "player/ui/pass/UIOperationYRPass.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "activities/ActivityMgr.h"
#include "activities/OperationYRPassMgr.h"
#include "config/tables/JCActivity.gen.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "events/catalog/ActivityEvents.gen.h"
#include "events/catalog/CEvent.h"
#include "events/catalog/GameFlowEvents.gen.h"
#include "events/CEventManager.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/ScrollViewFiller.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/LayoutHints.h"
#include "ui/shared/WidgetShow.h"
#include "util/time/UtilityCountdown.h"
#include "util/time/UtilityTime.h"

namespace wendle {

using widget_show::SetText;

// Shows the operation event's pass by feeding the shared pass dialog from `OperationYRPassMgr` and
// counting down to the end of the event's activity. `SetInfo` copies the manager's lines into rows
// and redraws; it runs again whenever the manager announces an update. Purchases and claims go the
// other way, through the small overrides at the end that forward to the manager. A repeating timer
// runs beside this, refreshes the remaining time and disposes the dialog one tick after the time
// has run out. `_ticked` and `_remaining` carry the timer's state from one tick to the next.
const PassDialogBase::Host UIOperationYRPass::kHost{kResKey,
                                                    "goHHInfoItem",
                                                    "goHHInfoItemGet",
                                                    "OperationYRPassInfoItem",
                                                    {{"txtTitle", "sspvp_desc_2"},
                                                     {"txtBattle", "sspvp_desc_3"},
                                                     {"txtDeslv", "sspvp_desc_4"},
                                                     {"txtFree", "str_buy_free"},
                                                     {"txtAdvanced", "upgrade_star"},
                                                     {"txtLavish", "sspvp_desc_5"},
                                                     {"txtBuy1", "sspvp_desc_6"},
                                                     {"txtBuy2", "sspvp_desc_7"},
                                                     {"txtGetAward", "great_value_gift_8"},
                                                     {"btnBuy1/goMask/txtDes", "sspvp_desc_11"},
                                                     {"btnBuy2/goMask/txtDes", "sspvp_desc_12"},
                                                     {"txtShowlv", "base_level"}},
                                                    "sspvp_desc_8",
                                                    "sspvp_desc_1",
                                                    "imgTip",
                                                    "pve_info",
                                                    "sspvp_desc_help",
                                                    BuyLook::ButtonMask,
                                                    true,
                                                    true};

// The dialog's widgets beyond every pass dialog's: the level rows, the second points line and the progress.
const BindTable<UIOperationYRPass>& UIOperationYRPass::Bindings() {
    static const BindTable<UIOperationYRPass> table = [] {
        using U = UIOperationYRPass;
        // The two level rows carry no target here, because `PassBindings` points them at the
        // base's members by their names in `kHost`. The other two widgets belong to this dialog
        // alone and bind to its own members.
        return PassBindings(kHost, BindTable<U>{
                                       OperationRowHead(kHost.rowTemplate),
                                       OperationRowHead(kHost.lastRow),
                                       Bind::Text("txtScore2", &U::_txtScore2),
                                       Bind::Image("imgProgress", &U::_imgProgress),
                                   });
    }();
    return table;
}

// How the widgets are laid out: the level rows' own widgets (the template saved hidden), the purchases' masks with
// their texts, and the level line.
const LayoutHintTable& UIOperationYRPass::LayoutHints() {
    static const LayoutHintTable hints = [] {
        using K = eng::WidgetKind;
        LayoutHintTable t = OperationRowHints(kHost.rowTemplate, true);
        Append(t, OperationRowHints(kHost.lastRow, false));
        // The masks sit under the buttons in this dialog, as `BuyLook::ButtonMask` expects. These
        // paths must stay the same as the "goMask/txtDes" entries in the texts of `kHost`, or
        // those texts have no laid-out widget to go to.
        for (const char* button : {"btnBuy1", "btnBuy2"}) {
            t.push_back({std::string(button) + "/goMask", K::Go, {}});
            t.push_back({std::string(button) + "/goMask/txtDes", K::Txt, {}});
        }
        t.push_back({"txtShowlv", K::Txt, {}});
        return PassHints(std::move(t));
    }();
    return hints;
}

void UIOperationYRPass::RegisterClass() {
    RegisterBoundWithHints<UIOperationYRPass, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

void UIOperationYRPass::Awake() {
    // The base goes first, so that its own set-up is done before the list is used below.
    PassDialogBase::Awake();
    // The rows sit a little below the list's top.
    if (ScrollViewFiller* list = _goScrollview.get(); list && list->ScrollView) {
        // Sets the whole local position, so x and z become 0 as well as y becoming -8. The shift
        // is skipped if the list, its scroll view or the content is absent.
        if (eng::RectTransform* content = list->ScrollView->content()) {
            content->SetLocalPosition({0, -8, 0});
        }
    }
}

void UIOperationYRPass::OnUIEnable() {
    // A dialog shown again may still hold a `_remaining` below 1 from its last showing. Clearing
    // the flag before the timer starts makes the first tick work out a fresh time instead of
    // closing at once.
    _ticked = false;
    PassDialogBase::OnUIEnable();
    // The first delay is 0, so the time line is filled without waiting a full interval.
    InvokeRepeating(&UIOperationYRPass::OnTimer, 0, 1);
}

void UIOperationYRPass::Subscribe() {
    // A purchase or claim changes nothing in the dialog directly; the new state becomes visible
    // when this event makes `SetInfo` read the manager again.
    RegEventHandler<CEvent::UpdateUIOperationYRPass>(
        [this](const EventSender&, const CEvent::UpdateUIOperationYRPass&) { SetInfo(); });
    RegEventHandler<CEvent::GetJuDianZhanPassAward>(
        [this](const EventSender&, const CEvent::GetJuDianZhanPassAward& e) {
            OnClickGetPassAward(e.passLevevl, e.rewardLevel);
        });
}

void UIOperationYRPass::SetInfo() {
    OperationYRPassMgr* mgr = OperationYRPassMgr::Instance();
    // Has to come before the list is read, so that the rows are taken from the manager after its
    // set-up.
    mgr->InitCfg();
    _operationYRPassDataItemInfos.clear();
    for (const OperationYRPassDataItemInfo& line : mgr->OperationYRPassDataItemInfoList()) {
        // Each row owns its own constant copy. Rows still held by the list stay valid and
        // unchanged when the manager rebuilds its lines or this vector is cleared.
        _operationYRPassDataItemInfos.push_back(std::make_shared<const OperationYRPassDataItemInfo>(line));
    }
    _activity = ActivityMgr::Instance()->GetConfigFromType(kActivityType);
    // Comes last because the redraw relies on the rows gathered above; `SetScoreLines`, for one,
    // reads the final row.
    UpdateView();
}

void UIOperationYRPass::SetScoreLines() {
    SetText(_txtScore1.get(), Localization::GetText("sspvp_desc_9", 1));
    SetText(_txtScore2.get(), Localization::GetText("sspvp_desc_10", 1));
    // With no rows this is a null pointer, which the next line checks for. The conditional yields
    // a temporary `Row`, and binding it to the const reference keeps it alive to the end of the
    // method.
    const Row& last = _operationYRPassDataItemInfos.empty() ? nullptr : _operationYRPassDataItemInfos.back();
    // The last row's level stands for the full bar, so the rows must be in ascending order of
    // level.
    const int32_t top = last && last->jCCampaignBattlePassData ? last->jCCampaignBattlePassData->level : 0;
    if (eng::Image* bar = _imgProgress.get()) {
        // Level 12 with a last level of 30 fills 0.4 of the bar, and level 35 is capped at 1. The
        // casts avoid an integer division that would give 0 for 12 / 30, and a `top` of 0 gives an
        // empty bar instead of a division by zero.
        bar->SetFillAmount(top > 0 ? std::min(1.0F, static_cast<float>(_figures.curLV) / static_cast<float>(top))
                                   : 0.0F);
    }
}

void UIOperationYRPass::OnTimer() {
    // Tests the time found by the previous tick, so the final text stays up for one interval
    // before the dialog goes. For example, a tick that finds 0 still draws it, and the next one
    // disposes the dialog and returns before touching anything else.
    if (_ticked && _remaining < 1) {
        Dispose();
        return;
    }
    _ticked = true;
    // Looked up again at each tick, so a changed or removed activity row takes effect while the
    // dialog is open.
    _activity = ActivityMgr::Instance()->GetConfigFromType(kActivityType);
    if (!_activity) {
        // No activity row: nothing to count down, and the dialog closes at the next tick.
        _remaining = 0;
        SetText(_txtTime.get(), Localization::GetText("pk2_t3"));
        return;
    }
    // The start is in seconds, while the duration and the end delay are in minutes. A start of
    // 1000 with a duration of 10 and a delay of 5 ends at 1000 + 600 + 300 = 1900, so at server
    // time 1840 there are 60 seconds left. Widening to 64 bits before multiplying keeps long
    // durations from overflowing.
    _remaining = _activity->startTime + int64_t{_activity->durationTime} * 60 + int64_t{_activity->delayEndTime} * 60 -
                 Utility::GetServerTime();
    // Exactly 0 still takes the countdown branch; only a negative time shows the other text.
    if (_remaining < 0) {
        SetText(_txtTime.get(), Localization::GetText("pk2_t3"));
    } else {
        // The time is capped at the largest 32-bit value before the cast, since a greater one
        // would not fit and could come out negative.
        SetText(_txtTime.get(), Localization::GetText("defense_title_10") + " " +
                                    Utility::ToDHM(static_cast<int32_t>(
                                        std::min<int64_t>(_remaining, std::numeric_limits<int32_t>::max()))));
    }
}

void UIOperationYRPass::OnClickBattle() {
    // The windows are closed before the event is sent, so its handlers run after this dialog and
    // the others have been told to close. Without a current UI manager only `CloseAll` is skipped;
    // the event is still sent.
    Close();
    if (CUIManager* ui = CUIManager::Current()) {
        ui->CloseAll(false);
    }
    FireEvent(CEvent::BackHomeEvent(false));
}

// Uses the same key that `kHost` gives "txtTitle", so the purchase confirmation and the title show
// the same name.
std::string UIOperationYRPass::PassName() const { return Localization::GetText("sspvp_desc_2"); }

// Returns a snapshot: the purchase flags are copied too, so a later change in the manager shows
// only after the figures are read again.
PassDialogBase::Figures UIOperationYRPass::ReadFigures() const {
    const OperationYRPassMgr* mgr = OperationYRPassMgr::Instance();
    Figures f;
    f.curLV = mgr->curLV();
    f.showMaxScore = mgr->showMaxScore();
    f.curShowScore = mgr->curShowScore();
    f.isBuyList = mgr->isBuyList();
    return f;
}

// `level` is an output, passed by reference straight to the manager.
bool UIOperationYRPass::HaveCanGetAward(int32_t& level) const {
    return OperationYRPassMgr::Instance()->HaveCanGetAward(level);
}

PassDialogBase::SellRow UIOperationYRPass::GetPassSellDataByLev(int32_t lev) const {
    return OperationYRPassMgr::Instance()->GetPassSellDataByLev(lev);
}

void UIOperationYRPass::BuyMsgSend(int32_t id) { OperationYRPassMgr::Instance()->BuyMsgSend(id); }

// Only sends the request. As `kHost` sets `claimByType`, `passType` is normally the `type` of the
// first sale row.
void UIOperationYRPass::ReqReceivePassRewards(int32_t passType, int32_t passLevel, int32_t rewardLevel) {
    OperationYRPassMgr::Instance()->ReqReceivePassRewards(passType, passLevel, rewardLevel);
}

// Hands out the manager's own list, not a copy, so whatever the base adds or clears through this
// reference changes the manager's data.
std::vector<JCItemData>& UIOperationYRPass::ClaimedRewards() {
    return OperationYRPassMgr::Instance()->JCItemDatasAward;
}

// Needed only when there is no first sale row to take the `type` from.
int32_t UIOperationYRPass::FallbackPassType() const { return OperationYRPassMgr::passType; }

}  // namespace wendle
