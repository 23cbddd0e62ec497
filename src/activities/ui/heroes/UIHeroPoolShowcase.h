// The hero pool showcase: every reward of a long draw, best quality first.
#pragma once

#include <vector>

#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "ui/framework/CGameUI.h"

namespace eng {
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

template <class Owner>
struct BoundWidget;

class UIHeroPoolShowcaseItem;
struct JCItemData;

/// Opened with a shared list of reward rows (`std::shared_ptr<std::vector<JCItemData>>`) as its context's payload.
/// The showcase writes each row's quality and sorts the list in place: the opener sees its list changed.
class UIHeroPoolShowcase final : public CGameUI {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/Activity/UIHeroPoolShowcase";

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    void OnUIEnable() override;

    /// Destroys the items made before.
    void ClearList();
    [[nodiscard]] const std::vector<eng::Ref<UIHeroPoolShowcaseItem>>& Items() const { return _itemList; }

    /// Writes each reward's quality from its hero or item row (other kinds keep theirs) and sorts the list by
    /// quality, highest first.
    static void RankRewards(std::vector<JCItemData>& rewards);

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

protected:
    void Awake() override;

private:
    /// The dialog's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIHeroPoolShowcase>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();

    eng::Ref<eng::SceneObject> _goContent;
    eng::Ref<UIHeroPoolShowcaseItem> _item;
    eng::Ref<eng::Text> _txtTitle;
    std::vector<eng::Ref<UIHeroPoolShowcaseItem>> _itemList;
};

}  // namespace wendle
