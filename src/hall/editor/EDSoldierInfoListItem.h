// One soldier row of the level editor's bunker panel.
#pragma once

#include <memory>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class Button;
class Text;
}  // namespace eng

namespace wendle {

struct CJsonUnit;

/// Names one soldier of the bunker; its button takes it out of the bunker.
class EDSoldierInfoListItem : public eng::Component {
public:
    // ---- layout fields ----
    eng::Ref<eng::Text> _desc;         ///< "[Type:{0}],[ID:{1}]"
    eng::Ref<eng::Button> _btnRemove;  ///< removes the soldier

    /// Shows `unit`.
    void UpdateUI(std::shared_ptr<CJsonUnit> unit);
    /// Asks the map to take the soldier out of its bunker; nothing without a unit or a bunker.
    void OnRemove();

protected:
    void Awake() override;

private:
    std::shared_ptr<CJsonUnit> _data;  ///< `_data`
};

}  // namespace wendle
