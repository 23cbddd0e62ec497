// The skill table's look-ups and the skill row's texts and parameter reads.
#include "config/tables/JCSkill.gen.h"
#include "config/tables/TableReads.h"
#include "foundation/design/LocalizationBridge.h"

namespace wendle {
namespace {

// The one skill whose texts live in its own row rather than in the language table.
constexpr int32_t kOwnTextSkill = 7901;

}  // namespace

std::string JCSkillData::name() const {
    if (id == kOwnTextSkill) {
        return name_;
    }
    return LocalizationBridge::GetText("skill_" + std::to_string(id) + "_name", true);
}

std::string JCSkillData::des() const {
    if (id == kOwnTextSkill) {
        return des_;
    }
    return LocalizationBridge::GetText("skill_" + std::to_string(id) + "_" + std::to_string(level) + "_desc", true);
}

int32_t JCSkillData::GetParameters(int32_t idx) const { return tables::AtOrZero(parameters, idx); }

const JCSkillData* JCSkill::GetSkillData(int32_t id, int32_t level) const {
    for (const JCSkillData& row : skill) {
        if (row.id == id && row.level == level) {
            return &row;
        }
    }
    return nullptr;
}

int32_t JCSkill::GetMaxSkillLevel(int32_t id) const {
    int32_t count = 0;
    for (const JCSkillData& row : skill) {
        if (row.id == id) {
            ++count;
        }
    }
    return count;
}

}  // namespace wendle
