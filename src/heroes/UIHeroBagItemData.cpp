// The hero-bag cell's kinds, look-ups and cached sort values.
#include "heroes/UIHeroBagItemData.h"

#include <algorithm>
#include <limits>

#include "config/items/JCItemData.gen.h"
#include "heroes/HeroData.h"
#include "heroes/HeroMgr.h"
#include "player/items/PropData.h"
#include "player/items/PropMgr.h"
#include "ui/common/Util.h"

namespace wendle {

namespace {

// Gives a bag cell, which stands for a hero or a prop, its kind and its sort values. isHero
// decides whether id is looked up in HeroMgr or in PropMgr. Kinds and sort values are cached in
// fields where a negative number means not read yet, and the code here does not refresh them once
// they are set. ReadSortValues fills the three sort values with a single look-up and must agree
// with FightSortValue, Level and Quality, so both ways share the same helper functions.
int32_t Narrow(int64_t v) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// The sort values of a hero cell (its hero, null when gone) and of a prop cell (its prop, null
// when gone). A prop cell's hero is a template without record, which stands in no building.
int32_t LevelOf(const HeroData* hero) { return hero && !hero->IsMaterial() ? std::max(0, Narrow(hero->Level())) : 0; }
// For a prop the count takes the place of the level, except that a SyntheticNum of 1 gives 0. The
// floor of 0 matters because a negative result would read as not cached.
int32_t LevelOf(PropData* prop) { return prop && prop->SyntheticNum() != 1 ? std::max(0, prop->Count()) : 0; }
int32_t FightOf(const HeroData* hero) { return hero && hero->BuildingID() > 0 ? 1 : 0; }
template <class T>
int32_t QualityOf(int64_t id, const T* owner) {
    // An id below 1 gives 1 even without an owner; for other ids a missing owner gives 0.
    if (id < 1) {
        return 1;
    }
    return owner ? std::max(0, owner->Quality()) : 0;
}

}  // namespace

bool UIHeroBagItemData::IsHero() {
    if (_heroTag < 0) {
        const auto hero = isHero ? GetHeroData() : nullptr;
        _heroTag = hero && !hero->IsMaterial() ? 1 : 0;
    }
    return _heroTag == 1;
}

bool UIHeroBagItemData::IsPiece() {
    if (_pieceTag < 0) {
        const auto prop = IsHero() ? nullptr : GetPropData();
        _pieceTag = prop && prop->SyntheticNum() > 1 ? 1 : 0;
    }
    return _pieceTag == 1;
}

bool UIHeroBagItemData::IsPower() {
    if (_powerTag < 0) {
        bool power = false;
        if (isHero) {
            const auto hero = GetHeroData();
            // Among hero cells this is the counterpart of IsHero, but a cell whose hero is gone is
            // neither.
            power = hero && hero->IsMaterial();
        } else {
            // A prop cell is one or the other, so a prop that is gone counts as power, because
            // IsPiece is then false.
            power = !IsPiece();
        }
        _powerTag = power ? 1 : 0;
    }
    return _powerTag == 1;
}

bool UIHeroBagItemData::IsMaterial() {
    // Not cached, and on a prop cell this may build the template hero.
    const auto hero = GetHeroData();
    return hero && hero->IsMaterial();
}

std::shared_ptr<HeroData> UIHeroBagItemData::GetHeroData() {
    if (isHero) {
        // Asked of the manager each time and not kept in _heroData, so the cell itself does not
        // keep an owned hero alive.
        return HeroMgr::Instance()->GetHeroData(id);
    }
    if (!_heroData) {
        const auto prop = GetPropData();
        if (!prop) {
            return nullptr;
        }
        // The template has id 0 and no record, only the config row of the prop's hero type. It is
        // built once and kept; while the prop is missing nothing is stored, so a later call tries
        // again.
        _heroData = std::make_shared<HeroData>(0, HeroMgr::Instance()->GetHeroConfig(prop->HeroID()), nullptr);
    }
    return _heroData;
}

std::shared_ptr<PropData> UIHeroBagItemData::GetPropData() const { return PropMgr::Instance()->GetPropData(id); }

int32_t UIHeroBagItemData::PropCount() const {
    const auto prop = GetPropData();
    return prop ? prop->Count() : 0;
}

int32_t UIHeroBagItemData::FightSortValue() {
    if (_fightSortValue < 0) {
        // The template of a prop cell is not built for the sort.
        _fightSortValue = isHero ? FightOf(GetHeroData().get()) : 0;
    }
    return _fightSortValue;
}

int32_t UIHeroBagItemData::Level() {
    if (_level < 0) {
        _level = isHero ? LevelOf(GetHeroData().get()) : LevelOf(GetPropData().get());
    }
    return _level;
}

int32_t UIHeroBagItemData::Quality() {
    if (_quality < 0) {
        _quality = isHero ? QualityOf(id, GetHeroData().get()) : QualityOf(id, GetPropData().get());
    }
    return _quality;
}

void UIHeroBagItemData::ReadSortValues() {
    // Values that the single getters have already cached are kept; below, only the negative ones
    // are filled in.
    if (_fightSortValue >= 0 && _level >= 0 && _quality >= 0) {
        return;
    }
    if (isHero) {
        // The registry's own pointer: a sort reads every cell, and a copy would cost a count.
        const std::shared_ptr<HeroData>* found = HeroMgr::Instance()->OwnHeros().Find(id);
        // Borrowed from the registry without a reference, so it must not be kept beyond this block
        // or used after the registry changes.
        const HeroData* hero = found ? found->get() : nullptr;
        _fightSortValue = _fightSortValue < 0 ? FightOf(hero) : _fightSortValue;
        _level = _level < 0 ? LevelOf(hero) : _level;
        _quality = _quality < 0 ? QualityOf(id, hero) : _quality;
        return;
    }
    const std::shared_ptr<PropData> prop = GetPropData();
    // A prop cell gets 0 without building its template, as in FightSortValue.
    _fightSortValue = _fightSortValue < 0 ? 0 : _fightSortValue;
    _level = _level < 0 ? LevelOf(prop.get()) : _level;
    _quality = _quality < 0 ? QualityOf(id, prop.get()) : _quality;
}

int32_t UIHeroBagItemData::GetStar() {
    // A prop cell counts as one star, while a hero cell whose hero is gone gives 0.
    if (!isHero) {
        return 1;
    }
    const auto hero = GetHeroData();
    return hero ? hero->Star() : 0;
}

bool UIHeroBagItemData::IsCanRankUp() {
    if (!isHero) {
        return false;
    }
    const auto hero = GetHeroData();
    return hero && hero->IsCanUpRank();
}

// A prop cell answers with the hero type its prop belongs to, so the icon look-ups below work for
// both kinds of cell; 0 means that the hero or prop is gone.
int32_t UIHeroBagItemData::HeroType() {
    if (isHero) {
        const auto hero = GetHeroData();
        return hero ? hero->HeroID() : 0;
    }
    const auto prop = GetPropData();
    return prop ? prop->HeroID() : 0;
}

std::string UIHeroBagItemData::GetIconName() {
    return Util::GetPaintNameFromType(static_cast<int32_t>(EType::TYPE_ITEM), HeroType());
}

std::string UIHeroBagItemData::GetIconPath() {
    const EType kind = isHero ? EType::TYPE_ITEM : EType::TYPE_HERO;
    return Util::GetPathRootFromType(static_cast<int32_t>(kind), HeroType());
}

}  // namespace wendle
