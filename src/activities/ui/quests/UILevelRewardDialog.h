// The level reward dialog: one row per level task group, with close and return buttons.
#pragma once

#include <vector>

#include "activities/ui/quests/LevelRewardList.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "ui/framework/CGameUI.h"

namespace eng {
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class UILevelRewardItem;
template <class Owner>
struct BoundWidget;

/// Opened without a context by activity 1001's entry and by the activity test panel.
class UILevelRewardDialog final : public CGameUI {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/Activity/UILevelRewardDialog";

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    /// Builds the rows again.
    void OnUIEnable() override;
    /// Destroys the rows.
    void OnUIDisable() override;

    void InitUI();
    void ClearItemList();
    void OnClickClose() { CloseAbsolute(); }
    void OnClickReturn() { Back(); }

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    [[nodiscard]] const level_reward::Rows& ItemList() const { return _itemList; }
    [[nodiscard]] eng::SceneObject* Content() const { return _scrollContent; }

protected:
    void Awake() override;

private:
    /// The dialog's widgets and what it binds to them.
    static const std::vector<BoundWidget<UILevelRewardDialog>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();

    UILevelRewardItem* _levelRewardItem = nullptr;  ///< row template, hidden
    eng::SceneObject* _scrollContent = nullptr;     ///< parent of the rows
    eng::Text* _txtTitle = nullptr;
    level_reward::Rows _itemList;  ///< the rows made
    ServerListBound groups_{"UILevelRewardDialog", "level task groups",
                            ServerListBound::kScrolledRows};  ///< the rows made
};

}  // namespace wendle
