// The item model's answers from its row and its record.
#include "player/items/PropData.h"

#include <charconv>
#include <string_view>
#include <utility>

#include "config/items/CItemData.h"
#include "config/items/JCItemData.gen.h"
#include "config/items/JCProp.gen.h"
#include "config/JCManager.h"
#include "config/tables/JCHeroPack.gen.h"
#include "engine/core/GlobalState.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "net/records/BaseRecords.gen.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/Util.h"

namespace wendle {
namespace {

// Joins one config row, fixed at construction, with a server record that can be replaced later,
// and answers display and rule questions from the two. Answers taken from the row may be cached
// for good, while those from the record are read anew on each call. SetServerData swaps the record
// and then tells listeners. The hero composition cost comes through a function held in global
// state, so this code needs no direct tie to the store that knows it.
struct ComposedCostSlot {
    PropData::ComposedCostFn fn;
};

/// A decimal text of a row as an integer; 0 for a missing or malformed one, so one bad row
/// text never stops a backpack from listing.
int32_t ParseInt(std::string_view text) {
    // The whole text must be a number: "12" gives 12, while "12a", " 4", an empty text and a value
    // beyond 32 bits all give 0.
    int32_t value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end ? value : 0;
}

}  // namespace

PropData::PropData(int64_t id, std::shared_ptr<const JCPropData> locCfg, std::shared_ptr<CJsonProps> svrData)
    : _id(id), _locCfg(std::move(locCfg)), _svrData(std::move(svrData)) {
    // Reads the member, not the parameter: the parameter was moved from in the initialiser list
    // and is null by now.
    propId_ = _locCfg ? _locCfg->id : 0;
    if (_locCfg && _locCfg->extraData) {
        bagtab_ = ParseInt(_locCfg->extraData->bagtab);
        bagType_ = ParseInt(_locCfg->extraData->bagtype);
    }
}

void PropData::InstallHeroComposedCost(ComposedCostFn fn) { eng::Global<ComposedCostSlot>().fn = std::move(fn); }

int64_t PropData::ID() const { return _svrData ? _svrData->id : _id; }
int32_t PropData::PropType() const { return _locCfg ? _locCfg->type : 0; }
bool PropData::IsCanUse() const { return _locCfg && (_locCfg->type == 88 || _locCfg->type == 89); }
bool PropData::IsCanBatchUse() const { return _locCfg && _locCfg->batch_use > 0; }
int32_t PropData::HeroID() const { return _locCfg ? _locCfg->heroId : 0; }

int64_t PropData::EatExp() const {
    if (!_locCfg) {
        return 0;
    }
    const std::shared_ptr<JCHeroPack> pack = JCManager::Instance()->GetConfig<JCHeroPack>();
    return pack ? pack->EatPatchAddExp(*_locCfg) : 0;
}

int32_t PropData::SyntheticNum() {
    // A value of -1 marks a cost not read yet. The fallback 1 is kept as well, so a cost function
    // installed after the first call no longer changes this item's answer.
    if (_syntheticNum < 0) {
        const ComposedCostFn& cost = eng::Global<ComposedCostSlot>().fn;
        const std::optional<int64_t> number = cost ? cost(HeroID()) : std::nullopt;
        _syntheticNum = number ? static_cast<int32_t>(*number) : 1;
    }
    return _syntheticNum;
}

int32_t PropData::HeroSyntheticNum() const { return _locCfg && _locCfg->type == 1 ? _locCfg->syntheticNum : 0; }
int32_t PropData::Count() const { return _svrData ? _svrData->count : 0; }
int32_t PropData::Quality() const { return _locCfg ? _locCfg->quality : 0; }

// Needs a row, since the last branch reads it unchecked; Icon and IconRoot test for one before
// calling. A row of type 88 is named as kind 1, and so is any row on tab 4.
int32_t PropData::IconKind() const { return Bagtab() == 4 || IsCanUse() ? 1 : _locCfg->type; }

std::string PropData::Icon() const {
    // The row can't change after construction, so a name once found stays right. An empty result
    // is not remembered and is asked for again on the next call.
    if (_iconName.empty() && _locCfg) {
        _iconName = Util::GetPaintNameFromType(IconKind(), _locCfg->id);
    }
    return _iconName;
}

std::string PropData::IconRoot() const {
    if (_iconRoot.empty() && _locCfg) {
        _iconRoot = Util::GetPathRootFromType(IconKind(), _locCfg->id);
    }
    return _iconRoot;
}

std::string PropData::QualityIcon() const {
    const int32_t quality = Quality();
    // Quality 3 gives "pz_icon_03"; quality -1 gives "pz_icon_00".
    return QualityPrefix + std::to_string(quality < 1 ? 0 : quality);
}

std::string PropData::Name() const {
    // Overwritten on every call, so a language switch shows at once. Without a row the id is 0 and
    // the key becomes "props0_name".
    _name = Localization::GetText("props" + std::to_string(PropID()) + "_name");
    return _name;
}

std::string PropData::Des() const {
    const std::string key = "props" + std::to_string(PropID()) + "_des";
    const int64_t exp = ExpAdd();
    _des = exp < 1 ? Localization::GetText(key) : Localization::GetText(std::string_view(key), exp);
    return _des;
}

std::string PropData::LongDes() const {
    if (!_locCfg) {
        return {};
    }
    const std::string key = _locCfg->shortDes();
    // An empty key returns early, so the text table is not asked for a key that doesn't exist.
    return key.empty() ? std::string() : Localization::GetText(key);
}

int64_t PropData::ExpAdd() const { return _locCfg && !_locCfg->exp.empty() ? _locCfg->exp.front() : 0; }
int32_t PropData::ReceiveTimes() const { return _svrData ? _svrData->receiveTimes : 0; }
int64_t PropData::LastReceiveTime() const { return _svrData ? _svrData->lastReceiveTime : 0; }
int64_t PropData::CreatedAtTime() const { return _svrData ? _svrData->createdAt : 0; }
int32_t PropData::ReceiveState() const { return _svrData ? _svrData->receiveState : 0; }
int32_t PropData::PropGroup() const { return _locCfg ? _locCfg->group : 0; }

void PropData::SetServerData(const std::shared_ptr<CJsonProps>& prop) {
    if (!prop) {
        return;
    }
    // Id and record are both replaced before the event fires, so a listener that reads Count or ID
    // gets the new values.
    _id = prop->id;
    _svrData = prop;
    // weak_from_this().lock() gives null for an item that no shared_ptr owns, where
    // shared_from_this() would throw.
    CEventManager::FireEvent(EventSender(this), CEvent::PropDataChange(weak_from_this().lock()));
}

std::string PropData::GiftTip() const { return Name() + "X" + std::to_string(Count()); }

int64_t PropData::GetBuffId() const {
    return _locCfg && !_locCfg->non_combat_buff.empty() ? _locCfg->non_combat_buff.front() : 0;
}

std::shared_ptr<CItemData> PropData::GetItemData() {
    if (_itemData) {
        // Only the count can have changed, because id and quality come from the fixed row. The
        // same object is handed out each time, so earlier holders see the new number too.
        _itemData->Number = Count();
        return _itemData;
    }
    JCItemData item;
    item.type = 1;
    item.id = PropID();
    item.lev = 0;
    item.number = Count();
    item.quality = Quality();
    _itemData = CItemData::Create(item);
    return _itemData;
}

int32_t PropData::GetPropArgs(int32_t argsIndex) const {
    // With three args, indexes 0 to 2 are accepted; -1 and 3 give 0.
    if (!_locCfg || argsIndex < 0 || static_cast<size_t>(argsIndex) >= _locCfg->args.size()) {
        return 0;
    }
    return _locCfg->args[static_cast<size_t>(argsIndex)];
}

// The pointer leads into the row, which this item keeps alive, so don't hold it longer than the
// item. The same goes for Rewards.
const std::vector<int32_t>* PropData::GetSources() const { return _locCfg ? &_locCfg->sources : nullptr; }

const std::vector<std::vector<JCItemData>>* PropData::Rewards() const { return _locCfg ? &_locCfg->rewards : nullptr; }

int32_t PropData::GetSlgCityBuffId() const {
    return _locCfg && !_locCfg->use_effect2.empty() ? _locCfg->use_effect2.begin()->first : 0;
}

int32_t PropData::GetShopId() const { return _locCfg ? _locCfg->shop_id : 0; }

}  // namespace wendle
