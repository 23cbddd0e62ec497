// The score-rule detail bubble: a title and a text, sized to the wider of the two once they have taken their size.
#pragma once

#include <string>

#include "engine/core/Life.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineRunner.h"
#include "engine/scene/Component.h"

namespace eng {
class CanvasGroup;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

/// Its references are set in the layout. `InitUI` makes it transparent and starts the resize on the scheduler;
/// 0.1 s later it takes its width from the texts and shows. The world-map ranking's score list uses it too.
class UIScoreItemDetail : public eng::Component {
public:
    static constexpr float kSettleSeconds = 0.1f;  ///< the texts take their size meanwhile
    static constexpr float kTextMargin = 10;       ///< added to the wider text
    static constexpr float kFrameMargin = 13;      ///< added again for the frame

    // ---- layout fields ----
    eng::Ref<eng::Text> _title;
    eng::Ref<eng::Text> _content;
    eng::Ref<eng::SceneObject> _goDetailList;
    eng::Ref<eng::SceneObject> _goDetailList_view;
    eng::Ref<eng::SceneObject> _goDetailList_content;

    UIScoreItemDetail() = default;
    /// Stops a resize still waiting: it would reach a gone object.
    ~UIScoreItemDetail() override;

    void InitUI(const std::string& title, const std::string& content);
    /// The resize sequence.
    eng::Routine ResizeUI();

    [[nodiscard]] float Alpha() const;

protected:
    void Awake() override;

private:
    eng::CanvasGroup* Group();

    eng::Ref<eng::CanvasGroup> group_;
    eng::RoutineHandle resize_;
};

}  // namespace wendle
