// The war item distribution: the item line, the members in rank order and the refresh after a hand-out.
#include "alliance/ui/war/UIAllianceWarRewardSend.h"

#include <algorithm>
#include <any>

#include "alliance/AllianceMgr.h"
#include "alliance/ui/war/UIAllianceWarSendMemberItem.h"
#include "engine/core/GlobalState.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "net/records/AllianceRecords.gen.h"
#include "player/items/PropData.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/UIContex.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/UIPropItem.h"
#include "ui/shared/WidgetShow.h"
#include "util/text/CompositeFormat.h"

namespace wendle {
namespace {

// Lists the alliance's members for handing out one storage item. Opening puts the item from the
// context into a process-wide slot, then fills the item line and the rows. Each row reads that
// slot itself, so it must be set before any row is shown. Row objects are kept by position and
// reused, and a hand-out event refreshes the visible ones in place without collecting or sorting
// the members again.
constexpr const char* kGroup = "goGroup";     ///< the rows' group
constexpr const char* kRow = "goMemberTemp";  ///< the member row template

struct AssignResState {
    std::shared_ptr<PropData> prop;
};

}  // namespace

// Returns a reference to the slot itself, so OnUIEnable sets the item by assigning to the call's
// result.
std::shared_ptr<PropData>& UIAllianceWarRewardSend::AssignRes() { return eng::Global<AssignResState>().prop; }

// The dialog's widgets, each named once: the two ways out, the item line and the member rows' group with their
// hidden template.
const BindTable<UIAllianceWarRewardSend>& UIAllianceWarRewardSend::Bindings() {
    static const BindTable<UIAllianceWarRewardSend> table = [] {
        using U = UIAllianceWarRewardSend;
        using K = eng::WidgetKind;
        // The close button and the mask image share one handler, so a click on either disposes of
        // the dialog.
        return BindTable<U>{
            Bind::OnClick("btnClose", &U::OnClickClose),
            Bind::OnClick("imgMask", &U::OnClickClose),
            Bind::Text("txtName", &U::_txtPropName),
            Bind::Text("txtCount", &U::_txtPropCount),
            Bind::Part("goProp", &U::_propItem),
            Bind::Widget(eng::WidgetRow{kGroup, K::Go, {}}, &U::_rectContent),
            Bind::Widget(eng::WidgetRow{kRow, K::Registered, "UIAllianceWarSendMemberItem"}, &U::_goMemberTemp),
        };
    }();
    return table;
}

// How the widgets are laid out: the rows copied into the group stand one below the other, and the member row template
// is saved hidden.
const LayoutHintTable& UIAllianceWarRewardSend::LayoutHints() {
    static const LayoutHintTable hints = {HintWithParts(kGroup, {"VerticalLayoutGroup"}), HiddenHint(kRow)};
    return hints;
}

void UIAllianceWarRewardSend::RegisterClass() {
    RegisterBoundWithHints<UIAllianceWarRewardSend, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

void UIAllianceWarRewardSend::OnClickClose() { Dispose(); }

void UIAllianceWarRewardSend::OnUIEnable() {
    // Cleared before the payload is read, so opening without an item leaves the slot null instead
    // of holding the item of an earlier opening.
    AssignRes() = nullptr;
    RegEventHandler<CEvent::AllianceWarAssignResources>(
        [this](const EventSender&, const CEvent::AllianceWarAssignResources&) { OnAssignRes(); });
    // The pointer form of any_cast yields null on another payload type instead of throwing. The
    // check below therefore covers three cases: no context, a payload of another type, and a null
    // item.
    const auto* prop = uicontext ? std::any_cast<std::shared_ptr<PropData>>(&uicontext->customContex) : nullptr;
    if (!prop || !*prop) {
        return;
    }
    _openParam = *prop;
    // Has to precede ShowMembers: each row takes its limit and its received count from this slot
    // while it is being shown.
    AssignRes() = _openParam;
    ShowProp();
    ShowMembers();
}

// Counterpart of the registration in OnUIEnable, whose handler captures this dialog.
void UIAllianceWarRewardSend::OnUIDisable() { CEventManager::UnregEventHandler(this); }

void UIAllianceWarRewardSend::ShowProp() {
    if (!_openParam) {
        return;
    }
    if (_propItem) {
        _propItem->Show(_openParam->GetItemData());
        // The amount stands in its own text below, so the cell's count is switched off.
        _propItem->SetCountEnable(false);
    }
    if (_txtPropName) {
        _txtPropName->SetText(_openParam->Name());
    }
    if (_txtPropCount) {
        _txtPropCount->SetText(text::Format("{0:N0}", _openParam->Count()));
    }
}

void UIAllianceWarRewardSend::ShowMembers() {
    _showData.clear();
    // A null member map is treated like an empty one: no rows are shown.
    if (const AllianceMgr::MemberMap* members = AllianceMgr::Instance()->GetMembers()) {
        for (const auto& [id, member] : *members) {
            if (member) {
                _showData.push_back(member);
            }
        }
    }
    // Higher rank first, then more hero points; full ties keep the map's order. Members with
    // (rank, points) of (4, 100), (5, 50) and (4, 300) come out as (5, 50), (4, 300), (4, 100).
    std::stable_sort(_showData.begin(), _showData.end(), [](const auto& a, const auto& b) {
        if (a->u_rank != b->u_rank) {
            return a->u_rank > b->u_rank;
        }
        return a->heroPoints > b->heroPoints;
    });
    // Every row is hidden before the refill, so surplus rows stay out of sight when the list
    // shrinks: going from 30 members to 25 leaves the last five hidden.
    for (const auto& row : _listItem) {
        if (row) {
            row->GameObject().SetActive(false);
        }
    }
    const auto* templ = _goMemberTemp ? _goMemberTemp->GetComponent<UIAllianceWarSendMemberItem>() : nullptr;
    for (size_t i = 0; i < _showData.size(); ++i) {
        // Position i reuses its existing row; a copy of the template is made only where there is
        // none yet.
        UIAllianceWarSendMemberItem* row = i < _listItem.size() ? _listItem[i].get() : nullptr;
        if (!row && templ && _rectContent) {
            row = widget_show::RowAt(_listItem, i, *templ, _rectContent.get());
        }
        // A row that cannot be made ends the loop, as the later positions would need the same
        // template and group.
        if (!row) {
            break;
        }
        row->GameObject().SetActive(true);
        row->Show(_showData[i]);
    }
    if (_rectContent) {
        eng::LayoutRebuilder::ForceRebuildLayoutImmediate(_rectContent.get());
    }
}

void UIAllianceWarRewardSend::OnAssignRes() {
    ShowProp();
    for (const auto& row : _listItem) {
        // Hidden rows are skipped, since they may still hold a member of an earlier, longer list.
        // UpdateInfo also drops the amount chosen in each visible row.
        if (row && row->GameObject().ActiveSelf()) {
            row->UpdateInfo();
        }
    }
}

}  // namespace wendle
