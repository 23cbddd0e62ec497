// One opponent row of the hero arena: the opponent's portrait hero, points, name, tier icon and selection mark.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class Image;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

struct CJsonPlayerBattle;
class UIHeroBagItem;

/// Registered as "UIHeroBattlePlayerItem"; a click on the portrait goes to the shared `ClickAction` with the row's
/// index.
class UIHeroBattlePlayerItem : public eng::Component {
public:
    using Action = std::function<void(int32_t)>;
    static constexpr int32_t kDefaultHeroPic = 6008;  ///< the portrait of an opponent without one
    static constexpr int32_t kTierGroup = 10;         ///< the reward group of the tiers, by points
    static constexpr const char* kTierRoot = "Assets/ArtResources/Textures/Atlas/Activity/";

    // ---- layout fields ----
    eng::Ref<UIHeroBagItem> _goHeroIcon;   ///< the portrait cell
    eng::Ref<eng::SceneObject> _goSelect;  ///< the selection mark
    eng::Ref<eng::Text> _txtRank;          ///< the opponent's points
    eng::Ref<eng::Text> _txtName;

    /// Registers the layout type (once).
    static void RegisterClass();
    /// The action every row's click calls (`ClickAction`), set by the dialog that shows the rows.
    static Action& ClickAction();

    void Show(std::shared_ptr<CJsonPlayerBattle> player, int32_t index);
    /// Shows the mark exactly when `index` is this row's.
    void SetSelect(int32_t index);
    void OnClick();

    [[nodiscard]] int32_t Index() const { return _index; }
    [[nodiscard]] const std::shared_ptr<CJsonPlayerBattle>& Player() const { return _showPlayer; }
    [[nodiscard]] eng::Image* IconTier() const { return _imgIconTier.get(); }

protected:
    void Awake() override;

private:
    eng::Ref<eng::Image> _imgIconTier;  ///< the child "imgIconTier", when the row has one
    int32_t _index = -1;
    std::shared_ptr<CJsonPlayerBattle> _showPlayer;
};

}  // namespace wendle
