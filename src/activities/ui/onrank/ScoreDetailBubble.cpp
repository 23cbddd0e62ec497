// The detail bubble of the score-rule lists.
#include "activities/ui/onrank/ScoreDetailBubble.h"

#include "activities/ui/onrank/UIScoreItemDetail.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "events/catalog/ActivityEvents.gen.h"
#include "events/CEventManager.h"
#include "events/EventSender.h"
#include "foundation/schedule/Scheduler.h"
#include "ui/common/widgets/UILink.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {

using widget_show::SetShown;

void ScoreDetailBubble::AddWidgets(std::vector<eng::WidgetRow>& out) {
    using K = eng::WidgetKind;
    using V = eng::LayoutValue;
    out.push_back({"goDetailMask", K::Btn, {}});
    out.push_back({"imgPoint", K::Img, {}});
    eng::WidgetRow detail{"goDetail", K::Registered, "UIScoreItemDetail"};
    // These values point the detail part at its list, view and content by the same paths as the
    // plain rows pushed after it, so a renamed path has to change in both places.
    detail.values = {{"_goDetailList", V::String("goDetail/goDetailList")},
                     {"_goDetailList_view", V::String("goDetail/goDetailList/goView")},
                     {"_goDetailList_content", V::String("goDetail/goDetailList/goView/goContent")}};
    out.push_back(detail);
    out.push_back({"goDetail/goDetailList", K::Go, {}});
    out.push_back({"goDetail/goDetailList/goView", K::Go, {}});
    out.push_back({"goDetail/goDetailList/goView/goContent", K::Go, {}});
}

ScoreDetailBubble::~ScoreDetailBubble() {
    // A wait still pending would resume on this object and touch its destroyed members, so it is
    // stopped here, provided a scheduler exists.
    if (Scheduler::HasInstance()) {
        Scheduler::Instance()->StopCoroutine(pointerRoutine_);
    }
}

void ScoreDetailBubble::Bind(UILink& link) {
    _detail = link.Get<UIScoreItemDetail>("goDetail");
    _mask = link.Get<eng::Button>("goDetailMask");
    _pointer = link.Get<eng::Image>("imgPoint");
    // The tap only fires the closing event; the hiding happens when the owner forwards it to
    // OnShow with open false, which ignores the empty texts and zero position. The handler
    // captures nothing, so it holds no pointer to the bubble.
    link.AddClickEvent("goDetailMask", [] {
        CEventManager::FireEvent(EventSender(), CEvent::ShowScoreItemDetail(false, "", "", eng::Vector3{}));
    });
    SetShown(_detail.get(), false);
    SetShown(_mask.get(), false);
    SetShown(_pointer.get(), false);
}

void ScoreDetailBubble::OnShow(bool open, const std::string& title, const std::string& content,
                               const eng::Vector3& position) {
    if (!open) {
        SetShown(_mask.get(), false);
        SetShown(_detail.get(), false);
        SetShown(_pointer.get(), false);
        return;
    }
    SetShown(_detail.get(), true);
    if (UIScoreItemDetail* detail = _detail.get()) {
        detail->InitUI(title, content);
    }
    if (eng::Image* pointer = _pointer.get()) {
        // Only the height is taken over: a pointer at (300, 50, 0) and a position with y 120 give
        // (300, 120, 0). The pointer thus stays in its own column whichever rule was tapped.
        eng::Transform& t = pointer->GameObject().transform();
        const eng::Vector3 at = t.position();
        t.SetPosition({at.x, position.y, at.z});
    }
    if (Scheduler* scheduler = Scheduler::Instance()) {
        // The handle is kept in a member so that the destructor can reach the pending wait.
        scheduler->StartCoroutine(DelayActivePointer(), pointerRoutine_);
    }
}

// Uses the members again after the wait, so the bubble must outlive it or stop it.
eng::Routine ScoreDetailBubble::DelayActivePointer() {
    co_await eng::WaitSeconds{kPointerDelay};
    SetShown(_pointer.get(), true);
    SetShown(_mask.get(), true);
}

}  // namespace wendle
