// The shop's steps the road takes: its goods asked of the store's port.
#include "ShopSteps.h"
int OpenShop(RoadSteps& s) {
    StoreMgrPort::Current()->ReqShopPurchase(7, 1, 1);
    return s.Press("btnShop") ? 0 : 1;
}
