// The forge preview: four tabs by colour, each with its suits' skill text and up to four sample pieces.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "ui/framework/CGameUI.h"

namespace eng {
class Text;
}  // namespace eng

namespace wendle {

class HeroEquipItem;
class TabButtonGroup;
template <class Owner>
struct BoundWidget;

/// Opened by its class name ("UIHeroEquipPreview") without a payload; it shows the first tab.
class UIHeroEquipPreview final : public CGameUI {
public:
    static constexpr const char* kResKey = "HeroEquip/UIHeroEquipPreview";  ///< layout
    static constexpr int32_t kCells = 4;

    using CGameUI::Dispose;

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::SUB_WINDOW; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    void OnTabClick(int32_t index);
    void ShowPreview();
    void SetPreviewEquip();

    [[nodiscard]] int32_t Tab() const { return _tab; }

    const std::vector<std::string> _suitSkillInfo = {"hero_equip_text_34", "hero_equip_text_35", "hero_equip_text_36",
                                                     "hero_equip_text_37"};
    std::vector<eng::Ref<HeroEquipItem>> _previewEquips;
    eng::Ref<TabButtonGroup> _tabButtonGroup;
    eng::Ref<eng::Text> _suitInfo;

protected:
    void Awake() override;

private:
    /// The preview's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIHeroEquipPreview>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();

    int32_t _tab = 0;
};

}  // namespace wendle
