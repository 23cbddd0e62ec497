// One function of the function table: its row's values, its unlock conditions, its unlock check and its jump.
#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "events/CEventOwner.h"
#include "guide/FuncID.h"
#include "guide/FuncUnlockData.h"

namespace wendle {

struct JCFunctionData;
struct UIContex;

/// A feature that can be locked, shown as a hall button or jumped to; constructed with its row of the table
/// "function", which the table owns.
class FunctionData : public CEventOwner {
public:
    explicit FunctionData(JCFunctionData& cfg);
    virtual ~FunctionData();
    FunctionData(const FunctionData&) = delete;
    FunctionData& operator=(const FunctionData&) = delete;

    // ---- the row's values
    [[nodiscard]] int32_t funcID() const { return funcID_; }
    [[nodiscard]] int32_t baseFuncID() const { return baseFuncID_; }
    [[nodiscard]] bool isShowMain() const { return isShowMain_; }
    [[nodiscard]] bool lockShow() const;
    [[nodiscard]] bool showtime() const;
    [[nodiscard]] bool isHideIconBg() const;
    [[nodiscard]] int32_t ActivityID() const { return UnlockID(FuncUnlockType::Active); }
    [[nodiscard]] int32_t mainPosType() const { return mainPosType_; }
    [[nodiscard]] int32_t order() const { return order_; }
    [[nodiscard]] std::string imgIcon() const;
    [[nodiscard]] std::string name() const;
    /// The raw text of `param`.
    [[nodiscard]] std::string param() const;
    /// The hall states of `group`, parsed on first use and kept.
    [[nodiscard]] const std::vector<int32_t>& group();
    /// `uiOpenParam`.
    [[nodiscard]] std::string openparam() const;
    [[nodiscard]] JCFunctionData& Cfg() const { return *_functionCfg; }

    // ---- the virtual operations, in slot order
    /// True when any condition kind is an activity.
    [[nodiscard]] virtual bool IsActivity();
    /// True when the row names a target dialog that is registered.
    [[nodiscard]] virtual bool IsCanJump();
    /// Builds and starts the conditions.
    virtual void Initialize();
    /// Stops every condition and drops them.
    virtual void Uninitialize();
    /// The parent chain, then each condition in order; the first failure shows its message when asked.
    [[nodiscard]] virtual bool CheckUnlock(bool isShowTip);
    /// Announces the state once it differs from the one last announced.
    virtual void SendFuncUnlockEvent();
    /// Seconds left of the function's activity; 0 without one.
    [[nodiscard]] virtual int64_t GetRemainingTime();
    /// Opens the function's dialog once the function is unlocked.
    virtual void Jump(const std::vector<std::any>& args);

    /// True without a parent, else the parent's unlock check with the same tip flag.
    [[nodiscard]] bool CheckBaseUnlock(bool isShowTip);
    /// The `activeID` (or `activeLevel`) at the first position of `type`; 0 when it is absent.
    [[nodiscard]] int32_t UnlockID(FuncUnlockType type) const;
    [[nodiscard]] int32_t UnlockLevel(FuncUnlockType type) const;
    /// Every condition's tip, in condition order.
    [[nodiscard]] std::string UnlockTip();
    /// The condition of `kind`, or null.
    [[nodiscard]] FuncUnlockData* GetUnlockData(EFuncDataType kind) const;
    /// True when the row's `uiName` names no registered dialog class while the jump opens that dialog: the function
    /// cannot jump, and its buttons show it unavailable. The table build marks it, with one warning.
    [[nodiscard]] bool DialogMissing() const { return dialogMissing_; }
    void SetDialogMissing() { dialogMissing_ = true; }
    /// Whether the jump opens the dialog the row names; false for the special functions that go elsewhere.
    [[nodiscard]] virtual bool OpensRowDialog() const { return true; }

protected:
    /// The conditions in order of `activeType`.
    [[nodiscard]] const std::vector<std::pair<EFuncDataType, std::unique_ptr<FuncUnlockData>>>& Conditions() const {
        return _funcDatas;
    }
    /// Fires `CEvent.FunctionUnlock{funcID, true}` from this function.
    void FireFunctionUnlock();
    /// Opens the dialog class `name` with `context`; nothing for a class that is not registered.
    static void OpenDialog(const std::string& name, std::shared_ptr<UIContex> context, bool needwait);

    JCFunctionData* _functionCfg;
    std::vector<std::pair<EFuncDataType, std::unique_ptr<FuncUnlockData>>> _funcDatas;
    std::optional<std::vector<int32_t>> _groups;
    bool _sendState = false;

private:
    // The row's numbers, read once: the hall and child lists sort by them on every query.
    int32_t funcID_;
    int32_t baseFuncID_;
    int32_t mainPosType_;
    int32_t order_;
    bool isShowMain_;
    bool dialogMissing_ = false;
    std::vector<int32_t> activeType_, activeID_, activeLevel_;  // copies: the row's caches are filled once here
};

}  // namespace wendle
