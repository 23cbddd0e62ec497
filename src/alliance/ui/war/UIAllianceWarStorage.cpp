// The alliance war storage: the sorted item list and its rows.
#include "alliance/ui/war/UIAllianceWarStorage.h"

#include <algorithm>
#include <utility>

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
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

constexpr const char* kGroup = "goGroup";     ///< the rows' group
constexpr const char* kRow = "goRewardTemp";  ///< a row template

}  // namespace

// The dialog's widgets, each named once: the two ways out, the tip, and the rows' group with their hidden template.
const BindTable<UIAllianceWarStorage>& UIAllianceWarStorage::Bindings() {
    static const BindTable<UIAllianceWarStorage> table = [] {
        using U = UIAllianceWarStorage;
        using K = eng::WidgetKind;
        return BindTable<U>{
            Bind::OnClick("btnClose", &U::OnClickClose),
            Bind::OnClick("imgMask", &U::OnClickClose),
            Bind::Text("txtTip", &U::_txtTip),
            Bind::Widget(eng::WidgetRow{kGroup, K::Go, {}}, &U::_rectContent),
            Bind::Widget(eng::WidgetRow{kRow, K::Registered, "UIAllianceWarStorageItem"}, &U::_goRewardTemp),
        };
    }();
    return table;
}

// How the widgets are laid out: the rows copied into the group stand one below the other, and the reward row template
// is saved hidden.
const LayoutHintTable& UIAllianceWarStorage::LayoutHints() {
    static const LayoutHintTable hints = {HintWithParts(kGroup, {"VerticalLayoutGroup"}), HiddenHint(kRow)};
    return hints;
}

void UIAllianceWarStorage::RegisterClass() {
    RegisterBoundWithHints<UIAllianceWarStorage, CGameUI>(kResKey, true, Bindings(), LayoutHints());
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
