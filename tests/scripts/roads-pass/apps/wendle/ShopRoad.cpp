// A road that presses through the presser; what only looks like a handler call is none.
// row->OnClickBuy() in a comment is no call, nor BuildingMgr::Instance()->ReqUpgradeBuilding(...) in one.
#include "NotingDialogs.h"
#include "ShopStartup.h"
int Run(RoadSteps& steps) {
    steps.Say("OnClickBuy() is what the press reaches, not Dispatch(20303) nor OpenUI(\"UIStore\")");
    steps.Request("game.shopPurchase");
    const std::string body = steps.frames.RequestMember("game.shopPurchase", "id");
    return steps.Press("UIShop/goList/#0/btnBuy") ? 0 : 1;
}
