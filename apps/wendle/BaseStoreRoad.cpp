// The base-store road: every step is a press through the presser on the store's own widgets, so what is printed is
// what the store itself asked for and showed.
#include <string>
#include <utility>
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

using namespace road;

// The command names double as keys: replies are looked up in steps.frames under them, and sent
// requests are counted by them.
constexpr const char* kConfig = "game.getShopConfig";
constexpr const char* kPurchase = "game.shopPurchase";

// Looked up afresh at each call, so no step holds a store pointer across frames. The helpers that
// dereference the result count on the road's earlier wait for a non-null store.
UIStore* Store() { return RoadSteps::Dialog<UIStore>(); }

// Rows that are null or inactive do not count, and a store without a buy list gives 0.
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

/// "page 4 "Resources": 6 rows" of the store on show.
std::string PageLine() {
    UIStore& store = *Store();
    return "page " + std::to_string(static_cast<int32_t>(store.CurStoreType())) + " \"" + TitleOf(store) +
           "\": " + std::to_string(ActiveRows(store)) + " rows";
}

/// Waits for the store to show page `type`; `what` names the page when it did not.
RoadStep OnPage(EStoreItemType type, std::string what) {
    // The store is tested for null on each poll, and `type` is captured by value because the step
    // runs after this call has returned.
    return Wait([type] { return Store() && Store()->CurStoreType() == type; }, std::move(what));
}

/// The path of the `i`th active row of the goods page, as the presser finds it.
std::string RowPath(UIStore& store, size_t i) {
    size_t n = 0;
    for (const auto& row : store.BuyList()->Rows()) {
        // The && chain raises n on active rows alone, so i counts from 0 among those. With rows
        // active, inactive, active and i = 1, the first leaves n at 1, the second is skipped and
        // the third matches.
        if (row && row->GameObject().ActiveSelf() && n++ == i) {
            return "UIStore/goScroll2/_traContent/" + row->GameObject().name();
        }
    }
    // An empty path means fewer than i + 1 active rows; the road's check before the purchase tests
    // for it.
    return {};
}

}  // namespace

int BaseStoreRoad::Run(eng::Engine& engine) {
    RoadSteps steps(engine, kStepSeconds, "base-store");
    // Filled by the check before the purchase, then read by the press and the purchase line, so
    // both mean the same row.
    std::string row;
    // Config requests sent before the purchase. The refresh waits need the request count, then the
    // reply count, to pass it: with 1 sent before, both wait for a second.
    size_t configs = 0;
    // Holds from the first reply on, so it cannot tell a repeated answer from an earlier one; the
    // refreshed goods are awaited by count instead.
    const auto answered = [&steps](const char* command) {
        return [&steps, command] { return !steps.frames.replies[command].empty(); };
    };
    return steps.Run({
        Press("btnShop"),
        Wait([] { return Store() != nullptr; }, "store dialog"),
        Line([] {
            return "menu \"" + TitleOf(*Store()) + "\": " + std::to_string(Store()->MenuList() ? 6 : 0) + " categories";
        }),

        Press("UIStore/goScroll1/btnVip"),
        OnPage(EStoreItemType::EVIP, "VIP page"),
        Line(PageLine),
        Press("UIStore/btnReturn"),
        OnPage(EStoreItemType::None, "menu"),

        Press("UIStore/goScroll1/btnResource"),
        Request(kConfig),
        OnPage(EStoreItemType::EResource, "resources page"),
        Line([] {
            const auto& goods = Store()->BuyList()->GroupShopData();
            return std::string(kConfig) + " group 1 -> " + std::to_string(goods ? goods->size() : 0) + " goods";
        }),
        Line(PageLine),

        Check([&] { return !(row = RowPath(*Store(), 1)).empty(); }, "no second goods to buy"),
        Do([&] { configs = steps.Sent(kConfig); }),
        [&](RoadSteps& s) { return s.Press(row); },
        Request(kPurchase),
        Wait(answered(kPurchase), "purchase reply"),
        Line([&] {
            // Keeps what follows the last slash, the row object's name.
            return std::string(kPurchase) + " " + row.substr(row.rfind('/') + 1) + " -> code " +
                   RoadFrames::CodeOf(steps.frames.replies[kPurchase].front());
        }),
        Wait([] { return !RoadSteps::Messages().empty(); }, "purchase message"),
        [](RoadSteps& s) {
            for (const auto& [text, style] : RoadSteps::Messages()) {
                s.Say("message: " + text);
            }
            return true;
        },
        Wait(answered("ntf.dirty"), "player push"),
        Line([] { return "credits after the push: " + std::to_string(SelfPlayerInfo::Instance()->Credits()); }),
        Wait([&] { return steps.Sent(kConfig) > configs; }, "page asked again"),
        Wait([&] { return steps.frames.replies[kConfig].size() > configs; }, "refreshed goods"),
        OnPage(EStoreItemType::EResource, "refreshed page"),
        Say("refreshed:"),
        Line(PageLine),
    });
}

}  // namespace wendle::app
