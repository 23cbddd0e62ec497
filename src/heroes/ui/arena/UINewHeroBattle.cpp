// The hero arena hub: its season check, requests, score line, battle count and countdowns, opponents, log lines,
// battle button and the buttons to the deployment, the pass, the preview and the rules.
#include "heroes/ui/arena/UINewHeroBattle.h"

#include <algorithm>
#include <any>
#include <string>
#include <utility>

#include "activities/MonthlyMgr.h"
#include "app/ports/DialogsPort.h"
#include "base/BagMgr.h"
#include "battle/pve/BattlePlayerMgr.h"
#include "battle/session/BattleMgr.h"
#include "battle/session/EHeroBattleGroundType.h"
#include "config/items/JCItemData.gen.h"
#include "config/tables/JCActivity.gen.h"
#include "config/tables/JCNormal.gen.h"
#include "config/tables/JCShop.gen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "guide/tutorial/GuideMgr.h"
#include "heroes/HeroBattleMgr.h"
#include "heroes/HeroMgr.h"
#include "heroes/ui/arena/ArenaOpponentRows.h"
#include "heroes/ui/arena/UIHeroBattle.h"
#include "heroes/ui/arena/UIHeroBattlePlayerItem.h"
#include "net/CSTcpMsg.h"
#include "net/CSTcpMsgRsp.h"
#include "net/messages/BattleMessages.gen.h"
#include "net/records/BattleLogRecords.gen.h"
#include "net/records/HeroRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/PlayerInfo.h"
#include "player/RankRewardMgr.h"
#include "player/SelfPlayerInfo.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/Util.h"
#include "ui/common/widgets/GrayGraphics.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/UIContex.h"
#include "ui/framework/UINoticeDialog.h"
#include "ui/framework/UINoticeTopDialog.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/WidgetShow.h"
#include "util/text/CompositeFormat.h"
#include "util/time/GameTimer.h"
#include "util/time/UtilityCountdown.h"
#include "util/time/UtilityTime.h"

namespace wendle {
namespace {

using widget_show::SetShown;
using widget_show::SetText;

// Showing the hub drives everything: it takes the current season, registers its event handlers,
// asks for the battle log and the opponents, and starts two timers. The answers come back later,
// the log through a callback and the opponents through an event, and fill widgets bound by name.
// The battle button depends on two pieces of shared state, the selected row and whether battles
// are left, so both the click path and the battle count touch its grey look. Hiding the dialog
// takes back the handlers, the timers, the selection and the shared row action.
constexpr const char* kTierRoot = "Assets/ArtResources/Textures/Atlas/Activity/";
constexpr const char* kScoreVar = "hero_area_score";
constexpr const char* kTierIcon = "imgIconTier";  ///< the tier's picture, and each opponent's
constexpr const char* kCount = "goBattleCount";   ///< the battle count's node
constexpr const char* kContent = "goContent";     ///< the opponents' parent

/// The battle log's line `i` (from 1).
std::string LogLine(int i) { return "txtInfo" + std::to_string(i); }
constexpr int32_t kStepShown = 7;  ///< the line-up tutorial's steps
constexpr int32_t kStepEmptyList = 8;
constexpr int32_t kStepSelect = 9;
constexpr int32_t kStepBattle = 10;
constexpr int32_t kPreviewTab = 10;  ///< the season preview's tab of the PvP description

// Null while the player data is not there, so the caller has to test the result before reading it.
std::shared_ptr<CJsonVar> Var(const std::string& key) {
    PlayerInfo& player = SelfPlayerInfo::Instance()->GetPlayerInfo();
    return player.PlayerData ? player.GetVar(key) : nullptr;
}

void GuideNext(const void* sender, const char* step) {
    CEvent::GuideTriggerNext e;
    e.SetpName = step;
    CEventManager::FireEvent(EventSender(sender), e);
}

void GuideInterrupt(const void* sender) { CEventManager::FireEvent(EventSender(sender), CEvent::GuideInterrupt{}); }

}  // namespace

// The season arena's widgets, each named once: the season's name, time and buff, the honour counts, the score, the
// tier's picture and name, the battle count with its reset countdown, the four log lines, the five opponents (each
// hidden until it is filled) and the buttons.
const BindTable<UINewHeroBattle>& UINewHeroBattle::Bindings() {
    // The lambda runs once, on the first call, and later calls return the same table.
    static const BindTable<UINewHeroBattle> table = [] {
        using U = UINewHeroBattle;
        using K = eng::WidgetKind;
        // A std::string, because the path below is built with +, which two C string pointers do
        // not support.
        const std::string count = kCount;
        BindTable<U> widgets = {
            Bind::Text("txtName", &U::txtName),
            Bind::Text("txtTime", &U::txtTime),
            Bind::Text("txtBuffDes", &U::txtBuffDes),
            Bind::Text("txtGXCount", &U::txtGXCount),
            Bind::Text("txtGXGetCount", &U::txtGXGetCount),
            Bind::Text("txtScore", &U::txtScore),
            Bind::Text("txtTier", &U::txtTier),
            Bind::Text("txtBattleCountTime", &U::txtBattleCountTime),
            Bind::Image(kTierIcon, &U::imgIconTier),
            Bind::Text(count + "/txtBattleCount", &U::txtBattleCount),
        };
        for (int i = 1; i <= kLogLines; ++i) {
            const std::string line = LogLine(i);
            // The name is captured by value since the table outlives the loop variable. Each
            // binder appends when it runs, and SetBattleInfo later pairs lines with logs purely by
            // position.
            widgets.emplace_back(eng::WidgetRow{line, K::Txt, {}}, [line](U& u, UILink& link) {
                u._allBattleInfo.emplace_back(link.Get<eng::Text>(line));
            });
        }
        // The rows are collected in _allPlayer, and a row's position there is the index it reports
        // when clicked.
        Append(widgets, ArenaOpponentRows(kContent, kRows, &U::_allPlayer));
        Append(widgets, {
                            Bind::Button("btnBattle", &U::btnBattle_, &U::OnClickBattle),
                            Bind::OnClick("btnBZ", &U::GoDeploy),
                            Bind::OnClick("btnPass", &U::OnClickPass),
                            Bind::OnClick("btnYuLan", &U::OnClickPreview),
                            Bind::OnClick("btnDes", &U::OnClickDes),
                            Bind::OnClick("btnClose", &CGameUI::Dispose),
                        });
        return widgets;
    }();
    return table;
}

// How the widgets are laid out: the battle count's node, and the opponents' parent before their rows, each row with
// its tier picture.
const LayoutHintTable& UINewHeroBattle::LayoutHints() {
    static const LayoutHintTable hints = [] {
        LayoutHintTable t{
            HintFor(kTierIcon),
            eng::WidgetRow{kCount, eng::WidgetKind::Go, {}},
            HintFor(LogLine(kLogLines)),
            eng::WidgetRow{kContent, eng::WidgetKind::Go, {}},
        };
        Append(t, ArenaOpponentHints(kContent, kRows, kTierIcon));
        return t;
    }();
    return hints;
}

// The row type is registered ahead of the dialog whose bindings refer to it.
void UINewHeroBattle::RegisterClass() {
    UIHeroBattlePlayerItem::RegisterClass();
    RegisterBoundWithHints<UINewHeroBattle, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

void UINewHeroBattle::OnClickPass() { DialogsPort::Current()->OpenUI("UIHeroBattlePass", nullptr, false); }

void UINewHeroBattle::OnClickPreview() {
    DialogContext ctx;
    // The context is a local passed by address, so it lives only until this function returns.
    ctx.tabIndex = kPreviewTab;
    DialogsPort::Current()->OpenUI("UActivitySSPVPDesc", &ctx, false);
}

void UINewHeroBattle::OnClickDes() {
    if (CUIManager* ui = CUIManager::Current()) {
        ui->OpenUI<UINoticeTopDialog>(std::make_shared<UIContex>(std::any(
            NoticeDialogTopData(Localization::GetText("pve_info"), Localization::GetText("newheroarea_tips7")))));
    }
}

// The -1 for no tutorial matches none of the kStep constants, so callers can compare directly
// without asking first whether a tutorial runs.
int32_t UINewHeroBattle::GuideStep() {
    GuideMgr* guide = GuideMgr::Instance();
    return guide && guide->IsGuideHeroJJSet() ? guide->GuideHeroJJSetIndex() : -1;
}

void UINewHeroBattle::GoDeploy() {
    CEventManager::FireEvent(EventSender(this), CEvent::GoDeployHeroArenaMap{EHeroBattleGroundType::Deploy});
}

void UINewHeroBattle::OnUIEnable() {
    SingleInstanceUI<UINewHeroBattle>::OnUIEnable();
    _seasonData = HeroBattleMgr::Instance()->GetJCAreaSeasonData(false);
    // Without a season the player gets a message and the dialog closes before any handler, request
    // or timer exists, so nothing has to be undone.
    if (!_seasonData) {
        DialogsPort::Current()->Open1(
            Localization::GetText("tip"), Localization::GetText("newheroarea_tips5"), Localization::GetText("btn_ok"),
            [](int32_t) {
                // The callback captures nothing and sends without this, because the dialog is
                // disposed right below and may be gone when the player answers.
                CEventManager::FireEvent(EventSender(), CEvent::GoDeployHeroArenaMap{EHeroBattleGroundType::Deploy});
            });
        CGameUI::Dispose();
        return;
    }
    // Earlier registrations are dropped first, so that showing the dialog again does not make one
    // event run a handler twice.
    CEventManager::UnregEventHandler(this);
    RegEventHandler<CEvent::PlayerVarUpdateEnd>([this](const EventSender&, const CEvent::PlayerVarUpdateEnd& e) {
        // The update may be null, and changes that do not carry the score variable are ignored.
        if (e.update && e.update->Find(kScoreVar)) {
            ShowContent();
        }
    });
    RegEventHandler<CEvent::GetBattlePlayerSuccess>(
        [this](const EventSender&, const CEvent::GetBattlePlayerSuccess&) { OnGetBattlePlayer(); });
    // The log answer can arrive after the dialog is gone, so the callback holds a Ref and tests it
    // instead of using this.
    eng::Ref<UINewHeroBattle> self(this);
    BattleMgr::Instance()->RequseGetBattleLogHandler(kArenaGroup, kLogType,
                                                     [self](const std::shared_ptr<CSTcpMsg>& msg) {
                                                         if (UINewHeroBattle* dlg = self.get()) {
                                                             dlg->SetBattleInfo(msg);
                                                         }
                                                     });
    // The answer is announced by GetBattlePlayerSuccess, so its handler has to be registered
    // before this request goes out.
    BattlePlayerMgr::Instance()->ReqBattlePlayerList(kArenaGroup);
    // One action slot serves all rows and this lambda holds a bare this, which is why OnUIDisable
    // has to clear it.
    UIHeroBattlePlayerItem::ClickAction() = [this](int32_t index) { OnClickPlayer(index); };
    ShowContent();
    // Timers from an earlier showing are stopped before their members are overwritten. ShowContent
    // has already run, so the countdown has its starting value when the timer begins.
    StopTimers();
    upTimer_ = GameTimer::StartTimer(1, 1, false, true, "UINewHeroBattle.UpTime", [this](GameTimer&) { OnUpTimer(); });
    // OnSeasonTimer closes the dialog when the stored value is below 1, so a value left from an
    // earlier showing must not reach it. The direct call fills the time text at once instead of on
    // the first tick.
    seasonLeft_ = 1;
    OnSeasonTimer();
    seasonTimer_ =
        GameTimer::StartTimer(1, 1, false, true, "UINewHeroBattle.Season", [this](GameTimer&) { OnSeasonTimer(); });
    if (GuideStep() == kStepShown) {
        GuideNext(this, "step098");
    }
}

void UINewHeroBattle::OnUIDisable() {
    SingleInstanceUI<UINewHeroBattle>::OnUIDisable();
    CEventManager::UnregEventHandler(this);
    StopTimers();
    // Passing -1 clears the selection even when no battles are left, since only real rows are
    // tested for that.
    OnClickPlayer(-1);
    UIHeroBattlePlayerItem::ClickAction() = nullptr;
}

// The timer callbacks hold this, so the timers are stopped here too; after OnUIDisable the second
// stop finds empty members and does nothing.
void UINewHeroBattle::Dispose(bool disposing) {
    StopTimers();
    SingleInstanceUI<UINewHeroBattle>::Dispose(disposing);
}

void UINewHeroBattle::StopTimers() {
    // The loop goes over the addresses of the members, so that the assignment below empties the
    // members themselves and not copies.
    for (eng::Ref<GameTimer>* t : {&upTimer_, &seasonTimer_}) {
        if (GameTimer* timer = t->get()) {
            timer->Stop();
        }
        *t = nullptr;
    }
}

// The texts that need season data are skipped without it, while the score, honour and battle count
// are still refreshed.
void UINewHeroBattle::ShowContent() {
    SetScore();
    SetText(txtGXCount, Util::NumberShort(BagMgr::Instance()->HeroHonor()));
    if (_seasonData) {
        SetText(txtBuffDes, Localization::GetText("newheroarea_tips6") + _seasonData->GetBffDescription());
        if (_seasonData->extraData) {
            SetText(txtName, Localization::GetText(_seasonData->extraData->name));
        }
    }
    SetBattleCount();
}

void UINewHeroBattle::SetScore() {
    _curScore = HeroBattleMgr::Instance()->GetHeroBattleScore();
    // A negative score stands for no score: the texts fall back to zero and dashes and the tier
    // picture is hidden, so the normal path has to show it again.
    if (_curScore < 0) {
        SetText(txtScore, "0");
        SetText(txtGXGetCount, "0/H");
        SetShown(imgIconTier, false);
        SetText(txtTier, "--");
        return;
    }
    SetShown(imgIconTier, true);
    SetText(txtScore, std::to_string(_curScore) + Localization::GetText("clanselect_t4"));
    RankRewardMgr& rewards = *RankRewardMgr::Instance();
    if (const JCRankRewardData* tier = rewards.GetGroupConfig(kTierGroup, _curScore); tier && tier->extraData) {
        ImageRefHelperExt::SetSpriteDynamic(imgIconTier, tier->extraData->icon, kTierRoot);
        SetText(txtTier, Localization::GetText(tier->extraData->rankdesc));
    }
    // The same score is looked up in two groups, kTierGroup for the tier above and kArenaGroup for
    // the honour here. Only the first reward item counts, and a missing or empty list gives 0.
    const std::vector<JCItemData>* honour = rewards.GetRewardFromType(kArenaGroup, _curScore);
    const int64_t number = honour && !honour->empty() ? honour->front().number : 0;
    const int32_t bonus = MonthlyMgr::Instance()->GetMonthCardGX(static_cast<int32_t>(number));
    // With a number of 100 and a bonus of 20 the label reads 100 followed by a green +20 and /H;
    // with a bonus of 0 it is just 100/H.
    SetText(txtGXGetCount, bonus < 1 ? text::Format("{0}/H", number)
                                     : text::Format("{0}<color=#00FF66>+{1}</color>/H", number, bonus));
}

void UINewHeroBattle::SetBattleCount() {
    // The key is built from the group, here hero_battle_9. Without the variable the function
    // returns early and isCanBattle keeps its last value.
    const auto var = Var("hero_battle_" + std::to_string(kArenaGroup));
    if (!var) {
        return;
    }
    _upTime = static_cast<int32_t>(var->expire_time - Utility::GetServerTime());
    const auto normal = JCNormal::Instance();
    const std::vector<int32_t>* rule = normal ? &normal->normal.heroBattleFlashRule : nullptr;
    // The second entry of the rule is the daily maximum; a missing or shorter rule counts as 0 and
    // so leaves no battles.
    const int64_t most = rule && rule->size() > 1 ? (*rule)[1] : 0;
    // With a maximum of 5 and 3 used, 2 are left; with 6 used the difference of -1 is raised to 0.
    const int64_t left = std::max<int64_t>(0, most - var->value);
    SetText(txtBattleCount, std::to_string(left));
    // The text's parent is switched, so the whole count node disappears with it, and the reset
    // countdown takes its turn when nothing is left.
    SetShown(txtBattleCount ? txtBattleCount->GameObject().parent() : nullptr, left > 0);
    SetShown(txtBattleCountTime, left < 1);
    isCanBattle = left > 0;
    // This only greys the button. Turning it back on is left to OnClickPlayer, because that also
    // needs a selected opponent.
    if (btnBattle_ && left < 1) {
        btnBattle_->SetGray(true);
    }
    SetUpTimeText();
}

void UINewHeroBattle::SetUpTimeText() {
    SetText(txtBattleCountTime, Utility::ToSymbolTime(_upTime) + Localization::GetText("casino2_t5"));
}

void UINewHeroBattle::OnUpTimer() {
    --_upTime;
    if (_upTime >= 1) {
        SetUpTimeText();
        return;
    }
    SetUpTimeText();
    // At zero the variable is read again, which recomputes _upTime. As long as the expiry is not
    // in the future, each further tick comes back here and reads it again.
    SetBattleCount();
}

void UINewHeroBattle::OnSeasonTimer() {
    // The test looks at the value stored by the previous tick, so the last text stays for one
    // tick. With 1 second left, the next tick stores and shows 0, and the one after it closes the
    // dialog.
    if (seasonLeft_ < 1) {
        CGameUI::Dispose();
        return;
    }
    seasonLeft_ = _seasonData ? _seasonData->GetEndTime() - Utility::GetServerTime() : 0;
    SetText(txtTime, seasonLeft_ < 0 ? std::string()
                                     : Localization::GetText("newheroarea_tips11") +
                                           Utility::ToDHM(static_cast<int32_t>(seasonLeft_)));
}

void UINewHeroBattle::SetBattleInfo(const std::shared_ptr<CSTcpMsg>& msg) {
    // An answer that arrives while the dialog is not shown is ignored, and a result without logs
    // leaves the lines as they are.
    const auto newest = IsShow() ? UIHeroBattle::NewestLogs(msg) : std::nullopt;
    if (!newest) {
        return;
    }
    const std::vector<std::shared_ptr<CJsonBattleLog>>& logs = *newest;
    for (size_t i = 0; i < _allBattleInfo.size(); ++i) {
        eng::Text* text = _allBattleInfo[i].get();
        // With two logs the first two lines are shown and filled, and the other two are hidden.
        SetShown(text, i < logs.size());
        if (i < logs.size()) {
            SetText(text, logs[i]->HeroBattleLog());
        }
    }
}

void UINewHeroBattle::OnGetBattlePlayer() {
    _battlePlayer.clear();
    SelfPlayerInfo& self = *SelfPlayerInfo::Instance();
    if (const BattlePlayerMgr::MemberList* stored = BattlePlayerMgr::Instance()->GetConfigFromType(kArenaGroup)) {
        for (const auto& p : *stored) {
            // Dropping null entries here is what allows the sort below to read the scores without
            // a test; the player's own entry is dropped as well.
            if (p && !self.IsSelfWithPlayerID(p->playerId)) {
                _battlePlayer.push_back(p);
            }
        }
    }
    // Highest score first; the stable sort keeps opponents with equal scores in their stored
    // order.
    std::stable_sort(_battlePlayer.begin(), _battlePlayer.end(),
                     [](const auto& a, const auto& b) { return a->score > b->score; });
    // Rows without an opponent are hidden, and opponents beyond the last row stay in _battlePlayer
    // without a widget.
    for (size_t i = 0; i < _allPlayer.size(); ++i) {
        UIHeroBattlePlayerItem* row = _allPlayer[i].get();
        if (!row) {
            continue;
        }
        SetShown(row, i < _battlePlayer.size());
        if (i < _battlePlayer.size()) {
            row->Show(_battlePlayer[i], static_cast<int32_t>(i));
        }
    }
    // A selection beyond the new list is dropped rather than kept on a hidden widget.
    OnClickPlayer(_selectPlayerIndex >= 0 && static_cast<size_t>(_selectPlayerIndex) < _battlePlayer.size()
                      ? _selectPlayerIndex
                      : -1);
    // With no opponent to pick, the tutorial could not go on from this step, so it is interrupted.
    if (_battlePlayer.empty() && GuideStep() == kStepEmptyList) {
        GuideInterrupt(this);
    }
}

void UINewHeroBattle::OnClickPlayer(int32_t index) {
    // Choosing a row needs a battle left, otherwise the old selection stays; -1 passes in any
    // case, so that clearing works.
    if (index != -1 && !isCanBattle) {
        DialogsPort::Current()->ShowMessage(Localization::GetText("error_tips_1006"), kErrorStyle);
        return;
    }
    _selectPlayerIndex = index;
    // Each row gets the same index and compares it with its own, which moves the mark without
    // remembering the former row.
    for (const auto& row : _allPlayer) {
        if (row) {
            row->SetSelect(index);
        }
    }
    if (btnBattle_) {
        // The button is lit only with both a chosen opponent and a battle left.
        btnBattle_->SetGray(index < 0 || !isCanBattle);
    }
    if (GuideStep() == kStepSelect) {
        GuideNext(this, "step100");
    }
}

// Without a button the answer is false.
bool UINewHeroBattle::BattleGray() const { return btnBattle_ && btnBattle_->IsGray(); }

void UINewHeroBattle::OnClickBattle() {
    // The step is read once at the start, so that all the exits below judge the same step.
    const bool battleStep = GuideStep() == kStepBattle;
    // The index is checked against the current list as well as for -1, since it is used to access
    // the vector below.
    if (_selectPlayerIndex < 0 || static_cast<size_t>(_selectPlayerIndex) >= _battlePlayer.size()) {
        if (battleStep) {
            GuideInterrupt(this);
        }
        return;
    }
    if (HeroMgr::Instance()->GetHeroCount() == 0) {
        if (battleStep) {
            GuideInterrupt(this);
        }
        DialogsPort::Current()->ShowMessage(Localization::GetText("no_available_units_to_attack"), kErrorStyle);
        return;
    }
    const CJsonPlayerBattle& enemy = *_battlePlayer[static_cast<size_t>(_selectPlayerIndex)];
    BattleMgr::Instance()->ReqEnterBattle(enemy.playerId, EBattleGroupType::BattleGroupHeroArena, true, "", 0, 0);
    // Clearing the selection greys the button, and another press then ends at the index check
    // above until an opponent is chosen again.
    OnClickPlayer(-1);
    if (battleStep) {
        GuideNext(this, "step101");
    }
}

}  // namespace wendle
