// The new-year store: a host of the shared two-store page.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "config/tables/JCActivity.gen.h"
#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "ui/framework/CGameUI.h"

namespace eng {
class SceneObject;
}  // namespace eng

namespace wendle {

template <class Owner>
struct BoundWidget;

/// Opened from the new-year lottery's shop button; closing hides it and keeps it for the next opening. It closes
/// itself at once unless the server sent both store activities.
class UINewYearStore : public CGameUI {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/NewYear/UINewYearStore";  ///< layout
    static constexpr int32_t kStore1 = 3405;  ///< the first store's activity
    static constexpr int32_t kStore2 = 3406;  ///< the second store's activity

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    /// Looks both stores up and hands them to the page; closes when either is missing.
    void OnUIEnable() override;

    /// Both store activities; false (the dialog closed) when either is missing.
    bool InitConfig();
    void InitUI();
    void UpdateUI() {}
    void Clear() {}
    void OnClickClose() { Close(); }

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();
    /// The bound widget table: the page and the close button.
    static const std::vector<BoundWidget<UINewYearStore>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();

private:
    eng::Ref<eng::SceneObject> _store;       ///< the store page's node
    std::optional<JCActivityData> _config1;  ///< `_config1`, a copy: the manager's list may be replaced
    std::optional<JCActivityData> _config2;  ///< `_config2`
};

}  // namespace wendle
