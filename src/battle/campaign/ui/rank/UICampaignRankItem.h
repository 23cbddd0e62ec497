// One row of the campaign ranking: medal, place, level, name, alliance and score of one player, or the player's
// own row when outside the list.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Life.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace eng {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

struct CJsonPlayerBase;

/// Its references and colours are set in the layout; the ranking dialog calls `Show` or `ShowSelf`.
class UICampaignRankItem : public eng::Component {
public:
    /// Keeps the widget's layout fields in the program (they are declared when it starts).
    static void RegisterClass();

    /// No effect.
    void InitBase() {}
    void Show(const std::shared_ptr<CJsonPlayerBase>& player);
    void RefreshContent();
    /// The player's own entry when it is in the list, else the player's own row outside it with `score` (0 below 0).
    void ShowSelf(const std::shared_ptr<CJsonPlayerBase>& player, int32_t score);

    // ---- layout fields ----
    eng::Ref<eng::Image> imgRank1;
    eng::Ref<eng::Image> imgRank2;
    eng::Ref<eng::Image> imgRank3;
    /// Entry 0 for ordinary rows; entries 1 to 3 for places 1 to 3 when there are exactly four.
    std::vector<eng::Color> colorsTxt;
    eng::Ref<eng::Text> txtRank;
    eng::Ref<eng::Text> txtUserLv;
    eng::Ref<eng::Text> txtUserName;
    eng::Ref<eng::Image> imgUnion;
    eng::Ref<eng::Text> txtUnionName;
    eng::Ref<eng::Text> txtScore;
    eng::Ref<eng::SceneObject> goNoRank;  ///< the mark of a player outside the list
    eng::Ref<eng::Button> btnClick;

private:
    /// `colorsTxt[0]`, or white when the layout gives no colour.
    [[nodiscard]] eng::Color BaseColour() const;
    void Paint(eng::Color colour);

    std::shared_ptr<CJsonPlayerBase> _player;
    int32_t _idx = 0;  ///< 0-based place
};

}  // namespace wendle
