// One position of the alliance war's battle grid: number, the fighter's level, name and alliance, stars, the mark of
// a rival the viewer fought, and the click that opens the position's battle tip.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class SceneObject;
class Text;
struct WidgetRow;
}  // namespace eng

namespace wendle {

class AllianceWarPlayerData;
struct CJsonAllianceBattleState;
class GrayGraphics;
class UILink;
template <class Owner>
struct BoundWidget;

/// A position of a grid block (its class name (sic) is the design's), found through its own binder.
class UIAllianceLayouPlayerItem : public eng::Component {
public:
    /// The rows of a position at `path`: its binder and its widgets.
    [[nodiscard]] static std::vector<eng::WidgetRow> Widgets(const std::string& path);

    /// Fills the texts, the mark and the three stars and binds the position's button from its table.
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
    /// The position's widgets and what it binds to them (sic).
    static const std::vector<BoundWidget<UIAllianceLayouPlayerItem>>& Bindings();

    UILink* _uiLink = nullptr;
    eng::Ref<eng::Text> _txtLv;
    eng::Ref<eng::Text> _txtPos;
    eng::Ref<eng::Text> _txtName;
    eng::Ref<eng::Text> _txtUnionName;
    eng::Ref<GrayGraphics> _star1;
    eng::Ref<GrayGraphics> _star2;
    eng::Ref<GrayGraphics> _star3;
    std::vector<eng::Ref<GrayGraphics>> _stars;  ///< the three stars in order
    eng::Ref<eng::SceneObject> _goTarget;
    bool _isSelf = false;
    std::shared_ptr<CJsonAllianceBattleState> _mapData;
    std::shared_ptr<AllianceWarPlayerData> _member;
};

}  // namespace wendle
