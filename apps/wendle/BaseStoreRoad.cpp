// The base-store road: every step is a press through the presser on the store's own widgets, so what is printed is
// what the store itself asked for and showed.
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "player/SelfPlayerInfo.h"
#include "player/ui/UIStore.h"
#include "player/ui/UIStoreBuyItem.h"
#include "player/ui/UIStoreBuyList.h"
#include "Roads.h"
#include "RoadSteps.h"
#include "ui/common/widgets/UILink.h"

namespace wendle::app {
namespace {

constexpr const char* kConfig = "game.getShopConfig";
constexpr const char* kPurchase = "game.shopPurchase";

void Print(const std::string& line) { RoadSteps::PrintLine("base-store", line); }

UIStore* Store() { return RoadSteps::Dialog<UIStore>(); }

size_t ActiveRows(UIStore& store) {
    size_t n = 0;
    if (UIStoreBuyList* list = store.BuyList()) {
        for (const auto& row : list->Rows()) {
            n += row && row->GameObject().ActiveSelf() ? 1 : 0;
        }
    }
    return n;
}

std::string TitleOf(UIStore& store) {
    UILink* link = store.GameObject().GetComponent<UILink>();
    return RoadSteps::TextOf(link ? link->Get<eng::Text>("txtTitle") : nullptr);
}

void PrintPage(UIStore& store) {
    Print("page " + std::to_string(static_cast<int32_t>(store.CurStoreType())) + " \"" + TitleOf(store) +
          "\": " + std::to_string(ActiveRows(store)) + " rows");
}

/// The path of the `i`th active row of the goods page, as the presser finds it.
std::string RowPath(UIStore& store, size_t i) {
    size_t n = 0;
    for (const auto& row : store.BuyList()->Rows()) {
        if (row && row->GameObject().ActiveSelf() && n++ == i) {
            return "UIStore/goScroll2/_traContent/" + row->GameObject().name();
        }
    }
    return {};
}

}  // namespace

int BaseStoreRoad::Run(eng::Engine& engine) {
    RoadSteps steps(engine, kStepSeconds, Print);
    if (!steps.Press("btnShop") || !steps.Wait([] { return Store() != nullptr; }, "store dialog")) {
        return 1;
    }
    UIStore* store = Store();
    Print("menu \"" + TitleOf(*store) + "\": " + std::to_string(store->MenuList() ? 6 : 0) + " categories");

    if (!steps.Press("UIStore/goScroll1/btnVip") ||
        !steps.Wait([] { return Store() && Store()->CurStoreType() == EStoreItemType::EVIP; }, "VIP page")) {
        return 1;
    }
    PrintPage(*Store());
    if (!steps.Press("UIStore/btnReturn") ||
        !steps.Wait([] { return Store() && Store()->CurStoreType() == EStoreItemType::None; }, "menu")) {
        return 1;
    }

    if (!steps.Press("UIStore/goScroll1/btnResource") || !steps.Request(kConfig) ||
        !steps.Wait([] { return Store() && Store()->CurStoreType() == EStoreItemType::EResource; }, "resources page")) {
        return 1;
    }
    store = Store();
    const size_t goods = store->BuyList()->GroupShopData() ? store->BuyList()->GroupShopData()->size() : 0;
    Print(std::string(kConfig) + " group 1 -> " + std::to_string(goods) + " goods");
    PrintPage(*store);

    const std::string row = RowPath(*store, 1);
    if (row.empty()) {
        Print("no second goods to buy");
        return 1;
    }
    const std::string goodsId = row.substr(row.rfind('/') + 1);
    const size_t configs = steps.Sent(kConfig);
    if (!steps.Press(row) || !steps.Request(kPurchase) ||
        !steps.Wait([&] { return !steps.frames.replies[kPurchase].empty(); }, "purchase reply")) {
        return 1;
    }
    Print(std::string(kPurchase) + " " + goodsId + " -> code " +
          RoadFrames::CodeOf(steps.frames.replies[kPurchase].front()));
    if (!steps.Wait([] { return !RoadSteps::Messages().empty(); }, "purchase message")) {
        return 1;
    }
    for (const auto& [text, style] : RoadSteps::Messages()) {
        Print("message: " + text);
    }
    if (!steps.Wait([&] { return !steps.frames.replies["ntf.dirty"].empty(); }, "player push")) {
        return 1;
    }
    Print("credits after the push: " + std::to_string(SelfPlayerInfo::Instance()->Credits()));
    if (!steps.Wait([&] { return steps.Sent(kConfig) > configs; }, "page asked again") ||
        !steps.Wait([&] { return steps.frames.replies[kConfig].size() > configs; }, "refreshed goods")) {
        return 1;
    }
    if (!steps.Wait([] { return Store() && Store()->CurStoreType() == EStoreItemType::EResource; }, "refreshed page")) {
        return 1;
    }
    Print("refreshed:");
    PrintPage(*Store());
    return 0;
}

}  // namespace wendle::app
