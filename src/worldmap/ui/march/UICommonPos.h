// A clickable map position: the grid cell of a server position as text; a tap returns to the map and goes there.
#pragma once

#include <string>

#include "engine/core/Life.h"
#include "engine/math/Vector2Int.h"
#include "engine/scene/Component.h"

namespace eng {
class Text;
}

namespace wendle {

/// The position line of the battle and scout reports and of the early warnings.
class UICommonPos : public eng::Component {
public:
    // ---- layout fields ----
    eng::Ref<eng::Text> _txtPos;  ///< the position text

    /// Shows the grid cell of server position `pos` as "(x,y)".
    void ShowPos(int pos);
    /// The same after `startStr`: "A(x,y)".
    void ShowPos(const std::string& startStr, int pos);
    /// The tap: back towards the main screen, then the world-map camera to the cell shown.
    void OnClickPos();

    [[nodiscard]] eng::Vector2Int ShownPos() const { return _showPos; }

protected:
    void Awake() override;

private:
    eng::Vector2Int _showPos;  ///< `_showPos`: the grid cell shown
};

}  // namespace wendle
