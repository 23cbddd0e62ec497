// The session's feature managers as the online and log-out states reach them: the refreshes on
// arrival online and the clearings at log-out.
#pragma once

#include <memory>

namespace wendle {

/// What the online and log-out states call of the feature managers that sit above them (map,
/// presentation resources, quests, chat, pay events, activities, VIP, red dots, daily sign-in
/// and lottery). The start-up installs the real managers; until then the default holds no
/// session data, so every call does nothing.
class SessionMgrsPort {
public:
    virtual ~SessionMgrsPort() = default;

    // ---- arrival online
    /// Creates the VIP manager (`VipMgr`).
    virtual void CreateVipMgr() {}
    /// `RedDotMgr.UpdateLoginBPRed`: the login battle pass's red dot.
    virtual void UpdateLoginBPRed() {}
    /// `DailySignMgr.UpdateRed`: the daily sign-in's red dot.
    virtual void UpdateDailySignRed() {}
    /// `LotteryMgr.UpdateRedData`: the lottery's red dot.
    virtual void UpdateLotteryRed() {}

    // ---- log-out
    /// `MapDefine.Dispose`: the current home-base map, if one exists.
    virtual void DisposeMap() {}
    /// `ResProcessor.ClearAll`: every asset the presentation resource cache holds.
    virtual void ClearResources() {}
    /// `TaskMgr.Clear`: the quests.
    virtual void ClearTasks() {}
    /// `ChatMgr.Clear`: the chat.
    virtual void ClearChat() {}
    /// `PayEventMgr.Clear`: the pay events.
    virtual void ClearPayEvents() {}
    /// `ActivityMgr.Clear`: the activities.
    virtual void ClearActivities() {}

    /// The installed managers, or the default ones; never null.
    [[nodiscard]] static std::shared_ptr<SessionMgrsPort> Current();
    /// Installs `managers` (null: back to the default). Global state: a reset brings back the default.
    static void Install(std::shared_ptr<SessionMgrsPort> managers);
};

}  // namespace wendle
