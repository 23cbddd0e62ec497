// The art rows' cached string key and sprite sheet, and the sound rows' choice of a name.
#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "config/items/ItemLookups.h"
#include "config/tables/JCArtEffect.gen.h"
#include "engine/core/RandomSource.h"
#include "util/game/StringMap.h"

namespace wendle {

int32_t JCArtEffectData::PathKey() {
    if (_pathKey == 0) {
        _pathKey = GetStringMapKey(path);  // the process-wide string map: sprite-state names share its keys
    }
    return _pathKey;
}

int32_t JCArtEffectData::PList() { return ItemLookups::Current().GetEffectPlist(PathKey()); }

JCArtEffectData* JCArtEffect::GetResCfg(int32_t id) { return art_resource.Find(id); }

std::string JCSoundData::GetSoundName(EVoiceType vt) const {
    const std::vector<std::string>* list = nullptr;
    switch (vt) {
        case EVoiceType::BulletFire:
            list = &f;
            break;
        case EVoiceType::BulletHit1:
            list = &h1;
            break;
        case EVoiceType::BulletHit2:
            list = &h2;
            break;
        case EVoiceType::BulletHit3:
            list = &h3;
            break;
        case EVoiceType::UnitMove:
            list = &v0;
            break;
        case EVoiceType::UnitCreateSelect:
            list = &v1;
            break;
        case EVoiceType::UnitOrder:
            list = &v2;
            break;
        case EVoiceType::UnitAttack:
            list = &v3;
            break;
        case EVoiceType::UnitDead:
            list = &v4;
            break;
        default:
            return {};
    }
    if (list->empty()) {
        return {};
    }
    if (vt == EVoiceType::UnitMove) {
        return list->front();
    }
    // The general source, not the battle's seeded one: a sound never changes a replay.
    int32_t count = static_cast<int32_t>(std::min<size_t>(list->size(), INT32_MAX));
    int32_t index = eng::RandomSource::Current().Range(0, count);
    return (*list)[static_cast<size_t>(index)];
}

}  // namespace wendle
