// The new-year lottery: a host of the shared draw page with the event's countdown and a way to its store.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "config/tables/JCActivity.gen.h"
#include "engine/core/Life.h"
#include "ui/framework/CGameUI.h"

namespace eng {
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

template <class Owner>
struct BoundWidget;

/// Opened by the new-year jump; closing hides it and keeps it for the next opening. It closes itself when the server
/// sent no draw activity, and on the tick after the activity's time runs out.
class UINewYearDraw : public CGameUI {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/NewYear/UINewYearDraw";  ///< layout
    static constexpr int32_t kNewYear = 3401;     ///< the new-year activities
    static constexpr int32_t kDraw = 20042;       ///< the draw's activity type, also its lottery group
    static constexpr int32_t kDrawTasks = 20043;  ///< `EGroupIDType.NewYearDraw`, the milestone tasks

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    /// Looks the activity up, sets the page up and starts the countdown; closes without an activity.
    void OnUIEnable() override;
    /// Stops the countdown.
    void OnUIDisable() override;

    /// The last draw activity of the new-year activities; false (the dialog closed) without one.
    bool InitConfig();
    void InitUI();
    void UpdateUI() {}
    void Clear() {}
    void OnClickClose() { Close(); }
    /// Opens the new-year store.
    void OnClickShop();
    /// Shows the time left; closes once it is below a second.
    void OnTimer();

    [[nodiscard]] const JCActivityData* Config() const { return _config ? &*_config : nullptr; }

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

private:
    /// The dialog's widgets and what it binds to them.
    static const std::vector<BoundWidget<UINewYearDraw>>& Bindings();

    eng::Ref<eng::SceneObject> _draw;       ///< the draw page's node
    eng::Ref<eng::Text> _txtTimer;          ///< the time left
    eng::Ref<eng::SceneObject> _btnShop;    ///< the way to the store
    std::optional<JCActivityData> _config;  ///< `_config`, a copy: the manager's list may be replaced meanwhile
};

}  // namespace wendle
