// The hall main state: the hall main screen, the managers' refreshes on arrival and the arrival pop-ups.
#include "app/HallMainState.h"

#include <optional>
#include <utility>

#include "app/Global.h"
#include "app/OpenDialogSettled.h"
#include "app/platform/PlatformBridge.h"
#include "app/ports/AlliancePort.h"
#include "app/ports/ChargeMgrPort.h"
#include "app/ports/DialogsPort.h"
#include "app/ports/FeatureGatePorts.h"
#include "app/ports/GuideMgrPort.h"
#include "app/ports/MonthlyCardPort.h"
#include "app/ports/PlayerModelPort.h"
#include "app/ports/RankMgrPort.h"
#include "app/ports/RedDotPort.h"
#include "app/ports/SessionMgrPorts.h"
#include "config/JCManager.h"
#include "config/tables/JCNormal.gen.h"
#include "engine/core/Engine.h"
#include "engine/core/GlobalState.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "foundation/schedule/Scheduler.h"

namespace wendle {
namespace {

struct HallPopups {
    bool havePopupShow = true;  ///< see HallMainState::havePopupShow
};

constexpr int32_t kFreeVip = 8;  // `ETeachPhase.FreeVip`

}  // namespace

HallMainState::Settings& HallMainState::Settings::Current() { return eng::Global<Settings>(); }

HallMainState::~HallMainState() { CEventManager::UnregEventHandler(this); }

bool& HallMainState::havePopupShow() { return eng::Global<HallPopups>().havePopupShow; }

void HallMainState::OnEnterState(const AnyRef& arg) {
    (void)arg;
    CEventManager::RegEventHandler<CEvent::StopHallFace>(
        this, [this](const EventSender&, const CEvent::StopHallFace&) { _OnStopHallFace(); });
    _UpdatePlayerExp();
    TaskMgrPort::Current()->InitConfig();
    havePopupShow() = true;
    DialogsPort::Current()->OpenUI(kHallMainUI, nullptr, false);
    Global::rank_mgr()->InitAndUpdateRankData();
    ChatMgrPort::Current()->ReqHistoryMessage();
    PayEventMgrPort::Current()->InitConfig();
    MailMgrPort::Current()->UpdateMail();
    RedDotPort::Current()->CheckDefenseLog();
    AlliancePort::Current()->UpdateAllianceData();
    NianMgrPort::Current()->UpdateRed();
    TaskMgrPort::Current()->UpdateFestivalRedDot();
    Scheduler::Instance()->StartCoroutine(ShowHallMainTips(), coroutine);
}

void HallMainState::OnLeaveState() {
    Scheduler::Instance()->StopCoroutine(coroutine);
    CEventManager::UnregEventHandler(this);
    havePopupShow() = false;
    DialogsPort::Current()->DisposeUI(kHallMainUI);
}

void HallMainState::_OnStopHallFace() { Scheduler::Instance()->StopCoroutine(coroutine); }

void HallMainState::_UpdatePlayerExp() {
    std::shared_ptr<PlayerModelPort> player = PlayerModelPort::Current();
    if (player->PlayerExpUpdated()) {
        return;
    }
    JCManager* configs = JCManager::Instance();
    std::shared_ptr<JCPlayerExp> table = configs ? configs->GetConfig<JCPlayerExp>() : nullptr;
    if (table && !table->player_exp.empty()) {
        player->UpdatePlayerExp(table->player_exp);
    }
}

eng::Routine HallMainState::ShowFace(std::string name, const DialogContext* context, bool needwait) {
    std::shared_ptr<DialogsPort> dialogs = DialogsPort::Current();
    // The open ends with an instance, or without one when it failed or the dialog disposed itself at once; a
    // step waiting for an instance that never comes would hold back every later face for good.
    co_await OpenDialogSettled(name, context, needwait);
    if (!dialogs->IsUIOpen(name)) {
        co_return;
    }
    eng::Until gone{[dialogs, name] { return !dialogs->IsUIOpen(name); }};
    co_await std::move(gone);
}

eng::Routine HallMainState::ShowPayFace(bool count) {
    std::shared_ptr<ChargeMgrPort> charge = ChargeMgrPort::Current();
    if (charge->CanShowFirstPayFace()) {
        PlayerModelPort::Current()->SetTodayDone(kFirstCharge);
        if (count) {
            charge->AddZRShowFirstPay();
        }
        co_await ShowFace("UIFirstPayDialog", nullptr);
    } else if (const std::optional<int32_t> index = charge->CanShowSixPayFace()) {
        PlayerModelPort::Current()->SetTodayDone(kFirstCharge);
        if (count) {
            charge->AddZRShowFirstPay();
        }
        DialogContext context;
        context.tabIndex = *index;
        co_await ShowFace("UISixPayDialogNew", &context);
    }
}

eng::Routine HallMainState::ShowHallMainTips() {
    std::shared_ptr<DialogsPort> dialogs = DialogsPort::Current();
    eng::Until shown{[dialogs] { return dialogs->IsUIShown(kHallMainUI); }};
    co_await std::move(shown);
    FunctionMgrPort::Current()->UpdateFunction();
    std::shared_ptr<GuideMgrPort> guide = GuideMgrPort::Current();
    if (guide->NewPlayerGuideFlag() == kFreeVip) {
        co_await ShowFace("UIPopupFreeVIP", nullptr);
    }
    if (guide->IsHallGuide()) {
        havePopupShow() = false;
        co_return;
    }
    const std::string channel = PlatformBridge::Instance()->GetChannel();
    if ((channel == "google" || channel == "googleru") && PlayerModelPort::Current()->CanDoRateGame()) {
        co_await ShowFace("UIPopupRate", nullptr);
    }
    if (PlatformBridge::ADChannel() == "ZR") {
        co_await ShowPayFace(true);
    }
    if (!isCanShowPop) {
        havePopupShow() = false;
        co_return;
    }
    isCanShowPop = false;
    co_await ShowPayFace(false);
    if (MonthlyCardPort::Current()->CanShowMonthCardFace()) {
        co_await ShowFace("UIFaceMonthCard", nullptr);
    }
    {
        // The sign-in face is due while its activity is open, and the activities come from the server's activity
        // configs, which the hall asks for as it opens: asked before their first reply the activity reads closed
        // and the day's face never shows. So the step waits for that reply, for a bounded time so that a lost
        // reply costs only the face, and then asks.
        std::shared_ptr<ActivityMgrPort> activities = ActivityMgrPort::Current();
        const double deadline = eng::Time::RealtimeSinceStartup() + Settings::Current().activityConfigWait;
        eng::Until configs{[activities, deadline] {
            return !activities->AwaitsActivityConfig() || eng::Time::RealtimeSinceStartup() >= deadline;
        }};
        co_await std::move(configs);
    }
    if (DailySignMgrPort::Current()->CanShowDailySignFace()) {
        PlayerModelPort::Current()->SetTodayDone(kDailySign);
        // The calendar loads its month before it appears: it opens behind the waiting screen.
        co_await ShowFace("UIDailySignDialog", nullptr, true);
    }
    if (const int32_t id = CampaignGatePort::Current()->GetCampaignShowPop(); id > 0) {
        DialogContext context;
        context.customContex = id;
        co_await ShowFace("UICampaignPopUp", &context);
    }
    if (ActivityMgrPort::Current()->CanShowQuibFace()) {
        co_await ShowFace("UIFaceQuib", nullptr);
    }
    if (TaskMgrPort::Current()->CanShowDefendTargetFace()) {
        // The operation's own face: its first tab (the tasks and the result), behind the waiting screen.
        DialogContext context;
        context.tabIndex = 0;
        co_await ShowFace("UIOperationDefendTarget", &context, true);
    }
    havePopupShow() = false;
    co_await eng::NextFrame{};
}

}  // namespace wendle
