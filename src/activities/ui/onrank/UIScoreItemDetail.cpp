// The score-rule detail bubble and its resize sequence.
#include "activities/ui/onrank/UIScoreItemDetail.h"

#include <algorithm>

#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "foundation/schedule/Scheduler.h"

namespace wendle {
namespace {

using T = UIScoreItemDetail;

// Shows a two-text bubble in two phases, because the texts need time to take their size. InitUI
// hides the bubble through its canvas group, sets both texts and starts ResizeUI on the scheduler.
// After the wait, ResizeUI measures the texts, sizes the content, the view, the list and the own
// frame from the inside out, and makes the bubble opaque. The handle in resize_ links the waiting
// routine to the component, so the destructor can stop it.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>("UIScoreItemDetail", {MemberComponentRef<eng::Text, &T::_title>("_title", "Text"),
                                            MemberComponentRef<eng::Text, &T::_content>("_content", "Text"),
                                            MemberObjectRef<&T::_goDetailList>("_goDetailList"),
                                            MemberObjectRef<&T::_goDetailList_view>("_goDetailList_view"),
                                            MemberObjectRef<&T::_goDetailList_content>("_goDetailList_content")});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

eng::RectTransform* RectOf(const eng::SceneObject* o) { return o ? o->GetComponent<eng::RectTransform>() : nullptr; }
template <class C>
eng::RectTransform* RectOf(const eng::Ref<C>& c) {
    return c ? c->GameObject().template GetComponent<eng::RectTransform>() : nullptr;
}

void SetWidth(eng::RectTransform* rt, float width) {
    if (rt) {
        rt->SetSizeWithCurrentAnchors(eng::RectTransform::Axis::Horizontal, width);
    }
}

}  // namespace

T::~UIScoreItemDetail() {
    // The component may be destroyed after the scheduler, so the scheduler is asked for only while
    // one exists.
    if (Scheduler::HasInstance()) {
        Scheduler::Instance()->StopCoroutine(resize_);
    }
}

void T::Awake() { Group(); }

eng::CanvasGroup* T::Group() {
    // Found or added on first use, so InitUI works even when it runs before Awake.
    if (!group_) {
        eng::CanvasGroup* g = GameObject().GetComponent<eng::CanvasGroup>();
        group_ = g ? g : GameObject().AddComponent<eng::CanvasGroup>();
    }
    return group_.get();
}

// Without a group nothing has been faded yet, hence 1.
float T::Alpha() const { return group_ ? group_->alpha() : 1.0f; }

void T::InitUI(const std::string& title, const std::string& content) {
    // Transparent rather than inactive: the object keeps taking part in the layout during the
    // wait.
    if (eng::CanvasGroup* g = Group()) {
        g->SetAlpha(0);
    }
    if (eng::Text* t = _title.get()) {
        t->SetText(title);
    }
    if (eng::Text* t = _content.get()) {
        t->SetText(content);
    }
    if (Scheduler* scheduler = Scheduler::Instance()) {
        scheduler->StartCoroutine(ResizeUI(), resize_);
    }
}

eng::Routine T::ResizeUI() {
    co_await eng::WaitSeconds{kSettleSeconds};
    eng::RectTransform* content = RectOf(_content);
    eng::RectTransform* title = RectOf(_title);
    const float contentWidth = content ? content->rect().width : 0;
    const float contentHeight = content ? content->rect().height : 0;
    // The wider text decides. A content of 200 and a title of 240 give 250 here and 263 for the
    // own frame below. The height comes from the content text alone.
    const float w = std::max(contentWidth, title ? title->rect().width : 0.0f) + kTextMargin;
    if (eng::RectTransform* inner = RectOf(_goDetailList_content.get())) {
        inner->SetSizeDelta({w, contentHeight});
    }
    SetWidth(RectOf(_goDetailList_view.get()), w);
    eng::RectTransform* list = RectOf(_goDetailList.get());
    SetWidth(list, w);
    // Rebuilt at once, so the new width is in place before the bubble turns opaque.
    if (list) {
        eng::LayoutRebuilder::ForceRebuildLayoutImmediate(list);
    }
    SetWidth(GameObject().GetComponent<eng::RectTransform>(), w + kFrameMargin);
    if (eng::CanvasGroup* g = Group()) {
        g->SetAlpha(1);
    }
}

}  // namespace wendle
