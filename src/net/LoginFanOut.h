// The ordered steps through which a successful login reply reaches the feature managers.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Subscription.h"

namespace wendle {

struct MsgRspLogin;

/// The hand-out of a login reply to the managers, one named step each, strictly in the order
/// the managers depend on. Managers plug a hook into their step; a step without a hook is
/// skipped. Two steps are built in and always run: the heartbeat switch and nothing else of the
/// connector's. A throwing hook is logged with its step name and the steps after it still run.
class LoginFanOut final : public eng::SubscriptionSource {
public:
    using Hook = std::function<void(const std::shared_ptr<MsgRspLogin>& login)>;

    /// The built-in step that turns the connection's heartbeat on.
    static constexpr std::string_view kHeartbeatStep = "TagEnableHeartbeat";
    /// Every step in order: the managers' `InitByLogin`, the built-in heartbeat switch after the
    /// feature-guide manager, the payment configuration check after the store manager, and the
    /// ranking reset before the world-map ranking manager.
    static constexpr std::array<std::string_view, 34> kSteps = {
        "GuideMgr.InitByLogin",
        "GuideSysMgr.InitByLogin",
        kHeartbeatStep,
        "FunctionMgr.InitByLogin",
        "RedDotMgr.InitByLogin",
        "ChargeMgr.InitByLogin",
        "TurretsMgr.InitByLogin",
        "BuildingMgr.InitByLogin",
        "AcademyMgr.InitByLogin",
        "SlgAcademyMgr.InitByLogin",
        "UnitMgr.InitByLogin",
        "SlgUnitMgr.InitByLogin",
        "SuperWeaponMgr.InitByLogin",
        "SuperTrapMgr.InitByLogin",
        "PropMgr.InitByLogin",
        "HeroMgr.InitByLogin",
        "WeaponMgr.InitByLogin",
        "MedalMgr.InitByLogin",
        "StoreMgr.InitByLogin",
        "ChargeMgr.CanShowPay",
        "MapBuffMgr.InitByLogin",
        "BattlePlayerListMgr.InitByLogin",
        "TriggerGiftMgr.InitByLogin",
        "BattlePlayerMgr.InitByLogin",
        "OresWarMgr.InitByLogin",
        "CampaignMgr.InitByLogin",
        "OnRankMgr.Init",
        "SlgOnRankMgr.InitByLogin",
        "TriggerPlotMgr.InitByLogin",
        "ReturnMgr.InitByLogin",
        "AllianceMgr.InitByLogin",
        "SlgBuffMgr.InitByLogin",
        "SLGMainMgr.InitByLogin",
    };

    LoginFanOut();
    ~LoginFanOut();
    LoginFanOut(const LoginFanOut&) = delete;
    LoginFanOut& operator=(const LoginFanOut&) = delete;

    /// Plugs `hook` into the step `name` for as long as the handle lives. An unknown name, the
    /// built-in step, a step that already has a hook or an empty hook is refused with a logged
    /// error and an empty handle.
    [[nodiscard]] eng::Subscription Plug(std::string_view name, Hook hook);
    /// True when the step `name` has a hook.
    [[nodiscard]] bool HasHook(std::string_view name) const;
    /// The position of a step in kSteps; none for an unknown name.
    [[nodiscard]] static std::optional<size_t> IndexOf(std::string_view name);

    /// Runs every step in order with `login`; `heartbeatOn` is the built-in step. A hook plugged
    /// or unplugged by a running hook takes effect from the next run.
    void Run(const std::shared_ptr<MsgRspLogin>& login, const std::function<void()>& heartbeatOn);
    /// The steps the last run went through (hooks and built-in), in order.
    [[nodiscard]] const std::vector<std::string_view>& LastRun() const { return lastRun_; }

    void Unsubscribe(uint64_t id) override;
    [[nodiscard]] bool Subscribed(uint64_t id) const override;

private:
    std::array<std::shared_ptr<Hook>, kSteps.size()> hooks_;             ///< per step; null: no hook
    std::vector<std::string_view> lastRun_;                              ///< steps of the last run
    std::shared_ptr<eng::SubscriptionLink> link_ = eng::MakeLink(this);  ///< the handles' link
};

}  // namespace wendle
