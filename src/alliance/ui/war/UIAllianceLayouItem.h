// One block of the alliance war's battle grid: up to four own and four rival positions, with the arrow between the
// sides that flips from one block to the next.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"
#include "engine/ui/LayoutSynthesizer.h"

namespace eng {
class RectTransform;
}  // namespace eng

namespace wendle {

struct CJsonAllianceBattleState;
class UIAllianceLayouPlayerItem;  // (sic)
class UILink;

/// A block of the battle grid (its class name (sic) is the design's), found through its own binder; its positions are
/// made once, by `InitBase`, and reused.
class UIAllianceLayouItem : public eng::Component {
public:
    static constexpr int32_t kPositions = 4;  ///< positions per side

    /// The widget rows of a block at `path`: its binder, the arrow and both sides' four positions.
    static std::vector<eng::WidgetRow> LayoutRows(const std::string& path, bool inactive);

    void InitBase();
    /// Keeps the block's place; even places turn the arrow by 180 degrees.
    void SetIndex(int32_t index);
    /// Shows `players` (at most four) on the own or the rival side, numbered from 1 + 4 × the block's place.
    void Show(const std::vector<std::shared_ptr<CJsonAllianceBattleState>>& players, bool isSelf);

    [[nodiscard]] int32_t Index() const { return _index; }
    [[nodiscard]] eng::RectTransform* Arrow() const { return _imgBg.get(); }
    /// The position `key` (1 to 4) of a side, or null.
    [[nodiscard]] UIAllianceLayouPlayerItem* Position(bool isSelf, int32_t key) const;  // (sic)

private:
    using PositionMap = std::map<int32_t, eng::Ref<UIAllianceLayouPlayerItem>>;  // (sic)

    void InitSide(PositionMap& side, UILink* link);

    UILink* _uiLink = nullptr;
    eng::Ref<eng::RectTransform> _imgBg;  ///< "imgArrow1"
    PositionMap _selfPlayer;
    PositionMap _targetPlayer;
    int32_t _index = 0;
};

}  // namespace wendle
