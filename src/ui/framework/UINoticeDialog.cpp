// The notice dialogs.
#include "ui/framework/UINoticeDialog.h"

#include <iterator>
#include <vector>

#include "engine/ui/Text.h"
#include "ui/framework/DialogPayload.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/UINoticeTopDialog.h"
#include "ui/framework/WidgetBinding.h"
#include "util/log/DebugLogger.h"

namespace wendle {
namespace {

// Registers both notice dialog types during static initialization and fills a shown dialog from
// the payload in its context. The template's bodies live here, so the two explicit instantiations
// below are what other files link against. The bound texts must be set before OnUIEnable writes
// them; a missing one is skipped.
[[maybe_unused]] const bool kRegistered = [] {
    UINoticeDialog::RegisterClass();
    UINoticeTopDialog::RegisterClass();
    return true;
}();

}  // namespace

template <class Data>
template <class Self>
const std::vector<BoundWidget<Self>>& NoticeDialog<Data>::Bindings() {
    static const BindTable<Self> table = [] {
        using D = NoticeDialog<Data>;
        BindTable<D> rows{
            Bind::Text("txtTitle", &D::_txtTitle),
            Bind::Text("txtDesc", &D::_txtDesc),
            Bind::OnClick<CGameUI>("btnClose", &CGameUI::Dispose),
        };
        // The rows are built for the shared base, which owns the members, and then converted one
        // by one to rows of Self, the type that the registration is made for.
        return BindTable<Self>(std::make_move_iterator(rows.begin()), std::make_move_iterator(rows.end()));
    }();
    return table;
}

template <class Data>
void NoticeDialog<Data>::OnUIEnable() {
    _showParam = DialogPayload<Data>(uicontext);
    if (!_showParam) {
        // Both types log the same text.
        DebugLogger::LogError("UINoticeDialog 传参为空 请修改");
        this->Dispose();
        // Without this return the lines below would dereference an empty optional.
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
    DialogRegistry::RegisterBound<UINoticeDialog, CGameUI>(kResKey, true, Bindings<UINoticeDialog>());
}

void UINoticeTopDialog::RegisterClass() {
    DialogRegistry::RegisterBound<UINoticeTopDialog, CGameUI>(kResKey, true, Bindings<UINoticeTopDialog>());
}

}  // namespace wendle
