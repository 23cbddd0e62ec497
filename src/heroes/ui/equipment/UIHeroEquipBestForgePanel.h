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
    /// The widget rows of a panel at `path` (with its binder): the normal forge's and the suit's.
    [[nodiscard]] static std::vector<eng::WidgetRow> Widgets(const std::string& path);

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

protected:
    /// Binds the suit's widgets after the normal forge's.
    void OnBound() override;

private:
    /// The suit's own widgets at `path` of a host's table (the empty path: its own) and what it binds to them.
    static BindTable<UIHeroEquipBestForgePanel> SuitTable(const std::string& path);

    std::vector<int32_t> _allSuit;
};

}  // namespace wendle
