// The notice dialogs.
#include "ui/framework/UINoticeDialog.h"

#include "engine/ui/Text.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/DialogPayload.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/UINoticeTopDialog.h"
#include "util/log/DebugLogger.h"

namespace wendle {
namespace {

[[maybe_unused]] const bool kRegistered = [] {
    UINoticeDialog::RegisterClass();
    UINoticeTopDialog::RegisterClass();
    return true;
}();

}  // namespace

template <class Data>
void NoticeDialog<Data>::Awake() {
    CGameUI::Awake();
    if (auto* link = GameObject().template GetComponent<UILink>()) {
        _txtTitle = link->template Get<eng::Text>("txtTitle");
        _txtDesc = link->template Get<eng::Text>("txtDesc");
        link->AddClickEvent("btnClose", [this] { this->Dispose(); });
    }
}

template <class Data>
void NoticeDialog<Data>::OnUIEnable() {
    _showParam = DialogPayload<Data>(uicontext);
    if (!_showParam) {
        // Both types log the same text.
        DebugLogger::LogError("UINoticeDialog 传参为空 请修改");
        this->Dispose();
        return;
    }
    if (_txtTitle) {
        _txtTitle->SetText(_showParam->title);
    }
    if (_txtDesc) {
        _txtDesc->SetText(_showParam->desc);
    }
}

template <class Data>
void NoticeDialog<Data>::OnUIDisable() {
    CEventManager::UnregEventHandler(this);
}

template class NoticeDialog<NoticeDialogData>;
template class NoticeDialog<NoticeDialogTopData>;

void UINoticeDialog::RegisterClass() {
    DialogRegistry::Register<UINoticeDialog, CGameUI>(kResKey, true, eng::WidgetTable(WidgetNames()));
}

void UINoticeTopDialog::RegisterClass() {
    DialogRegistry::Register<UINoticeTopDialog, CGameUI>(kResKey, true, eng::WidgetTable(WidgetNames()));
}

}  // namespace wendle
