// The level editor's wall and mine controls: select the whole row of a kind and turn it.
#pragma once

#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class Button;
}

namespace wendle {

/// Shown by the building panel for walls and mines.
class EDWallControl : public eng::Component {
public:
    // ---- layout fields ----
    eng::Ref<eng::Button> _btnLineSelect;  ///< selects every building of the selected one's kind
    eng::Ref<eng::Button> _btnRotate;      ///< turns the selected list; shown while a list is selected

    /// Shows the rotate button only while the map selects a list of buildings.
    void Refresh();
    void OnLineSelect();
    void OnRotate();

protected:
    void Awake() override;
};

}  // namespace wendle
