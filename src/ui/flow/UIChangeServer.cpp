// The server list screen: its widgets, its refreshes and its close button.
#include "ui/flow/UIChangeServer.h"

#include "app/ports/PlayerModelPort.h"
#include "engine/scene/SceneObject.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "net/records/AccountRecords.gen.h"
#include "ui/common/widgets/ScrollViewFiller.h"
#include "ui/flow/UIServerItem.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/WidgetBinding.h"

namespace wendle {
namespace {

// Registers the dialog during static initialisation, then keeps its list current while it is
// visible. Each refresh pulls the whole server list through the player model port and hands it to
// the scroll filler; the update event only triggers that pull, and its payload is ignored.
[[maybe_unused]] const bool kRegistered = [] {
    UIChangeServer::RegisterClass();
    return true;
}();

}  // namespace

// The dialog's widgets, each named once: the close button, the list and its row template.
const BindTable<UIChangeServer>& UIChangeServer::Bindings() {
    static const BindTable<UIChangeServer> table = [] {
        using K = eng::WidgetKind;
        using U = UIChangeServer;
        return BindTable<U>{
            Bind::OnClick("btnClose", &U::_OnClickClose),
            Bind::Part("ScrollView", &U::_svf),
            Bind::Widget(eng::WidgetRow{"UIServerItem", K::Registered, "UIServerItem"}, &U::_item),
        };
    }();
    return table;
}

void UIChangeServer::RegisterClass() {
    DialogRegistry::RegisterBound<UIChangeServer, CGameUI>(kResKey, true, Bindings());
}

void UIChangeServer::Awake() {
    CGameUI::Awake();
    if (_item && _item->ActiveSelf()) {
        _item->SetActive(false);
    }
}

void UIChangeServer::OnUIEnable() {
    // Filled at once, since updates that arrived while the dialog was hidden had no handler here.
    _RefreshContent();
    RegEventHandler<CEvent::ServerInfoUpdate>(
        [this](const EventSender&, const CEvent::ServerInfoUpdate&) { _RefreshContent(); });
}

// Removes the handler by its owner; otherwise every new showing would add one more and a hidden
// dialog would go on refreshing.
void UIChangeServer::OnUIDisable() { CEventManager::UnregEventHandler(this); }

void UIChangeServer::_RefreshContent() {
    if (!_svf) {
        return;
    }
    servers_ = PlayerModelPort::Current()->ServerList();
    _svf->SetTemplate(_item);
    _svf->SetItemsParams(ScrollItemList(servers_));
    // An update that arrives while the player has scrolled down also returns the list to its first
    // row.
    _svf->SkipToIndex(0);
    _svf->RefreshItems(true);
}

}  // namespace wendle
