// The base-build road: the store's building card, the drag of the new building and its confirm button are pressed
// as a player presses them, so the request printed is the one the placement itself sends, and the building printed
// is the one the server's push put on the map.
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "base/buildings/BuildingData.h"
#include "base/input/BaseMapHandler.h"
#include "base/map/BaseMapBuildData.h"
#include "base/map/IMapDataControl.h"
#include "base/map/MapBuildModel.h"
#include "base/map/MapDefine.h"
#include "base/ui/BuildingCreateConfirm.h"
#include "BaseEditRoad.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "player/ui/UIStore.h"
#include "player/ui/UIStoreBuyItem.h"
#include "player/ui/UIStoreBuyList.h"
#include "Roads.h"
#include "RoadSteps.h"
#include "ui/common/widgets/UILink.h"

namespace wendle::app {
namespace {

using namespace road;

// Plays one building purchase from the store page to the finished-building notice, as a list of
// steps taken in order. The helpers above Run look up the store, its cards and the confirm widget
// again at each call, because the dialog and the placement come and go during the road. The steps
// pass results on through Run's locals, which they capture by reference. A step that dereferences
// card, placing, step, holdAt or built therefore has to stay behind the step that fills it.
constexpr const char* kCreate = "game.createBuilding";

UIStore* Store() { return RoadSteps::Dialog<UIStore>(); }

std::string TitleOf(UIStore& store) {
    UILink* link = store.GameObject().GetComponent<UILink>();
    return RoadSteps::TextOf(link ? link->Get<eng::Text>("txtTitle") : nullptr);
}

std::string Cell(eng::Vector2Int c) { return "(" + std::to_string(c.x) + ", " + std::to_string(c.y) + ")"; }

/// The shown cards of the store's goods page, in their order.
std::vector<UIStoreBuyItem*> ShownCards() {
    // The pointers are borrowed from the list's rows, so they last only as long as those rows do;
    // each step that needs the cards collects them again. With no store dialog or no goods list
    // the result is empty, not an error.
    std::vector<UIStoreBuyItem*> cards;
    UIStore* store = Store();
    UIStoreBuyList* list = store ? store->BuyList() : nullptr;
    if (list) {
        for (const auto& row : list->Rows()) {
            if (row && row->GameObject().ActiveSelf()) {
                cards.push_back(row.get());
            }
        }
    }
    return cards;
}

/// A building card as the player reads it: `29 "Infantry Factory": 1/2 built, metal 500, oil 200`, or locked.
std::string CardLine(const UIStoreBuyItem& card) {
    std::string line = card.GameObject().name() + " \"" + RoadSteps::TextOf(card._txtTitle.get()) + "\": ";
    // A locked card reports the lock in place of the built count, but its prices are still
    // printed.
    if (Shown(card._buildingLock.get())) {
        line += "locked";
    } else {
        line += RoadSteps::TextOf(card._buildingNum.get()) + " built";
    }
    // The prices are taken from the labels on the card, not from the building's configuration, so
    // the line shows what is on screen.
    line += ", metal " + RoadSteps::TextOf(card._txtMetal.get()) + ", oil " + RoadSteps::TextOf(card._txtOil.get());
    return line + (card.CanBuy() ? "" : ", greyed");
}

/// The building being placed on the map, while the map's handler places one.
std::shared_ptr<BaseMapBuildData> Placing(BaseMapHandler& handler) {
    // The handler's selected building alone does not tell a placement from an ordinary selection,
    // so the state is tested first. In any other state the result is null, even when a building is
    // selected.
    return handler.CurState() == MapHandleState::PreCreateBuilding ? handler.SelectMapBuild() : nullptr;
}

/// The confirm widget over the building being placed, else null.
BuildingCreateConfirm* ConfirmOf(const std::shared_ptr<BaseMapBuildData>& placing) {
    return placing ? placing->GetUIData<BuildingCreateConfirm>() : nullptr;
}

/// "usable" or "not usable", as the confirm button over `placing` is.
std::string ConfirmState(const std::shared_ptr<BaseMapBuildData>& placing) {
    BuildingCreateConfirm* confirm = ConfirmOf(placing);
    // A null building, a missing confirm widget and a widget without its button all read as "not
    // usable", the same as a button that is greyed out.
    return confirm && confirm->btnConfirm && confirm->btnConfirm->interactable() ? "usable" : "not usable";
}

}  // namespace

int BaseBuildRoad::Run(eng::Engine& engine) {
    RoadSteps steps(engine, kStepSeconds, "base-build");
    // Both pointers are fetched once and used by the steps through the whole run; the null tests
    // below come before anything dereferences them.
    IMapDataControl* map = MapDefine::CurrentMap();
    BaseMapHandler* handler = map ? map->Handler() : nullptr;
    if (!map || !handler) {
        return steps.Fail("no own base on the map");
    }
    // The ids on the map before anything is pressed. The server picks the new building's id, so
    // the only way to recognise it later is that it is not in this set.
    std::set<int64_t> before;
    for (const auto& [id, build] : map->MapBuildDic()) {
        (void)build;
        before.insert(id);
    }
    const UIStoreBuyItem* card = nullptr;
    std::shared_ptr<BaseMapBuildData> placing;
    std::optional<eng::Vector2Int> step;
    std::optional<eng::Vector2> holdAt;
    eng::Vector2Int to;
    // Filled by the wait after the server's reply. The reply alone is not enough: that wait also
    // needs the building in the map's dictionary and the handler back in its Nono state.
    std::shared_ptr<BaseMapBuildData> built;
    // Finds the first building that was not there at the start. With 3 and 5 in the set and the
    // map now holding 3, 5, the placing id and 9, it gives 9. The placing id is skipped because it
    // marks the player's unconfirmed building, and an entry without buildingData is passed over
    // because builtLine dereferences that data.
    const auto newBuilding = [&]() -> std::shared_ptr<BaseMapBuildData> {
        for (const auto& [id, build] : map->MapBuildDic()) {
            if (id != BaseMapBuildData::PlacingId && !before.count(id) && build && build->buildingData) {
                return build;
            }
        }
        return nullptr;
    };
    // Called twice, once when the building appears and once after the notice. It reads the level
    // and the construction flag at each call, so the two lines can differ. It must not run before
    // built is set.
    const auto builtLine = [&] {
        BuildingData& data = *built->buildingData;
        return "building " + std::to_string(built->Id) + " \"" + data.Name() + "\" (type " +
               std::to_string(data.TypeID()) + ") on the map at cell " + Cell(built->XY) + ": level " +
               std::to_string(data.Level()) + (data.IsUpgrading() ? ", under construction" : "");
    };
    return steps.Run({
        Press("btnShop"),
        Wait([] { return Store() != nullptr; }, "store dialog"),
        Press("UIStore/goScroll1/btnMilitaryBuilding"),
        Wait([] { return Store() && Store()->CurStoreType() == EStoreItemType::EMilitaryBuilding; },
             "military buildings page"),
        Lines([](RoadSteps& s) {
            const std::vector<UIStoreBuyItem*> cards = ShownCards();
            // Store() is dereferenced without a test here because the wait just before succeeds
            // only with the store open on this page.
            s.Say("page \"" + TitleOf(*Store()) + "\": " + std::to_string(cards.size()) + " cards");
            for (const UIStoreBuyItem* c : cards) {
                s.Say("card " + CardLine(*c));
            }
        }),
        // The player picks the first card that can be built and still has room on the base.
        Check(
            [&] {
                for (const UIStoreBuyItem* c : ShownCards()) {
                    // The lock is tested apart from CanBuy, so a card has to pass both. The first
                    // match in page order wins, and it is kept for the press in the next step.
                    if (c->CanBuy() && !Shown(c->_buildingLock.get())) {
                        card = c;
                        return true;
                    }
                }
                return false;
            },
            "no card on the page can be built"),
        [&](RoadSteps& s) { return s.Press(*card); },
        Wait([&] { return !Store() && (placing = Placing(*handler)) && ConfirmOf(placing); },
             "the new building on the map with its confirm buttons"),
        Line([&] {
            return "placing type " + std::to_string(placing->LocalConfigID) + " at cell " + Cell(placing->XY) +
                   ", confirm " + ConfirmState(placing);
        }),

        // A press on the new building and a drag one cell over, where it fits as well.
        [&](RoadSteps& s) {
            // The offset is worked out only now, since it depends on the cell where the game first
            // put the new building.
            step = BaseEditRoad::FreeStep(*map, *placing);
            if (!step) {
                s.Say("the new building fits nowhere one cell over");
                return false;
            }
            // The cell the building's XY must have after the drag: from (10, 12) with a step of
            // (1, 0) it is (11, 12). The check after the drag compares against it.
            to = {placing->XY.x + step->x, placing->XY.y + step->y};
            // The centre of the click rectangle may fall on a cell border, so it is turned into a
            // cell and the finger aims at that cell's middle. A centre in cell (11, 13) gives the
            // point (11.5, 13.5) in cell units, half a cell away from each edge.
            const eng::Vector2Int grip = MapBuildModel::MapWorldPositionToXY(placing->ClickRectCenter());
            std::string why;
            holdAt = RoadSteps::MapScreenPoint(MapBuildModel::MapXYToWorldPosition(static_cast<float>(grip.x) + 0.5f,
                                                                                   static_cast<float>(grip.y) + 0.5f),
                                               why);
            if (holdAt) {
                return true;
            }
            s.Say("a press on the new building is refused: " + why);
            return false;
        },
        Line([&] { return "drag the new building on the map to cell " + Cell(to); }),
        [&](RoadSteps& s) {
            // An empty result only means the finger went down, moved and was lifted. Whether the
            // building followed is decided by the next check, which wants the same object still
            // being placed and its XY equal to the target.
            if (const std::optional<std::string> refused = BaseEditRoad::Drag(engine, *holdAt, *step)) {
                s.Say("the drag is refused: " + *refused);
                return false;
            }
            return true;
        },
        Check([&] { return Placing(*handler) == placing && placing->XY == to; },
              "the drag did not move the new building"),
        Line([&] {
            return "the new building stands at cell " + Cell(placing->XY) + ", confirm " + ConfirmState(placing);
        }),

        [&](RoadSteps& s) {
            // The widget is looked up again after the drag, so the press does not rely on a
            // pointer from before the move.
            BuildingCreateConfirm* confirm = ConfirmOf(placing);
            if (!confirm || !confirm->btnConfirm) {
                s.Say("no confirm button over the new building");
                return false;
            }
            return s.Press(*confirm->btnConfirm);
        },
        Request(kCreate),
        Wait([&] { return !steps.frames.replies[kCreate].empty(); }, "answer to the placement"),
        Line([&] { return "<- " + std::string(kCreate) + " " + steps.frames.replies[kCreate].front(); }),
        Wait([&] { return (built = newBuilding()) != nullptr && handler->CurState() == MapHandleState::Nono; },
             "the server's new building on the map"),
        Line(builtLine),
        Wait([] { return !RoadSteps::Messages().empty(); }, "notice of the finished building"),
        Lines([](RoadSteps& s) {
            // Prints every message present, since the wait before it asks only that there is at
            // least one.
            for (const auto& [text, style] : RoadSteps::Messages()) {
                (void)style;
                s.Say("message: " + text);
            }
        }),
        Line(builtLine),
    });
}

}  // namespace wendle::app
