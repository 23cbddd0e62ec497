// The zone arena's opponent and top-three cell.
#pragma once

#include "battle/ui/modes/UIArenaCell.h"

namespace wendle {

/// The zone arena's cell: level, name and "base_rank" with the rank.
class UIArenaPKItem final : public UIArenaCell {
public:
    // ---- layout fields ----
    eng::Ref<eng::Text> _txtLevel;

    [[nodiscard]] int32_t BattleGroup() const override { return 20002; }
    [[nodiscard]] int32_t PlayerDataType() const override { return 4; }  // `PLAYER_DATA_ZONE_ARENA`

protected:
    void Fill(const ArenaCellEntry& entry) override;
};

}  // namespace wendle
