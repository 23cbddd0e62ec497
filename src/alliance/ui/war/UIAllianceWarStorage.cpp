// The alliance war storage: the sorted item list and its rows.
#include "alliance/ui/war/UIAllianceWarStorage.h"

#include <algorithm>

#include "alliance/AllianceMgr.h"
#include "alliance/ui/war/UIAllianceWarStorageItem.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/Text.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "player/items/PropData.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {

void UIAllianceWarStorage::RegisterClass() {
    using K = eng::WidgetKind;
    eng::WidgetRow row{"goRewardTemp", K::Registered, "UIAllianceWarStorageItem"};
    row.inactive = true;
    DialogRegistry::Register<UIAllianceWarStorage, CGameUI>(kResKey, true,
                                                            {{"btnClose", K::Btn, {}},
                                                             {"imgMask", K::Img, {}},
                                                             {"txtTip", K::Txt, {}},
                                                             {"goGroup", K::Registered, "VerticalLayoutGroup"},
                                                             row});
}

void UIAllianceWarStorage::Awake() {
    CGameUI::Awake();
    _uiLink = GameObject().GetComponent<UILink>();
    if (!_uiLink) {
        return;
    }
    _txtTip = _uiLink->Get<eng::Text>("txtTip");
    _goRewardTemp = _uiLink->Get("goRewardTemp");
    if (eng::SceneObject* group = _uiLink->Get("goGroup")) {
        _rectContent = group->GetComponent<eng::RectTransform>();
    }
    _uiLink->AddClickEvent("btnClose", UILink::ClickHandler([this] { Dispose(); }));
    _uiLink->AddClickEvent("imgMask", UILink::ClickHandler([this] { Dispose(); }));
}

void UIAllianceWarStorage::OnUIEnable() {
    RegEventHandler<CEvent::AllianceWarAssignResources>(
        [this](const EventSender&, const CEvent::AllianceWarAssignResources&) { RefreshList(); });
    RefreshList();
}

void UIAllianceWarStorage::OnUIDisable() { CEventManager::UnregEventHandler(this); }

void UIAllianceWarStorage::RefreshList() {
    if (_txtTip) {
        _txtTip->SetText(Localization::GetText("ui_alliance_war_66"));
    }
    // A copy: the manager may hand out its own list of the unowned kinds.
    const auto all = AllianceMgr::Instance()->GetAllProps();
    _showData.clear();
    if (all) {
        for (const auto& prop : *all) {
            if (prop) {
                _showData.push_back(prop);
            }
        }
    }
    std::stable_sort(_showData.begin(), _showData.end(), [](const auto& a, const auto& b) {
        if (a->Quality() != b->Quality()) {
            return a->Quality() > b->Quality();
        }
        return a->PropID() < b->PropID();
    });
    for (const auto& row : _listItem) {
        if (row) {
            row->GameObject().SetActive(false);
        }
    }
    const auto* templ = _goRewardTemp ? _goRewardTemp->GetComponent<UIAllianceWarStorageItem>() : nullptr;
    for (size_t i = 0; i < _showData.size(); ++i) {
        UIAllianceWarStorageItem* row = i < _listItem.size() ? _listItem[i].get() : nullptr;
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

}  // namespace wendle
