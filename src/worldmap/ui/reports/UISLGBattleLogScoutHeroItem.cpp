// The report hero card: its slot set-up on creation and the five steps of a showing.
#include "worldmap/ui/reports/UISLGBattleLogScoutHeroItem.h"

#include <algorithm>
#include <string>

#include "config/items/JCItemData.gen.h"
#include "config/JCManager.h"
#include "config/tables/JCHero.gen.h"
#include "config/tables/SlgUnitTables.gen.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "heroes/equipment/HeroEquipData.h"
#include "heroes/equipment/HeroEquipMgr.h"
#include "heroes/equipment/HeroSpecialEquipData.h"
#include "heroes/HeroMgr.h"
#include "heroes/ui/equipment/HeroEquipItem.h"
#include "net/records/BattleLogRecords.gen.h"
#include "net/records/HeroRecords.gen.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/GrayGraphics.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/shared/RedDotCom.h"
#include "ui/shared/UICommonBreakLv.h"
#include "ui/shared/UIPopItem.h"
#include "ui/shared/WidgetShow.h"
#include "worldmap/ui/reports/BattleLogSectionUtil.h"
#include "worldmap/ui/reports/UISLGBattleLogEquipWidgets.h"

namespace wendle {
namespace {

// Fills a hero card from one report hero record. Awake prepares the equipment slots once; Show
// then runs its steps, which read _heroInfo. SetBaseData has to come first, because it sorts the
// record's equipment into _equipData and _specialEquipData, which the two equipment steps at the
// end display. As a card is reused, slots beyond the new hero's data are hidden or emptied, while
// star copies and added buttons are kept for later showings. The skill icons are a list of
// references, so their layout field is written by hand with its own set, get and copy.
eng::UiField SkillListField() {
    using T = UISLGBattleLogScoutHeroItem;
    eng::UiField f;
    f.name = "_imgSkills";
    f.kind = eng::UiFieldKind::List;
    f.set = [](eng::Component& c, const eng::LayoutValue& v, const std::vector<eng::UiRef>& refs) {
        auto* self = dynamic_cast<T*>(&c);
        // Null is accepted like a list and leaves the card without skill slots; another kind of
        // value is refused before the current slots are touched.
        if (!self || !(v.IsList() || v.IsNull())) {
            return false;
        }
        self->_imgSkills.clear();
        for (const eng::UiRef& r : refs) {
            // An entry without an object or image still takes a place as a null slot, so later
            // icons keep the index that SetHeroSkill matches with the skill ids.
            self->_imgSkills.emplace_back(r.object ? r.object->GetComponent<eng::Image>() : nullptr);
        }
        return true;
    };
    f.get = [](const eng::Component& c) {
        std::vector<eng::LayoutValue> items;
        if (auto* self = dynamic_cast<const T*>(&c)) {
            for (const auto& img : self->_imgSkills) {
                // A null slot is written as an empty value instead of being skipped, which keeps
                // the list's length and order.
                items.push_back(img ? eng::LayoutValue::String(img->GameObject().name()) : eng::LayoutValue{});
            }
        }
        return eng::LayoutValue::List(std::move(items));
    };
    f.copy = [](const eng::Component& from, eng::Component& to, const eng::CloneMap& map) {
        auto* a = dynamic_cast<const T*>(&from);
        auto* b = dynamic_cast<T*>(&to);
        if (a && b) {
            b->_imgSkills.clear();
            for (const auto& img : a->_imgSkills) {
                // Goes through the clone map because copying the reference as it stands would
                // leave the copied card driving the source card's icons.
                b->_imgSkills.emplace_back(map.Map(img.get()));
            }
        }
    };
    return f;
}

void RegisterTypes(eng::UiTypeTable& table) {
    table.Register<UISLGBattleLogScoutHeroItem>("UISLGBattleLogScoutHeroItem",
                                                UISLGBattleLogScoutHeroItem::LayoutFields());
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterTypes);
    return true;
}();

}  // namespace

// Subclasses can register this same list, as the members it names belong to this class.
std::vector<eng::UiField> UISLGBattleLogScoutHeroItem::LayoutFields() {
    using namespace eng::fields;
    using T = UISLGBattleLogScoutHeroItem;
    return {MemberObjectRef<&T::_goBaseEquip>("_goBaseEquip"),
            MemberObjectRef<&T::_specialEquip>("_specialEquip"),
            MemberComponentRef<UICommonBreakLv, &T::_comBreakStar>("_comBreakStar", "UICommonBreakLv"),
            MemberObjectRef<&T::_goSpEquip>("_goSpEquip"),
            MemberObjectRef<&T::_goSpStars>("_goSpStars"),
            MemberComponentRef<eng::Image, &T::_imgSpStar>("_imgSpStar", "Image"),
            MemberComponentRef<eng::Image, &T::_imgHeroIcon>("_imgHeroIcon", "Image"),
            MemberComponentRef<eng::Image, &T::_imgHeroType>("_imgHeroType", "Image"),
            SkillListField(),
            MemberObjectRef<&T::_goHeroStar>("_goHeroStar"),
            MemberComponentRef<eng::Text, &T::_txtLevel>("_txtLevel", "Text")};
}

void UISLGBattleLogScoutHeroItem::Awake() {
    if (eng::SceneObject* block = _goSpEquip.get()) {
        GrayGraphics* gray = block->GetComponent<GrayGraphics>();
        _spEquipGray = gray ? gray : block->AddComponent<GrayGraphics>();
    }
    eng::SceneObject* holder = _goBaseEquip.get();
    // Parts count from 1, matching the child names and the keys SetHeroEquip looks up. A null
    // holder ends the loop at once, while a missing child skips only its own slot, so _equipPart
    // may have fewer than four entries.
    for (int32_t part = 1; part <= 4 && holder; ++part) {
        eng::SceneObject* root = holder->FindChild("goEquip" + std::to_string(part));
        if (!root) {
            continue;
        }
        UIHeroEquipPartData slot;
        slot.root = root;
        slot.part = part;
        slot.equipItem = dynamic_cast<HeroEquipItem*>(
            UISLGBattleLogEquipWidgets::Find(*root, UISLGBattleLogEquipWidgets::kEquipItem));
        std::vector<RedDotCom*> dots;
        root->GetComponentsInChildren<RedDotCom>(dots, true);
        slot.redDotCom = dots.empty() ? nullptr : dots.front();
        std::vector<eng::Ref<eng::SceneObject>> marks;
        for (const char* name : {"goWear", "goLock"}) {
            eng::SceneObject* mark = root->FindChild(name);
            widget_show::SetShown(mark, false);
            // Stored even when the child is missing, so index 0 is "goWear" and index 1 is
            // "goLock" in every slot.
            marks.emplace_back(mark);
        }
        _equipPartLockInfo[part] = std::move(marks);
        if (HeroEquipItem* item = slot.equipItem.get()) {
            item->GameObject().SetActive(false);
        }
        eng::Button* button = root->GetComponent<eng::Button>();
        if (!button) {
            button = root->AddComponent<eng::Button>();
        }
        // Old listeners go first so that a click runs OnClickRoot once. The part is captured by
        // value, since the loop variable moves on.
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([this, part] { OnClickRoot(part); });
        _equipPart[part] = std::move(slot);
    }
}

void UISLGBattleLogScoutHeroItem::Show(std::shared_ptr<CJsonSlgReportBattleTeamHero> hero) {
    _heroInfo = std::move(hero);
    // The steps below dereference _heroInfo without a test of their own. Calling one of them
    // directly therefore needs a non-null hero from an earlier Show.
    if (!_heroInfo) {
        return;
    }
    SetBaseData();
    SetHeroIcon();
    SetHeroSkill();
    SetHeroSpecialEquip();
    SetHeroEquip();
}

void UISLGBattleLogScoutHeroItem::SetBaseData() {
    // Both stores are emptied first, so nothing of the previous hero survives when the new one has
    // no equipment. If a record lists several special pieces, the last one replaces the others.
    _equipData.clear();
    _specialEquipData = nullptr;
    HeroEquipMgr* equips = HeroEquipMgr::Instance();
    for (const std::shared_ptr<CJsonHeroEquip>& record : _heroInfo->equips) {
        if (!record) {
            continue;
        }
        if (record->IsSpecial()) {
            _specialEquipData = equips->CreateSpecialEquipData(record->id, record);
        } else if (auto piece = equips->CreateNormalEquipData(record->id, record)) {
            _equipData.push_back(std::move(piece));
        }
    }
}

void UISLGBattleLogScoutHeroItem::SetHeroIcon() {
    battle_log_section_util::ShowHeroPortrait(_imgHeroIcon.get(), _imgHeroType.get(), _txtLevel.get(),
                                              _heroInfo->heroType, _heroInfo->level, kTypeRoot);
    SetHeroStar();
}

void UISLGBattleLogScoutHeroItem::SetHeroStar() {
    // Only the star row is clamped: a star value of 12 shows as 10 and -1 as 0. The badge below
    // receives the value as recorded.
    battle_log_section_util::ShowHeroStars(_goHeroStar.get(), _heroStars, std::clamp(_heroInfo->star, 0, kMaxStars));
    if (UICommonBreakLv* badge = _comBreakStar.get()) {
        badge->SetLevel(_heroInfo->level, _heroInfo->star);
    }
}

void UISLGBattleLogScoutHeroItem::SetHeroSkill() {
    const auto table = JCManager::Instance()->GetConfig<JCSlgSkill>();
    const std::vector<int32_t>& skills = _heroInfo->skill;
    // Slots past the skill ids are hidden and ids past the slots are not shown: the two lists are never read past
    // their ends.
    for (size_t k = 0; k < _imgSkills.size(); ++k) {
        eng::Image* slot = _imgSkills[k].get();
        if (!slot) {
            continue;
        }
        // With four slots and two skill ids, slots 0 and 1 are shown and slots 2 and 3 are hidden.
        const bool shown = k < skills.size();
        slot->GameObject().SetActive(shown);
        if (!shown) {
            continue;
        }
        const JCSlgSkillData* cfg = table ? table->GetSkillCfg(skills[k]) : nullptr;
        if (cfg) {
            ImageRefHelperExt::SetSpriteDynamic(slot, cfg->extraData ? cfg->extraData->icon : std::string(),
                                                kSkillRoot);
        }
        eng::Button* button = slot->GetComponent<eng::Button>();
        if (!button) {
            button = slot->GameObject().AddComponent<eng::Button>();
        }
        // The button outlives a showing, so the previous hero's listener has to go or one click
        // would open two popups. The new one holds cfg as a raw pointer: the config row must live
        // until this slot is given another skill.
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([this, cfg] { OnClickSkill(cfg); });
    }
}

void UISLGBattleLogScoutHeroItem::OnClickSkill(const JCSlgSkillData* cfg) {
    if (!cfg) {
        return;
    }
    UIPopItemData name;
    name.title = Localization::GetText(battle_log_section_util::WithId("skill_{0}_name", cfg->id));
    UIPopItemData desc;
    desc.title = Localization::GetText(battle_log_section_util::WithId("skill_{0}_desc", cfg->id));
    // The position is the card's own, not the clicked icon's, so the popup opens at the same place
    // for each skill of a card.
    UIPopItem::Show(transform().position(), std::vector<UIPopItemData>{name, desc});
}

void UISLGBattleLogScoutHeroItem::SetHeroSpecialEquip() {
    const std::shared_ptr<JCHeroData> row = HeroMgr::Instance()->GetHeroConfig(_heroInfo->heroType);
    // A hero type without a config row gets id 0, which fails the test for 1 or more and so counts
    // as having no special equipment.
    const int32_t specialId = row ? row->special_equip_id : 0;
    // Set before the early returns, so that a reused card also hides the block when the new hero
    // has no special equipment or the report lists none.
    widget_show::SetShown(_goSpEquip.get(), specialId >= 1 && _specialEquipData != nullptr);
    if (specialId < 1) {
        return;
    }
    widget_show::SetShown(_specialEquip.get(), _specialEquipData != nullptr);
    if (!_specialEquipData) {
        return;
    }
    if (eng::SceneObject* widget = _specialEquip.get()) {
        UISLGBattleLogEquipWidgets::ShowSpecial(
            UISLGBattleLogEquipWidgets::Find(*widget, UISLGBattleLogEquipWidgets::kSpecialEquipItem), _specialEquipData,
            true, false, false, false);
    }
    // The star row appears from level 1 on; at level 0 or below it is hidden and the star slots
    // are left as they were.
    const bool starRow = _specialEquipData->Level() > 0;
    widget_show::SetShown(_goSpStars.get(), starRow);
    if (!starRow) {
        return;
    }
    const int32_t star = _specialEquipData->Star();
    // Up to star 4 there are five slots, from star 5 on ten. Star 3 lights slots 0 to 2 and leaves
    // 3 and 4 off; star 6 lights 0 to 5 and leaves 6 to 9 off.
    const size_t count = star > 4 ? 10 : 5;
    eng::Image* first = _imgSpStar.get();
    // The layout's own star becomes slot 0 and is also the source of the copies, so it is entered
    // only once, on the first showing that gets this far.
    if (first && _spStars.empty()) {
        _spStars.emplace_back(first);
    }
    while (first && _spStars.size() < count) {
        eng::SceneObject* copy = eng::Instantiate(first->GameObject(), first->transform().parent());
        // A failed copy is entered as null, so the list still grows and the loop ends; the pass
        // below skips such slots.
        _spStars.emplace_back(copy ? copy->GetComponent<eng::Image>() : nullptr);
    }
    for (size_t k = 0; k < _spStars.size(); ++k) {
        eng::Image* slot = _spStars[k].get();
        if (!slot) {
            continue;
        }
        // The list never shrinks: after a showing with ten slots, one with five hides slots 5 to 9
        // here.
        slot->GameObject().SetActive(k < count);
        if (k < count) {
            ImageRefHelperExt::SetSpriteDynamic(
                slot, static_cast<int32_t>(k) < star ? "ico_level_star_on" : "ico_level_star_off", kStarRoot);
        }
    }
}

void UISLGBattleLogScoutHeroItem::SetHeroEquip() {
    for (auto& [part, slot] : _equipPart) {
        // Emptying equipData also turns off the slot's click, since OnClickRoot tests it. The root
        // stays visible, so a part without a piece appears as an empty slot.
        slot.equipData = nullptr;
        UISLGBattleLogEquipWidgets::ResetData(slot.equipItem.get());
        widget_show::SetShown(slot.equipItem.get(), false);
        widget_show::SetShown(slot.redDotCom.get(), false);
        widget_show::SetShown(slot.root.get(), true);
    }
    if (_heroInfo->equips.empty()) {
        return;
    }
    for (const std::shared_ptr<HeroEquipData>& piece : _equipData) {
        // The null test has to come before Part() is called; a null piece and an unknown part both
        // end up as end() and are skipped.
        const auto it = piece ? _equipPart.find(piece->Part()) : _equipPart.end();
        if (it == _equipPart.end()) {
            continue;  // a part outside 1..4 is not shown
        }
        UIHeroEquipPartData& slot = it->second;
        // If two pieces have the same part, the later one in _equipData replaces the earlier one.
        slot.equipData = piece;
        widget_show::SetShown(slot.equipItem.get(), true);
        UISLGBattleLogEquipWidgets::SetData(slot.equipItem.get(), piece, false);
    }
}

void UISLGBattleLogScoutHeroItem::OnClickRoot(int32_t part) {
    // The listener from Awake knows only the part number, so the piece is looked up at the click
    // and is the one of the hero now shown.
    const auto it = _equipPart.find(part);
    if (it != _equipPart.end() && it->second.equipData) {
        UISLGBattleLogEquipWidgets::ShowDesc(it->second.equipItem.get(), false);
    }
}

}  // namespace wendle
