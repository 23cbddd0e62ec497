// The hall's activity entries: their checks on the activity configuration's arrival, the online gift's, limited
// hero's and festival's countdowns, the bandit, dig, seven-day and ranking entries, the new-hero preview and the
// idle hint at the shop button.
#include <algorithm>
#include <string>
#include <vector>

#include "activities/ActivityMgr.h"
#include "activities/ActLinkGiftMgr.h"
#include "activities/LotteryMgr.h"
#include "activities/NewYearMgr.h"
#include "alliance/AllianceMgr.h"
#include "app/ports/DialogsPort.h"
#include "app/ports/GuideMgrPort.h"
#include "base/BagMgr.h"
#include "config/JCManager.h"
#include "config/tables/JCActivity.gen.h"
#include "config/tables/JCNormal.gen.h"
#include "config/tables/PassTables.gen.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/routine/Routine.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "hall/UIHallMain.h"
#include "heroes/HeroData.h"
#include "heroes/HeroMgr.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/PlayerInfo.h"
#include "player/PurpleWishMgr.h"
#include "player/RedDotMgr.h"
#include "player/SelfPlayerInfo.h"
#include "player/ShovelMgr.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/Util.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/shared/ItemDetailViews.h"
#include "ui/shared/UIPopupReward.h"
#include "ui/shared/WidgetShow.h"
#include "util/time/TimeHelper.h"
#include "util/time/UtilityCountdown.h"
#include "util/time/UtilityTime.h"
#include "worldmap/season/SlgOnRankMgr.h"

namespace wendle {
namespace {

// Three kinds of number follow: activity types go to TypeOpen, item ids to ItemCount, and dot
// types to RedCount or the red-dot manager. They share int32_t, so the compiler will not notice
// one passed for another.
constexpr int32_t kOnlineGiftType = 10003;                 ///< the activity type of the online gift
constexpr int32_t kLotteryHeroType = 3100;                 ///< the lottery whose choice hero is the limited hero
constexpr int32_t kLimitHeroType = 10002;                  ///< the limited hero's own activity type
constexpr int32_t kDigType = 3367;                         ///< the treasure dig
constexpr int32_t kBanditType = 2001;                      ///< the alliance bandits
constexpr int32_t kTokenDropType = 2002;                   ///< the daily token drop
constexpr int32_t kSevenType = 3200;                       ///< the seven-day sign-in
constexpr int32_t kShovelItem = 32103;                     ///< the dig's shovel
constexpr int32_t kBoomItem = 20001;                       ///< the festival sea event's item
constexpr int32_t kFestivalTab1Dot = 3;                    ///< the red-dot type of the festival's first tab
constexpr int32_t kFestivalTab3Dot = 2;                    ///< the red-dot type of the festival's sea event
// CheckFestivalDot sets the first two of these counts; RefershFestivalDot reads all four.
constexpr int32_t kFestivalDots[] = {3, 2, 20110, 20100};  ///< the counts the festival dot sums
constexpr int32_t kSevenDot = 20000;                       ///< the red-dot type of the seven-day sign-in
constexpr int32_t kPreviewQuality = 3;                     ///< the least quality a new hero is previewed for
constexpr const char* kOnlineGiftVar = "onlineGift";
constexpr const char* kActivityCentre = "UIActNewCenter";

using widget_show::SetShown;
using widget_show::SetText;

/// `a + b - c` as the 32-bit sum wraps: the 64-bit sum cut to its low 32 bits, with no overflow on the way.
int32_t Wrap32(int64_t a, int64_t b, int64_t c) {
    // Unsigned arithmetic wraps by definition, where a signed overflow would be undefined. With a
    // = 2147483647, b = 1 and c = 0 the low 32 bits read back as -2147483648.
    return static_cast<int32_t>(
        static_cast<uint32_t>(static_cast<uint64_t>(a) + static_cast<uint64_t>(b) - static_cast<uint64_t>(c)));
}

// The countdowns subtract this from start times and durations in seconds, so it has to stay in
// seconds too.
int64_t Now() { return Utility::GetServerTime(); }

bool TypeOpen(int32_t type) { return ActivityMgr::Instance()->IsActivityTypeOpen(type); }

/// Seconds left of a timed configuration: its minutes of duration from its start.
int32_t RemainingOf(const JCActivityData& c) {
    // The minutes are widened before the multiplication, so the product cannot overflow 32 bits. A
    // duration of 120 from start 1000, seen at 5000, gives 7200 + 1000 - 5000 = 3200 seconds. Zero
    // or less means the time is up.
    return Wrap32(static_cast<int64_t>(c.durationTime) * 60, c.startTime, Now());
}

/// Marks a countdown routine as running for as long as its frame lives (ended or stopped), unless a newer one of
/// the same name took the mark. The runner may free a stopped routine's frame only after the screen is gone, so the
/// mark reaches the screen through a handle that knows it is gone rather than through a reference into it.
struct RunMark {
    // The pointer to member lets one struct serve both limitRun_ and festivalRun_.
    eng::Ref<UIHallMain> screen;
    int32_t UIHallMain::*live;
    int32_t token;
    RunMark(UIHallMain* owner, int32_t UIHallMain::*mark, int32_t& tokens)
        : screen(owner), live(mark), token(++tokens) {
        // Taking the mark overwrites whatever an older routine left there. If the old run holds
        // token 1 and the new one writes 2, the old frame's late destruction sees 2, not 1, and
        // leaves the mark alone.
        owner->*live = token;
    }
    ~RunMark() {
        if (UIHallMain* owner = screen.get(); owner && owner->*live == token) {
            owner->*live = 0;
        }
    }
    // A copy would carry the same token, and its destructor would clear the mark while the routine
    // still runs.
    RunMark(const RunMark&) = delete;
    RunMark& operator=(const RunMark&) = delete;
};

int64_t ItemCount(int32_t id) { return BagMgr::Instance()->GetGoodsCount(EType::TYPE_ITEM, id); }

int32_t RedCount(int32_t type) { return RedDotMgr::Instance()->GetCountFromType(type, ""); }

}  // namespace

// ---- the configuration's arrival

void UIHallMain::SubscribeEntries() {
    using namespace CEvent;
    using S = const EventSender&;
    RegEventHandler<ActiveCenter>([this](S, const ActiveCenter& e) { OnActiveCenter(e.openDialog); });
    RegEventHandler<ActiveCenterFail>([this](S, const ActiveCenterFail& e) { OnActiveCenterFail(e.openDialog); });
    RegEventHandler<CEvent::RefershFestivalDot>([this](S, const CEvent::RefershFestivalDot&) { RefershFestivalDot(); });
    RegEventHandler<CEvent::RefershSevenDot>([this](S, const CEvent::RefershSevenDot&) { RefershSevenDot(); });
    RegEventHandler<RefershShovelIcon>([this](S, const RefershShovelIcon&) { CheckShovel(); });
    RegEventHandler<RefreshSlgOnRankRed>([this](S, const RefreshSlgOnRankRed&) { CheckSlgOnRank(); });
    RegEventHandler<AllianceNtf>([this](S, const AllianceNtf& e) { OnAllianceNtf(static_cast<int32_t>(e.type)); });
    RegEventHandler<CEvent::UpdateMainHeroIcon>([this](S, const CEvent::UpdateMainHeroIcon&) { UpdateMainHeroIcon(); });
    RegEventHandler<HeroChangeList>([this](S, const HeroChangeList& e) {
        // The event may come without a list, so it is tested before it is dereferenced.
        if (e.newHero) {
            OnHeroChangeList(*e.newHero);
        }
    });
}

// Clears the handles, so that a later check does not try to stop a routine from before the stop.
// The run marks are zeroed by hand because a stopped frame may be destroyed later; its token then
// no longer matches and its destructor changes nothing.
void UIHallMain::StopEntries() {
    // The routines stop with every other of the screen; the shake ends with them.
    bombTimer_ = {};
    limitTimer_ = {};
    festivalTimer_ = {};
    limitRun_ = 0;
    festivalRun_ = 0;
    StopShake();
}

// Refreshes the entries and dots first and opens the activity centre last, so the hall behind the
// dialog already reflects the new configuration.
void UIHallMain::OnActiveCenter(bool openDialog) {
    ActivityMgr::Instance()->SetOpenFromHome(true);
    CheckBomb();
    CheckLimit();
    CheckFestival();
    CheckShovel();
    CheckBandit();
    CheckSeven();
    CheckSlgOnRank();
    NewYearMgr::Instance()->CheckNewYearDot();
    PurpleWishMgr::Instance()->CheckPurpleWishDot();
    ActLinkGiftMgr::Instance()->InitActivity();
    if (openDialog) {
        DialogsPort::Current()->OpenUI(kActivityCentre, nullptr, false);
    }
}

// A failure is retried when no dialog was asked for; one that came from a request to open the
// dialog is left to end there.
void UIHallMain::OnActiveCenterFail(bool openDialog) {
    if (!openDialog) {
        StartRoutine(ReActiveRequest(kActiveRetrySeconds));
    }
}

// Waits once and asks once, with no loop of its own. Another failure event with openDialog false
// starts a fresh routine.
eng::Routine UIHallMain::ReActiveRequest(float delayTime) {
    co_await eng::WaitSeconds{delayTime};
    ActivityMgr::Instance()->ReqActivityConfig(false);
}

// ---- the online gift

void UIHallMain::CheckBomb() {
    const std::shared_ptr<CJsonVar> gift = _playerInfo ? _playerInfo->GetVar(kOnlineGiftVar) : nullptr;
    if (!TypeOpen(kOnlineGiftType)) {
        return;
    }
    if (gift && gift->value != 0) {
        SetShown(_btnBomb, true);
        // The configuration can arrive again while a countdown runs; stopping the old routine
        // keeps two of them from writing the same text and starting the shake.
        if (bombTimer_) {
            StopRoutine(bombTimer_);
        }
        bombTimer_ = StartRoutine(OnBombTimer());
    } else {
        SetShown(_btnBomb, false);
    }
}

eng::Routine UIHallMain::OnBombTimer() {
    while (true) {
        // Read anew on each pass, because the gift's step and last time can change while the
        // routine waits.
        const std::shared_ptr<CJsonVar> gift = _playerInfo ? _playerInfo->GetVar(kOnlineGiftVar) : nullptr;
        if (!gift || gift->value == 0) {
            // The handle is cleared before CheckBomb, so this routine does not leave a handle to
            // itself behind. With the value at 0 and the type open, CheckBomb hides the button.
            bombTimer_ = {};
            CheckBomb();
            co_return;
        }
        // The gift's value doubles as the key of its row in the pack table.
        const JCOnlineGiftPackData* pack = _bombConfig ? _bombConfig->online_gift_pack.Find(gift->value) : nullptr;
        if (!pack) {
            // A gift step the pack table does not know has no waiting time to count: the routine ends rather than
            // reading a missing row.
            eng::Logger::Write(eng::LogType::Warning,
                               "UIHallMain: online gift step " + std::to_string(gift->value) + " has no pack row");
            bombTimer_ = {};
            co_return;
        }
        // The wait runs from the last gift: cd 300 with last_time 1000, seen at 1100, leaves 200
        // seconds. From 1300 on the gift is due.
        const int32_t remaining = Wrap32(pack->cd, gift->last_time, Now());
        if (remaining <= 0) {
            SetShown(_txtBombTimer, false);
            // The due branch comes round again after each wait, so the shake is started only when
            // none is alive. The loop count of -1 repeats it until StopShake kills it or the
            // button goes.
            if (!_bombTween && _btnBomb) {
                eng::ShakeSettings shake;
                shake.strength = {0, 0, 20};
                shake.vibrato = 10;
                shake.randomness = 60;
                shake.fadeOut = false;
                // Held through a handle: the tween manager frees the shake when its button goes, without a word.
                _bombTween = eng::Ref<eng::Tween>(
                    &eng::DOShakeRotation(_btnBomb->GameObject().transform(), 2, shake).SetLoops(-1));
            }
            co_await eng::WaitSeconds{kBombDueSeconds};
        } else {
            SetShown(_txtBombTimer, true);
            SetText(_txtBombTimer, TimeHelper::GetTimeHourString(remaining));
            // The remaining time turns positive again once last_time moves on or a new step
            // begins, and a shake left from the due gift must end then.
            StopShake();
            co_await eng::WaitSeconds{kEntryTickSeconds};
        }
    }
}

void UIHallMain::StopShake() {
    if (eng::Tween* tween = _bombTween.get()) {
        // The handle is dropped before the kill, so CheckBomb's routine can start a new shake
        // later. Killing leaves the button at whatever angle it had reached, hence the reset to no
        // rotation.
        _bombTween = nullptr;
        tween->Kill();
        if (_btnBomb) {
            _btnBomb->GameObject().transform().SetLocalRotation(eng::Quaternion::Identity());
        }
    }
}

// ---- the limited hero

int32_t UIHallMain::LimitHeroId() {
    // The lottery wins when both activities are open; OnLimitTimer picks its configuration in the
    // same order, so the picture and the countdown belong to the same activity. Returns 0 when
    // there is no hero to name.
    if (TypeOpen(kLotteryHeroType)) {
        return LotteryMgr::Instance()->GetChoiceHeroID();
    }
    if (TypeOpen(kLimitHeroType)) {
        const JCActivityData* c = ActivityMgr::Instance()->GetConfigFromType(kLimitHeroType);
        if (c && c->extraData) {
            try {
                size_t used = 0;
                const int hero = std::stoi(c->extraData->heroId, &used);
                // std::stoi stops at the first character that is no digit, so the used length is
                // compared with the whole text: "1203" gives 1203, but "1203a" uses 4 of 5
                // characters and gives 0. Empty or too large text throws and gives 0 as well.
                return used == c->extraData->heroId.size() ? hero : 0;
            } catch (const std::exception&) {
                return 0;
            }
        }
    }
    return 0;
}

void UIHallMain::CheckLimit() {
    // Until the altar guide is over the entry is left exactly as it is, neither shown nor hidden.
    if (!GuideMgrPort::Current()->IsHeroAltarGuideOver()) {
        return;
    }
    if (!TypeOpen(kLotteryHeroType) && !TypeOpen(kLimitHeroType)) {
        SetShown(_goLimitHero, false);
        if (limitTimer_) {
            StopRoutine(limitTimer_);
            limitTimer_ = {};
        }
        // The stopped routine's frame may live on for a while, so the mark is cleared here rather
        // than left to its destructor.
        limitRun_ = 0;
        return;
    }
    SetShown(_goLimitHero, true);
    UpdateMainHeroIcon();
    // One countdown at a time: a repeated check replaces the running routine, which also makes the
    // new one look up its configuration again.
    if (limitTimer_) {
        StopRoutine(limitTimer_);
    }
    limitTimer_ = StartRoutine(OnLimitTimer());
}

void UIHallMain::UpdateMainHeroIcon() {
    // The UpdateMainHeroIcon event calls this too, without passing through CheckLimit, so it
    // checks the button for itself.
    if (!_btnLimitHero) {
        return;
    }
    const int32_t hero = LimitHeroId();
    ImageRefHelperExt::SetSpriteDynamic(_btnLimitHero->GameObject().GetComponent<eng::Image>(),
                                        Util::GetPaintNameFromType(static_cast<int32_t>(EType::TYPE_ITEM), hero),
                                        Util::GetPathRootFromType(static_cast<int32_t>(EType::TYPE_HERO), hero));
}

eng::Routine UIHallMain::OnLimitTimer() {
    // Being a local of the coroutine, the mark stays set across the waits and is released when the
    // frame is destroyed, whichever way the routine ends.
    const RunMark mark(this, &UIHallMain::limitRun_, runTokens_);
    // The activity is chosen once, at the start, and held by id; 0 stands for no configuration and
    // ends the loop on its first pass.
    const int64_t id = [] {
        ActivityMgr* mgr = ActivityMgr::Instance();
        const JCActivityData* c = TypeOpen(kLotteryHeroType) ? mgr->GetConfigFromType(kLotteryHeroType)
                                                             : mgr->GetConfigFromType(kLimitHeroType);
        return c ? static_cast<int64_t>(c->id) : int64_t{0};
    }();
    while (true) {
        // Looked up by id each second: the store may be rebuilt while the routine waits.
        const JCActivityData* c = id ? ActivityMgr::Instance()->GetConfigFromId(id) : nullptr;
        // A configuration that has gone, or one with timeType 0, has nothing to count down. The
        // routine ends without hiding the entry.
        if (!c || c->timeType == 0) {
            limitTimer_ = {};
            co_return;
        }
        const int32_t remaining = RemainingOf(*c);
        if (remaining <= 0) {
            // Cleared first, because CheckLimit stops whatever limitTimer_ names and would
            // otherwise stop the routine that is calling it. If an activity is still open,
            // CheckLimit starts a new countdown.
            limitTimer_ = {};
            CheckLimit();
            co_return;
        }
        SetText(_txtLimitTimer, Utility::ToDayHourMin(remaining));
        co_await eng::WaitSeconds{kEntryTickSeconds};
    }
}

// ---- the festival

void UIHallMain::CheckFestival() {
    const std::vector<const JCActivityData*> festivals = ActivityMgr::Instance()->GetFestivalConfigs();
    // The first festival configuration stands for the whole festival; OnFestivalTimer counts down
    // that same one.
    if (!festivals.empty() && ActivityMgr::Instance()->IsActivityOpen(festivals.front()->id)) {
        SetShown(_btnFestival, true);
        CheckFestivalDot();
        // Fired after CheckFestivalDot has set the counts, so that the handler sums the new
        // values.
        FireEvent(CEvent::RefershFestivalDot{});
        if (festivalTimer_) {
            StopRoutine(festivalTimer_);
        }
        festivalTimer_ = StartRoutine(OnFestivalTimer());
    } else {
        SetShown(_btnFestival, false);
    }
}

eng::Routine UIHallMain::OnFestivalTimer() {
    const RunMark mark(this, &UIHallMain::festivalRun_, runTokens_);
    const std::vector<const JCActivityData*> festivals = ActivityMgr::Instance()->GetFestivalConfigs();
    // Keeps the id, not the pointer, since the loop looks the configuration up again after each
    // wait.
    const int64_t id = festivals.empty() ? 0 : festivals.front()->id;
    while (true) {
        const JCActivityData* c = id ? ActivityMgr::Instance()->GetConfigFromId(id) : nullptr;
        if (!c) {
            festivalTimer_ = {};
            co_return;
        }
        const int32_t remaining = RemainingOf(*c);
        if (remaining < 1) {
            // As with the limited hero, the handle goes before the check, or CheckFestival could
            // stop its own caller.
            festivalTimer_ = {};
            CheckFestival();
            co_return;
        }
        SetText(_txtFestivalTimer, Utility::ToDayHourMin(remaining));
        co_await eng::WaitSeconds{kEntryTickSeconds};
    }
}

void UIHallMain::CheckFestivalDot() {
    ActivityMgr* mgr = ActivityMgr::Instance();
    RedDotMgr* red = RedDotMgr::Instance();
    if (const JCActivityData* tab1 = mgr->GetFestivalConfig(EActivityFestival::Tab1)) {
        // The dot lights when the recorded time lies before this festival's start. A start at 1000
        // gives 1 for a last time of 900 and 0 for 1200.
        red->SetCountFromType(kFestivalTab1Dot, red->GetLastTimeFromType(kFestivalTab1Dot) < tab1->startTime ? 1 : 0);
    }
    // This count is touched only while the first-enter flag holds.
    if (mgr->GetFestivalConfig(EActivityFestival::Tab3) && mgr->FestivalFirstEnter()) {
        const std::shared_ptr<JCBoomAction> boom = JCManager::Instance()->GetConfig<JCBoomAction>();
        const JCBoomActionData* row = boom ? boom->boom_action.Find(1) : nullptr;
        if (!row) {
            return;
        }
        // The product is taken in 64 bits. With a cost of 2 and contac 5 the player needs 10
        // items: 9 give no dot, 10 light it. Lighting it clears the flag, so later checks leave
        // the count alone.
        if (ItemCount(kBoomItem) < static_cast<int64_t>(row->cost.number) * row->contac) {
            red->SetCountFromType(kFestivalTab3Dot, 0);
        } else {
            red->SetCountFromType(kFestivalTab3Dot, 1);
            mgr->SetFestivalFirstEnter(false);
        }
    }
}

void UIHallMain::RefershFestivalDot() {
    int64_t sum = 0;
    for (const int32_t type : kFestivalDots) {
        sum += RedCount(type);
    }
    SetShown(_imgFestivalDot, sum > 0);
}

// ---- the dig, the bandits, the seven days and the ranking

void UIHallMain::CheckShovel() {
    if (!TypeOpen(kDigType)) {
        SetShown(_btnShovel, false);
        return;
    }
    SetShown(_btnShovel, true);
    // One shovel is enough for the dot; the task check is asked only when the bag holds none.
    SetShown(_imgShovelRed, ItemCount(kShovelItem) >= 1 || ShovelMgr::Instance()->CheckTaskDot());
}

void UIHallMain::CheckBandit() {
    AllianceMgr* alliance = AllianceMgr::Instance();
    // The token drop takes precedence: while it is open the button is shown whatever the bandit
    // list holds, and the prop check is skipped.
    if (!TypeOpen(kTokenDropType)) {
        const bool summon = alliance->CheckPropNumber();
        SetShown(_txtTokenDrop, false);
        SetShown(_txtTokenDropCount, false);
        // Reached without a summon prop: an alliance member sees the button if bandits are known.
        // Otherwise it is hidden and the list is requested; OnAllianceNtf reads the list again
        // when a Bandit notice arrives.
        if (!summon && TypeOpen(kBanditType) && _playerInfo && _playerInfo->IsInUnion()) {
            if (!alliance->GetAllianceBanditData().empty()) {
                SetShown(_btnBandit, true);
            } else {
                SetShown(_btnBandit, false);
                alliance->ReqGetBandits();
            }
            return;
        }
        // Here either the prop is there, which is enough to show the button, or the player has no
        // open bandit activity or no alliance, and it is hidden.
        SetShown(_btnBandit, summon);
        return;
    }
    SetShown(_txtTokenDropCount, true);
    int64_t sum = 0;
    int64_t total = 0;
    if (const std::shared_ptr<JCNormal> normal = JCManager::Instance()->GetConfig<JCNormal>()) {
        for (const std::vector<int32_t>& row : normal->normal.pvpdrop) {
            if (row.size() < 2) {
                continue;  // a row without its item and limit counts nothing
            }
            // Each row is {item, limit}. Rows {7, 10} and {8, 5} with 10 and 2 dropped give sum 12
            // and total 15.
            sum += alliance->GetTokenDropCount(row[0]);
            total += row[1];
        }
    }
    SetText(_txtTokenDropCount, Localization::GetText(kBanditTokenKey, std::to_string(sum), std::to_string(total)));
    // The label goes once the limits are reached. Without a configuration both numbers are 0, so
    // it is hidden then too.
    SetShown(_txtTokenDrop, sum < total);
    SetShown(_btnBandit, true);
}

void UIHallMain::OnAllianceNtf(int32_t type) {
    if (type != static_cast<int32_t>(CEvent::AllianceNtf_eType::Bandit)) {
        return;
    }
    // The open token drop keeps the button up even with an empty bandit list, as CheckBandit does.
    SetShown(_btnBandit, !AllianceMgr::Instance()->GetAllianceBanditData().empty() || TypeOpen(kTokenDropType));
}

void UIHallMain::CheckSeven() {
    SetShown(_btnSeven, TypeOpen(kSevenType));
    RedDotMgr::Instance()->CheckSevenDot();
    // The event follows the recount, so RefershSevenDot reads the count that CheckSevenDot leaves.
    FireEvent(CEvent::RefershSevenDot{});
}

void UIHallMain::RefershSevenDot() { SetShown(_imgSevenDot, RedCount(kSevenDot) > 0); }

void UIHallMain::CheckSlgOnRank() {
    SlgOnRankMgr* rank = SlgOnRankMgr::Instance();
    SetShown(_btnSlgOnRank, rank->IsActivityOpen());
    SetShown(_imgSlgOnRankRed, rank->AllRedDot() > 0);
}

// ---- the new heroes

void UIHallMain::OnHeroChangeList(const std::vector<int64_t>& newHero) {
    if (newHero.empty()) {
        return;
    }
    // Copied because the preview runs after a wait, when the event's own list may be gone. An
    // empty list returns earlier and keeps the previous one.
    _previewList = newHero;
    StartRoutine(ShowHeroPreviewAfter(kHeroPreviewSeconds));
}

eng::Routine UIHallMain::ShowHeroPreviewAfter(float seconds) {
    co_await eng::WaitSeconds{seconds};
    ShowHeroPreview();
}

void UIHallMain::ShowHeroPreview() {
    // A reward popup on screen cancels this preview; it is not tried again when the popup closes.
    if (UIPopupReward* reward = UIPopupReward::Instance(); reward && reward->GameObject().ActiveInHierarchy()) {
        return;
    }
    HeroMgr* heroes = HeroMgr::Instance();
    // One hero of quality 3 or more is enough to preview the whole list: qualities 1, 2 and 3 show
    // all three heroes, 1 and 2 show none. Ids without hero data count for nothing.
    const bool worth = std::any_of(_previewList.begin(), _previewList.end(), [heroes](int64_t id) {
        const HeroMgr::HeroPtr hero = heroes->GetHeroData(id);
        return hero && hero->Quality() >= kPreviewQuality;
    });
    if (!worth) {
        return;
    }
    for (const int64_t id : _previewList) {
        if (const HeroMgr::HeroPtr hero = heroes->GetHeroData(id)) {
            ItemDetailViews::Current()->ShowHeroPreview(hero->HeroID(), false);
        }
    }
}

// ---- the idle hint

void UIHallMain::Update() {
    if (!_bCheckRecShop) {
        return;
    }
    const eng::Input& input = eng::Input::Get();
    // Any key or touch restarts the idle time and hides the hint. The level check below waits for
    // a frame without input.
    if (input.AnyKey() || input.TouchCount() >= 1) {
        _lastTouchTime = static_cast<float>(eng::Time::RealtimeSinceStartup());
        ShowRecShop(false);
        return;
    }
    HallState* hall = HallState::Instance();
    // The hint is raised once per idle spell, on the home view and outside the hall guide;
    // _bRecShop keeps it from being raised again each frame.
    if (!_bRecShop && eng::Time::RealtimeSinceStartup() - _lastTouchTime >= kIdleHintSeconds && hall &&
        hall->CurState == EMainState::Home && !GuideMgrPort::Current()->IsHallGuide()) {
        ShowRecShop(true);
    }
    // From this level on the checking switches itself off. It comes after the block above, so a
    // hint raised in this very frame is taken back.
    if (_playerInfo && _playerInfo->UserLv() >= kIdleHintEndLevel) {
        _bCheckRecShop = false;
        ShowRecShop(false);
    }
}

void UIHallMain::ShowRecShop(bool show) {
    // The flag and the arrow change together here, so Update can trust the flag instead of asking
    // the image.
    _bRecShop = show;
    SetShown(_imgArrow, show);
}

}  // namespace wendle
