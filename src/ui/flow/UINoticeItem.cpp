// The notice row: its fill, its look and its press.
#include "ui/flow/UINoticeItem.h"

#include "app/NoticeMgr.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "net/records/AccountRecords.gen.h"
#include "ui/common/widgets/TabButton.h"

namespace wendle {
namespace {

// The layout fields, so a list's row template can be laid out and copied.
void RegisterType(eng::UiTypeTable& table) {
    using namespace eng::fields;
    using T = UINoticeItem;
    eng::UiField text = ComponentRef<T, eng::Text>(
        "txt", "Text", [](const T& t) { return t.txt.get(); }, [](T& t, eng::Text* x) { t.txt = x; });
    // A row template whose button has no separate text still counts as complete, and `Refresh`
    // then skips the title.
    text.optional = true;
    table.Register<T>(
        "UINoticeItem",
        {ComponentRef<T, eng::Button>(
             "button", "Button", [](const T& t) { return t.button.get(); }, [](T& t, eng::Button* b) { t.button = b; }),
         std::move(text),
         ObjectRef<T>(
             "goRed", [](const T& t) { return t.goRed.get(); }, [](T& t, eng::SceneObject* o) { t.goRed = o; })});
}

// Runs during static initialisation, so the type is shipped without an explicit call.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterType);
    return true;
}();

}  // namespace

void UINoticeItem::Awake() {
    if (eng::Button* b = button.get()) {
        // Cleared first, so the button ends up with this row's press as its one listener.
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener(eng::Delegate<void()>(this, &UINoticeItem::_OnClick));
    }
}

void UINoticeItem::SetFillParam(const AnyRef& param, int32_t index) {
    (void)index;
    // `Shared` yields null for a parameter of another type, and the row then keeps the notice it
    // had.
    if (std::shared_ptr<CJsonAnnounce> notice = param.Shared<CJsonAnnounce>()) {
        _notice = std::move(notice);
        Refresh();
    }
}

void UINoticeItem::Refresh() {
    if (!_notice) {
        return;
    }
    if (eng::Text* t = txt.get()) {
        t->SetText(_notice->title);
    }
    // Compares pointers, not contents: an equal copy of the shown notice would not be drawn
    // selected.
    selected_ = NoticeMgr::Instance()->LastShowNotice() == _notice;
    if (eng::Button* b = button.get()) {
        if (auto* tab = b->GameObject().GetComponent<TabButton>()) {
            tab->SetActive(selected_);
        }
    }
    // The dot should be the opposite of `IsDisplayed`, so equal values mean it is out of date:
    // unseen (false) with a hidden dot (false) turns it on.
    if (eng::SceneObject* red = goRed.get(); red && red->ActiveSelf() == _notice->IsDisplayed) {
        red->SetActive(!_notice->IsDisplayed);
    }
}

void UINoticeItem::_OnClick() {
    if (_notice) {
        // Only records the choice; the row is redrawn when its dialog calls `Refresh`.
        NoticeMgr::Instance()->SetLastShowNotice(_notice);
    }
}

}  // namespace wendle
