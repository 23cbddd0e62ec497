// The break-through rank-up dialog for the stars above a hero's top star: the duplicates of its type the player
// picks, as many as the star costs, and the rank-up request that consumes them.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/ui/LayoutSynthesizer.h"
#include "heroes/ui/rankup/UIHeroRankUpBase.h"
#include "ui/common/widgets/ServerListBound.h"

namespace eng {
class Text;
}  // namespace eng

namespace wendle {

class UIHeroBreakItem;
template <class Owner>
struct BoundWidget;

/// Opened by its class name ("UIHeroRankUpBreak") for a hero at its top star with level 200 or more.
class UIHeroRankUpBreak final : public UIHeroRankUpBase {
public:
    static constexpr const char* kResKey = "Hero/UIHeroRankUpBreak";  ///< layout

    /// Registers the class and its cells with the dialog registry (once).
    static void RegisterClass();

    void OnUIEnable() override;
    void OnUIDisable() override;
    void ShowContent() override;
    void OnClickRankUp() override;
    /// Destroys every candidate cell.
    void ClearList();
    /// A candidate cell's tap: toggles it while the choice has room or it is chosen.
    void OnHeroItemClick(int64_t heroID);

    [[nodiscard]] const std::vector<eng::Ref<UIHeroBreakItem>>& Items() const { return _itemList; }
    [[nodiscard]] const std::vector<int64_t>& Chosen() const { return _eatList; }

    eng::Ref<eng::SceneObject> _goStarCur;
    eng::Ref<eng::Text> _txtNameCur;
    eng::Ref<eng::Text> _txtNameNext;
    eng::Ref<UIHeroBreakItem> _heroItem;
    eng::Ref<eng::SceneObject> _goContent;
    eng::Ref<eng::Text> _txtCost;
    eng::Ref<eng::Text> _txtCostTip;

protected:
    [[nodiscard]] const char* AnswerKey() const override { return "hero_training_26"; }
    [[nodiscard]] std::vector<int64_t> EatList() const override { return _eatList; }

private:
    /// The break's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIHeroRankUpBreak>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();
    void ShowCost();

    std::vector<eng::Ref<UIHeroBreakItem>> _itemList;
    ServerListBound candidates_{"UIHeroRankUpBreak", "heroes", ServerListBound::kScrolledRows};  ///< the rows made
    std::vector<int64_t> _eatList;
};

}  // namespace wendle
