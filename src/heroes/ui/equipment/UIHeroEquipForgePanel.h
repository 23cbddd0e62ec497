// The forge tab: the normal and the suit forge as sub-tabs, each with its red dot.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"
#include "events/CEventOwner.h"

namespace eng {
struct WidgetRow;
}  // namespace eng

namespace wendle {

class RedDotCom;
class TabButtonGroup;
class UIHeroEquipBestForgePanel;
class UIHeroEquipNormalForgePanel;
class UILink;

/// Registered as "UIHeroEquipForgePanel"; the forge dialog calls `InitBase` once.
class UIHeroEquipForgePanel final : public eng::Component, public CEventOwner {
public:
    /// Registers the layout type and both sub-panels (once).
    static void RegisterClass();
    /// The widget rows of a panel at `path`.
    [[nodiscard]] static std::vector<eng::WidgetRow> Widgets(const std::string& path);

    void InitBase();
    /// Opens on the sub-tab a pass jump asked for, once; later showings open on the normal forge.
    void Show();
    void OnTabClick(int32_t index);
    void SetRed();

    eng::Ref<UILink> _uiLink;
    eng::Ref<TabButtonGroup> _tabButtonGroup;
    eng::Ref<UIHeroEquipNormalForgePanel> _normalForgePanel;
    eng::Ref<UIHeroEquipBestForgePanel> _bestForgePanel;
    eng::Ref<RedDotCom> _normalRedDot;
    eng::Ref<RedDotCom> _bestRedDot;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
};

}  // namespace wendle
