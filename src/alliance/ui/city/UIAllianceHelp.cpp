// The help dialog: its widgets, the fill from the manager, help-all and the help events while shown.
#include "alliance/ui/city/UIAllianceHelp.h"

#include <utility>

#include "alliance/AllianceMgr.h"
#include "alliance/ui/city/UIAllianceHelpItemData.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "net/records/AllianceRecords.gen.h"
#include "player/SelfPlayerInfo.h"
#include "ui/common/widgets/GrayGraphics.h"
#include "ui/common/widgets/ScrollViewFiller.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/DialogRegistry.h"

namespace wendle {

void UIAllianceHelp::RegisterClass() {
    using K = eng::WidgetKind;
    eng::WidgetRow row{"goHelpItem", K::Registered, "UIAllianceHelpItem"};
    row.inactive = true;
    // Rows small enough that the synthesized viewport shows a few of them.
    eng::WidgetRow list{"goHelpList", K::Registered, "ScrollViewFiller"};
    list.values = {{"CellSize", eng::LayoutValue::Number(10)}};
    DialogRegistry::Register<UIAllianceHelp, CGameUI>(
        kResKey, true,
        {list, row, {"btnHelpAll", K::Btn, {}, {"GrayGraphics"}}, {"imgMask", K::Btn, {}}, {"btnClose", K::Btn, {}}});
}

void UIAllianceHelp::Awake() {
    CGameUI::Awake();
    _uiLink = GameObject().GetComponent<UILink>();
    if (!_uiLink) {
        return;
    }
    _objHelpList = _uiLink->Get<ScrollViewFiller>("goHelpList");
    _objHelpItem = _uiLink->Get("goHelpItem");
    if (_objHelpList && _objHelpItem) {
        _objHelpList->SetTemplate(_objHelpItem.get());
    }
    _btnHelpGray = _uiLink->Get<GrayGraphics>("btnHelpAll");
    _uiLink->AddClickEvent("btnHelpAll", [this] { OnClickHelpAll(); });
    _uiLink->AddClickEvent("btnClose", [this] { Dispose(); });
    _uiLink->AddClickEvent("imgMask", [this] { Dispose(); });
}

void UIAllianceHelp::OnUIEnable() {
    CEventManager::UnregEventHandler(this);
    RegEventHandler<CEvent::AllianceHelp>([this](const EventSender&, const CEvent::AllianceHelp&) { ShowContent(); });
    RegEventHandler<CEvent::AllianceNtf>([this](const EventSender&, const CEvent::AllianceNtf& e) {
        if (e.type == CEvent::AllianceNtf::eType::Help) {
            ShowContent();
        }
    });
    ShowContent();
}

void UIAllianceHelp::OnUIDisable() { CEventManager::UnregEventHandler(this); }

void UIAllianceHelp::ShowContent() {
    auto items = std::make_shared<ItemList>();
    int own = 0;
    for (const auto& [key, help] : AllianceMgr::Instance()->GetAllianceHelpData()) {
        auto item = std::make_shared<UIAllianceHelpItemData>();
        item->helpKey = key;
        item->svrData = help;
        if (help && SelfPlayerInfo::Instance()->IsSelfWithPlayerID(help->player_id)) {
            own = 1;
        }
        items->push_back(std::move(item));
    }
    _isHaveHelp = static_cast<int>(items->size()) > own;
    if (_btnHelpGray) {
        _btnHelpGray->SetGray(!_isHaveHelp);
    }
    _items = std::move(items);
    if (_objHelpList) {
        _objHelpList->SetItemsParams(ScrollItemList(_items));
        _objHelpList->RefreshItems(false);
    }
}

void UIAllianceHelp::OnClickHelpAll() {
    if (_isHaveHelp) {
        AllianceMgr::Instance()->ReqHelpAll();
    }
}

}  // namespace wendle
