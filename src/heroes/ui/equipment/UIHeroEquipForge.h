// The equipment workshop: the forge tab and the dismantle tab, the two forge tickets owned, the help text and the
// two equipment passes.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "ui/framework/CGameUI.h"

namespace eng {
class Button;
class Text;
}  // namespace eng

namespace wendle {

class ResItem;
class TabButtonGroup;
class UIHeroEquipForgePanel;
class UIHeroEquipResolvePanel;
class UILink;
template <class Owner>
struct BoundWidget;

/// Opened by its class name ("UIHeroEquipForge") by a feature jump with the tab (0 forge, 1 dismantle) as a
/// 32-bit payload; an opening without one shows the tab of the last opening that had one.
class UIHeroEquipForge final : public CGameUI {
public:
    static constexpr const char* kResKey = "HeroEquip/UIHeroEquipForge";  ///< layout
    static constexpr int32_t kNormalPass = 20010;
    static constexpr int32_t kSuitPass = 20011;

    using CGameUI::Dispose;

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    /// Registers the class and its panels with the dialog registry (once).
    static void RegisterClass();

    void ShowContent();
    void RefreshRes();
    void OnTabClick(int32_t index);
    void ShowPanel();
    void OnClickDesc();
    void OnClickPass(int32_t group);

    [[nodiscard]] int32_t OpenIndex() const { return _openIndex; }

    eng::Ref<UILink> _uiLink;
    eng::Ref<eng::Text> _txtTitle;
    eng::Ref<TabButtonGroup> _tabButtonGroup;
    eng::Ref<ResItem> _resCredit;
    eng::Ref<ResItem> _resTicket;
    eng::Ref<UIHeroEquipForgePanel> _panelForge;
    eng::Ref<UIHeroEquipResolvePanel> _panelResolve;
    eng::Ref<eng::Button> btnPass1;
    eng::Ref<eng::Button> btnPass2;

protected:
    void Awake() override;

private:
    /// The workshop's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIHeroEquipForge>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();

    void OnClickNormalPass();
    void OnClickSuitPass();

    int32_t _openIndex = -1;
};

}  // namespace wendle
