// The hero record's repair countdown, talent in use, skill level and preview copies, and the equipment piece's.
#include "config/items/ItemLookups.h"
#include "net/records/HeroRecords.gen.h"
#include "util/time/UtilityTime.h"

namespace wendle {

int64_t CJsonHero::relive_cd() const {
    if (start_repair_time < 1) {
        return 0;
    }
    const int64_t repair = ItemLookups::Current().GetHeroRepairTime(hero_type, level);
    // In unsigned arithmetic, so times from the server at the ends of the range cannot overflow.
    const auto r = static_cast<int64_t>(static_cast<uint64_t>(repair) + static_cast<uint64_t>(start_repair_time) -
                                        static_cast<uint64_t>(Utility::GetServerTime()));
    return r < 0 ? 0 : r;
}

int32_t CJsonHero::skillLv() const {
    const std::optional<HeroConfigView> row = ItemLookups::Current().GetHeroConfig(hero_type);
    return ItemLookups::Current().GetHeroSkillLevel(row ? row->quality : 0, skill_exper_point);
}

namespace {

// The spare talent in use, or null for the base talent (an index past the list included).
const CJsonHeroTalent* TalentInUse(const CJsonHero& hero) {
    if (hero.spare_talent.empty() || hero.talent_index < 0 ||
        static_cast<size_t>(hero.talent_index) >= hero.spare_talent.size()) {
        return nullptr;
    }
    return hero.spare_talent[static_cast<size_t>(hero.talent_index)].get();
}

}  // namespace

int32_t CJsonHero::GetTalentType() const {
    const CJsonHeroTalent* t = TalentInUse(*this);
    return t ? t->type : talent_type;
}

int32_t CJsonHero::GetTalentLevel() const {
    const CJsonHeroTalent* t = TalentInUse(*this);
    return t ? t->level : talent_level;
}

std::shared_ptr<CJsonHero> CJsonHero::GetNew() const {
    auto h = std::make_shared<CJsonHero>();
    h->id = id;
    h->client_id = client_id;
    h->user_id = user_id;
    h->base_id = base_id;
    h->build_id = build_id;
    h->hero_type = hero_type;
    h->hero_name = hero_name;
    h->hero_color = hero_color;
    h->hit_point = hit_point;
    h->skill_exper_point = skill_exper_point;
    h->level = level;
    h->exper_point = exper_point;
    h->start_repair_time = start_repair_time;
    h->talent_type = talent_type;
    h->talent_level = talent_level;
    h->timestamp = timestamp;
    h->last_update = last_update;
    h->server_id = server_id;
    h->source = source;
    if (!spare_talent.empty()) {
        h->spare_talent = spare_talent;  // a new list of the same talent objects
    }
    return h;
}

std::shared_ptr<CJsonHero> CJsonHero::CreateDefaultData(int32_t heroId) {
    auto h = std::make_shared<CJsonHero>();
    h->id = 0;
    h->build_id = 0;
    h->hero_type = heroId;
    h->hero_color = 1;
    h->hit_point = 0;
    h->skill_exper_point = 802000;
    h->level = 1;
    h->exper_point = 0;
    h->talent_type = 8001;
    h->talent_level = 1;
    h->talent_index = -1;
    h->start_repair_time = 0;
    h->source = 1;
    return h;
}

std::shared_ptr<CJsonHeroEquip> CJsonHeroEquip::GetNew() const {
    auto e = std::make_shared<CJsonHeroEquip>();
    e->id = id;
    e->type = type;
    e->building_id = building_id;
    e->equip_type = equip_type;
    e->level = level;
    e->star = star;
    e->pri_attr = pri_attr;  // the same attribute maps, shared with this piece
    e->sec_attr = sec_attr;
    e->skill_idx = skill_idx;
    return e;
}

int32_t CJsonHeroEquipAttr::ScoreIndexIn(const std::vector<int32_t>& rang) const {
    for (size_t i = 0; i < rang.size(); ++i) {
        if (rang[i] == base_value) {
            return static_cast<int32_t>(i);
        }
    }
    return 0;
}

}  // namespace wendle
