// The new-year stage fight: a host of the shared fight page with the event's countdown.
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
/// sent no fight activity, and on the tick after the activity's time runs out.
class UINewYearFight : public CGameUI {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/NewYear/UINewYearFight";  ///< layout
    static constexpr int32_t kNewYear = 3401;  ///< the new-year activities
    static constexpr int32_t kFight = 20041;   ///< the fight's activity type

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    /// Looks the activity up, sets the page up and starts the countdown; closes without an activity.
    void OnUIEnable() override;
    /// Stops the countdown.
    void OnUIDisable() override;

    /// The last fight activity of the new-year activities; false (the dialog closed) without one.
    bool InitConfig();
    void InitUI();
    void UpdateUI() {}
    void Clear() {}
    void OnClickClose() { Close(); }
    /// Shows the time left; closes once it is below a second.
    void OnTimer();

    [[nodiscard]] const JCActivityData* Config() const { return _config ? &*_config : nullptr; }

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

protected:
    /// Binds the widgets and the close button.

private:
    /// The dialog's widgets and what it binds to them.
    static const std::vector<BoundWidget<UINewYearFight>>& Bindings();
    eng::Ref<eng::SceneObject> _fight;  ///< the page's node
    eng::Ref<eng::Text> _txtTimer;
    std::optional<JCActivityData> _config;  ///< `_config`, a copy: the manager's list may be replaced meanwhile
};

}  // namespace wendle
