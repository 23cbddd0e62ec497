// The treasure-hunt rules: the rules tab and a preview of what the first rich and first normal levels yield.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "ui/framework/CGameUI.h"
#include "ui/framework/WidgetBinding.h"

namespace eng {
class Button;
class SceneObject;
}  // namespace eng

namespace wendle {

struct JCTreasureHuntData;

/// Opened without a context by the treasure-hunt dialog. The tab last chosen stays while the dialog is cached.
class UIShovelInfoDialog : public CGameUI {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/Shovel/UIShovelInfoDialog";

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::FREE_UI; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    void InitConfig() {}
    /// The rows: each level's description and heading, then its wish row and the rewards of its drop's first pool.
    void InitUI();
    void UpdateTab();
    void ClearList();
    void OnClickInfo();
    void OnClickReward();
    void OnClickClose() { Close(); }

    [[nodiscard]] int32_t TabIndex() const { return _tabIndex; }
    [[nodiscard]] const std::vector<eng::Ref<eng::SceneObject>>& Rows() const { return _itemList; }

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

protected:
    void Awake() override;

private:
    static constexpr const char* kDescText = "txtDesc";  ///< the text under a description row and its copies
    static const BindTable<UIShovelInfoDialog>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();
    eng::SceneObject* AddRow(const eng::Ref<eng::SceneObject>& tmpl);
    void AddLevel(const std::shared_ptr<const JCTreasureHuntData>& row);

    eng::Ref<eng::SceneObject> _goScrollViewInfo, _goScrollViewReward;
    eng::Ref<eng::SceneObject> _goContent;
    eng::Ref<eng::SceneObject> _goDesc;           ///< description row template (its text a child)
    eng::Ref<eng::SceneObject> _goPreviewText;    ///< heading row template
    eng::Ref<eng::SceneObject> _goPreviewReward;  ///< preview row template
    eng::Ref<eng::Button> _btnInfo, _btnReward;
    std::vector<eng::Ref<eng::SceneObject>> _itemList;
    int32_t _tabIndex = 0;
};

}  // namespace wendle
