// One row of the system-city list: the city's position, its distance from the alliance leader, its level's picture,
// the declared-war tip and the jump to it.
#pragma once

#include <optional>

#include "config/tables/SlgPlaceTables.gen.h"
#include "engine/core/Life.h"
#include "engine/math/Vector2Int.h"
#include "engine/scene/Component.h"

namespace eng {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

/// Set in the layout of the occupation dialog's rows and of the city detail's header; the jump button and the
/// declared-war tip may be absent.
class UISysCityItemInfo : public eng::Component {
public:
    /// Fills the row from the city's config row, the alliance leader's cell and whether war is declared on it.
    void SetData(const JCSlgSystemCityData& data, eng::Vector2Int leaderPosition, bool declare);
    /// The camera to the city, then the occupation screens asked to close.
    void OnJumpClick();

    /// The city shown; none before the first `SetData`.
    [[nodiscard]] const std::optional<JCSlgSystemCityData>& Data() const { return _data; }

    eng::Ref<eng::Image> _imgIcon;           ///< the level's picture
    eng::Ref<eng::Text> _txtDistance;        ///< the distance from the leader
    eng::Ref<eng::Text> _txtPosition;        ///< "(x,y)"
    eng::Ref<eng::Button> _btnJump;          ///< the jump (optional)
    eng::Ref<eng::SceneObject> _declareTip;  ///< shown while war is declared (optional)

protected:
    void Awake() override;

private:
    std::optional<JCSlgSystemCityData> _data;
};

}  // namespace wendle
