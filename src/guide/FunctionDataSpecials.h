// The functions whose jump, unlock state or announcements differ from the plain function's.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "guide/FunctionData.h"

namespace wendle {

/// The function object of the class registered under `className` ("FunctionData_<id>") for `row`; null when no
/// class is registered under that name.
[[nodiscard]] std::unique_ptr<FunctionData> MakeSpecialFunction(std::string_view className, JCFunctionData& row);

/// The sea map: the jump returns to the hall's fight action.
class FunctionData_10010 final : public FunctionData {
public:
    using FunctionData::FunctionData;
    [[nodiscard]] bool OpensRowDialog() const override { return false; }
    bool IsCanJump() override { return true; }
    void Jump(const std::vector<std::any>& args) override;
};

/// The functions whose jump runs the button handlers of one activity type (the two arenas).
class FunctionDataDispatch : public FunctionData {
public:
    FunctionDataDispatch(JCFunctionData& cfg, int32_t activityType) : FunctionData(cfg), activityType_(activityType) {}
    [[nodiscard]] bool OpensRowDialog() const override { return false; }
    bool IsCanJump() override { return true; }
    void Jump(const std::vector<std::any>& args) override;

protected:
    int32_t activityType_;
};

/// The arena.
class FunctionData_10012 final : public FunctionDataDispatch {
public:
    explicit FunctionData_10012(JCFunctionData& cfg) : FunctionDataDispatch(cfg, 20002) {}
};

/// The cross-server arena.
class FunctionData_10013 final : public FunctionDataDispatch {
public:
    explicit FunctionData_10013(JCFunctionData& cfg) : FunctionDataDispatch(cfg, 20003) {}
};

/// The ore wars: only for alliance members; others are offered the alliance dialog.
class FunctionDataOresWar : public FunctionDataDispatch {
public:
    using FunctionDataDispatch::FunctionDataDispatch;
    void Jump(const std::vector<std::any>& args) override;
};

class FunctionData_10014 final : public FunctionDataOresWar {
public:
    explicit FunctionData_10014(JCFunctionData& cfg) : FunctionDataOresWar(cfg, 20004) {}
};

class FunctionData_10016 final : public FunctionDataOresWar {
public:
    explicit FunctionData_10016(JCFunctionData& cfg) : FunctionDataOresWar(cfg, 20010) {}
};

/// The alliance war's entry on the alliance dialog's second tab.
class FunctionData_10018 final : public FunctionData {
public:
    using FunctionData::FunctionData;
    [[nodiscard]] bool OpensRowDialog() const override { return false; }
    void Jump(const std::vector<std::any>& args) override;
};

/// The trigger gifts: unlocked only while a gift is active; every gift update and shop purchase is announced.
class FunctionData_10023 final : public FunctionData {
public:
    using FunctionData::FunctionData;
    void Initialize() override;
    void Uninitialize() override;
    bool CheckUnlock(bool isShowTip) override;
    int64_t GetRemainingTime() override;
};

/// The activity center: the jump asks the server for the activity configuration first.
class FunctionData_10024 final : public FunctionData {
public:
    using FunctionData::FunctionData;
    [[nodiscard]] bool OpensRowDialog() const override { return false; }
    void Jump(const std::vector<std::any>& args) override;
};

/// The ranking activities: the activity condition also needs time left.
class FunctionDataOnRank : public FunctionData {
public:
    using FunctionData::FunctionData;
    bool CheckUnlock(bool isShowTip) override;
    int64_t GetRemainingTime() override;
};

class FunctionData_10045 final : public FunctionDataOnRank {
public:
    using FunctionDataOnRank::FunctionDataOnRank;
};

class FunctionData_10052 final : public FunctionDataOnRank {
public:
    using FunctionDataOnRank::FunctionDataOnRank;
};

/// The hero equipment: the jump opens the hero's equipment once the hero is at the equipment level.
class FunctionData_10049 final : public FunctionData {
public:
    using FunctionData::FunctionData;
    [[nodiscard]] bool OpensRowDialog() const override { return false; }
    void Jump(const std::vector<std::any>& args) override;
};

/// The alliance war: unlocked only while a war exists.
class FunctionData_10072 final : public FunctionData {
public:
    using FunctionData::FunctionData;
    [[nodiscard]] bool OpensRowDialog() const override { return false; }
    void Initialize() override;
    void Uninitialize() override;
    bool CheckUnlock(bool isShowTip) override;
    int64_t GetRemainingTime() override;
    void Jump(const std::vector<std::any>& args) override;
    /// "ui_alliance_war_0" and the current war stage's name.
    [[nodiscard]] std::string GetStageInfo();
};

/// The world map: the jump goes to the own city unless the season is being prepared.
class FunctionData_10074 final : public FunctionData {
public:
    using FunctionData::FunctionData;
    [[nodiscard]] bool OpensRowDialog() const override { return false; }
    void Initialize() override;
    void Uninitialize() override;
    bool IsCanJump() override { return true; }
    void Jump(const std::vector<std::any>& args) override;
};

/// The campaign entry and each campaign below it: a campaign never counts as locked; whether it is open is
/// `GetCampaignOpen`.
class FunctionData_11000 final : public FunctionData {
public:
    using FunctionData::FunctionData;
    bool IsActivity() override { return true; }
    bool CheckUnlock(bool isShowTip) override;
    void SendFuncUnlockEvent() override;
    void Jump(const std::vector<std::any>& args) override;
    /// The row's campaign exists, is active, and the plain unlock check holds.
    [[nodiscard]] bool GetCampaignOpen();
    /// The row's campaign exists.
    [[nodiscard]] bool IsHaveCampaignCfg();
};

}  // namespace wendle
