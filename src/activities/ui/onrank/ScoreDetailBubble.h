// The detail bubble of the score-rule lists: the bubble with a rule's title and explanation, its pointer beside the
// rule's button, and the full-screen mask whose tap closes them.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Life.h"
#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineRunner.h"

namespace eng {
class Button;
class Image;
struct WidgetRow;
}  // namespace eng

namespace wendle {

class UILink;
class UIScoreItemDetail;

/// Owned by a score-rule dialog, which forwards `CEvent::ShowScoreItemDetail` to `OnShow` while shown.
class ScoreDetailBubble {
public:
    static constexpr float kPointerDelay = 0.1F;  ///< the pointer and the mask follow the bubble after this

    ScoreDetailBubble() = default;
    ~ScoreDetailBubble();
    ScoreDetailBubble(const ScoreDetailBubble&) = delete;
    ScoreDetailBubble& operator=(const ScoreDetailBubble&) = delete;

    /// The layout rows of the bubble ("goDetail" with its list), the mask ("goDetailMask") and the pointer
    /// ("imgPoint").
    static void AddWidgets(std::vector<eng::WidgetRow>& out);
    /// Binds the three by name, hides them (the bubble opens on a rule's button only) and makes the mask's tap
    /// close them through the event.
    void Bind(UILink& link);
    /// Open: the bubble shows the texts, the pointer moves to `position`'s height, and the pointer and mask show
    /// `kPointerDelay` later. Closed: all three hide.
    void OnShow(bool open, const std::string& title, const std::string& content, const eng::Vector3& position);

    [[nodiscard]] UIScoreItemDetail* Detail() const { return _detail.get(); }
    [[nodiscard]] eng::Button* Mask() const { return _mask.get(); }
    [[nodiscard]] eng::Image* Pointer() const { return _pointer.get(); }

private:
    eng::Routine DelayActivePointer();

    eng::Ref<UIScoreItemDetail> _detail;
    eng::Ref<eng::Button> _mask;
    eng::Ref<eng::Image> _pointer;
    eng::RoutineHandle pointerRoutine_;
};

}  // namespace wendle
