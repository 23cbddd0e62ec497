// The reward preview pop-up: the items of a reward in a box placed at a point of the screen, with a title.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "config/items/JCItemData.gen.h"
#include "engine/core/Life.h"
#include "engine/math/Vector3.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "ui/framework/SingleInstanceUI.h"

namespace eng {
class Image;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

template <class Owner>
struct BoundWidget;

class UIPropItem;

/// What the preview shows: where, which items, under which title.
struct UIRewardPreviewData {
    eng::Vector3 wPos;                 ///< the world position of the box
    std::vector<JCItemData> showData;  ///< the items
    std::string Title;                 ///< the title, empty on construction
};

/// A free pop-up outside the back stack, from `Show` to a tap on its mask; reopening rebuilds the list.
class UIRewardPreview final : public SingleInstanceUI<UIRewardPreview> {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/Slg/Common/UIRewardPreview";  ///< layout

    /// Opens the pop-up (not waiting for the load) with the items `data` at `wPos` under `title`.
    static void Show(eng::Vector3 wPos, const std::vector<JCItemData>& data, const std::string& title);

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::FREE_UI; }
    void OnUIEnable() override;

    /// The item copies shown.
    [[nodiscard]] const std::vector<eng::Ref<UIPropItem>>& Items() const { return _itemList; }

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

protected:
    void OnDestroy() override;

private:
    /// The pop-up's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIRewardPreview>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();

    void InitReward();  ///< builds the list, places the box and sets the title
    void ClearList();   ///< destroys the previous copies

    eng::Ref<eng::SceneObject> _goRoot;               ///< placed at the position
    eng::Ref<eng::SceneObject> _goLayout;             ///< the parent of the copies
    eng::Ref<UIPropItem> _propItem;                   ///< "UIPropItem": the item template
    eng::Ref<eng::Image> _imgBackground;              ///< the background
    eng::Ref<eng::Text> _txtTitle;                    ///< the title
    std::shared_ptr<UIRewardPreviewData> _showParam;  ///< `_showParam`
    eng::Vector3 _wPos;                               ///< `_wPos`
    std::vector<JCItemData> _showData;                ///< `_showData`
    std::vector<eng::Ref<UIPropItem>> _itemList;      ///< `_itemList`: the item copies
};

}  // namespace wendle
