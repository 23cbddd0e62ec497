// The suit forge: the normal forge's draws over the pools of one chosen suit, with the suit's name, skill and
// picture, its four sample pieces, and the suit choice.
#pragma once

#include <cstdint>
#include <vector>

#include "heroes/ui/equipment/UIHeroEquipNormalForgePanel.h"

namespace eng {
class Image;
}  // namespace eng

namespace wendle {

/// Registered as "UIHeroEquipBestForgePanel".
class UIHeroEquipBestForgePanel final : public UIHeroEquipNormalForgePanel {
public:
    /// Registers the layout type (once).
    static void RegisterClass();

    void InitBase() override;
    void Show() override;
    void SetFakeEquip() override;
    void InitForgeLotteryGroup() override;

    void InitSuitInfo();
    void UpdateSuitInfo(int32_t suitID);
    void OnClickChangeSuit();
    void ChoiceSuit(int32_t suitIndex);

    eng::Ref<eng::Text> _suitName;
    eng::Ref<eng::Text> _suitDesc;
    eng::Ref<eng::Image> _imgSuitIcon;

private:
    std::vector<int32_t> _allSuit;
};

}  // namespace wendle
