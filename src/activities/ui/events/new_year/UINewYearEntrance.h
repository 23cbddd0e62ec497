// The new-year hub: one tile per new-year activity with its state and box reward, the detail overlay of a tapped
// tile and its go button.
#pragma once

#include <optional>
#include <vector>

#include "config/tables/JCActivity.gen.h"
#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "ui/framework/CGameUI.h"
#include "ui/framework/WidgetBinding.h"

namespace eng {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

/// Opened by its class name from the feature configuration. Closing hides it; each showing re-reads and re-sorts
/// the activities and refreshes the tiles. The box-claim subscription lasts until the dialog is disposed.
class UINewYearEntrance : public CGameUI {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/NewYear/UINewYearEntrance";  ///< layout
    static constexpr int32_t kSeasonActivity = 3401;  ///< the activity id of the season's configurations

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    /// The season's configurations by `Oder`; closes the dialog when there are none.
    void InitConfig();
    /// Configures the tiles in order and hides those without a configuration.
    void InitUI();
    void OnTimer();
    /// The detail overlay of `config`.
    void ShowTrans(const JCActivityData& config);
    void OnClickGo();
    void OnClickTrans();
    void OnBoxRewardsSuccess() { InitUI(); }

    [[nodiscard]] const std::vector<JCActivityData>& Configs() const { return _configs; }
    [[nodiscard]] const std::optional<JCActivityData>& ClickingConfig() const { return _clickingConfig; }

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

protected:
    void Awake() override;
    /// Ends the box-claim subscription with the dialog.
    void Dispose(bool disposing) override;

public:
    using CGameUI::Dispose;

private:
    static const BindTable<UINewYearEntrance>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();

    eng::Ref<eng::SceneObject> _goLayout, _btnTrans, _rectContent;
    eng::Ref<eng::Button> _btnGo;
    eng::Ref<eng::Image> _imgIcon;
    eng::Ref<eng::Text> _txtName, _txtDesc, _txtData;
    std::vector<JCActivityData> _configs;
    std::optional<JCActivityData> _clickingConfig;
    bool subscribed_ = false;
};

}  // namespace wendle
