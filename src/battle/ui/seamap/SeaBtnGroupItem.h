// The sea map's action bar: the buttons beside the selected island (home, intelligence, refresh, search, attack).
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "battle/ui/seamap/PlayerInfoDefine.h"
#include "config/items/JCItemData.gen.h"
#include "engine/core/Life.h"
#include "engine/scene/Component.h"
#include "events/catalog/BattleEvents.gen.h"
#include "events/CEventOwner.h"

namespace eng {
class Button;
class RectTransform;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class SeaPlayerInfoItem;

/// `SeaBtnGroupItem`: lives in the sea map's world space at scale 0.01. Each variant (`up`, `down`) holds its
/// buttons in its second child in the order home, attack, intelligence, refresh, search; a button's first child
/// holds its label.
class SeaBtnGroupItem : public eng::Component, public CEventOwner {
public:
    /// Width of a bar with one button; each further button adds `SeaDefine::btnAddWidth`.
    static constexpr float kBaseWidth = 125;
    /// The bar's resting scale in the map, and the scale its pop reaches.
    static constexpr float kScale = 0.01f;
    static constexpr float kPopScale = 0.012f;
    /// The delay between a refresh press and the list request, in seconds.
    static constexpr float kListDelay = 0.3f;

    // ---- layout fields ----
    eng::Ref<eng::SceneObject> up;               ///< the variant shown for an island in the lower half
    eng::Ref<eng::SceneObject> down;             ///< the variant shown for an island in the upper half
    eng::Ref<eng::Text> searchCost_up;           ///< the search price in `up`
    eng::Ref<eng::Text> searchCost_Down;         ///< the search price in `down`
    eng::Ref<eng::RectTransform> imgTrans_Up;    ///< `up`'s background, as wide as its buttons
    eng::Ref<eng::RectTransform> imgTrans_Down;  ///< `down`'s background

    /// Hides both variants, takes the buttons and binds them, and shows the search price ("Error" without one).
    void Init();
    /// Shows the bar at the selection's position in the variant its `selectType` gives (1: `down`), with the
    /// buttons of the marker's kind.
    void OnSelectEvent(const CEvent::SelsectLand& select);
    /// `OnCameroMove()`: closes an open bar (sic).
    void OnCameroMove();
    /// Asks the server for the honour-battle list.
    void GetPlayerList();

    /// The button pairs (`up`'s first), as `Init` took them.
    std::array<eng::Ref<eng::Button>, 2> _home_Btn;
    std::array<eng::Ref<eng::Button>, 2> _attack_Btn;
    std::array<eng::Ref<eng::Button>, 2> _visit_Btn;
    std::array<eng::Ref<eng::Button>, 2> _refresh_Btn;
    std::array<eng::Ref<eng::Button>, 2> _search_Btn;
    [[nodiscard]] const std::array<eng::Ref<eng::Button>, 2>& AttackBtn() const { return _attack_Btn; }

    [[nodiscard]] bool Active() const { return _active; }
    [[nodiscard]] int32_t BtnCount() const { return _btnCount; }
    [[nodiscard]] int64_t GetPlayerTime() const { return _getPlayerTime; }

    /// The press handlers of the five buttons.
    void OnHomeClick();
    void OnVisitClick();
    void OnRefreshClick();
    void OnSearchClick();
    void OnAttackClick();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void RefreshBtnGroup_(PlayerInfoDefine kind);  ///< `_RefreshBtnGroup`
    void CloseShow_();                             ///< `_CloseShow`
    void OnUnSelectEvent_();                       ///< `_OnUnSelectEvent`
    void Hide_();                                  ///< hides the whole bar after an action
    void RequestBattle_();                         ///< the attack's battle request
    void Search_();                                ///< the search after the protection check
    void SetWidth_(eng::RectTransform* bg) const;

    std::optional<JCItemData> _findCost;  ///< the search price (an amount of r1); none without one
    bool _active = false;                 ///< the bar shows a selection
    int32_t _btnCount = 0;                ///< buttons beyond the first
    eng::Ref<SeaPlayerInfoItem> _selectItem;
    int64_t _getPlayerTime = 0;  ///< server second of the last accepted refresh; 0 once hidden
};

}  // namespace wendle
