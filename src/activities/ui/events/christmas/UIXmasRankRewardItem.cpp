// One row of the Christmas rank reward dialog.
#include "activities/ui/events/christmas/UIXmasRankRewardItem.h"

#include <string>
#include <utility>

#include "activities/ui/events/christmas/EActivityXmas.h"
#include "config/tables/JCShop.gen.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "foundation/design/AnyRef.h"
#include "net/records/HeroRecords.gen.h"
#include "player/RankRewardMgr.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/shared/UIPropItem.h"
#include "util/text/SafeNameText.h"

namespace wendle {
namespace {

using T = UIXmasRankRewardItem;

// Fills one reward row from a shared player record. SetFillParam keeps the record and
// RefreshContent then rebuilds the place, name, medal and reward icons from it, so _player is
// non-null by the time anything is drawn. The icons are copies of a layout template, remembered in
// _rewardsList so that the next fill can destroy them. RegisterFields ties the layout's field
// names to the members and is handed to the type table during static initialisation.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>("UIXmasRankRewardItem",
                      {MemberComponentRef<eng::Text, &T::_txtRank>("_txtRank", "Text"),
                       MemberComponentRef<eng::Text, &T::_txtPlayerName>("_txtPlayerName", "Text"),
                       MemberComponentRef<eng::Image, &T::_imgTop>("_imgTop", "Image"),
                       MemberObjectRef<&T::_goRewardLayout>("_goRewardLayout"),
                       MemberComponentRef<UIPropItem, &T::_imgIcon>("_imgIcon", "UIPropItem")});
}

const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

constexpr const char* kMedalRoot = "Assets/ArtResources/Textures/Atlas/Hall/";
constexpr int32_t kListedPlaces = 50;

eng::Color PlaceColour(int32_t place) {
    switch (place) {
        case 1:
            return {1, 0, 0, 1};
        case 2:
            return {1, 235.0f / 255.0f, 4.0f / 255.0f, 1};
        case 3:
            return {0, 1, 0, 1};
        default:
            return {1, 1, 1, 1};
    }
}

}  // namespace

bool UIXmasRankRewardItem::Shipped() { return kShipped; }

void UIXmasRankRewardItem::SetFillParam(const AnyRef& p, int32_t idx) {
    std::shared_ptr<CJsonPlayerBase> player = p.Shared<CJsonPlayerBase>();
    if (!player) {
        return;
    }
    // Stored before the check for the same record, so a row moved to another index keeps the right
    // index without rebuilding its icons.
    _idx = idx;
    // Compares pointers, not contents: a new record with equal values redraws, while the same
    // object with changed values does not.
    if (player == _player) {
        return;
    }
    _player = std::move(player);
    RefreshContent();
}

void UIXmasRankRewardItem::RefreshContent() {
    // Rows are refilled, so the previous player's icon objects have to go first; clearing the list
    // alone would not destroy them.
    for (const eng::Ref<UIPropItem>& icon : _rewardsList) {
        if (UIPropItem* p = icon.get()) {
            eng::Destroy(&p->GameObject());
        }
    }
    _rewardsList.clear();
    // The record counts from 0: rank 0 becomes place 1, which gets a red number and the sprite
    // "rank_1".
    const int32_t place = _player->rank + 1;
    eng::Text* rank = _txtRank.get();
    if (rank) {
        rank->SetText(std::to_string(place));
        rank->SetColor(PlaceColour(place));
    }
    if (eng::Text* name = _txtPlayerName.get()) {
        name->SetText(text::SafeNameText(_player->name));
    }
    if (eng::Image* medal = _imgTop.get()) {
        // The lower bound matters for a negative rank: -1 gives place 0, which gets no medal and a
        // white number.
        const bool top = place >= 1 && place <= 3;
        medal->GameObject().SetActive(top);
        if (top) {
            ImageRefHelperExt::SetSpriteDynamic(medal, "rank_" + std::to_string(place), kMedalRoot, false, 1);
        }
    }
    // Without a tier for the place, the row keeps its number, name and medal and simply has no
    // icons, as the old ones are already gone.
    const JCRankRewardData* tier = RankRewardMgr::Instance()->GetGroupConfig(Xmas::kFightGroup, place);
    if (!tier) {
        return;
    }
    UIPropItem* tmpl = _imgIcon.get();
    eng::SceneObject* parent = _goRewardLayout.get();
    for (JCItemData reward : tier->rewards) {
        if (!tmpl || !parent) {
            break;
        }
        UIPropItem* copy = eng::Instantiate(*tmpl, &parent->transform());
        if (!copy) {
            break;
        }
        copy->GameObject().SetActive(true);
        copy->Show(reward);
        copy->SetDescEnable(true);
        _rewardsList.emplace_back(copy);
    }
    // Overwrites the single place written above. Place 51 in a tier whose rank holds 51 and 100
    // reads "51 - 100", still in white; place 50 keeps its own number.
    if (place > kListedPlaces && rank && tier->rank.size() >= 2) {
        rank->SetText(std::to_string(tier->rank[0]) + " - " + std::to_string(tier->rank[1]));
    }
}

}  // namespace wendle
