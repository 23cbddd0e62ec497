// Campaign functions: jumps into their dialogs, and the top-rank list's grey state.
#include "battle/campaign/CampaignFuncData.h"

#include <utility>

#include "battle/campaign/CampaignData.h"
#include "battle/campaign/CampaignMgr.h"
#include "engine/core/Log.h"
#include "guide/FunctionUi.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/UIContex.h"
#include "ui/framework/UIPopupTips.h"

namespace wendle {

CampaignFuncData::CampaignFuncData(std::shared_ptr<const JCCampaignFunctionData> functionCfg)
    : _functionCfg(std::move(functionCfg)) {}

bool CampaignFuncData::IsCanJump() { return !_functionCfg->uiName().empty() && !dialogMissing_; }

void CampaignFuncData::Jump(const std::vector<std::any>& args) {
    if (!IsCanJump()) {
        return;
    }
    // The dialog is looked up among the registered dialog classes only: a name from the config
    // never makes a class of its own.
    const std::string uiName = _functionCfg->uiName();
    auto context = std::make_shared<UIContex>(CampaignUIData{args, _functionCfg->uiOpenParam()});
    if (!FunctionUi::Current()->OpenUI(uiName, std::string(), std::move(context), false)) {
        eng::Logger::Write(eng::LogType::Warning, "campaign function " + std::to_string(funcID()) +
                                                      ": no dialog class \"" + uiName + "\" to open");
    }
}

bool CampaignFuncData_1004::IsGray() { return CampaignMgr::Instance()->GetTopRankList().empty(); }

void CampaignFuncData_1004::Jump(const std::vector<std::any>& args) {
    if (!IsCanJump()) {
        return;
    }
    if (IsGray()) {
        UIPopupTips::Show(Localization::GetText("campaign_text_253"));
        return;
    }
    CampaignFuncData::Jump(args);
}

}  // namespace wendle
