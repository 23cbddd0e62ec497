// What the equipment comparison is opened with: the worn piece, the candidate and the answer on confirmation.
#pragma once

#include <functional>
#include <memory>

namespace wendle {

class HeroEquipData;

struct HeroEquipCompareData {
    std::shared_ptr<HeroEquipData> targetEquip;  ///< the piece now worn in the part
    std::shared_ptr<HeroEquipData> curEquip;     ///< the candidate that would replace it
    std::function<void(bool)> callback;          ///< called with true once the player confirms
};

}  // namespace wendle
