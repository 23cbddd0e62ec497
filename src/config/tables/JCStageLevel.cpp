// The stage boss look-up, the stage templates' factors and the readers of the chapter and bandit texts.
#include "config/tables/DisplayInt.h"
#include "config/tables/JCStageLevel.gen.h"

namespace wendle {
namespace {

// A template list gives its factors only when it holds all four.
ExtraFactor FactorOf(const std::vector<float>& coef) {
    // The entries are positional: attack, health, damage increase, damage decrease. Entries past
    // the fourth are ignored, and a shorter list gives a value-initialised ExtraFactor instead of
    // a partly filled one.
    if (coef.size() < 4) {
        return {};
    }
    ExtraFactor f;
    f.atk = coef[0];
    f.hp = coef[1];
    f.dmgInc = coef[2];
    f.dmgDec = coef[3];
    return f;
}

}  // namespace

// Linear search on both ids; with duplicate rows the first one wins. The result points into
// stage_boss, so it holds only while the table's rows stay in place.
const JCStageBossData* JCStageBoss::GetBossData(int32_t bossId, int32_t levelId) const {
    for (const auto& row : stage_boss) {
        if (row.bossId == bossId && row.stageLevel == levelId) {
            return &row;
        }
    }
    return nullptr;
}

ExtraFactor JCStageTemplateDatga::UnitsFactor() const { return FactorOf(units_coef); }
ExtraFactor JCStageTemplateDatga::TurretsFactor() const { return FactorOf(turrets_coef); }
ExtraFactor JCStageTemplateDatga::HerosFactor() const { return FactorOf(heros_coef); }

int32_t JCPVEChapterData::group() const {
    // Missing extra data is passed on as an empty text, so both cases take the same path through
    // DisplayInt.
    return DisplayInt(extraData ? extraData->type : std::string(), JCPVEChapter::kConfigKey, id, "extraData.type", 1);
}

std::string JCPVEChapterData::name() const { return extraData ? extraData->name : std::string(); }
std::string JCPVEChapterData::desc() const { return extraData ? extraData->des : std::string(); }
std::string JCPVEChapterData::icon() const { return extraData ? extraData->icon : std::string(); }

std::string JCPVEChapterData::smallIcon() const {
    // A chapter without its own small icon falls back to the large one, which may itself be empty.
    if (extraData && !extraData->smallicon.empty()) {
        return extraData->smallicon;
    }
    return icon();
}

std::string JCPVEChapterLevelsData::name() const { return extraData ? extraData->name : std::string(); }
std::string JCPVEChapterLevelsData::icon() const { return extraData ? extraData->icon : std::string(); }

int32_t JCBanditData::ItemID() const {
    // Unlike group(), missing extra data answers 0 directly, without a call to DisplayInt.
    return extraData ? DisplayInt(extraData->itemid, JCBandit::kConfigKey, id, "extraData.itemid", 0) : 0;
}

}  // namespace wendle
