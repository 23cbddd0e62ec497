// The server list screen: its widgets, its refreshes and its close button.
#include "ui/flow/UIChangeServer.h"

#include "app/ports/PlayerModelPort.h"
#include "engine/scene/SceneObject.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "net/records/AccountRecords.gen.h"
#include "ui/common/widgets/ScrollViewFiller.h"
#include "ui/common/widgets/UILink.h"
#include "ui/flow/UIServerItem.h"
#include "ui/framework/DialogRegistry.h"

namespace wendle {
namespace {

[[maybe_unused]] const bool kRegistered = [] {
    UIChangeServer::RegisterClass();
    return true;
}();

}  // namespace

void UIChangeServer::RegisterClass() {
    DialogRegistry::Register<UIChangeServer, CGameUI>(kResKey, true,
                                                      {{"btnClose", eng::WidgetKind::Btn, {}},
                                                       {"ScrollView", eng::WidgetKind::Registered, "ScrollViewFiller"},
                                                       {"UIServerItem", eng::WidgetKind::Registered, "UIServerItem"}});
}

void UIChangeServer::Awake() {
    CGameUI::Awake();
    if (auto* link = GameObject().GetComponent<UILink>()) {
        _svf = link->Get<ScrollViewFiller>("ScrollView");
        _item = link->Get("UIServerItem");
        link->AddClickEvent("btnClose", eng::Delegate<void()>(this, &UIChangeServer::_OnClickClose));
    }
    if (_item && _item->ActiveSelf()) {
        _item->SetActive(false);
    }
}

void UIChangeServer::OnUIEnable() {
    _RefreshContent();
    RegEventHandler<CEvent::ServerInfoUpdate>(
        [this](const EventSender&, const CEvent::ServerInfoUpdate&) { _RefreshContent(); });
}

void UIChangeServer::OnUIDisable() { CEventManager::UnregEventHandler(this); }

void UIChangeServer::_RefreshContent() {
    if (!_svf) {
        return;
    }
    servers_ = PlayerModelPort::Current()->ServerList();
    _svf->SetTemplate(_item);
    _svf->SetItemsParams(ScrollItemList(servers_));
    _svf->SkipToIndex(0);
    _svf->RefreshItems(true);
}

}  // namespace wendle
