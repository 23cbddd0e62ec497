// HeroModel: walking the skill experience table.
#include "legacy/HeroModel.h"

#include <string>

#include "config/legacy/Common.gen.h"
#include "engine/core/Log.h"

namespace wendle::legacy {
namespace {

// False (with one warning) for a quality the tables have no row of.
bool KnownQuality(int32_t quality, const char* who) {
    if (quality >= 0 && quality < static_cast<int32_t>(HeroModel::EXP_QUALITY_SKILLLEVEL.size())) {
        return true;
    }
    eng::Logger::Write(eng::LogType::Warning,
                       std::string("HeroModel.") + who + ": no skill table for quality " + std::to_string(quality));
    return false;
}

}  // namespace

int32_t HeroModel::GetSkillLevel(int32_t quality, int32_t skillExp) {
    if (!KnownQuality(quality, "GetSkillLevel")) {
        return Constants::HERO_SKILL_MAX_LEVEL;
    }
    const auto& row = EXP_QUALITY_SKILLLEVEL[static_cast<size_t>(quality)];
    int32_t rest = skillExp;
    for (size_t i = 0; i < row.size(); ++i) {
        // The rest only falls from 0 or more by at most a table entry, so it never overflows.
        rest -= row[i];
        if (rest < 0) {
            return static_cast<int32_t>(i) + 1;
        }
    }
    return Constants::HERO_SKILL_MAX_LEVEL;
}

int32_t HeroModel::GetSkillExp(int32_t quality, int32_t skillLevel) {
    if (!KnownQuality(quality, "GetSkillExp")) {
        return 0;
    }
    if (skillLevel < 1 || skillLevel > 10) {
        return 0;
    }
    return EXP_QUALITY_SKILLLEVEL[static_cast<size_t>(quality)][static_cast<size_t>(skillLevel - 1)];
}

}  // namespace wendle::legacy
