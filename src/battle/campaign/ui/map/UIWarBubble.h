// One speech bubble over the campaign map: a shout of the own side or of the enemy, shown for a few seconds.
#pragma once

#include "engine/core/Life.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

namespace eng {
class RectTransform;
class Text;
}  // namespace eng

namespace wendle {

/// Its references are set in the layout; its bubble layout (`UIWarBubbleLayout`) shows it.
class UIWarBubble : public eng::Component {
public:
    /// Keeps the bubble's layout fields in the program (they are declared when it starts).
    static void RegisterClass();

    /// Shows a drawn shout of the current campaign and stage (the own side's when `mine`) and hides it
    /// `_stayTime` seconds later; a new showing restarts the wait. With no shout it keeps its previous text.
    void ShowDesc(bool mine);
    eng::Routine HideDesc();

    // ---- layout fields ----
    eng::Ref<eng::Text> _txtDesc;
    eng::Ref<eng::RectTransform> _imgBubble;
    float _stayTime = 5;
    bool _mine = false;  ///< not read by the code
};

}  // namespace wendle
