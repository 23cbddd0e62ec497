// The campaign screen's own function tree: one function object per row of the campaign function
// table, the children of a function, the main-screen functions and the jumps into their dialogs.
#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <vector>

#include "battle/campaign/CampaignFuncData.h"
#include "engine/json/OrderedMap.h"
#include "events/CEventOwner.h"
#include "foundation/design/AutoCreateSingletonAttribute.h"
#include "foundation/design/Singleton.h"

namespace wendle {

struct MsgRspLogin;

/// The campaign functions, built once when the manager is first used. They have no unlock
/// conditions of their own.
class CampaignFuncMgr : public Singleton<CampaignFuncMgr>, public AutoCreateSingletonAttribute, public CEventOwner {
public:
    ~CampaignFuncMgr() override;

    /// Builds the table, then subscribes to logout.
    void Initialize() override;
    /// Removes the subscriptions, then lets every function object let go.
    void Uninitialize() override;
    /// Nothing to do at login: the table lives for the process.
    void InitByLogin(const std::shared_ptr<MsgRspLogin>& login) { (void)login; }

    /// Empties and rebuilds both maps from the table; a repeated function id is skipped.
    void InitCfg();
    /// Campaign functions have no unlock conditions: always true.
    [[nodiscard]] bool IsFuncUnlock(int32_t funcID, bool isShowTip) const;
    /// The row of `funcID`, or null.
    [[nodiscard]] const JCCampaignFunctionData* GetFunctionCfg(int32_t funcID) const;
    /// The function object of `funcID`, or null.
    [[nodiscard]] CampaignFuncData* GetFunctionData(int32_t funcID) const;
    /// The functions whose parent is `funcID`, by `order` ascending (table order among equals).
    [[nodiscard]] std::vector<int32_t> GetAllChildFunc(int32_t funcID) const;
    /// The functions shown on the campaign's main screen, in table order.
    [[nodiscard]] std::vector<int32_t> GetMainUIFuncInfo() const;
    /// Opens the dialog of `funcID` when it has an object that can jump; nothing otherwise.
    void Jump(int32_t funcID, const std::vector<std::any>& args = {});

    /// The class for a row: the registered one of its function id, else the plain function.
    [[nodiscard]] static std::unique_ptr<CampaignFuncData> GetFuncClass(
        std::shared_ptr<const JCCampaignFunctionData> row);

private:
    std::shared_ptr<JCCampaignFunction> table_;  // keeps the rows alive
    eng::OrderedMap<int32_t, std::unique_ptr<CampaignFuncData>> _funcDatas;
    eng::OrderedMap<int32_t, const JCCampaignFunctionData*> _allFunctionCfg;
};

}  // namespace wendle
