// One position of the alliance war's battle grid: number, the fighter's level, name and alliance, stars, the mark of
// a rival the viewer fought, and the click that opens the position's battle tip.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class AllianceWarPlayerData;
struct CJsonAllianceBattleState;
class GrayGraphics;
class UILink;

/// A position of a grid block (its class name (sic) is the design's), found through its own binder.
class UIAllianceLayouPlayerItem : public eng::Component {
public:
    /// Finds the texts, the mark and the three stars, and binds "btnItem".
    void InitBase();
    /// Shows `player` as position number `index`; a position whose fighter has no war record hides itself.
    void Show(std::shared_ptr<CJsonAllianceBattleState> player, int32_t index);
    /// Opens the battle tip of the position, unless it is the viewer's own.
    void OnClickItem();

    [[nodiscard]] bool IsSelf() const { return _isSelf; }
    [[nodiscard]] const std::shared_ptr<CJsonAllianceBattleState>& MapData() const { return _mapData; }
    [[nodiscard]] const std::vector<eng::Ref<GrayGraphics>>& Stars() const { return _stars; }
    [[nodiscard]] UILink* Link() const { return _uiLink; }

private:
    UILink* _uiLink = nullptr;
    eng::Ref<eng::Text> _txtLv;
    eng::Ref<eng::Text> _txtPos;
    eng::Ref<eng::Text> _txtName;
    eng::Ref<eng::Text> _txtUnionName;
    std::vector<eng::Ref<GrayGraphics>> _stars;
    eng::Ref<eng::SceneObject> _goTarget;
    bool _isSelf = false;
    std::shared_ptr<CJsonAllianceBattleState> _mapData;
    std::shared_ptr<AllianceWarPlayerData> _member;
};

}  // namespace wendle
