// The level reward page of the activity center: one row per level task group, without buttons.
#pragma once

#include <vector>

#include "activities/ui/quests/LevelRewardList.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "ui/framework/UIAttach.h"

namespace eng {
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class UILevelRewardItem;
template <class Owner>
struct BoundWidget;

/// Attached by a function row whose page names it; the rows are built each time it is shown.
class UIActLevelReward final : public UIAttach {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/ActNew/UIActLevelReward";

    void InitUI();
    void ClearItemList();

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    [[nodiscard]] const level_reward::Rows& ItemList() const { return _itemList; }

protected:
    /// Binds the widgets from its table, hides the row template and sets the title.
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    /// The page's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIActLevelReward>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();

    UILevelRewardItem* _levelRewardItem = nullptr;  ///< row template, hidden
    eng::SceneObject* _scrollContent = nullptr;     ///< parent of the rows
    eng::Text* _txtTitle = nullptr;
    level_reward::Rows _itemList;  ///< the rows made
    ServerListBound groups_{"UIActLevelReward", "level task groups",
                            ServerListBound::kScrolledRows};  ///< the rows made
};

}  // namespace wendle
