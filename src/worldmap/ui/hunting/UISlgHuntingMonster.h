// One own hunting monster of the hunting dialog: its cell, level, points and remaining lifetime, and the jump to it.
#pragma once

#include <functional>
#include <memory>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class Button;
class Image;
class Text;
}  // namespace eng

namespace wendle {

class SlgEnemyInfo;
struct ZoneUnitData;

/// Set in the layout; the hunting dialog clones it once per own monster and keeps the clones.
class UISlgHuntingMonster : public eng::Component {
public:
    static constexpr const char* kIconRoot = "Assets/ArtResources/Textures/Atlas/SlgCreep/";
    static constexpr const char* kScoreKey = "slg_hunting_06";
    static constexpr const char* kLevelKey = "slg_map_text_39";

    /// Shows the monster of `unit`.
    void SetConfig(std::shared_ptr<const ZoneUnitData> unit);
    /// Runs after a jump (the dialog closes); may be empty.
    void SetCallback(std::function<void()> action) { _callback = std::move(action); }
    /// The remaining lifetime, while at least a second of it is left.
    void UpdateTimer();
    /// Moves the map onto the monster, then runs the callback.
    void OnClickGoto();

    [[nodiscard]] const std::shared_ptr<SlgEnemyInfo>& Info() const { return _info; }

    eng::Ref<eng::Image> _imgMonster;
    eng::Ref<eng::Image> _imgTen;  ///< the multiplied-reward mark
    eng::Ref<eng::Text> _txtScore;
    eng::Ref<eng::Text> _txtPoint;  ///< the grid cell
    eng::Ref<eng::Text> _txtTimer;
    eng::Ref<eng::Text> _txtLevel;
    eng::Ref<eng::Button> _btnGoto;

protected:
    void Awake() override;

private:
    std::shared_ptr<SlgEnemyInfo> _info;
    std::shared_ptr<const ZoneUnitData> _unit;
    std::function<void()> _callback;
};

}  // namespace wendle
