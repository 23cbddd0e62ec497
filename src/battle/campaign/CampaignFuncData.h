// One button of the campaign screen (a campaign function) and the few that behave on their own.
#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "config/tables/CampaignTables.gen.h"

namespace wendle {

/// A campaign function: a row of the campaign function table and the dialog it opens.
class CampaignFuncData {
public:
    /// `functionCfg` must not be null.
    explicit CampaignFuncData(std::shared_ptr<const JCCampaignFunctionData> functionCfg);
    virtual ~CampaignFuncData() = default;

    virtual void Initialize() {}
    virtual void Uninitialize() {}
    /// True when the row names a dialog that is registered.
    [[nodiscard]] virtual bool IsCanJump();
    /// The screens grey the function's button when true.
    [[nodiscard]] virtual bool IsGray() { return false; }
    /// Opens the row's dialog with a campaign context holding `args` and the row's open parameter.
    virtual void Jump(const std::vector<std::any>& args);

    [[nodiscard]] int32_t funcID() const { return _functionCfg->funcID(); }
    [[nodiscard]] int32_t baseFuncID() const { return _functionCfg->baseFuncID(); }
    [[nodiscard]] int32_t order() const { return _functionCfg->order(); }
    [[nodiscard]] bool lockShow() const { return _functionCfg->isLockShow(); }
    [[nodiscard]] std::string imgIcon() const { return _functionCfg->imgIcon(); }
    [[nodiscard]] std::string name() const { return _functionCfg->name(); }
    [[nodiscard]] bool isShowMain() const { return _functionCfg->isShowMain(); }
    [[nodiscard]] const JCCampaignFunctionData& FunctionCfg() const { return *_functionCfg; }
    /// True when the row's `uiName` names no registered dialog class: the function cannot jump, and the screens show
    /// its button unavailable. The table build marks it, with one warning.
    [[nodiscard]] bool DialogMissing() const { return dialogMissing_; }
    void SetDialogMissing() { dialogMissing_ = true; }

protected:
    std::shared_ptr<const JCCampaignFunctionData> _functionCfg;

private:
    bool dialogMissing_ = false;
};

/// The campaign top-rank list: grey, with a tip instead of the dialog, while no campaign has a
/// top list.
class CampaignFuncData_1004 final : public CampaignFuncData {
public:
    using CampaignFuncData::CampaignFuncData;
    [[nodiscard]] bool IsGray() override;
    void Jump(const std::vector<std::any>& args) override;
};

}  // namespace wendle
