// The battle hero info panel: its queue, the fill of one entry (portrait, cards, suit and exclusive skill) and the
// slide-in.
#include "battle/ui/hud/UIBattleHeroInfo.h"

#include <utility>

#include "battle/session/BattleMgr.h"
#include "battle/ui/hud/BattleInfoSlideIn.h"
#include "config/tables/JCHero.gen.h"
#include "config/tables/TalentData.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "heroes/equipment/HeroEquipData.h"
#include "heroes/equipment/HeroEquipMgr.h"
#include "heroes/equipment/HeroEquipSuitData.h"
#include "heroes/equipment/HeroSpecialEquipData.h"
#include "heroes/HeroCardData.h"
#include "heroes/HeroData.h"
#include "heroes/HeroItemLookups.h"
#include "heroes/HeroMgr.h"
#include "net/records/HeroRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/shared/HeroCardItem.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

using widget_show::SetShown;
using widget_show::SetText;

// Feeds a sliding panel from a queue of placed heroes. DisplayHeroInfo appends an entry; Update
// takes the front one when no slide-in runs and hands it to Show, which fills the portrait, cards
// and skill rows from the entry and the attacker's record. A card or skill row that gets filled
// sets _needPlay, and that decides whether Play starts the slide-in. _isPlaying holds the next
// entry back until the slide-in's callback or OnDisable clears it. Awake must come first, because
// it sets up the alpha group and home position the other steps use.
constexpr int32_t kExclusiveEquip = 2;  // `equip_type` of an exclusive piece

void RegisterTypes(eng::UiTypeTable& table) {
    using T = UIBattleHeroInfo;
    table.Register<T>(
        "UIBattleHeroInfo",
        {eng::fields::MemberComponentRef<eng::Image, &T::_imgIcon>("_imgIcon", "Image"),
         eng::fields::MemberComponentRef<eng::Text, &T::_txtName>("_txtName", "Text"),
         eng::fields::MemberObjectRef<&T::_goRoot>("_goRoot"), eng::fields::MemberObjectRef<&T::_item>("_item"),
         eng::fields::MemberObjectRef<&T::_goSuitSkill>("_goSuitSkill"),
         eng::fields::MemberObjectRef<&T::_goExclusiveSkill>("_goExclusiveSkill")});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterTypes);
    return true;
}();

/// Fills a skill row: its "imgIcon" and "txtDesc" children.
void FillSkillRow(eng::SceneObject* row, const std::string& icon, const std::string& iconRoot,
                  const std::string& text) {
    // A missing row is skipped, and so is a missing child, so a layout may leave out the icon or
    // the text without breaking the fill.
    if (!row) {
        return;
    }
    SetShown(row, true);
    if (eng::SceneObject* img = row->FindChild("imgIcon")) {
        ImageRefHelperExt::SetSpriteDynamic(img->GetComponent<eng::Image>(), icon, iconRoot);
    }
    if (eng::SceneObject* desc = row->FindChild("txtDesc")) {
        SetText(desc->GetComponent<eng::Text>(), text);
    }
}

void DestroyChildrenNow(eng::SceneObject* root) {
    if (!root) {
        return;
    }
    // The loop ends only because DestroyImmediate lowers ChildCount at once; a deferred destroy
    // would keep it spinning. It also means old cards are gone before the new ones are laid out.
    while (root->ChildCount() > 0) {
        eng::DestroyImmediate(root->GetChild(root->ChildCount() - 1));
    }
}

// A borrowed pointer that may be null: callers test it and must not keep it beyond the player data
// that owns the record.
const CJsonPlayer* AttackerRecord() { return BattleMgr::Instance()->PlayerAttacker().PlayerData.get(); }

}  // namespace

std::vector<eng::WidgetRow> UIBattleHeroInfo::WidgetRows(const std::string& at) {
    using eng::WidgetKind;
    // With `at` as "goHeroInfo", the template's path becomes "goHeroInfo/_item". The child names
    // below have to match the FindChild strings used by Show and FillSkillRow, or those parts are
    // silently left unfilled.
    const auto path = [&at](const char* sub) { return at + "/" + sub; };
    eng::WidgetRow panel{at, WidgetKind::Registered, "UIBattleHeroInfo"};
    for (const char* field : {"_item", "_goSuitSkill", "_goExclusiveSkill"}) {
        panel.values.emplace_back(field, eng::LayoutValue::String(path(field)));
    }
    return {panel,
            {path("_item"), WidgetKind::Go, "", {}, 0, {}, true},
            {path("_item/HeroEquipItem"), WidgetKind::Registered, "HeroCardItem"},
            {path("_goSuitSkill"), WidgetKind::Go, ""},
            {path("_goSuitSkill/imgIcon"), WidgetKind::Img, ""},
            {path("_goSuitSkill/txtDesc"), WidgetKind::Txt, ""},
            {path("_goExclusiveSkill"), WidgetKind::Go, ""},
            {path("_goExclusiveSkill/imgIcon"), WidgetKind::Img, ""},
            {path("_goExclusiveSkill/txtDesc"), WidgetKind::Txt, ""}};
}

void UIBattleHeroInfo::Awake() {
    group_ = GameObject().GetComponent<eng::CanvasGroup>();
    if (!group_) {
        group_ = GameObject().AddComponent<eng::CanvasGroup>();
    }
    // The panel only shows: it slides over the deploy bar and the field, where the player's presses go through it.
    group_->blocksRaycasts = false;
    _cacheList.clear();
    _curCache.reset();
    _isPlaying = false;
    // Home is read before Hide or a slide-in can move the panel; both compute their positions from
    // it.
    _original = transform().LocalPosition();
}

void UIBattleHeroInfo::Update() {
    // An entry with nothing to show leaves _isPlaying false, so the next one is taken on the
    // following update instead of waiting for a slide-in.
    if (!_cacheList.empty() && !_isPlaying) {
        BattleHeroInfoCache next = std::move(_cacheList.front());
        _cacheList.pop_front();
        Show(std::move(next));
    }
}

void UIBattleHeroInfo::OnDisable() {
    battle_info::StopTweens(transform(), *group_);
    transform().SetLocalPosition(_original);
    _cacheList.clear();
    _curCache.reset();
    // Cleared by hand because a stopped slide-in may never reach its callback. Left true, it would
    // keep Update from taking another entry after the panel is enabled again.
    _isPlaying = false;
}

void UIBattleHeroInfo::DisplayHeroInfo(const CEvent::BattleInputCmdEvt::OnPlaceUnitEvent& evt,
                                       std::vector<std::shared_ptr<HeroCardData>> list) {
    _cacheList.push_back(BattleHeroInfoCache{evt, std::move(list)});
}

// With the default offset of -280, a home x of 100 puts the panel at x -180.
void UIBattleHeroInfo::Hide() { transform().SetLocalPosition(_original + _moveOffset); }

void UIBattleHeroInfo::Show(BattleHeroInfoCache cache) {
    // The running slide-in is stopped before the alpha is zeroed, otherwise it could go on raising
    // the alpha while the panel is being refilled.
    battle_info::StopTweens(transform(), *group_);
    DestroyChildrenNow(_goRoot.get());
    _curCache = std::move(cache);
    _cardList = _curCache->list;
    _needPlay = false;
    // Stays at 0 if nothing below sets _needPlay, so an entry without cards or skills is never
    // seen.
    group_->SetAlpha(0);

    const int64_t instanceId = _curCache->evt.instanceId;
    const CJsonPlayer* attacker = AttackerRecord();
    std::shared_ptr<CJsonHero> record;
    if (attacker) {
        if (const auto* found = attacker->hero.Find(instanceId)) {
            record = *found;
        }
    }
    if (record) {
        const HeroData hero(instanceId, HeroMgr::Instance()->GetHeroConfig(_curCache->evt.unitType), record);
        ImageRefHelperExt::SetSpriteDynamic(_imgIcon.get(), hero.SmallIcon(), hero.SmallIconPath());
        SetText(_txtName.get(), hero.Name());
        ShowSuitSkill(instanceId);
        ShowExclusiveSkill(hero);
    }

    if (_item && _goRoot) {
        for (const std::shared_ptr<HeroCardData>& card : _cardList) {
            eng::SceneObject* item = eng::Instantiate(*_item, &_goRoot->transform());
            item->SetActive(true);
            eng::SceneObject* view = item->FindChild("HeroEquipItem");
            if (HeroCardItem* c = view ? view->GetComponent<HeroCardItem>() : nullptr) {
                c->Show(HeroItemLookups::CardModel(card), false);
            }
            // Counts the card even when the clone has no HeroCardItem to fill.
            _needPlay = true;
        }
        // Places the new cards now, so that the slide-in does not start with them still
        // unarranged.
        eng::LayoutRebuilder::ForceRebuildLayoutImmediate(_goRoot->GetComponent<eng::RectTransform>());
    }
    if (_needPlay) {
        Play();
    }
}

// The suit of the first piece found is the one tested, and at least kSuitPieces pieces with a suit
// skill must share it. Suits 7, 7, 7, 7 give a count of 4 and show the row; 7, 7, 7, 9 give 3 and
// hide it.
void UIBattleHeroInfo::ShowSuitSkill(int64_t instanceId) {
    const CJsonPlayer* attacker = AttackerRecord();
    std::vector<std::shared_ptr<HeroEquipData>> pieces;
    if (attacker) {
        for (const auto& [id, record] : attacker->heroes_equipment) {
            // Here building_id is compared with the hero's instance id, so what remains is this
            // hero's own equipment without the exclusive piece.
            if (!record || record->equip_type == kExclusiveEquip || record->building_id != instanceId) {
                continue;
            }
            if (auto cfg = HeroEquipMgr::Instance()->GetHeroEquipCfg(record->type)) {
                pieces.push_back(std::make_shared<HeroEquipData>(id, std::move(cfg), record));
            }
        }
    }
    int32_t sameSuit = 0;
    const int32_t suit = pieces.empty() ? 0 : pieces.front()->Suit();
    for (const auto& piece : pieces) {
        if (piece->IsHaveSuitSkill() && piece->Suit() == suit) {
            ++sameSuit;
        }
    }
    std::shared_ptr<HeroEquipSuitData> suitData =
        pieces.size() < kSuitPieces || sameSuit < kSuitPieces ? nullptr : pieces.front()->SuitData();
    // A suit without its skill row in the config has nothing to show: the row stays hidden.
    std::shared_ptr<TalentData> skill = suitData ? suitData->SuitSkill() : nullptr;
    if (!skill) {
        SetShown(_goSuitSkill.get(), false);
        return;
    }
    FillSkillRow(_goSuitSkill.get(), suitData->Icon(), std::string(HeroEquipSuitData::IconRoot), skill->Name());
    _needPlay = true;
}

// Works in two steps: find the exclusive piece whose record id equals the hero's HeroID, then pick
// from its talents the one selected on that piece. The loop has no break, so if several records
// match, the last one with a config counts. Without a match in either step the row is hidden and
// _needPlay keeps its value.
void UIBattleHeroInfo::ShowExclusiveSkill(const HeroData& hero) {
    const CJsonPlayer* attacker = AttackerRecord();
    const JCHeroData* row = hero.LocalCfg().get();
    std::shared_ptr<HeroSpecialEquipData> special;
    if (attacker && row) {
        for (const auto& [id, record] : attacker->heroes_equipment) {
            if (!record || record->equip_type != kExclusiveEquip || record->id != hero.HeroID()) {
                continue;
            }
            // The config id comes from the hero's own config row, not from the equipment record,
            // which is why the search also needs that row.
            if (auto cfg = HeroEquipMgr::Instance()->GetHeroSpecialCfg(row->special_equip_id)) {
                special = std::make_shared<HeroSpecialEquipData>(record->id, std::move(cfg), record);
            }
        }
    }
    std::shared_ptr<TalentData> talent;
    if (special) {
        if (auto talents = special->Talents()) {
            for (const auto& t : *talents) {
                if (t && t->Id() == special->SelectSkillId()) {
                    talent = t;
                    break;
                }
            }
        }
    }
    if (!talent) {
        SetShown(_goExclusiveSkill.get(), false);
        return;
    }
    FillSkillRow(_goExclusiveSkill.get(), talent->Icon(), TalentData::IconRoot(), talent->Name());
    _needPlay = true;
}

void UIBattleHeroInfo::Play() {
    // Set before SlideIn: if the callback ran straight away, setting the flag afterwards would
    // leave it true and block the queue.
    _isPlaying = true;
    battle_info::SlideIn(transform(), *group_, _original, _moveOffset, [this] { _isPlaying = false; });
}

}  // namespace wendle
