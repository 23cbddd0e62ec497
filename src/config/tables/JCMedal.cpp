// The medal rows' derived members, texts, targets, costs and effect values, and the training rows' readers.
#include <algorithm>

#include "config/items/JCItemData.gen.h"
#include "config/tables/DisplayInt.h"
#include "config/tables/JCMedal.gen.h"
#include "foundation/design/LocalizationBridge.h"

namespace wendle {
namespace {

// A derived copy of a source list, made once: a present source fills an empty member.
template <class T>
void Derive(const std::shared_ptr<T>& source, std::shared_ptr<T>& derived) {
    if (source && !derived) {
        // The list itself is copied, not the pointer, so a later change to the source does not
        // show in the derived member.
        derived = std::make_shared<T>(*source);
    }
}

// The item for a current level or star of one cost list: the next one, the last from the list's
// length on, the first below 1; null for an empty list.
const JCItemData* CostAt(const std::vector<JCItemData>& list, int32_t level) {
    if (list.empty()) {
        return nullptr;
    }
    const int64_t k = static_cast<int64_t>(list.size());
    // With three items, levels 1, 2 and 3 give indexes 0, 1 and 2; level 0 gives 0 and level 9
    // gives 2. std::clamp needs a low bound no higher than the high one, which the empty check
    // above ensures by making k at least 1.
    const int64_t at = std::clamp<int64_t>(std::min<int64_t>(level, k), 1, k) - 1;
    // The pointer leads into the caller's list, so it holds only while that list is neither
    // changed nor destroyed.
    return &list[static_cast<size_t>(at)];
}

// quaIdx picks the inner list and levelIdx the value, both from 0. Unlike CostAt, nothing is
// clamped: with {{1, 2}, {3}}, indexes (1, 1) give 0.
float ValueAt(const std::shared_ptr<std::vector<std::vector<float>>>& table, int32_t quaIdx, int32_t levelIdx) {
    if (quaIdx < 0 || !table || static_cast<size_t>(quaIdx) >= table->size()) {
        return 0;
    }
    const std::vector<float>& values = (*table)[static_cast<size_t>(quaIdx)];
    if (levelIdx < 0 || static_cast<size_t>(levelIdx) >= values.size()) {
        return 0;
    }
    return values[static_cast<size_t>(levelIdx)];
}

}  // namespace

// The target, hero and add-value reads use these derived members and give 0 until this has run.
// The cost reads go straight to levelcost and starcost and do not need it.
void JCMedalData::UpdateAttr() {
    Derive(target, target_);
    Derive(levelability, Levelability);
    Derive(starability, Starability);
    Derive(levelvalue, levelValue_);
    Derive(starvalue, starValue_);
}

std::string JCMedalData::Name() const { return LocalizationBridge::GetText("medal_name_" + std::to_string(id), true); }

std::string JCMedalData::Des() const { return LocalizationBridge::GetText("medal_desc_" + std::to_string(id), true); }

std::string JCMedalData::Icon() const { return extraData ? extraData->icon : std::string(); }

int32_t JCMedalData::tabType() const {
    return extraData ? DisplayInt(extraData->tabType, JCMedal::kConfigKey, id, "extraData.tabType", 2) : 2;
}

int32_t JCMedalData::GetTargetCnt() const { return target_ ? static_cast<int32_t>(target_->size()) : 0; }

int32_t JCMedalData::GetTarget(int32_t idx) const {
    // GetTargetCnt is 0 for a null target_, so this check also guards the dereference below.
    if (idx < 0 || idx >= GetTargetCnt()) {
        return 0;
    }
    return (*target_)[static_cast<size_t>(idx)];
}

int32_t JCMedalData::HeroID() const {
    // A first target of 10000 or more carries the hero id in its last four digits: 11005 gives
    // 1005. Smaller targets name no hero and give 0.
    if (GetTargetCnt() > 0 && (*target_)[0] >= 10000) {
        return (*target_)[0] % 10000;
    }
    return 0;
}

// The bound is strict: a first target of 11001 counts as a hero medal, 11000 does not.
bool JCMedalData::IsHeroMedal() const { return HeroID() > 1000; }

std::vector<const JCItemData*> JCMedalData::GetLevelUpCost(int32_t level) const {
    std::vector<const JCItemData*> cost;
    // Just the first list counts for a level-up, so the result has at most one item; GetStarUpCost
    // takes one from each of its lists.
    if (!levelcost.empty()) {
        if (const JCItemData* item = CostAt(levelcost[0], level)) {
            cost.push_back(item);
        }
    }
    return cost;
}

std::vector<const JCItemData*> JCMedalData::GetStarUpCost(int32_t level) const {
    std::vector<const JCItemData*> cost;
    for (const std::vector<JCItemData>& list : starcost) {
        // An empty list adds nothing, so positions in the result need not match those in starcost.
        if (const JCItemData* item = CostAt(list, level)) {
            cost.push_back(item);
        }
    }
    return cost;
}

float JCMedalData::GetLevelAddValue(int32_t quaIdx, int32_t levelIdx) const {
    return ValueAt(levelValue_, quaIdx, levelIdx);
}

float JCMedalData::GetStarAddValue(int32_t quaIdx, int32_t levelIdx) const {
    return ValueAt(starValue_, quaIdx, levelIdx);
}

void JCMedal::UpdateData() {
    for (auto& [id, row] : medal) {
        row.UpdateAttr();
    }
}

std::string JCMedalTrainData::name() const { return LocalizationBridge::GetText(_name, true); }

bool JCMedalTrainData::IsUseProp() const { return cost.BigType() == EType::TYPE_ITEM; }

}  // namespace wendle
