// The cross-server arena's opponent and top-three cell.
#pragma once

#include "battle/ui/modes/UIArenaCell.h"

namespace wendle {

/// The cross-server arena's cell: alliance, name, rank with its badge, and server.
class UIArenaGlobalPKItem final : public UIArenaCell {
public:
    // ---- layout fields ----
    eng::Ref<eng::Text> _txtLeague;  ///< the alliance name
    eng::Ref<eng::Text> _txtServer;
    eng::Ref<eng::Image> _imgPK;  ///< the rank badge

    [[nodiscard]] int32_t BattleGroup() const override { return 20003; }
    [[nodiscard]] int32_t PlayerDataType() const override { return 5; }  // `PLAYER_DATA_ARENA`

protected:
    void Fill(const ArenaCellEntry& entry) override;
};

}  // namespace wendle
