// One row of the collect-symbol ranking: its layout fields, its fill and its colour rule.
#include "activities/ui/events/collect_symbol/UICollectSymbolCoinItem.h"

#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "foundation/design/AnyRef.h"
#include "net/records/HeroRecords.gen.h"
#include "util/text/SafeNameText.h"

namespace wendle {
namespace {

using T = UICollectSymbolCoinItem;

// Fills one row of a ranking list with rank, server, name and score, all painted in one colour
// chosen by rank. SetFillParam takes the player record and the row's index, and RefreshContent
// draws from the two stored values. An empty parameter leaves the row as it was.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>("UICollectSymbolCoinItem", {MemberColourList<&T::colorsTxt>("colorsTxt"),
                                                  MemberComponentRef<eng::Text, &T::txtRank>("txtRank", "Text"),
                                                  MemberComponentRef<eng::Text, &T::txtUserName>("txtUserName", "Text"),
                                                  MemberComponentRef<eng::Text, &T::txtScore>("txtScore", "Text")});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

void Paint(eng::Text* t, const std::string& s, const eng::Color& c) {
    if (t) {
        t->SetText(s);
        t->SetColor(c);
    }
}

}  // namespace

UICollectSymbolCoinItem::~UICollectSymbolCoinItem() = default;

void UICollectSymbolCoinItem::SetFillParam(const AnyRef& param, int32_t index) {
    if (!param) {
        return;
    }
    // Stored ahead of the redraw, which works out the rank from it.
    _idx = index;
    std::shared_ptr<CJsonPlayerBase> player = param.Shared<CJsonPlayerBase>();
    // Compares the shared pointers, not the contents: the same record object handed in again skips
    // the redraw, while a new object with equal values is drawn.
    if (player != _player) {
        _player = std::move(player);
        RefreshContent();
    }
}

void UICollectSymbolCoinItem::RefreshContent() {
    if (!_player) {
        return;
    }
    const int32_t rank = _idx + 1;
    eng::Color colour{1, 1, 1, 1};
    // The list must hold exactly four colours for the top ranks to get their own. With four, rank
    // 2 takes entry 2 and rank 4 takes entry 0; with any other non-empty size each rank takes
    // entry 0, and an empty list leaves white.
    if (colorsTxt.size() == 4 && rank >= 1 && rank <= 3) {
        colour = colorsTxt[static_cast<size_t>(rank)];
    } else if (!colorsTxt.empty()) {
        colour = colorsTxt[0];
    }
    Paint(txtRank.get(), std::to_string(rank), colour);
    // A player Ann on server 12 is shown as "[S12] Ann", given that SafeNameText leaves the name
    // unchanged.
    Paint(txtUserName.get(), "[S" + std::to_string(_player->serverId) + "] " + text::SafeNameText(_player->name),
          colour);
    Paint(txtScore.get(), std::to_string(_player->score), colour);
}

eng::Vector3 UICollectSymbolCoinItem::GetPopMenuPosition() const {
    const eng::Text* name = txtUserName.get();
    return name ? name->GameObject().transform().position() : GameObject().transform().position();
}

}  // namespace wendle
