// One item of the prop-use dialog: the city buff item cell without the king-area, cooldown and running-buff rules,
// sending the opener's list with its request and running the opener's action after a successful recall.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "worldmap/ui/buffs/UISlgBuffPropItem.h"

namespace wendle {

class UISlgPropUseItem final : public UISlgBuffPropItem {
public:
    using Args = std::shared_ptr<std::vector<int64_t>>;

    /// Shows the item; `args` go with its request, `used` runs after a successful recall item.
    void SetData(std::shared_ptr<PropData> item, Args args, std::function<void()> used);

protected:
    [[nodiscard]] bool HasWhatItNeeds() const override { return _data != nullptr; }
    [[nodiscard]] bool AppliesKingAreaRule() const override { return false; }
    [[nodiscard]] bool AppliesBuffRules() const override { return false; }
    [[nodiscard]] int32_t MoveGroupOf() const override;
    [[nodiscard]] Args RequestArgs() const override { return _args; }
    void AfterSuccess() override;

private:
    std::function<void()> _usedCallback;
    Args _args;
};

}  // namespace wendle
