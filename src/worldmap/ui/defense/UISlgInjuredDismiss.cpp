// The hospital's dismiss panel: pages, count and confirmation.
#include "worldmap/ui/defense/UISlgInjuredDismiss.h"

#include <string>

#include "base/soldiers/SlgUnitData.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "events/catalog/CEvent.h"
#include "events/catalog/WorldMapEvents.gen.h"
#include "events/CEventManager.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/GrayGraphics.h"
#include "util/game/UtilityScene.h"
#include "worldmap/ui/defense/UISlgInjuredDismissItem.h"

namespace wendle {
namespace {

// Runs a two-page panel whose state is the last reported pair of kind and count. The row reports
// over the event bus, the handler stores the pair and sets the greying, the dismiss button turns
// to the confirm page, and confirming fires the stored pair as a request. Widgets are found by
// SetDismissData through Bind, and reports arrive only between OnEnable and OnDisable.
eng::SceneObject* Find(eng::SceneObject& root, std::string_view name) { return Utility::FindDeepChild(root, name); }
template <class T>
T* Child(eng::SceneObject& root, std::string_view name) {
    eng::SceneObject* o = Find(root, name);
    return o ? o->GetComponent<T>() : nullptr;
}
template <class Run>
void OnClick(eng::Button* b, Run run) {
    if (b) {
        b->onClick.AddListener(eng::Delegate<void()>(run));
    }
}

}  // namespace

void UISlgInjuredDismiss::Bind() {
    // A second run would add every listener again, so one click would then run its handler twice.
    if (bound_) {
        return;
    }
    bound_ = true;
    eng::SceneObject& root = GameObject();
    _goDismiss = Find(root, "goDismissChoose");
    _btnDismiss = Child<eng::Button>(root, "btnDismiss");
    if (eng::Button* b = _btnDismiss.get()) {
        GrayGraphics* g = b->GameObject().GetComponent<GrayGraphics>();
        _btnDismissGray = g ? g : b->GameObject().AddComponent<GrayGraphics>();
    }
    if (eng::SceneObject* row = Find(root, "goDismissItem")) {
        UISlgInjuredDismissItem* item = row->GetComponent<UISlgInjuredDismissItem>();
        _dismissItem = item ? item : row->AddComponent<UISlgInjuredDismissItem>();
        _dismissItem->Bind();
    }
    _btnClose = Child<eng::Button>(root, "btnDismissClose");
    _goDismissConfirm = Find(root, "goDismissConfirm");
    _txtConfirm = Child<eng::Text>(root, "txtConfirm");
    _btnCancel = Child<eng::Button>(root, "btnDismissCancel");
    _btnConfirm = Child<eng::Button>(root, "btnDismissConfirm");
    OnClick(_btnDismiss.get(), [this] { OnDismissClick(); });
    OnClick(_btnClose.get(), [this] { OnCloseClick(); });
    OnClick(_btnConfirm.get(), [this] { OnConfirmClick(); });
    OnClick(_btnCancel.get(), [this] { OnCancelClick(); });
}

void UISlgInjuredDismiss::OnEnable() {
    CEventManager::RegEventHandler<CEvent::NeedDismissSoldierCntChanged>(
        this, [this](const EventSender&, const CEvent::NeedDismissSoldierCntChanged& e) {
            OnNeedDismissSoldierCntChanged(e.type, e.number);
        });
}

void UISlgInjuredDismiss::OnDisable() { CEventManager::UnregEventHandler(this); }

void UISlgInjuredDismiss::ShowPage(bool confirm) {
    if (_goDismiss) {
        _goDismiss->SetActive(!confirm);
    }
    if (_goDismissConfirm) {
        _goDismissConfirm->SetActive(confirm);
    }
}

void UISlgInjuredDismiss::SetDismissData(std::shared_ptr<SlgInjuredData> data) {
    Bind();
    // OnCloseClick hides the object without turning the page back, so a panel closed after
    // confirming would otherwise open on the confirm page.
    ShowPage(false);
    _data = std::move(data);
    if (_dismissItem) {
        _dismissItem->SetContentData(_data);
    }
}

void UISlgInjuredDismiss::OnNeedDismissSoldierCntChanged(int32_t type, int32_t number) {
    _cnt = number;
    _type = type;
    if (_btnDismissGray) {
        _btnDismissGray->SetGray(_cnt < 1);
    }
}

void UISlgInjuredDismiss::OnDismissClick() {
    // Both values start at 0, so a click before the first report does nothing.
    if (_cnt < 1 || _type < 1) {
        return;
    }
    ShowPage(true);
    if (_txtConfirm) {
        const std::string name = _data && _data->unitData ? _data->unitData->Name() : std::string();
        // Count and name are joined with nothing between them: 12 and "Archer" give "12Archer".
        // Without unit data only the count is put into the text.
        _txtConfirm->SetText(Localization::GetText("slg_wound_16", std::to_string(_cnt) + name));
    }
}

void UISlgInjuredDismiss::OnCancelClick() { ShowPage(false); }

void UISlgInjuredDismiss::OnConfirmClick() {
    // Sends the pair stored by the last report; the confirm page offers no way to change it.
    CEventManager::FireEvent(EventSender(this), CEvent::ReqDismiss(_type, _cnt));
    OnCloseClick();
}

void UISlgInjuredDismiss::OnCloseClick() { GameObject().SetActive(false); }

}  // namespace wendle
