// The create info's derived times and scene questions.
#include "battle/world/BattleCreateInfo.h"

#include "engine/math/FloatMath.h"

namespace wendle {

int BattleCreateInfo::observeCD() const {
    if (mode == EBattleGroupType::Playback) {
        return 3;
    }
    return observeTime == 0 ? 30 : observeTime;
}

int BattleCreateInfo::fightingCD() const {
    if (mode == EBattleGroupType::Playback) {
        const int frames = playbackInput ? playbackInput->frameTotal : 0;
        return eng::TruncToInt(static_cast<float>(frames) * 0.0333f);
    }
    return fightTime == 0 ? 300 : fightTime;
}

bool BattleCreateInfo::HasSceneGrid() const {
    return mode != EBattleGroupType::BattleGroupHeroArena && mode != EBattleGroupType::CampaignBoss &&
           mode != EBattleGroupType::BattleGroupBoss;
}

}  // namespace wendle
