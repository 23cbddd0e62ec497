// The city buff groups: their items, their effect and its time left, and the protection cool-down.
#include "worldmap/buffs/SlgCityBuffGroupData.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "heroes/SlgBuffData.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/items/PropData.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"
#include "util/text/CompositeFormat.h"
#include "util/time/UtilityTime.h"
#include "worldmap/buffs/SlgBuffMgr.h"
#include "worldmap/info/SlgCityInfoManager.h"

namespace wendle {

bool SlgCityBuffGroupData::IsExcluded(int32_t propId) {
    return std::find(_excludePropIds.begin(), _excludePropIds.end(), propId) != _excludePropIds.end();
}

void SlgCityBuffGroupData::AddPropDatas(std::shared_ptr<PropList> list) {
    if (!list) {
        return;
    }
    if (!_props) {
        // The caller's list object itself is kept, so the removals below, and later additions,
        // show through the caller's pointer as well.
        _props = std::move(list);
    } else if (list != _props) {
        // Emptying the kept list first would empty a list handed in a second time with it.
        _props->clear();
        // Copies only the item pointers; the items stay shared with the given list.
        _props->insert(_props->end(), list->begin(), list->end());
    }
    // Walks from the back, so an erase shifts only entries already checked. Null entries stay in
    // the list.
    for (size_t i = _props->size(); i-- > 0;) {
        const auto& item = (*_props)[i];
        if (item && IsExcluded(item->PropID())) {
            _props->erase(_props->begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

void SlgCityBuffGroupData::AddPropData(std::shared_ptr<PropData> item) {
    if (!item || IsExcluded(item->PropID())) {
        return;
    }
    if (!_props) {
        _props = std::make_shared<PropList>();
    }
    const int32_t id = item->PropID();
    // Null entries can sit in an adopted list, so each is tested before its id is read.
    const bool listed =
        std::any_of(_props->begin(), _props->end(), [id](const auto& p) { return p && p->PropID() == id; });
    if (!listed) {
        _props->push_back(std::move(item));
    }
}

std::string SlgCityBuffGroupData::Icon() const { return text::Format("slgbuff{0}", _group); }

int32_t SlgCityBuffGroupData::GetPropEffectId() {
    // -1 means not worked out yet. Any other value is final, including a 0 kept from a call made
    // before the items arrived, so items must be added before the first call.
    if (_effectId != -1) {
        return _effectId;
    }
    _effectId = 0;
    // Only the first item decides; a null first entry leaves 0 even if others follow.
    if (_props && !_props->empty() && _props->front()) {
        _effectId = _props->front()->GetSlgCityBuffId();
    }
    return _effectId;
}

int32_t SlgCityBuffGroupData::BuffRemainTime() {
    const auto group = GroupType();
    if (group == ESlgBuffGroup::PROTECT || group == ESlgBuffGroup::SCOUT) {
        // These two run on the own city's protection (state 1) and scouting (state 2) end times.
        const int64_t end = SlgCityInfoManager::Instance()->GetSelfCityInfo().GetStateExpireTime(
            group == ESlgBuffGroup::PROTECT ? 1 : 2);
        const int64_t left = end - Utility::GetServerTime();
        // An end time of 0 or less counts as no running state.
        if (end <= 0 || left <= 0) {
            return 0;
        }
        // Cut to the 32-bit range before narrowing, so a very distant end time does not wrap to a
        // negative number.
        return static_cast<int32_t>(std::min<int64_t>(left, std::numeric_limits<int32_t>::max()));
    }
    // The other groups have no city state to read; their time is that of the first valid buff of
    // this effect type that a city buff group granted.
    const auto buff = SlgBuffMgr::Instance()->GetSingleBuffDataByType(GetPropEffectId());
    return buff ? buff->RemainTime() : 0;
}

int32_t SlgCityBuffGroupData::CDTime() const {
    if (GroupType() != ESlgBuffGroup::PROTECT) {
        return 0;
    }
    // The variable's name carries the group number, so the protection group reads "item_cd_10001".
    const auto var = SelfPlayerInfo::Instance()->GetPlayerInfo().GetVar(text::Format("item_cd_{0}", _group));
    if (!var || var->expire_time <= 0) {
        return 0;
    }
    const int64_t left = var->expire_time - Utility::GetServerTime();
    if (left <= 0) {
        return 0;
    }
    return static_cast<int32_t>(std::min<int64_t>(left, std::numeric_limits<int32_t>::max()));
}

}  // namespace wendle
