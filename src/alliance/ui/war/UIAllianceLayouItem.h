// One block of the alliance war's battle grid: up to four own and four rival positions, with the arrow between the
// sides that flips from one block to the next.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "ui/framework/BoundComponent.h"

namespace eng {
class RectTransform;
class SceneObject;
}  // namespace eng

namespace wendle {

struct CJsonAllianceBattleState;
class UIAllianceLayouPlayerItem;  // (sic)

/// A block of the battle grid (its class name (sic) is the design's), binding its arrow and two sides from its own
/// table; its positions are found once, when it binds, and reused.
class UIAllianceLayouItem : public BoundComponent<UIAllianceLayouItem> {
public:
    static constexpr int32_t kPositions = 4;  ///< positions per side

    /// The widget rows of a block at `path`: its binder, the arrow and both sides' four positions.
    static std::vector<eng::WidgetRow> LayoutRows(const std::string& path, bool inactive);

    /// Binds the block when it has not yet and hides its positions.
    void InitBase();
    /// Keeps the block's place; even places turn the arrow by 180 degrees.
    void SetIndex(int32_t index);
    /// Shows `players` (at most four) on the own or the rival side, numbered from 1 + 4 × the block's place.
    void Show(const std::vector<std::shared_ptr<CJsonAllianceBattleState>>& players, bool isSelf);

    [[nodiscard]] int32_t Index() const { return _index; }
    [[nodiscard]] eng::RectTransform* Arrow() const { return _imgBg.get(); }
    /// The position `key` (1 to 4) of a side, or null.
    [[nodiscard]] UIAllianceLayouPlayerItem* Position(bool isSelf, int32_t key) const;  // (sic)

protected:
    /// Finds both sides' positions.
    void OnBound() override;

private:
    using PositionMap = std::map<int32_t, eng::Ref<UIAllianceLayouPlayerItem>>;  // (sic)

    friend BoundComponent<UIAllianceLayouItem>;  // (sic)
    /// The block's widgets and what it binds to them (sic).
    static const BindTable<UIAllianceLayouItem>& Bindings();
    /// Readies the positions 1 to 4 below `sideObject` and keeps them in `side`.
    static void InitSide(PositionMap& side, eng::SceneObject* sideObject);

    eng::Ref<eng::RectTransform> _imgBg;     ///< the arrow between the sides
    eng::Ref<eng::SceneObject> selfSide_;    ///< the own side's positions' parent
    eng::Ref<eng::SceneObject> targetSide_;  ///< the rival side's
    PositionMap _selfPlayer;
    PositionMap _targetPlayer;
    int32_t _index = 0;
};

}  // namespace wendle
