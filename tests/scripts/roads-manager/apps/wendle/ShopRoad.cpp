// A road that does what the shop's screens would do.
#include "ShopSteps.h"
// Calls managers, dialogs, the scene and widgets directly, in a fixed order, then returns
// OpenShop's result: 0 when its press of btnShop succeeds, 1 when it does not.
int Run(RoadSteps& s) {
    BuildingMgr::Instance()->ReqUpgradeBuilding({2}, 0);
    mgr->MsgReqSlgMarch(march);
    ActivityEventManager::Instance()->Dispatch(20303);
    DialogsPort::Current()->OpenUI("UIStore", nullptr, false);
    BattleMgr::Instance()->ExitBattle();
    SLGMainMgr::Instance()->GoSlgMapCity();
    rt->SetSizeDelta({rt->sizeDelta().x, 2000});
    list->RefreshItems(true);
    Center()->InitShowList();
    screen->RefreshContent();
    host->AddComponent<UISlgQueue>();
    return OpenShop(s);
}
