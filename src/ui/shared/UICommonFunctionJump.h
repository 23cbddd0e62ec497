// A feature shortcut button: the hall's feature button for one function, placed in any dialog.
#pragma once

#include <any>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace wendle {

/// On creation, when `funcID` names a function, fills its feature button for it; the setters
/// pass on to that button.
class UICommonFunctionJump : public eng::Component {
public:
    // ---- layout fields ----
    int32_t funcID = 0;                ///< the function
    eng::Ref<eng::Component> funcBtn;  ///< the `UIHallMainBtn`

    void SetParam(const std::vector<std::any>& args);
    void SetRedInfo(const std::string& key);
    void SetShowRed(bool value);
    void SetGray(bool isUnlock);

    /// Whether the function's data was found on creation.
    [[nodiscard]] bool HasFuncData() const { return hasFuncData_; }

protected:
    void Awake() override;

private:
    bool hasFuncData_ = false;  ///< `_funcData` is set: the function exists
};

}  // namespace wendle
