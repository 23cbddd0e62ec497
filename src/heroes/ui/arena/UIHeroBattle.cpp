// The hero arena screen.
#include "heroes/ui/arena/UIHeroBattle.h"

#include <algorithm>
#include <string>
#include <utility>

#include "activities/MonthlyMgr.h"
#include "app/ports/DialogsPort.h"
#include "base/BagMgr.h"
#include "battle/pve/BattlePlayerMgr.h"
#include "battle/session/BattleMgr.h"
#include "config/items/JCItemData.gen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "guide/tutorial/GuideMgr.h"
#include "heroes/HeroBattleMgr.h"
#include "heroes/HeroMgr.h"
#include "heroes/ui/arena/ArenaOpponentRows.h"
#include "heroes/ui/arena/UIHeroBattlePlayerItem.h"
#include "net/messages/BattleMessages.gen.h"
#include "net/records/BattleLogRecords.gen.h"
#include "net/records/HeroRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/PlayerInfo.h"
#include "player/RankMgr.h"
#include "player/RankRewardMgr.h"
#include "player/SelfPlayerInfo.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/Util.h"
#include "ui/common/widgets/GrayGraphics.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/WidgetShow.h"
#include "util/text/CompositeFormat.h"
#include "util/time/UtilityCountdown.h"
#include "util/time/UtilityTime.h"

namespace wendle {
namespace {

// Fills the arena dialog from three independent replies and one ticking clock. Enabling subscribes
// to the events and calls ShowContent, which sends the log, opponent and rank requests; each reply
// then redraws its own part of the screen. Rows report presses through a shared click slot into
// OnClickPlayer, whose stored index decides both the button's gray state and whom OnClickGoBattle
// attacks. The one-second tick redraws the attempt and settlement countdowns from the player's
// stored variables and the server time.
constexpr const char* kMask = "imgMask";       ///< the mask, which closes
constexpr const char* kBattle = "btnBattle";   ///< the battle button
constexpr const char* kContent = "goContent";  ///< the opponents' parent
constexpr int kInfoLines = 3;                  ///< the battle log's lines

/// The battle log's line `i` (from 1), in a node of its own.
std::string InfoNode(int i) { return "goInfo" + std::to_string(i); }
std::string LineName(int i) { return "txtInfo" + std::to_string(i); }
std::string InfoLine(int i) { return InfoNode(i) + "/" + LineName(i); }

using widget_show::SetShown;
using widget_show::SetText;

constexpr int32_t kLogType = 2;        ///< the arena's log kind
constexpr int64_t kSettlement = 3600;  ///< the honor is settled hourly
// Serves two tests: a stored list shorter than this is taken whole, and an own rank below it,
// unranked included, selects the fixed top range.
constexpr int32_t kFirstRanks = 6;     ///< below this rank the opponents come from the top
constexpr int32_t kStepShown = 7;      ///< the line-up tutorial's steps
constexpr int32_t kStepEmptyList = 8;
constexpr int32_t kStepSelect = 9;
constexpr int32_t kStepBattle = 10;
constexpr int32_t kErrorStyle = 1003;  ///< `EMessageTipsStyle.ERROR`

std::string Number(int64_t n) { return std::to_string(n); }

// Yields null until the player data exists, so callers must test the result before reading value
// or last_time.
std::shared_ptr<CJsonVar> Var(const std::string& key) {
    PlayerInfo& player = SelfPlayerInfo::Instance()->GetPlayerInfo();
    return player.PlayerData ? player.GetVar(key) : nullptr;
}

// The cast gives null when the port holds something other than a RankMgr; ShowContent then skips
// the rank request and OnRankSuccess treats the player as unranked.
RankMgr* Ranks() { return dynamic_cast<RankMgr*>(RankMgrPort::Current().get()); }

void GuideNext(const void* sender, const char* step) {
    CEvent::GuideTriggerNext e;
    e.SetpName = step;
    CEventManager::FireEvent(EventSender(sender), e);
}

void GuideInterrupt(const void* sender) { CEventManager::FireEvent(EventSender(sender), CEvent::GuideInterrupt{}); }

}  // namespace

// The arena's widgets, each named once: the two ways out (each destroys the dialog), the three log lines, the battle
// count, its countdown, the honour with its settlement time and speed, the rank, the battle button and the five
// opponents, each hidden until it is filled.
const BindTable<UIHeroBattle>& UIHeroBattle::Bindings() {
    // Built on the first call and kept for the program's life, so the entries capture names by
    // value and receive the dialog as an argument instead of holding one.
    static const BindTable<UIHeroBattle> table = [] {
        using U = UIHeroBattle;
        using K = eng::WidgetKind;
        BindTable<U> widgets = {
            Bind::OnClick("btnClose", &U::Dispose),
            Bind::Widget(eng::WidgetRow{kMask, K::Btn, {}}, static_cast<eng::SceneObject * U::*>(nullptr), &U::Dispose),
        };
        for (int i = 1; i <= kInfoLines; ++i) {
            const std::string line = LineName(i);
            // The entry is appended whatever the lookup returns, so slot i keeps matching line i +
            // 1. SetBattleInfo therefore tests each text for null.
            widgets.emplace_back(eng::WidgetRow{InfoLine(i), K::Txt, {}}, [line](U& u, UILink& link) {
                u._allBattleInfo.emplace_back(link.Get<eng::Text>(line));
            });
        }
        Append(widgets, {
                            Bind::Text("txtEndCount", &U::_txtEndCount),
                            Bind::Text("txtCountDown", &U::_txtCountDown),
                            Bind::Text("txtCurHonor", &U::_txtCurHonor),
                            Bind::Text("txtUpTime", &U::_txtUpTime),
                            Bind::Text("txtUpSpeed", &U::_txtUpSpeed),
                            Bind::Text("txtRank", &U::_txtRank),
                            Bind::Button(kBattle, &U::_btnBattle, &U::OnClickGoBattle),
                        });
        // Unlike the log lines, an opponent widget that is not found takes no slot, so _allPlayer
        // may hold fewer than kRows rows and is walked by its own size.
        Append(widgets, ArenaOpponentRows(kContent, kRows, &U::_allPlayer));
        return widgets;
    }();
    return table;
}

// How the widgets are laid out: each log line's own node, and the opponents' parent before their rows, each row with
// its tier picture.
const LayoutHintTable& UIHeroBattle::LayoutHints() {
    static const LayoutHintTable hints = [] {
        using K = eng::WidgetKind;
        LayoutHintTable t{HintFor(kMask)};
        for (int i = 1; i <= kInfoLines; ++i) {
            t.push_back(eng::WidgetRow{InfoNode(i), K::Go, {}});
            t.push_back(HintFor(InfoLine(i)));
        }
        t.push_back(HintFor(kBattle));
        t.push_back(eng::WidgetRow{kContent, K::Go, {}});
        Append(t, ArenaOpponentHints(kContent, kRows, "imgIconTier"));
        return t;
    }();
    return hints;
}

void UIHeroBattle::RegisterClass() {
    // The opponent rows are bound by their registered type name, so their type is registered along
    // with the dialog.
    UIHeroBattlePlayerItem::RegisterClass();
    RegisterBoundWithHints<UIHeroBattle, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

int32_t UIHeroBattle::GuideStep() {
    GuideMgr* guide = GuideMgr::Instance();
    // The -1 equals none of the kStep constants, so callers can compare the result directly
    // without first asking whether the tutorial runs.
    return guide && guide->IsGuideHeroJJSet() ? guide->GuideHeroJJSetIndex() : -1;
}

void UIHeroBattle::OnUIEnable() {
    // Dropping earlier handlers first keeps a repeated enable from subscribing twice, which would
    // send every request and redraw twice per event.
    CEventManager::UnregEventHandler(this);
    RegEventHandler<CEvent::PlayerBaseUpdate>(
        [this](const EventSender&, const CEvent::PlayerBaseUpdate&) { ShowContent(); });
    RegEventHandler<CEvent::GetBattlePlayerSuccess>(
        [this](const EventSender&, const CEvent::GetBattlePlayerSuccess&) { OnGetBattlePlayer(); });
    RegEventHandler<CEvent::RankSuccess>(
        [this](const EventSender&, const CEvent::RankSuccess& e) { OnRankSuccess(e.rankType); });
    // The slot is one for all rows and the lambda holds a raw pointer to this dialog, so
    // OnUIDisable has to empty it again.
    UIHeroBattlePlayerItem::ClickAction() = [this](int32_t index) { OnClickPlayer(index); };
    ShowContent();
    // Cancelled before it is started, so that two ticks never run side by side and count _upTime
    // down at double speed.
    CancelInvoke(&UIHeroBattle::ShowCountDownTime);
    InvokeRepeating(&UIHeroBattle::ShowCountDownTime, 1, 1);
    if (GuideStep() == kStepShown) {
        GuideNext(this, "step098");
    }
}

void UIHeroBattle::OnUIDisable() {
    CEventManager::UnregEventHandler(this);
    CancelInvoke(&UIHeroBattle::ShowCountDownTime);
    // Clears the selection while the rows are still bound, so a dialog enabled again starts with
    // nothing selected.
    OnClickPlayer(-1);
    UIHeroBattlePlayerItem::ClickAction() = nullptr;
}

void UIHeroBattle::ShowContent() {
    // The log reply arrives later, so the callback keeps a Ref and tests it instead of capturing
    // this; a reply that finds no dialog is dropped.
    eng::Ref<UIHeroBattle> self(this);
    BattleMgr::Instance()->RequseGetBattleLogHandler(kArenaGroup, kLogType,
                                                     [self](const std::shared_ptr<CSTcpMsg>& msg) {
                                                         if (UIHeroBattle* dlg = self.get()) {
                                                             dlg->SetBattleInfo(msg);
                                                         }
                                                     });
    // The opponents and the rank come back as events handled by OnGetBattlePlayer and
    // OnRankSuccess, not through a callback as the logs do.
    BattlePlayerMgr::Instance()->ReqBattlePlayerList(kArenaGroup);
    if (RankMgr* ranks = Ranks()) {
        ranks->_ReqRankData(ERankType::RANK_TYPE_BATTLE_ARENA_HERO, nullptr, false);
    }
    SetUpTime();
    SetBattleCount();
}

void UIHeroBattle::SetUpTime() {
    SetText(_txtCurHonor.get(), Util::NumberShort(BagMgr::Instance()->HeroHonor()));
    const auto var = Var("hero_area_s");
    if (var && var->last_time != 0) {
        // Time left is the last settlement plus one hour minus now, never below zero: settled 1000
        // seconds ago gives 3600 - 1000 = 2600 seconds.
        _upTime = std::max<int64_t>(0, var->last_time - Utility::GetServerTime() + kSettlement);
        SetText(_txtUpTime.get(), Utility::ToDHM(static_cast<int32_t>(_upTime)));
    } else {
        // Without a settlement time the text stays as it was. Zero makes the next tick fall below
        // 1 and call SetUpTime again, so the countdown starts once the variable appears.
        _upTime = 0;
    }
}

void UIHeroBattle::SetBattleCount() {
    const auto var = Var("hero_battle_" + std::to_string(kArenaGroup));
    const int64_t used = var ? var->value : 0;
    if (used > 0) {
        // Safe to read var here, since used is above zero only when var exists. With the last
        // change 600 seconds ago, 1800 - 600 leaves 1200 seconds.
        _battleCountTime = _battleCountRefreshTime + var->last_time - Utility::GetServerTime();
    }
    // Attempts left are the maximum less those used, so 2 used of 5 shows 3; the clamp keeps a
    // count above the maximum from showing a negative number.
    SetText(_txtEndCount.get(), text::Format("{0}<color=#E7D742>{1}</color>", Localization::GetText("pve_times"),
                                             std::max<int64_t>(0, _maxBattleCount - used)));
    const std::string cd = Localization::GetText("cd_time");
    if (used == 0 || _battleCountTime < 1) {
        SetText(_txtCountDown.get(), cd + "<color=#E7D742>FULL</color>");
    } else {
        SetText(_txtCountDown.get(),
                cd + "<color=#E7D742>" + Utility::ToDHM(static_cast<int32_t>(_battleCountTime)) + "</color>");
    }
}

void UIHeroBattle::ShowCountDownTime() {
    // While attempts are used, SetBattleCount replaces this value with one worked out from the
    // server time, so missed or late ticks do not add up to an error.
    --_battleCountTime;
    SetBattleCount();
    --_upTime;
    // Between settlements the value is only counted down locally; at zero SetUpTime reads the
    // stored variable and the server time afresh.
    if (_upTime < 1) {
        SetUpTime();
    } else {
        SetText(_txtUpTime.get(), Utility::ToDHM(static_cast<int32_t>(_upTime)));
    }
}

void UIHeroBattle::OnRankSuccess(int32_t rankType) {
    if (rankType != kRankType) {
        return;
    }
    RankMgr* ranks = Ranks();
    const int32_t own = ranks ? ranks->GetOwnRank(ERankType::RANK_TYPE_BATTLE_ARENA_HERO) : -1;
    // Reset before the early return, so a player who has dropped out of the list does not keep an
    // old rank, which OnGetBattlePlayer would use to choose opponents.
    _mineRank = -1;
    if (own < 0) {
        SetText(_txtRank.get(), "~");
        SetText(_txtUpSpeed.get(), "0/H");
        return;
    }
    // The list counts ranks from 0 while the screen and the reward lookup count from 1, so own
    // rank 0 is shown as 1.
    _mineRank = own + 1;
    SetText(_txtRank.get(), Number(_mineRank));
    // A rank without a reward row yields nothing.
    const std::vector<JCItemData>* rewards = RankRewardMgr::Instance()->GetRewardFromType(kArenaGroup, _mineRank);
    const int64_t number = rewards && !rewards->empty() ? rewards->front().number : 0;
    const int32_t extra = MonthlyMgr::Instance()->GetMonthCardGX(static_cast<int32_t>(number));
    // The month card's extra is shown apart in green: 100 with an extra of 20 reads 100+20/H, and
    // with no extra just 100/H.
    SetText(_txtUpSpeed.get(), extra < 1 ? text::Format("{0}/H", number)
                                         : text::Format("{0}<color=#00FF66>+{1}</color>/H", number, extra));
}

std::optional<std::vector<std::shared_ptr<CJsonBattleLog>>> UIHeroBattle::NewestLogs(
    const std::shared_ptr<CSTcpMsg>& msg) {
    if (!msg || !msg->Rsp || msg->Rsp->code != 0) {
        return std::nullopt;
    }
    const auto rsp = msg->RspAs<MsgRspGetBattleLogHandler>();
    if (!rsp || !rsp->data) {
        return std::nullopt;
    }
    std::vector<std::shared_ptr<CJsonBattleLog>> logs;
    for (const auto& log : rsp->data->battle_logs) {
        // Null entries are left out here because the sort below dereferences every element.
        if (log) {
            logs.push_back(log);
        }
    }
    std::stable_sort(logs.begin(), logs.end(),
                     [](const auto& a, const auto& b) { return a->created_at > b->created_at; });
    return logs;
}

void UIHeroBattle::SetBattleInfo(const std::shared_ptr<CSTcpMsg>& msg) {
    // No value and an empty list differ: a failed reply leaves the lines as they are, while a good
    // reply without logs goes on and hides them all.
    const auto newest = IsShow() ? NewestLogs(msg) : std::nullopt;
    if (!newest) {
        return;
    }
    const std::vector<std::shared_ptr<CJsonBattleLog>>& logs = *newest;
    for (size_t i = 0; i < _allBattleInfo.size(); ++i) {
        eng::Text* text = _allBattleInfo[i].get();
        // Each text sits in a node of its own, and that node is what gets hidden, so anything else
        // in it disappears with the text.
        eng::SceneObject* parent = text ? text->GameObject().parent() : nullptr;
        SetShown(parent, true);
        if (i < logs.size()) {
            SetText(text, logs[i]->HeroBattleLog());
        } else {
            SetShown(parent, false);
        }
    }
}

void UIHeroBattle::OnGetBattlePlayer() {
    _battlePlayer.clear();
    const BattlePlayerMgr::MemberList* stored = BattlePlayerMgr::Instance()->GetConfigFromType(kArenaGroup);
    SelfPlayerInfo& self = *SelfPlayerInfo::Instance();
    if (stored) {
        // A list this short has at most five entries, which fit the five rows, so all but the
        // player are taken regardless of rank.
        if (stored->size() < kFirstRanks) {
            for (const auto& p : *stored) {
                if (p && !self.IsSelfWithPlayerID(p->playerId)) {
                    _battlePlayer.push_back(p);
                }
            }
        } else {
            // The bound is exclusive and compared with rank + 1. An unranked player or one in
            // ranks 1 to 5 gets 7, which admits ranks 1 to 6; a player at rank 20 gets 20, which
            // admits 1 to 19.
            const int32_t t = _mineRank < kFirstRanks ? 7 : _mineRank;
            std::vector<std::shared_ptr<CJsonPlayerBattle>> byRank;
            for (const auto& p : *stored) {
                if (p) {
                    byRank.push_back(p);
                }
            }
            // Worst rank first, so the loop below stops at those closest above the player: for
            // rank 20 it takes 19, 18, 17, 16 and 15.
            std::stable_sort(byRank.begin(), byRank.end(),
                             [](const auto& a, const auto& b) { return a->rank > b->rank; });
            for (const auto& p : byRank) {
                if (_battlePlayer.size() < static_cast<size_t>(kRows) && p->rank + 1 < t &&
                    !self.IsSelfWithPlayerID(p->playerId)) {
                    _battlePlayer.push_back(p);
                }
            }
        }
    }
    // Needed for the short list, which was copied in stored order; the other branch is already
    // sorted. Row i shows entry i, so this must precede SetPlayerInfo.
    std::stable_sort(_battlePlayer.begin(), _battlePlayer.end(),
                     [](const auto& a, const auto& b) { return a->rank > b->rank; });
    SetPlayerInfo();
    // The selection is kept by position, not by player, and only while that position exists: index
    // 3 in a list cut to three entries becomes -1.
    OnClickPlayer(_selectPlayerIndex >= 0 && static_cast<size_t>(_selectPlayerIndex) < _battlePlayer.size()
                      ? _selectPlayerIndex
                      : -1);
    if (_battlePlayer.empty() && GuideStep() == kStepEmptyList) {
        GuideInterrupt(this);
    }
}

void UIHeroBattle::SetPlayerInfo() {
    for (size_t i = 0; i < _allPlayer.size(); ++i) {
        UIHeroBattlePlayerItem* row = _allPlayer[i].get();
        if (!row) {
            continue;
        }
        SetShown(row, true);
        if (i < _battlePlayer.size()) {
            // The position passed here comes back through the row's click, so it must be the index
            // into _battlePlayer.
            row->Show(_battlePlayer[i], static_cast<int32_t>(i));
        } else {
            SetShown(row, false);
        }
    }
}

// Takes a position in _battlePlayer, or -1 for no selection, which matches no filled row. The
// index is not checked against the list here; OnClickGoBattle does that before using it.
void UIHeroBattle::OnClickPlayer(int32_t index) {
    _selectPlayerIndex = index;
    for (const auto& row : _allPlayer) {
        if (row) {
            row->SetSelect(index);
        }
    }
    // Must follow the assignment of _selectPlayerIndex, from which the button's state is taken.
    SetBtnState();
    if (GuideStep() == kStepSelect) {
        GuideNext(this, "step100");
    }
}

void UIHeroBattle::SetBtnState() {
    if (_btnBattle) {
        _btnBattle->SetGray(_selectPlayerIndex < 0);
    }
}

bool UIHeroBattle::BattleGray() const { return _btnBattle && _btnBattle->IsGray(); }

void UIHeroBattle::OnClickGoBattle() {
    // Read once at the start, so every way out below answers the tutorial step that was current
    // when the button was pressed.
    const bool battleStep = GuideStep() == kStepBattle;
    // Checked here and not left to the gray look, since the index is about to be used to reach
    // into _battlePlayer.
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
    // The rank handed over is the record's own, counted from 0, and it is set before the request
    // that enters the battle.
    HeroBattleMgr::Instance()->SetEnemyRank(enemy.rank);
    BattleMgr::Instance()->ReqEnterBattle(enemy.playerId, EBattleGroupType::BattleGroupHeroArena, true, "", 0, 0);
    // With the selection cleared the button turns gray, and a second press ends at the index check
    // instead of sending another request.
    OnClickPlayer(-1);
    if (battleStep) {
        GuideNext(this, "step101");
    }
}

}  // namespace wendle
