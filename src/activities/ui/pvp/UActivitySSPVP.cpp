// The cross-server PvP dialog: its layout, the countdown, the rank reply's score, tier and rewards, and its buttons.
#include "activities/ui/pvp/UActivitySSPVP.h"

#include <algorithm>
#include <limits>

#include "activities/ActivityMgr.h"
#include "activities/OperationYRPassMgr.h"
#include "activities/ui/pvp/PvpRewardCells.h"
#include "activities/ui/pvp/UISSPVPItem.h"
#include "app/ports/DialogsPort.h"
#include "app/ports/RankMgrPort.h"
#include "config/JCManager.h"
#include "config/tables/JCNormal.gen.h"
#include "config/tables/JCShop.gen.h"
#include "engine/core/Log.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/catalog/ActivityEvents.gen.h"
#include "events/catalog/GameFlowEvents.gen.h"
#include "events/CEventManager.h"
#include "events/EventSender.h"
#include "net/records/HeroRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/PlayerInfo.h"
#include "player/RankMgr.h"
#include "player/SelfPlayerInfo.h"
#include "player/TaskItemData.h"
#include "player/TaskMgr.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/ScrollViewFiller.h"
#include "ui/common/widgets/UIUtils.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/UINoticeDialog.h"
#include "ui/framework/UIPopupMessage.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/RedDotCom.h"
#include "ui/shared/UIPropItem.h"
#include "ui/shared/WidgetShow.h"
#include "util/time/UtilityCountdown.h"
#include "util/time/UtilityTime.h"

namespace wendle {
namespace {

// Runs the dialog from two sources: the ranking reply and the task updates. Enabling it registers
// the handlers, looks up the configuration, starts the countdown and requests the ranking. The
// reply sets the player's score, from which the tier, its quest and the reward list follow, and
// then the cells and the ranking rows are drawn; a task update repeats only the tier and reward
// steps. The order matters, since `InitRankInfo` reads `_mineRank` and fills the `_rewardList`
// that `InitRewardView` draws. Disabling drops the handlers and stops the countdown.
constexpr const char* kRewards = "goUnitContent";     ///< the rewards' parent
constexpr const char* kWarItem = "UIRevengeWarItem";  ///< the ranking row template

/// The reward cell template in the rewards' parent.
std::string RewardCell() { return std::string(kRewards) + "/UIAwardItem"; }

// The quest states as `CurState` gives them. Only `kCompleted` enables the claim button.
constexpr int32_t kRunning = 0;
constexpr int32_t kCompleted = 1;
constexpr int32_t kRewarded = 2;

// Null when the port holds nothing or an object that is not a `RankMgr`, so callers check the
// result.
RankMgr* Ranks() { return dynamic_cast<RankMgr*>(RankMgrPort::Current().get()); }

using widget_show::SetShown;

void SetText(eng::Text* t, const std::string& s) {
    if (t) {
        t->SetText(s);
    }
}

void Grey(eng::Button* b, bool grey) {
    if (b) {
        UIUtils::SetUIGray(&b->GameObject(), grey);
    }
}

}  // namespace

// The title, the countdown, the player's position, score, today's score and tier picture with its arrow, the claim
// button, the reward parent with its template, the ranking list with its row template, and the help, rank reward,
// battle, close, return and pass buttons (the pass button with its red dot).
const BindTable<UActivitySSPVP>& UActivitySSPVP::Bindings() {
    static const BindTable<UActivitySSPVP> table = [] {
        using K = eng::WidgetKind;
        using U = UActivitySSPVP;
        // Named once because the red dot's path is built from the button's name.
        const std::string pass = "btnPass";
        return BindTable<U>{
            Bind::Text("txtTitle", &U::_txtTitle),
            Bind::Text("txtTimer", &U::_txtTimer),
            Bind::Text("txtRank", &U::_txtRank),
            Bind::Text("txtScore", &U::_txtScore),
            Bind::Text("txtIconCount", &U::_txtTodayScore),
            Bind::Image("imgRank", &U::_imgRank),
            Bind::Image("imgArrow", &U::_imgArrow),
            Bind::Button("btnGet", &U::_btnGetReward),
            Bind::Object(kRewards, &U::_goRewardContent),
            Bind::Part(RewardCell(), &U::_rewardItem),
            Bind::Part("svfScrollView", &U::_svfScrollView),
            Bind::Widget(eng::WidgetRow{kWarItem, K::Registered, "UISSPVPItem"}, &U::_warItem),
            Bind::OnClick("btnHelp", &U::OnClickHelp),
            Bind::OnClick("btnRankReward", &U::OnClickRank),
            Bind::OnClick("btnBattle", &U::OnClickBattle),
            Bind::OnClick("btnClose", &U::CloseAbsolute),
            Bind::OnClick("btnReturn", &U::Back),
            Bind::Button(pass, &U::_btnPass, &U::OnClickPass),
            Bind::Part(pass + "/goRedDotPass", &U::_goRedDotPass),
        };
    }();
    return table;
}

// How the widgets are laid out: the reward cell and the ranking row templates saved hidden.
const LayoutHintTable& UActivitySSPVP::LayoutHints() {
    static const LayoutHintTable hints = [] {
        // Hidden templates keep the originals from showing beside their copies;
        // `pvp_rewards::Show` activates each reward cell it uses.
        LayoutHintTable t{HintFor(RewardCell()), HintFor(kWarItem)};
        for (eng::WidgetRow& row : t) {
            row.inactive = true;
        }
        return t;
    }();
    return hints;
}

void UActivitySSPVP::RegisterClass() {
    RegisterBoundWithHints<UActivitySSPVP, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

// The claim button's label for each quest state. `InitRankInfo` relies on the `kRunning` entry
// being present.
UActivitySSPVP::UActivitySSPVP() {
    _stateLangKey = {{kRunning, "nationalday_act_text_27"},
                     {kCompleted, "nationalday_act_text_25"},
                     {kRewarded, "nationalday_act_text_26"}};
}

void UActivitySSPVP::Awake() {
    CGameUI::Awake();
    if (eng::Button* get = _btnGetReward.get()) {
        // The label has no binding of its own, so it is found below the button.
        _txtBtn = get->GameObject().GetComponentInChildren<eng::Text>(true);
        get->onClick.AddListener(eng::Delegate<void()>(this, &UActivitySSPVP::OnClickGetReward));
    }
    if (eng::Text* title = _txtTitle.get()) {
        title->SetText(Localization::GetText("activity_20009_01"));
        title->GameObject().SetActive(true);
    }
    if (ScrollViewFiller* list = _svfScrollView.get()) {
        list->SetTemplate(_warItem ? &_warItem->GameObject() : nullptr);
    }
}

// The handlers are registered before the ranking is requested, so the reply finds them in place.
// `InitConfig` precedes `InitUI` because the countdown started there reads `_config`.
void UActivitySSPVP::OnUIEnable() {
    CGameUI::OnUIEnable();
    RegEventHandler<CEvent::RankSuccess>([this](const EventSender&, const CEvent::RankSuccess&) { OnRankSuccess(); });
    RegEventHandler<CEvent::TaskUpdate>([this](const EventSender&, const CEvent::TaskUpdate&) { OnTaskUpdate(); });
    InitConfig();
    InitUI();
    if (RankMgr* ranks = Ranks()) {
        ranks->_ReqRankData(static_cast<ERankType>(kRankType), nullptr, false);
    }
    if (RedDotCom* badge = _goRedDotPass.get()) {
        badge->SetInfo(kFunction, "PASS");
    }
    if (eng::SceneObject* pass = _btnPass.get()) {
        // The pass button shows only while the pass list has entries; this is decided once per
        // showing.
        SetShown(pass, !OperationYRPassMgr::Instance()->OperationYRPassDataItemInfoList().empty());
    }
}

// The countdown's callback captures `this`, so it is stopped along with the handlers registered
// under this dialog.
void UActivitySSPVP::OnUIDisable() {
    CGameUI::OnUIDisable();
    CEventManager::UnregEventHandler(this);
    countdown_.Stop();
}

// Keeps a copy in `_config`, so later steps don't depend on the manager's pointer staying valid.
// Without a configuration `_config` is empty, and the error is logged once, not at each showing.
void UActivitySSPVP::InitConfig() {
    const JCActivityData* config = ActivityMgr::Instance()->GetConfigFromType(kActivityType);
    _config = config ? std::optional<JCActivityData>(*config) : std::nullopt;
    if (!_config && !noConfigLogged_) {
        noConfigLogged_ = true;
        eng::Logger::Write(eng::LogType::Error, "UActivitySSPVP: no configuration of activity 20009 is known");
    }
}

// The claim button starts grey and stays so until `InitRankInfo` finds a completed quest.
void UActivitySSPVP::InitUI() {
    Grey(_btnGetReward.get(), true);
    // A negative stored value is shown as 0, and the cap is shown as 0 when the constants are not
    // loaded.
    const int32_t today = std::max(SelfPlayerInfo::Instance()->GetPlayerInfo().GetVarValues("g_daily", 4), 0);
    const std::shared_ptr<JCNormal> constants = JCNormal::Instance();
    SetText(_txtTodayScore.get(),
            Localization::GetText("activity_20009_05", today, constants ? constants->normal.straddlepvpdailycap : 0));
    countdown_.Start([this] { OnTimer(); });
}

void UActivitySSPVP::OnTimer() {
    if (!_config) {
        return;  // nothing to count toward; said once when the configuration was looked up
    }
    // The end is the start plus two spans held in minutes, computed in 64 bits to avoid overflow.
    // With a start of 1,000,000, a duration of 1,440 and a delay of 60 it falls at 1,090,000, so
    // at server time 1,000,000 there are 90,000 seconds left.
    const int64_t left = _config->startTime + 60 * int64_t{_config->durationTime} +
                         60 * int64_t{_config->delayEndTime} - Utility::GetServerTime();
    // Exactly 0 still counts as running; from -1 on the closing text is shown. The timer itself
    // goes on until the dialog is disabled.
    if (left < 0) {
        SetText(_txtTimer.get(), Localization::GetText("pk2_t3"));
        return;
    }
    // Clamped before the cast, so a very distant end shows the largest `int32_t` instead of
    // wrapping.
    const int32_t shown = static_cast<int32_t>(std::min<int64_t>(left, std::numeric_limits<int32_t>::max()));
    SetText(_txtTimer.get(), Localization::GetText("defense_title_10") + " " + Utility::ToDHM(shown));
}

// The event carries no data used here: the rows are read back from the rank manager and copied,
// and a missing list becomes an empty one.
void UActivitySSPVP::OnRankSuccess() {
    RankMgr* ranks = Ranks();
    RankMgr::PlayerList* rows = ranks ? ranks->GetRankDatas(static_cast<ERankType>(kRankType)) : nullptr;
    _itemList = rows ? *rows : RankMgr::PlayerList{};
    _mineRank = 0;
    SelfPlayerInfo* self = SelfPlayerInfo::Instance();
    for (const std::shared_ptr<CJsonPlayerBase>& row : _itemList) {
        if (row && self->IsSelfWithPlayerID(row->playerId)) {
            // Despite its name, `_mineRank` holds the player's score, not a position.
            _mineRank = row->score;
        }
    }
    // Covers a player who is not in the list or is listed with 0: the score then comes from a
    // player variable named after the activity type, such as "arena_rank_20009" for type 20009.
    // Without that variable it stays 0.
    if (_mineRank == 0 && _config) {
        const auto var = self->GetPlayerInfo().GetVar("arena_rank_" + std::to_string(_config->ActivityType()));
        _mineRank = var ? var->value : 0;
    }
    SetText(_txtScore.get(), std::to_string(_mineRank));
    InitRankInfo();
    InitRewardView();
    InitScrollView();
}

// Resets the button, arrow and label to the running state first, so each early return below leaves
// a consistent button that can't show a claim from an earlier pass.
void UActivitySSPVP::InitRankInfo() {
    Grey(_btnGetReward.get(), true);
    SetShown(_imgArrow.get(), false);
    SetText(_txtBtn.get(), Localization::GetText(_stateLangKey[kRunning]));
    const std::shared_ptr<JCRankReward> table = JCManager::Instance()->GetConfig<JCRankReward>();
    const JCRankRewardData* tier =
        table && _config ? table->GetRankRewardCfg(_config->ActivityType(), _mineRank) : nullptr;
    // A score without a tier still shows something to aim for: the rewards of `kNoTierQuest`, with
    // the arrow on.
    if (!tier) {
        SetShown(_imgArrow.get(), true);
        ShowReward(kNoTierQuest);
        return;
    }
    if (tier->extraData) {
        SetText(_txtRank.get(), Localization::GetText(tier->extraData->rankdesc));
        ImageRefHelperExt::SetSpriteDynamic(_imgRank.get(), tier->extraData->icon, kTierIconRoot, false, 1);
    }
    TaskGroupList* groups = TaskMgr::Instance()->GetTaskListGroupData(kActivityType);
    // Only the last group is used. Without one the arrow is shown and `_rewardList` keeps its
    // earlier content.
    if (!groups || groups->empty() || !groups->back()) {
        SetShown(_imgArrow.get(), true);
        return;
    }
    _curMissionData = groups->back()->CurShowTask();
    if (!_curMissionData) {
        return;
    }
    const int32_t state = _curMissionData->CurState();
    Grey(_btnGetReward.get(), state != kCompleted);
    const auto key = _stateLangKey.find(state);
    // A state without an entry keeps the running label set at the top.
    if (key != _stateLangKey.end()) {
        SetText(_txtBtn.get(), Localization::GetText(key->second));
    }
    ShowReward(std::to_string(_curMissionData->id));
}

// Only fills `_rewardList`; drawing is left to `InitRewardView`. An id that is not a number or
// doesn't fit an `int`, or a quest without configuration, leaves the previous list in place.
void UActivitySSPVP::ShowReward(const std::string& questId) {
    int32_t id = 0;
    try {
        id = std::stoi(questId);
    } catch (const std::exception&) {
        return;
    }
    if (const auto row = TaskMgr::Instance()->GetTaskConfigData(id)) {
        _rewardList = row->awards;
    }
}

// Cells in `_listItem` are reused between calls: with three cells and two rewards the third is
// hidden, and with four rewards one more is copied from the template.
void UActivitySSPVP::InitRewardView() {
    pvp_rewards::Show(_listItem, _rewardItem ? &_rewardItem->GameObject() : nullptr, _goRewardContent.get(),
                      _rewardList);
}

void UActivitySSPVP::InitScrollView() {
    if (ScrollViewFiller* list = _svfScrollView.get()) {
        list->SetItemsParams(ScrollItemList(_itemList));
        list->RefreshItems(false);
    }
}

// Works with the score of the last ranking reply; neither the score text nor the ranking rows are
// refreshed.
void UActivitySSPVP::OnTaskUpdate() {
    InitRankInfo();
    InitRewardView();
}

void UActivitySSPVP::OnClickGetReward() {
    if (!_curMissionData) {
        return;
    }
    // The state is read afresh on the click, as it may have changed since the button was last
    // drawn. A rewarded quest does nothing, and any state besides completed and rewarded brings up
    // a message.
    const int32_t state = _curMissionData->CurState();
    if (state == kCompleted) {
        TaskMgr::Instance()->ReqReceiveQuestReward(_curMissionData->id, nullptr, false);
    } else if (state != kRewarded) {
        UIPopupMessage::Show(Localization::GetText("activity_20009_13"), EMessageTipsStyle::ERROR);
    }
}

void UActivitySSPVP::OnClickHelp() {
    DialogContext ctx;
    ctx.customContex =
        NoticeDialogData(Localization::GetText("activity_20009_01"), Localization::GetText("activity_20009_tips"));
    DialogsPort::Current()->OpenUI("UINoticeDialog", &ctx, false);
}

void UActivitySSPVP::OnClickRank() {
    DialogContext ctx;
    // The activity type travels in `tabIndex`, the context's field for a number.
    ctx.tabIndex = kActivityType;
    DialogsPort::Current()->OpenUI("UActivitySSPVPDesc", &ctx, false);
}

// Without a UI manager the closing is skipped, but the event is still fired.
void UActivitySSPVP::OnClickBattle() {
    if (CUIManager* mgr = CUIManager::Current()) {
        mgr->CloseAll(false);
    }
    CEventManager::FireEvent(EventSender(this), CEvent::BackHomeEvent(false));
}

void UActivitySSPVP::OnClickPass() { DialogsPort::Current()->OpenUI("UIOperationYRPass", nullptr, false); }

}  // namespace wendle
