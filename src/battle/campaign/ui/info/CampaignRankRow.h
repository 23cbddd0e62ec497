// One player row of the campaign's stage ranking: place, name and score.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Life.h"
#include "ui/framework/BoundComponent.h"

namespace eng {
class Text;
}  // namespace eng

namespace wendle {

/// Added by `UICampaignRankCom` to each row it makes from the layout's row template, whose own link names the row's
/// widgets; it binds them from its table once.
class CampaignRankRow final : public BoundComponent<CampaignRankRow> {
public:
    /// Binds the row (before it is first shown).
    void Init() { BindOnce(); }
    /// Shows the place `rank` (from 0, shown from 1), the player's `name` and `score`.
    void Show(int32_t rank, const std::string& name, int64_t score);

private:
    friend BoundComponent<CampaignRankRow>;
    /// The row's widgets and what it binds to them.
    static const BindTable<CampaignRankRow>& Bindings();

    eng::Ref<eng::Text> rank_;   ///< the place
    eng::Ref<eng::Text> name_;   ///< the player's name
    eng::Ref<eng::Text> score_;  ///< the player's score
};

}  // namespace wendle
