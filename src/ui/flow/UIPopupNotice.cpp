// The notice pager.
#include "ui/flow/UIPopupNotice.h"

#include <algorithm>
#include <any>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "net/records/AccountRecords.gen.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/DialogRegistry.h"

namespace wendle {
namespace {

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

void UIPopupNotice::RegisterClass() {
    DialogRegistry::Register<UIPopupNotice, CGameUI>(kResKey, true,
                                                     {{"btnClose", eng::WidgetKind::Btn, {}},
                                                      {"txtTitle", eng::WidgetKind::Txt, {}},
                                                      {"txtDesc", eng::WidgetKind::Txt, {}},
                                                      {"btnPre", eng::WidgetKind::Btn, {}},
                                                      {"btnNext", eng::WidgetKind::Btn, {}},
                                                      {"UINetRawImage", eng::WidgetKind::Registered, "RawImage"}});
}

void UIPopupNotice::Awake() {
    CGameUI::Awake();
    if (auto* link = GameObject().GetComponent<UILink>()) {
        _txtTitle = link->Get<eng::Text>("txtTitle");
        _txtDes = link->Get<eng::Text>("txtDesc");
        _goPre = link->Get("btnPre");
        _goNext = link->Get("btnNext");
        _netImage = link->Get("UINetRawImage");
        link->AddClickEvent("btnClose", eng::Delegate<void()>(this, &UIPopupNotice::_OnClickClose));
        link->AddClickEvent("btnPre", eng::Delegate<void()>(this, &UIPopupNotice::_OnClickPre));
        link->AddClickEvent("btnNext", eng::Delegate<void()>(this, &UIPopupNotice::_OnClickNext));
    }
    SetActive(_netImage, false);
}

void UIPopupNotice::OnUIEnable() {
    const auto* list = uicontext ? std::any_cast<std::shared_ptr<Notices>>(&uicontext->customContex) : nullptr;
    if (list && *list) {
        _notices = *list;
    }
    _idx = 0;
    Refresh();
}

void UIPopupNotice::Refresh() {
    if (!_notices || _notices->empty()) {
        return;
    }
    const auto count = static_cast<int32_t>(_notices->size());
    _idx = std::clamp(_idx, 0, count - 1);
    const auto& notice = (*_notices)[static_cast<size_t>(_idx)];
    if (_txtDes && notice) {
        _txtDes->SetText(notice->content);
    }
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
