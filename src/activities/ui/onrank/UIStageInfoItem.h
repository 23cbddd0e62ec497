// One stage row of the ranking activity's end panel: the stage name, the player's place and score.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class Text;
}  // namespace eng

namespace wendle {

/// The row template's component; its references are set in the layout.
class UIStageInfoItem : public eng::Component {
public:
    // ---- layout fields ----
    eng::Ref<eng::Text> _txtStageName;
    eng::Ref<eng::Text> _txtRank;
    eng::Ref<eng::Text> _txtScore;

    void UpdateUI(const std::string& stageName, int32_t rankNumber, int64_t score);
};

}  // namespace wendle
