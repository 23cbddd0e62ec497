// The notice pager.
#include "ui/flow/UIPopupNotice.h"

#include <algorithm>
#include <any>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "net/records/AccountRecords.gen.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/WidgetBinding.h"

namespace wendle {
namespace {

// Pages through a list of notices handed over in the dialog's context, one text at a time. Opening
// takes the list and goes back to the first notice; the previous and next presses only move the
// index and leave it to `Refresh` to bring it into range, write the text and show the buttons that
// still lead somewhere. Closing disposes of the dialog and then announces the end of the notices.
[[maybe_unused]] const bool kRegistered = [] {
    UIPopupNotice::RegisterClass();
    return true;
}();

void SetActive(eng::SceneObject* o, bool on) {
    if (o && o->ActiveSelf() != on) {
        o->SetActive(on);
    }
}

}  // namespace

// The dialog's widgets, each named once: the close button, the title, the text, the previous and next buttons and the
// notice's picture.
const BindTable<UIPopupNotice>& UIPopupNotice::Bindings() {
    // Built on first call, because registration already asks for it during static initialisation.
    static const BindTable<UIPopupNotice> table = [] {
        using K = eng::WidgetKind;
        using U = UIPopupNotice;
        return BindTable<U>{
            Bind::OnClick("btnClose", &U::_OnClickClose),
            Bind::Text("txtTitle", &U::_txtTitle),
            Bind::Text("txtDesc", &U::_txtDes),
            Bind::Button("btnPre", &U::_goPre, &U::_OnClickPre),
            Bind::Button("btnNext", &U::_goNext, &U::_OnClickNext),
            Bind::Widget(eng::WidgetRow{"UINetRawImage", K::Registered, "RawImage"}, &U::_netImage),
        };
    }();
    return table;
}

void UIPopupNotice::RegisterClass() {
    DialogRegistry::RegisterBound<UIPopupNotice, CGameUI>(kResKey, true, Bindings());
}

void UIPopupNotice::Awake() {
    CGameUI::Awake();
    SetActive(_netImage, false);
}

void UIPopupNotice::OnUIEnable() {
    // The pointer form of `any_cast` gives null instead of throwing when the payload has another
    // type.
    const auto* list = uicontext ? std::any_cast<std::shared_ptr<Notices>>(&uicontext->customContex) : nullptr;
    if (list && *list) {
        _notices = *list;
    }
    _idx = 0;
    Refresh();
}

void UIPopupNotice::Refresh() {
    // Must come before the clamp, whose upper bound would be -1 for an empty list.
    if (!_notices || _notices->empty()) {
        return;
    }
    const auto count = static_cast<int32_t>(_notices->size());
    // With three notices, an index of 3 becomes 2 and -1 becomes 0.
    _idx = std::clamp(_idx, 0, count - 1);
    const auto& notice = (*_notices)[static_cast<size_t>(_idx)];
    if (_txtDes && notice) {
        _txtDes->SetText(notice->content);
    }
    // Of three notices, the first shows only next, the second both and the last only previous; a
    // single notice shows neither.
    SetActive(_goPre, _idx > 0);
    SetActive(_goNext, _idx < count - 1);
}

void UIPopupNotice::_OnClickPre() {
    --_idx;
    Refresh();
}

void UIPopupNotice::_OnClickNext() {
    ++_idx;
    Refresh();
}

void UIPopupNotice::_OnClickClose() {
    Dispose();
    CEventManager::FireEvent(EventSender(this), CEvent::NoticeShowEnd());
}

}  // namespace wendle
