// The world map's hero cell: quality frame, portrait, type icon, name, level, stars, dispatched marker,
// break-level badge and power, for an own hero or a hero of a world-map team.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class UICommonBreakLv;
class UIHeroBagItemData;
struct SlgHeroData;

/// A hero cell of the march hero picker, the base defence, the rally team cells and the team info. It keeps its
/// last data and its star nodes until it is destroyed; it reacts to taps only once a click action is set.
class UIHeroItem : public eng::Component {
public:
    /// The folder of the quality frames.
    static constexpr const char* kQualityRoot = "Assets/ArtResources/Textures/Atlas/Common/";
    /// The folder of the type icons.
    static constexpr const char* kTypeIconRoot = "Assets/ArtResources/Textures/Atlas/SlgMain/";

    // ---- layout fields ----
    eng::Ref<eng::Image> _imgBg;          ///< the quality frame (optional)
    eng::Ref<eng::Image> _imgHeroIcon;    ///< the portrait
    eng::Ref<eng::Image> _imgType;        ///< the type icon
    eng::Ref<eng::Image> _imgOutTip;      ///< the dispatched marker
    eng::Ref<eng::Text> _txtName;         ///< the name
    eng::Ref<eng::Text> _txtLevel;        ///< the level
    eng::Ref<eng::SceneObject> _goStars;  ///< the star parent
    eng::Ref<eng::SceneObject> _goStar;   ///< the star template, itself the first star
    eng::Ref<eng::Button> _btnSelf;       ///< the cell's button
    eng::Ref<eng::SceneObject> _goFight;  ///< the power group
    eng::Ref<eng::Text> _txtFight;        ///< the power
    eng::Ref<UICommonBreakLv> imgBreak;   ///< the break-level badge (optional)

    /// Shows an own hero; the power group per `isShowFight`, the ordinary type icon with `isDefence`.
    void SetData(std::shared_ptr<UIHeroBagItemData> data, bool isShowFight, bool isDefence);
    /// Shows a hero of a world-map team (own or another player's); the power group per `isShowFight`.
    void SetData(std::shared_ptr<SlgHeroData> data, bool isShowFight);
    /// Makes the cell react to taps with `action`.
    void SetClickAction(std::function<void()> action);
    /// Shows or hides the dispatched marker.
    void SetDispatchTip(bool show);
    /// The tap of the cell's button: the click action, when one is set.
    void OnClick();

    [[nodiscard]] const std::shared_ptr<UIHeroBagItemData>& Data() const { return _data; }
    [[nodiscard]] const std::shared_ptr<SlgHeroData>& SlgData() const { return _slgHeroData; }
    /// The star nodes made so far, the template first.
    [[nodiscard]] const std::vector<eng::Ref<eng::SceneObject>>& Stars() const { return _stars; }

protected:
    void Awake() override;

private:
    void RefreshUI();                           ///< `_RefreshUI`: the own hero
    void RefreshSlgHeroUI();                    ///< `_RefreshSlgHeroUI`: the team hero
    void SetQuality(int quality);               ///< `_SetQuality`: the frame of a quality (negative as 0)
    void SetStars(int count);                   ///< shows `count` star nodes, adding copies of the template as needed
    void SetTypeIcon(const std::string& name);  ///< hides the icon for an empty name

    std::vector<eng::Ref<eng::SceneObject>> _stars;  ///< `_stars`: the star nodes made so far
    std::shared_ptr<UIHeroBagItemData> _data;        ///< `_data`
    std::shared_ptr<SlgHeroData> _slgHeroData;       ///< `_slgHeroData`
    std::function<void()> _action;                   ///< `_action`: the click callback
    bool _isShowFight = false;                       ///< `_isShowFight`
    bool _isDefence = false;                         ///< `_isDefence`
};

}  // namespace wendle
