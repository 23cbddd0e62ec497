// The function table: one function object per function id, unlock queries, child and hall-button lists, jumps and
// mail links.
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Subscription.h"
#include "engine/json/OrderedMap.h"
#include "events/CEventOwner.h"
#include "foundation/design/AutoCreateSingletonAttribute.h"
#include "foundation/design/Singleton.h"
#include "guide/FuncID.h"
#include "guide/FunctionData.h"

namespace wendle {

struct JCFunction;
struct JCFunctionData;
struct MsgRspLogin;
class LoginFanOut;

/// The process-wide function table, built from the table "function" on the first query that needs it and emptied at
/// logout.
class FunctionMgr : public Singleton<FunctionMgr>, public AutoCreateSingletonAttribute, public CEventOwner {
public:
    /// Where the rows come from: the config registry's table by default.
    using TableSource = std::function<std::shared_ptr<JCFunction>()>;

    FunctionMgr();
    ~FunctionMgr() override;

    void Initialize() override;
    void Uninitialize() override;

    [[nodiscard]] bool IsFuncUnlock(int32_t funcID, bool isShowTip);
    [[nodiscard]] bool IsFuncUnlock(FuncID funcID, bool isShowTip) {
        return IsFuncUnlock(static_cast<int32_t>(funcID), isShowTip);
    }
    /// The row of the function, or null.
    [[nodiscard]] JCFunctionData* GetFunctionCfg(int32_t funcID);
    /// The function object, or null; never builds the table.
    [[nodiscard]] FunctionData* GetFunctionData(int32_t funcID);
    /// Ids of the functions below `funcID` (only the unlocked ones with `checkUnlock`), by `order` ascending.
    [[nodiscard]] std::vector<int32_t> GetAllChildFunc(int32_t funcID, bool checkUnlock);
    /// Ids of the hall buttons at `posType` for the hall's current view, by `order` descending.
    [[nodiscard]] std::vector<int32_t> GetMainUIFuncInfo(int32_t posType);
    /// Clears the function's "net" red dot and runs its jump.
    void JumpFunc(int32_t funcID, const std::vector<std::any>& args = {});
    void JumpFunc(FuncID funcID, const std::vector<std::any>& args = {}) {
        JumpFunc(static_cast<int32_t>(funcID), args);
    }
    /// Follows a mail link: a web address or a dialog class with an optional tab.
    void Skip(const std::string& urlOrUI);
    /// Builds the table when empty and lets every function announce its state.
    void UpdateFunction();
    /// The login step: the table is built on first use.
    void InitByLogin(const std::shared_ptr<MsgRspLogin>& login);

    /// Plugs `InitByLogin` into its step of the login hand-out, for as long as the handle lives.
    [[nodiscard]] eng::Subscription PlugInto(LoginFanOut& steps);
    /// Installs the game flow's port onto this manager.
    static void InstallPort();
    /// Replaces the row source (null: back to the registry's table); the table is rebuilt on next use.
    void SetTableSource(TableSource source);
    /// The number of function objects.
    [[nodiscard]] size_t Count() const { return _funcDatas.size(); }
    /// Changes whenever the function objects are built or dropped (unique in the process).
    [[nodiscard]] uint64_t TreeVersion() const { return treeVersion_; }

private:
    void _InitConfig();
    void OnLogoutEvent();
    [[nodiscard]] std::unique_ptr<FunctionData> MakeFunction(JCFunctionData& row);
    /// Marks `function` as one whose dialog is missing when row `key` names no registered dialog class, with one
    /// warning naming the table, the row and the name.
    static void MarkMissingDialog(int32_t key, const JCFunctionData& row, FunctionData& function);

    std::shared_ptr<JCFunction> table_;  // keeps the rows alive while their functions use them
    TableSource source_;
    eng::OrderedMap<int32_t, std::unique_ptr<FunctionData>> _funcDatas;
    eng::OrderedMap<int32_t, JCFunctionData*> _allFunctionCfg;
    /// The hall buttons of one position: every function shown there whatever the hall's view, by `order`
    /// descending (table order on ties), as of table version `version`. Row values never change while the table
    /// lives, so the hall asks only the view of each.
    struct HallButtons {
        int32_t posType = 0;
        uint64_t version = 0;
        std::vector<FunctionData*> functions;
    };
    [[nodiscard]] const std::vector<FunctionData*>& HallButtonsAt(int32_t posType);

    std::vector<HallButtons> hallButtons_;  // one per position asked for
    std::vector<int32_t> checking_;         // functions whose unlock check is under way: a repeat is a parent cycle
    std::set<int32_t> cycleLogged_;         // parent cycles already logged
    uint64_t treeVersion_;                  // see TreeVersion
};

}  // namespace wendle
