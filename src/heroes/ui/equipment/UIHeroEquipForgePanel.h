// The forge tab: the normal and the suit forge as sub-tabs, each with its red dot.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Life.h"
#include "events/CEventOwner.h"
#include "ui/framework/BoundComponent.h"

namespace eng {
struct WidgetRow;
}  // namespace eng

namespace wendle {

class RedDotCom;
class TabButtonGroup;
class UIHeroEquipBestForgePanel;
class UIHeroEquipNormalForgePanel;
class UILink;

/// Registered as "UIHeroEquipForgePanel"; it binds its widgets from its own table when it wakes or when the forge
/// dialog calls `InitBase`, whichever comes first.
class UIHeroEquipForgePanel final : public BoundComponent<UIHeroEquipForgePanel>, public CEventOwner {
public:
    /// Registers the layout type and both sub-panels (once).
    static void RegisterClass();
    /// The widget rows of a panel at `path`.
    [[nodiscard]] static std::vector<eng::WidgetRow> Widgets(const std::string& path);

    /// Binds the widgets now, and the two forges' (the forge dialog calls it on creation).
    void InitBase() { BindOnce(); }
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
    void OnBound() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend BoundComponent<UIHeroEquipForgePanel>;
    /// The panel's widgets and what it binds to them.
    static const BindTable<UIHeroEquipForgePanel>& Bindings();
    /// The same rows at `path` of a host's table.
    static BindTable<UIHeroEquipForgePanel> Table(const std::string& path);
};

}  // namespace wendle
