// The arena screen both editions share: its widgets, its fill, the purchase and rank replies and both countdowns.
#include "battle/ui/modes/UIArenaDialogBase.h"

#include <algorithm>
#include <array>
#include <limits>
#include <utility>

#include "activities/ActivityMgr.h"
#include "app/Global.h"
#include "app/ports/RankMgrPort.h"
#include "battle/pve/BattlePlayerMgr.h"
#include "battle/session/BattleMgr.h"
#include "battle/ui/modes/UIArenaCell.h"
#include "engine/core/Log.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/catalog/CEvent.h"
#include "events/catalog/CMessageEvent.h"
#include "events/CEventManager.h"
#include "net/CSTcpMsg.h"
#include "net/CSTcpMsgRsp.h"
#include "net/records/HeroRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/RankMgr.h"
#include "player/RankRewardMgr.h"
#include "player/RedDotMgr.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/UINoticeDialog.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/UICommonRewardIcon.h"
#include "ui/shared/WidgetShow.h"
#include "util/time/UtilityCountdown.h"
#include "util/time/UtilityTime.h"

namespace wendle {
namespace {

using widget_show::SetShown;
using widget_show::SetText;

// Runs the arena screen for both editions, taking group, rank type, texts and cell name from
// `edition_`. Enabling it registers the reply handlers, draws from the cached data, asks for a
// fresh ranking and starts the countdown to the activity's end. Replies come back as events that
// redraw only the part they touch: the challenge count, the cool-down, or the ranking with its
// rewards. Two routines tick once a second, one for the activity and one for the cool-down, and
// both work out the time left from the server clock. Disabling undoes all this: handlers, routines
// and cloned rows go.
constexpr const char* kSortReward = "goSortReward";  ///< where the reward icons line up
constexpr const char* kSortRank = "goSortRank";      ///< where the opponents' rows line up

/// A row whose widget's cell fills `member`: the cell is either edition's type, so it is found as their shared base.
BoundWidget<UIArenaDialogBase> CellRow(eng::WidgetRow row, eng::Ref<UIArenaCell> UIArenaDialogBase::*member) {
    // The name is taken out before `row` is moved into the result, and the lambda keeps its own
    // copy for when the dialog is bound.
    std::string name = bind_detail::LastName(row.name);
    return {std::move(row), [name = std::move(name), member](UIArenaDialogBase& dialog, UILink& link) {
                eng::SceneObject* o = link.Get(name);
                dialog.*member = o ? o->GetComponent<UIArenaCell>() : nullptr;
            }};
}

// Null when the port holds no `RankMgr`, so callers check the result before using it.
RankMgr* Ranks() { return dynamic_cast<RankMgr*>(RankMgrPort::Current().get()); }

/// A reply's result code; a message event without a message or a reply counts as success.
int32_t CodeOf(const std::shared_ptr<CSTcpMsg>& msg) { return msg && msg->Rsp ? msg->Rsp->code : 0; }

std::string ValueText(const std::shared_ptr<CJsonVar>& v) { return v ? std::to_string(v->value) : std::string("0"); }

void DestroyAll(std::vector<eng::Ref<UIArenaCell>>& list) {
    // A cell that is already gone reads as null and is skipped; clearing the list afterwards makes
    // a second call harmless.
    for (const eng::Ref<UIArenaCell>& c : list) {
        if (c) {
            eng::Destroy(&c->GameObject());
        }
    }
    list.clear();
}

}  // namespace

// Seconds from the server's now to `end`, negative once it has passed. The result is held to the
// 32-bit range: an end 90 seconds ahead gives 90, one 3,000,000,000 seconds ahead gives
// 2,147,483,647.
int32_t UIArenaDialogBase::SecondsUntil(int64_t end) {
    const int64_t now = Utility::GetServerTime();
    int64_t left = 0;
    // If the 64-bit subtraction overflows, the difference is replaced by the largest or smallest
    // value according to which time is later, so the sign stays right for the clamp.
    if (__builtin_sub_overflow(end, now, &left)) {
        left = end > now ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
    }
    return static_cast<int32_t>(
        std::clamp<int64_t>(left, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

BindTable<UIArenaDialogBase> UIArenaDialogBase::Bindings(const ArenaEdition& edition) {
    using K = eng::WidgetKind;
    using U = UIArenaDialogBase;
    // Every cell widget is registered under the edition's `cellName`, so one table builder serves
    // both. The reference to `edition` is used only while this table is being built.
    const auto cell = [&edition](std::string name, eng::Ref<UIArenaCell> U::*member) {
        return CellRow(eng::WidgetRow{std::move(name), K::Registered, edition.cellName}, member);
    };
    return BindTable<U>{
        Bind::Text("txtChallengeCount", &U::_txtChallengeCount),
        Bind::Text("txtChallengePur", &U::_txtChallengePur),
        Bind::Text("txtUpdateCount", &U::_txtUpdateCount),
        Bind::Text("txtCDDesc", &U::_txtCDDesc),
        Bind::Text("txtCDCount", &U::_txtCDCount),
        Bind::Text("txtTimer", &U::_txtTimer),
        Bind::Text("txtMyRank", &U::_txtMyRank),
        Bind::Text("txtTitle", &U::_txtTitle),
        Bind::Object(kSortReward, &U::_goSortReward),
        Bind::Object(kSortRank, &U::_goSortRank),
        Bind::Object("goCD", &U::_goCD),
        Bind::Image("imgArrow", &U::_imgArrow),
        Bind::OnClick("btnDeploy", &U::OnClickDeploy),
        Bind::OnClick("btnRank", &U::OnClickRank),
        Bind::OnClick("btnReport", &U::OnClickReport),
        Bind::OnClick("btnBuyChallenge", &U::OnBuyChallenge),
        Bind::OnClick("btnUpdate", &U::OnClickUpdate),
        Bind::OnClick("btnInfo", &U::OnClickInfo),
        Bind::OnClick("btnCD", &U::OnClickCD),
        Bind::OnClick("btnClose", &U::OnClickClose),
        Bind::OnClick("btnReturn", &U::OnClickReturn),
        cell("goNo1Item", &U::_goNo1Item),
        cell("goNo2Item", &U::_goNo2Item),
        cell("goNo3Item", &U::_goNo3Item),
        cell(edition.cellName, &U::rankItem_),
        Bind::Widget(eng::WidgetRow{"UICommonRewardIcon", K::Registered, "UICommonRewardIcon"}, &U::rewardItem_),
    };
}

LayoutHintTable UIArenaDialogBase::LayoutHints(const ArenaEdition& edition) {
    // The clones line up under their parents, as the authored layouts place them; the opponents' row template, cloned
    // into the rank list, is saved hidden, so that each row holds its widgets.
    return LayoutHintTable{
        HintWithParts(kSortReward, {"HorizontalLayoutGroup"}),
        HintWithParts(kSortRank, {"VerticalLayoutGroup"}),
        HiddenHint(edition.cellName),
    };
}

void UIArenaDialogBase::Awake() {
    CGameUI::Awake();
    // Without a `UILink` the rest of the setup is skipped.
    if (!GameObject().GetComponent<UILink>()) {
        return;
    }
    // Both are templates for cloning and are not to be seen themselves; `InitBattle` switches each
    // of its clones on.
    SetShown(rankItem_.get(), false);
    SetShown(rewardItem_.get(), false);
    SetText(_txtTitle, Localization::GetText(edition_.title));
    SetShown(_txtTitle, true);
}

void UIArenaDialogBase::OnUIEnable() {
    CGameUI::OnUIEnable();
    // The handlers are registered before the rank request further down, so its reply finds them in
    // place.
    RegEventHandler<CMessageEvent::MsgEventBuyArenaTimes>(
        [this](const EventSender&, const CMessageEvent::MsgEventBuyArenaTimes& e) { OnBuyArenaTimesSuccess(e.msg); });
    RegEventHandler<CMessageEvent::MsgEventBuyArenaTime>(
        [this](const EventSender&, const CMessageEvent::MsgEventBuyArenaTime& e) { OnBuyArenaTimeSuccess(e.msg); });
    RegEventHandler<CEvent::RankSuccess>(
        [this](const EventSender&, const CEvent::RankSuccess& e) { OnRankSuccess(e.rankType); });
    RankMgr* ranks = Ranks();
    if (ranks) {
        ranks->ArenaRankType(static_cast<ERankType>(edition_.rankType));
    }
    // Must come before the check and the fills below, which all read what it loads.
    InitConfig();
    // Sound form: the openers check the activity row first, but one that went away in between would leave the
    // countdowns reading a missing row; the dialog closes at once instead.
    if (!_activityConfig) {
        eng::Logger::Write(eng::LogType::Error,
                           "arena " + std::to_string(edition_.group) + ": no activity row, the dialog closes");
        CloseAbsolute();
        return;
    }
    InitUI();
    InitReward();
    InitBattle();
    OnCheckCD();
    OnCheckGuide();
    if (ranks) {
        // The screen is already drawn from the cache by now; the reply reaches `OnRankSuccess`,
        // which draws the ranking again.
        ranks->_ReqRankData(static_cast<ERankType>(edition_.rankType), nullptr, false);
    }
    // Stopping the old routine first keeps a single activity countdown running.
    StopRoutine(timer_);
    timer_ = StartRoutine(OnTimer());
    RedDotMgr::Instance()->ClickRedDot(edition_.redDot);
}

void UIArenaDialogBase::OnUIDisable() {
    CGameUI::OnUIDisable();
    CEventManager::UnregEventHandler(this);
    StopAllRoutines();
    // The routines are stopped already; resetting the handles keeps a later enable from passing
    // stale ones to `StopRoutine`.
    timer_ = {};
    cdTicker_ = {};
    ClearRankItems();
    ClearRewardItems();
}

void UIArenaDialogBase::InitConfig() {
    _battlePlayerConfigs = BattlePlayerMgr::Instance()->GetConfigFromType(edition_.group);
    const JCActivityData* row = ActivityMgr::Instance()->GetConfigFromType(edition_.group);
    // The row is copied, so the dialog does not hold on to the manager's pointer. A missing row
    // empties the member, which `OnUIEnable` and `ActivityEnd` check for.
    _activityConfig = row ? std::optional<JCActivityData>(*row) : std::nullopt;
}

int64_t UIArenaDialogBase::ActivityEnd() const {
    // The duration is in minutes and is widened before the multiplication: 36,000,000 minutes make
    // 2,160,000,000 seconds, too many for 32 bits. Without a row the end is 0, which `OnTimer`
    // sees as long past.
    return _activityConfig ? _activityConfig->startTime + int64_t{_activityConfig->durationTime} * 60 : 0;
}

void UIArenaDialogBase::SetTimerText(int32_t remaining) {
    // An edition without a formatter shows the bare number of seconds.
    const std::string left = edition_.countdown ? edition_.countdown(remaining) : std::to_string(remaining);
    SetText(_txtTimer, Localization::GetText("pk_t4", left));
}

void UIArenaDialogBase::InitUI() {
    SetText(_txtChallengeCount, ValueText(ActivityMgr::Instance()->GetChallengeCount(edition_.group)));
    if (_activityConfig) {
        SetTimerText(SecondsUntil(ActivityEnd()));
        SetText(_txtChallengePur, std::to_string(_activityConfig->ChallengePrice()));
    }
    RankMgr* ranks = Ranks();
    const RankMgr::PlayerList* list = ranks ? ranks->GetRankDatas(static_cast<ERankType>(edition_.rankType)) : nullptr;
    const std::array<UIArenaCell*, 3> top{_goNo1Item.get(), _goNo2Item.get(), _goNo3Item.get()};
    for (size_t i = 0; i < top.size(); ++i) {
        // A place counts as taken only if the list reaches it and its entry is not null. With two
        // entries the first two cells are filled and the third is hidden.
        const bool has = list && list->size() > i && (*list)[i];
        if (has && top[i]) {
            top[i]->SetConfig((*list)[i]);
        }
        SetShown(top[i], has);
    }
}

void UIArenaDialogBase::InitReward() {
    // This runs again with each matching rank reply, so the old icons must go first or they would
    // pile up.
    ClearRewardItems();
    RankMgr* ranks = Ranks();
    // The own rank counts from 0 and is shown from 1: 0 becomes 1. A missing rank manager gives -1
    // and so 0, which looks up no rewards and shows as 0.
    const int32_t rank = (ranks ? ranks->GetOwnRank(static_cast<ERankType>(edition_.rankType)) : -1) + 1;
    const std::vector<JCItemData>* rewards =
        rank > 0 ? RankRewardMgr::Instance()->GetRewardFromType(edition_.group, rank) : nullptr;
    if (rewards) {
        for (const JCItemData& reward : *rewards) {
            UICommonRewardIcon::AddCopy(rewardItem_.get(), _goSortReward.get(), reward, true, _rewardItems);
        }
    }
    SetText(_txtMyRank, Localization::GetText("pk_t3") + std::to_string(rank));
}

void UIArenaDialogBase::InitBattle() {
    // Cleared before the checks, so missing opponents or a missing template leave an empty list
    // and not the old rows.
    ClearRankItems();
    if (!_battlePlayerConfigs || !rankItem_ || !_goSortRank) {
        return;
    }
    for (const std::shared_ptr<CJsonPlayerBattle>& entry : opponents_.First(*_battlePlayerConfigs)) {
        UIArenaCell* cell = eng::Instantiate(*rankItem_, &_goSortRank->transform());
        if (!cell) {
            continue;
        }
        // The template was hidden in `Awake`, so its clone has to be switched on.
        cell->GameObject().SetActive(true);
        cell->SetConfig(entry);
        _rankItems.emplace_back(cell);
    }
}

void UIArenaDialogBase::ClearRankItems() { DestroyAll(_rankItems); }

void UIArenaDialogBase::ClearRewardItems() { UICommonRewardIcon::DestroyCopies(_rewardItems); }

// For a purchase of challenges: only the count is written again, while the ranking, rewards and
// opponents stay as they are.
void UIArenaDialogBase::UpdateUI() {
    SetText(_txtChallengeCount, ValueText(ActivityMgr::Instance()->GetChallengeCount(edition_.group)));
}

// Decides whether the cool-down panel shows. It runs on enable, after the cool-down is bought off
// and when the ticker runs out; no record, an expiry of 0 or one in the past all hide the panel.
void UIArenaDialogBase::OnCheckCD() {
    const std::shared_ptr<CJsonVar> cd = ActivityMgr::Instance()->GetArenaCD(edition_.group);
    const int32_t remaining = cd && cd->expire_time > 0 ? SecondsUntil(cd->expire_time) : 0;
    if (remaining > 0) {
        SetShown(_goCD.get(), true);
        // The price is written here as well as in the ticker, from the same remaining time.
        SetText(_txtCDCount, std::to_string(Global::TimeToCredits(remaining)));
        // An earlier ticker is stopped first, so that two do not write the same labels.
        StopRoutine(cdTicker_);
        cdTicker_ = StartRoutine(OnCDTicker());
    } else {
        SetShown(_goCD.get(), false);
    }
}

void UIArenaDialogBase::OnCheckGuide() {
    SetShown(_imgArrow.get(), ActivityMgr::Instance()->CheckDeployGuide(edition_.group));
}

eng::Routine UIArenaDialogBase::OnTimer() {
    while (true) {
        // Worked out afresh on each pass and not counted down, so a late tick does not add up to a
        // wrong time. The row is read again too, so a rank reply that finds it gone closes the
        // dialog on the next tick.
        const int32_t remaining = SecondsUntil(ActivityEnd());
        if (remaining <= 0) {
            CloseAbsolute();
            co_return;
        }
        SetTimerText(remaining);
        co_await eng::WaitSeconds{1};
    }
}

eng::Routine UIArenaDialogBase::OnCDTicker() {
    // The record is fetched once, and the shared pointer keeps it alive across the waits.
    const std::shared_ptr<CJsonVar> cd = ActivityMgr::Instance()->GetArenaCD(edition_.group);
    while (true) {
        const int32_t remaining = cd ? SecondsUntil(cd->expire_time) : 0;
        if (remaining < 1) {
            // `OnCheckCD` fetches the record again, so it hides the panel, or starts a new ticker
            // if a newer cool-down is running.
            OnCheckCD();
            co_return;
        }
        SetText(_txtCDDesc, Localization::GetText("pk_t7") + "\n" + Utility::ToDayHourMin(remaining));
        SetText(_txtCDCount, std::to_string(Global::TimeToCredits(remaining)));
        co_await eng::WaitSeconds{1};
    }
}

void UIArenaDialogBase::OnClickDeploy() {
    // Set before the event, so whoever handles the move to the editor map finds this edition's
    // line-up type in place.
    BattleMgr::Instance()->SetCurPlayerDataType(edition_.playerDataType);
    FireEvent(CEvent::GoBattleEditorMap());
    CloseAbsolute();
}

void UIArenaDialogBase::OnClickRank() {
    if (CUIManager* mgr = CUIManager::Current()) {
        mgr->OpenUI("UIArenaRankDialog");
    }
}

void UIArenaDialogBase::OnClickReport() {
    if (CUIManager* mgr = CUIManager::Current()) {
        mgr->OpenUI("UIArenaLogDialog");
    }
}

void UIArenaDialogBase::OnBuyChallenge() {
    ActivityMgr::Instance()->OnBuyChallenge(edition_.group, edition_.group, nullptr);
}

void UIArenaDialogBase::OnClickInfo() {
    // Only some editions' texts have a placeholder; those get the literal "xx" in it.
    const std::string text = edition_.infoTextTakesXX ? Localization::GetText(edition_.infoText, std::string("xx"))
                                                      : Localization::GetText(edition_.infoText);
    if (CUIManager* mgr = CUIManager::Current()) {
        mgr->OpenUI("UINoticeDialog",
                    std::make_shared<UIContex>(NoticeDialogData(Localization::GetText(edition_.infoTitle), text)));
    }
}

void UIArenaDialogBase::OnClickCD() { ActivityMgr::Instance()->OnBuyArenaCD(edition_.group, nullptr, 0); }

void UIArenaDialogBase::OnClickClose() { CloseAbsolute(); }

void UIArenaDialogBase::OnClickReturn() { Back(); }

void UIArenaDialogBase::OnBuyArenaTimesSuccess(const std::shared_ptr<CSTcpMsg>& msg) {
    // A failed purchase shows its error and leaves the count as it was.
    if (const int32_t code = CodeOf(msg); code != 0) {
        UIPopupTips::ShowNetErrorCode(code);
        return;
    }
    UpdateUI();
}

void UIArenaDialogBase::OnBuyArenaTimeSuccess(const std::shared_ptr<CSTcpMsg>& msg) {
    // On an error the panel and its ticker carry on unchanged.
    if (const int32_t code = CodeOf(msg); code != 0) {
        UIPopupTips::ShowNetErrorCode(code);
        return;
    }
    OnCheckCD();
}

void UIArenaDialogBase::OnRankSuccess(int32_t rankType) {
    // The event is fired for other rankings too; only this edition's type is taken.
    if (rankType != edition_.rankType) {
        return;
    }
    // The activity row and opponents are loaded again before the redraw, but the opponents' rows
    // on show are not rebuilt, since `InitBattle` is not called here.
    InitConfig();
    InitUI();
    InitReward();
}

}  // namespace wendle
