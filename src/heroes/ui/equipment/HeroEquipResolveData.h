// One entry of the dismantle list: a free piece and whether it is marked; entries are pooled by the panel.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace wendle {

class HeroEquipData;
struct JCItemData;

class HeroEquipResolveData {
public:
    bool isSelect = false;
    std::shared_ptr<HeroEquipData> equipData;
    std::function<void(int32_t)> clickCallback;  ///< the panel's mark flip, by index in the shown list

    [[nodiscard]] int64_t ID() const;
    [[nodiscard]] int32_t quality() const;
    [[nodiscard]] int32_t suit() const;
    [[nodiscard]] int32_t star() const;
    [[nodiscard]] int32_t level() const;
    [[nodiscard]] bool isWear() const;
    [[nodiscard]] std::vector<JCItemData> ResolveReward() const;
};

}  // namespace wendle
