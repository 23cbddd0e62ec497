// One block of the alliance war's battle grid.
#include "alliance/ui/war/UIAllianceLayouItem.h"

#include <string>
#include <utility>

#include "alliance/ui/war/UIAllianceLayouPlayerItem.h"
#include "engine/math/Vector3.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiTypeTable.h"
#include "net/records/AllianceRecords.gen.h"
#include "ui/common/widgets/UILink.h"

namespace wendle {
namespace {

// Runs one block of the battle grid, with an arrow and two sides of numbered player positions.
// InitBase binds the widgets, and OnBound collects the positions of both sides into maps keyed
// from 1. SetIndex has to come before Show, because Show works out the players' running numbers
// from the stored index. LayoutRows describes the same tree of widgets for a layout, using the
// same position names as the lookup. The initialiser here registers the type as a side effect; its
// value is not read.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship([](eng::UiTypeTable& table) { table.Register<UIAllianceLayouItem>("UIAllianceLayouItem"); });
    return true;
}();

/// The name of a side's position `key` (1 to 4).
std::string PositionName(int32_t key) { return "goPlayer" + std::to_string(key); }

}  // namespace

// The block's widgets, each named once: the arrow and the two sides.
const BindTable<UIAllianceLayouItem>& UIAllianceLayouItem::Bindings() {
    static const BindTable<UIAllianceLayouItem> table = [] {
        using B = UIAllianceLayouItem;
        return BindTable<B>{
            Bind::Image("imgArrow1", &B::_imgBg),
            Bind::Object("goSelf", &B::selfSide_),
            Bind::Object("goTarget", &B::targetSide_),
        };
    }();
    return table;
}

std::vector<eng::WidgetRow> UIAllianceLayouItem::LayoutRows(const std::string& path, bool inactive) {
    std::vector<std::string> positions;
    for (int32_t key = 1; key <= kPositions; ++key) {
        positions.push_back(PositionName(key));
    }
    std::vector<eng::WidgetRow> w;
    for (eng::WidgetRow& row : RowsAt(path, inactive)) {
        // Rows of kind Go are taken to be the sides, and the others pass through unchanged. A
        // further row of that kind in the table would be given player positions as well.
        if (row.kind != eng::WidgetKind::Go) {
            w.push_back(std::move(row));
            continue;
        }
        // A side is a binder of its own naming its positions, each with the rows it binds.
        const std::string at = row.name;
        // For a side at "grid/goSelf" this yields the side's binder first, then the widgets of
        // "grid/goSelf/goPlayer1" and so on through the last position.
        w.push_back(UILink::NestedRow(at, positions));
        for (const std::string& position : positions) {
            for (eng::WidgetRow& part : UIAllianceLayouPlayerItem::Widgets(at + "/" + position)) {
                w.push_back(std::move(part));
            }
        }
    }
    return w;
}

void UIAllianceLayouItem::InitBase() {
    // When BindOnce returns false nothing below runs, so a repeated call does not hide positions
    // that Show has switched on.
    if (!BindOnce()) {
        return;
    }
    for (PositionMap* side : {&_selfPlayer, &_targetPlayer}) {
        for (const auto& [key, item] : *side) {
            if (item) {
                item->GameObject().SetActive(false);
            }
        }
    }
}

void UIAllianceLayouItem::OnBound() {
    InitSide(_selfPlayer, selfSide_.get());
    InitSide(_targetPlayer, targetSide_.get());
}

// A missing side object leaves the map empty, and a missing child or component leaves out just its
// key. The item is initialised before it is stored.
void UIAllianceLayouItem::InitSide(PositionMap& side, eng::SceneObject* sideObject) {
    if (!sideObject) {
        return;
    }
    for (int32_t key = 1; key <= kPositions; ++key) {
        eng::SceneObject* position = sideObject->FindChild(PositionName(key));
        if (auto* item = position ? position->GetComponent<UIAllianceLayouPlayerItem>() : nullptr) {
            item->InitBase();
            side.insert_or_assign(key, eng::Ref<UIAllianceLayouPlayerItem>(item));
        }
    }
}

void UIAllianceLayouItem::SetIndex(int32_t index) {
    _index = index;
    if (_imgBg) {
        // Odd indexes leave the arrow unrotated; even ones turn it by 180 degrees about the x
        // axis.
        _imgBg->SetLocalEulerAngles(index % 2 == 1 ? eng::Vector3{0, 0, 0} : eng::Vector3{180, 0, 0});
    }
}

void UIAllianceLayouItem::Show(const std::vector<std::shared_ptr<CJsonAllianceBattleState>>& players, bool isSelf) {
    const PositionMap& side = isSelf ? _selfPlayer : _targetPlayer;
    // All positions of this side go dark first, so players from an earlier call do not linger. The
    // other side is not touched.
    for (const auto& [key, item] : side) {
        if (item) {
            item->GameObject().SetActive(false);
        }
    }
    // Keys count from 1 and `players` from 0, hence the `key - 1` below. With two players and four
    // positions, the first two are shown and the rest stay hidden; players beyond the positions
    // are not shown.
    for (int32_t key = 1; key <= static_cast<int32_t>(players.size()) && key <= static_cast<int32_t>(side.size());
         ++key) {
        UIAllianceLayouPlayerItem* item = Position(isSelf, key);
        if (!item) {
            continue;
        }
        item->GameObject().SetActive(true);
        // The second argument numbers the position across blocks: with four positions per block,
        // key 3 in the block of index 2 gets 3 + 4 * 2 = 11.
        item->Show(players[static_cast<size_t>(key - 1)], key + kPositions * _index);
    }
}

// Gives null for a key that was not found when binding, so callers have to check the result, as
// Show does.
UIAllianceLayouPlayerItem* UIAllianceLayouItem::Position(bool isSelf, int32_t key) const {
    const PositionMap& side = isSelf ? _selfPlayer : _targetPlayer;
    const auto it = side.find(key);
    return it == side.end() ? nullptr : it->second.get();
}

}  // namespace wendle
