// One row of the hero and equipment rankings.
#include "player/ui/rank/UIRankHeroEquip.h"

#include <any>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GlobalState.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "heroes/equipment/HeroEquipData.h"
#include "heroes/equipment/HeroEquipMgr.h"
#include "heroes/HeroData.h"
#include "heroes/HeroItemLookups.h"
#include "heroes/HeroMgr.h"
#include "heroes/medals/MedalData.h"
#include "heroes/medals/MedalMgr.h"
#include "heroes/ui/details/UIHeroDetailsOtherData.h"
#include "net/records/HeroRecords.gen.h"
#include "player/ui/rank/RankRowStyle.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/UIContex.h"
#include "ui/shared/UIPopHeroEquip.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

using T = UIRankHeroEquip;
using widget_show::SetShown;
using widget_show::SetText;

constexpr const char* kDetailsDialog = "UIHeroDetailsOther";

void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    // Starts from the player row's 11 fields and adds 4, giving 15. The insertion below relies on
    // `btnClick` being the first entry of that list: `btnClickEquip` becomes the second and the
    // medals move back by one.
    std::vector<eng::UiField> fields = UIRankBaseItem::LayoutFields();
    // Both buttons in a made-up layout's first line of the row.
    fields.insert(fields.begin() + 1, MemberComponentRef<eng::Button, &T::btnClickEquip>("btnClickEquip", "Button"));
    fields.push_back(MemberComponentRef<eng::Text, &T::txtEquipName>("txtEquipName", "Text"));
    fields.push_back(MemberObjectRef<&T::goHeroSocre>("goHeroSocre"));
    fields.push_back(MemberObjectRef<&T::goEquipScore>("goEquipScore"));
    table.Register<T>("UIRankHeroEquip", std::move(fields));
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

/// The class-wide click action's home.
struct ClickSlot {
    UIRankHeroEquip::Click click;
};

}  // namespace

// This slot is separate from the player row's, although both structs have the same name. A dialog
// that wants clicks from both kinds of row has to set both actions.
UIRankHeroEquip::Click& UIRankHeroEquip::ClickCallback() { return eng::Global<ClickSlot>().click; }

void UIRankHeroEquip::OnEnable() {
    // The base binds `btnClick`, whose listener reaches this class's `OnClick` through the virtual
    // call. Only the second button is left to bind here, again after clearing it so that repeated
    // activations do not stack listeners.
    UIRankBaseItem::OnEnable();
    if (eng::Button* button = btnClickEquip.get()) {
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([this] { OnClickHeroEquip(); });
    }
}

// Replaces the base version instead of extending it, so a click on this row goes to this class's
// action alone and passes the row as its derived type.
void UIRankHeroEquip::OnClick() {
    if (Click click = ClickCallback()) {
        click(_player, this);
    }
}

// The static cast checks nothing at run time, so this slot of the record must only ever hold a
// `HeroEquipData`. The same rule binds the hero and show-data slots read by the two methods below.
std::shared_ptr<HeroEquipData> UIRankHeroEquip::CachedEquip() const {
    return _player ? std::static_pointer_cast<HeroEquipData>(_player->HeroEquipData) : nullptr;
}

std::shared_ptr<HeroData> UIRankHeroEquip::CachedHero() const {
    return _player ? std::static_pointer_cast<HeroData>(_player->HeroData) : nullptr;
}

std::shared_ptr<UIHeroDetailsOtherData> UIRankHeroEquip::CachedShowData() const {
    return _player ? std::static_pointer_cast<UIHeroDetailsOtherData>(_player->HeroShowData) : nullptr;
}

void UIRankHeroEquip::RefreshContent() {
    // The base has to run first: it writes the player's own score into `txtScore`, which the piece
    // or hero part then overwrites with the ranked one.
    UIRankBaseItem::RefreshContent();
    if (!_player) {
        return;
    }
    // The piece is tested first, so a record carrying both a piece and a hero is drawn as a piece.
    if (_player->RankHeroQuip) {
        RefreshEquip();
    } else if (_player->HeroRankData) {
        RefreshHero();
    }
}

void UIRankHeroEquip::RefreshEquip() {
    SetShown(goEquipScore.get(), true);
    SetShown(goHeroSocre.get(), false);
    std::shared_ptr<HeroEquipData> equip = CachedEquip();
    // The model is made on the first draw and then read from the player record, so it lasts as
    // long as that record and survives the row being refilled with other players.
    if (!equip) {
        equip = HeroEquipMgr::Instance()->GetOnceHeroEquipData(_player->RankHeroQuip->type);
        if (!equip) {
            return;  // no row for the piece's type: the row keeps the player's score
        }
        equip->IsPreviewData = false;
        // The server values go in before the model is stored, so a model this method puts in the
        // cache is already filled when `OnClickHeroEquip` finds it.
        equip->SetServerData(_player->RankHeroQuip);
        _player->HeroEquipData = equip;
    }
    SetText(txtEquipName.get(), equip->Name());
    SetText(txtScore.get(), std::to_string(equip->EquipScore));
}

void UIRankHeroEquip::RefreshHero() {
    SetShown(goHeroSocre.get(), true);
    SetShown(goEquipScore.get(), false);
    // A reference into the player record, not a copy; it stays valid because `_player` is not
    // replaced during this method.
    const std::shared_ptr<CJsonHeroRank>& ranked = _player->HeroRankData;
    std::shared_ptr<HeroData> hero = CachedHero();
    if (!hero) {
        hero = HeroMgr::Instance()->GetOnceHeroData(ranked->hero_type);
        if (!hero) {
            return;
        }
        hero->SetServerData(ranked);
        _player->HeroData = hero;
    }
    SetText(txtEquipName.get(), hero->Name());
    // The score comes from the ranking record, unlike the piece's, which is read from its model.
    SetText(txtScore.get(), std::to_string(ranked->score));
}

// Needs a player with `HeroRankData`, which is dereferenced unchecked; `OnClickHeroEquip` tests
// both before calling. The hero model is the one `RefreshHero` cached, and is null if none could
// be made.
std::shared_ptr<UIHeroDetailsOtherData> UIRankHeroEquip::BuildShowData() const {
    const CJsonHeroRank& ranked = *_player->HeroRankData;
    auto data = std::make_shared<UIHeroDetailsOtherData>();
    data->heroData = CachedHero();
    // An empty medal or piece map leaves that member out; nothing is taken from a map blindly.
    if (!ranked.medal.empty()) {
        // Only the entry the map yields first is used; further medals are ignored.
        const std::shared_ptr<CJsonMedal>& medal = ranked.medal.begin()->second;
        if (medal) {
            data->medalData = MedalMgr::Instance()->GetOnceMedalData(medal->type_id());
            if (data->medalData) {
                data->medalData->SetServerData(medal);
            }
        }
    }
    if (!ranked.equip.empty()) {
        // Ordinary pieces are gathered here and special ones go straight to their own member. With
        // one special, one null and two ordinary pieces, this list ends with at most two models,
        // since a null result is dropped.
        std::vector<std::shared_ptr<HeroEquipData>> normal;
        HeroEquipMgr& equips = *HeroEquipMgr::Instance();
        for (const auto& [id, piece] : ranked.equip) {
            if (!piece) {
                continue;
            }
            if (piece->IsSpecial()) {
                data->specialEquipData = equips.CreateSpecialEquipData(id, piece);  // the last one wins
            } else if (auto model = equips.CreateNormalEquipData(id, piece)) {
                normal.push_back(std::move(model));
            }
        }
        data->equipData = std::move(normal);
    }
    data->ShowScore = ranked.score;
    return data;
}

void UIRankHeroEquip::OnClickHeroEquip() {
    if (!_player) {
        return;
    }
    // A cached piece decides the outcome: its pop-up opens at the piece's name and the hero part
    // is not reached. A row without one goes on to the hero details, or does nothing when it has
    // no ranked hero either.
    if (std::shared_ptr<HeroEquipData> equip = CachedEquip()) {
        const eng::Vector3 at = txtEquipName ? txtEquipName->transform().position() : transform().position();
        UIPopHeroEquip::Show(at, HeroItemLookups::EquipModel(*equip), false, false);
        return;
    }
    if (!_player->HeroRankData) {
        return;
    }
    std::shared_ptr<UIHeroDetailsOtherData> show = CachedShowData();
    if (!show) {
        show = BuildShowData();
        // Stored before the manager is looked up, so the built record is kept for the next click
        // even if no dialog can be opened now.
        _player->HeroShowData = show;
    }
    if (CUIManager* mgr = CUIManager::Current()) {
        // `std::any(*show)` copies the details record, so the dialog gets its own; the hero model
        // inside is held by shared pointer and remains the same object as the cached one.
        mgr->OpenUI(kDetailsDialog, std::make_shared<UIContex>(std::any(*show)), true);
    }
}

}  // namespace wendle
