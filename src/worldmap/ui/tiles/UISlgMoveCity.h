// The panel the city-move marker carries: the cell, the move items owned, the confirm and the cancel button.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Life.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2Int.h"
#include "net/CSTcpMsg.h"
#include "worldmap/view/MoveCityPanel.h"

namespace eng {
class Button;
class Text;
}  // namespace eng

namespace wendle {

class GrayGraphics;

/// A component of the placement marker, not a dialog; its widgets are children found by name.
class UISlgMoveCity final : public MoveCityPanel {
public:
    static constexpr int32_t kMoveItem = 25204;  ///< the move-city item
    static constexpr eng::Color kOwnedColor{1, 1, 1, 1};
    static constexpr eng::Color kNoneColor{1, 0, 0, 1};

    /// Lets layouts carry the panel (the map's template puts it on the placement marker).
    static void RegisterClass();

    /// Refreshes the panel for a grid cell: coordinates, item count and the confirm button's grey-out.
    void SetInfo(eng::Vector2Int pos) override;
    /// Confirms the move: in the king's area after "slg_map_text_89", with an item at once, without one after
    /// "slg_map_text_72"; nothing while the button is grey.
    void OnClickMoveCity();
    /// Ends the placement.
    void OnClickClose();
    /// The reply of the item request: code 0 plays the own city's effect and ends the placement.
    void OnUsePropReply(const std::shared_ptr<CSTcpMsg>& msg);  ///< `_OnUsePropSuccess`

    [[nodiscard]] eng::Vector2Int pos() const { return _pos; }
    [[nodiscard]] int32_t iconCount() const { return _iconCount; }
    /// Whether the confirm button is grey.
    [[nodiscard]] bool MoveGray() const;
    [[nodiscard]] eng::Text* TxtPos() const { return _txtPos.get(); }
    [[nodiscard]] eng::Text* TxtItemCount() const { return _txtItemCount.get(); }

    eng::Ref<eng::Text> _txtPos;
    eng::Ref<eng::Button> _btnMoveCity;
    eng::Ref<eng::Text> _txtItemCount;

protected:
    void Awake() override { Bind(); }

private:
    /// Finds the widgets among the children and hooks the buttons up (once each).
    void Bind();
    /// Sends the item request for `_pos`.
    void SendMove();

    eng::Vector2Int _pos;
    int32_t _iconCount = 0;
    eng::Ref<GrayGraphics> graphics_;  ///< the confirm button's grey-out
    bool bound_ = false;
};

}  // namespace wendle
