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
#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/Text.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "net/records/AllianceRecords.gen.h"
#include "player/items/PropData.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/UIContex.h"
#include "ui/shared/UIPropItem.h"
#include "ui/shared/WidgetShow.h"
#include "util/text/CompositeFormat.h"

namespace wendle {
namespace {

struct AssignResState {
    std::shared_ptr<PropData> prop;
};

}  // namespace

std::shared_ptr<PropData>& UIAllianceWarRewardSend::AssignRes() { return eng::Global<AssignResState>().prop; }

void UIAllianceWarRewardSend::RegisterClass() {
    using K = eng::WidgetKind;
    eng::WidgetRow row{"goMemberTemp", K::Registered, "UIAllianceWarSendMemberItem"};
    row.inactive = true;
    DialogRegistry::Register<UIAllianceWarRewardSend, CGameUI>(kResKey, true,
                                                               {{"btnClose", K::Btn, {}},
                                                                {"imgMask", K::Img, {}},
                                                                {"txtName", K::Txt, {}},
                                                                {"txtCount", K::Txt, {}},
                                                                {"goProp", K::Registered, "UIPropItem"},
                                                                {"goGroup", K::Registered, "VerticalLayoutGroup"},
                                                                row});
}

void UIAllianceWarRewardSend::Awake() {
    CGameUI::Awake();
    _uiLink = GameObject().GetComponent<UILink>();
    if (!_uiLink) {
        return;
    }
    _txtPropName = _uiLink->Get<eng::Text>("txtName");
    _txtPropCount = _uiLink->Get<eng::Text>("txtCount");
    _propItem = _uiLink->Get<UIPropItem>("goProp");
    _goMemberTemp = _uiLink->Get("goMemberTemp");
    if (eng::SceneObject* group = _uiLink->Get("goGroup")) {
        _rectContent = group->GetComponent<eng::RectTransform>();
    }
    _uiLink->AddClickEvent("btnClose", UILink::ClickHandler([this] { Dispose(); }));
    _uiLink->AddClickEvent("imgMask", UILink::ClickHandler([this] { Dispose(); }));
}

void UIAllianceWarRewardSend::OnUIEnable() {
    AssignRes() = nullptr;
    RegEventHandler<CEvent::AllianceWarAssignResources>(
        [this](const EventSender&, const CEvent::AllianceWarAssignResources&) { OnAssignRes(); });
    const auto* prop = uicontext ? std::any_cast<std::shared_ptr<PropData>>(&uicontext->customContex) : nullptr;
    if (!prop || !*prop) {
        return;
    }
    _openParam = *prop;
    AssignRes() = _openParam;
    ShowProp();
    ShowMembers();
}

void UIAllianceWarRewardSend::OnUIDisable() { CEventManager::UnregEventHandler(this); }

void UIAllianceWarRewardSend::ShowProp() {
    if (!_openParam) {
        return;
    }
    if (_propItem) {
        _propItem->Show(_openParam->GetItemData());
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
    if (const AllianceMgr::MemberMap* members = AllianceMgr::Instance()->GetMembers()) {
        for (const auto& [id, member] : *members) {
            if (member) {
                _showData.push_back(member);
            }
        }
    }
    std::stable_sort(_showData.begin(), _showData.end(), [](const auto& a, const auto& b) {
        if (a->u_rank != b->u_rank) {
            return a->u_rank > b->u_rank;
        }
        return a->heroPoints > b->heroPoints;
    });
    for (const auto& row : _listItem) {
        if (row) {
            row->GameObject().SetActive(false);
        }
    }
    const auto* templ = _goMemberTemp ? _goMemberTemp->GetComponent<UIAllianceWarSendMemberItem>() : nullptr;
    for (size_t i = 0; i < _showData.size(); ++i) {
        UIAllianceWarSendMemberItem* row = i < _listItem.size() ? _listItem[i].get() : nullptr;
        if (!row && templ && _rectContent) {
            row = widget_show::RowAt(_listItem, i, *templ, _rectContent.get());
        }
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
        if (row && row->GameObject().ActiveSelf()) {
            row->UpdateInfo();
        }
    }
}

}  // namespace wendle
