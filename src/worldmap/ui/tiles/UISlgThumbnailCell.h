// A marker of the overview map: its icon, the owner's name and, for a system city, the alliance's name.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Life.h"
#include "engine/math/Vector2Int.h"
#include "engine/scene/Component.h"

namespace eng {
class Button;
class Image;
class Text;
}  // namespace eng

namespace wendle {

/// Cloned by the overview map for the own city, the alliance members' cities and every system city.
class UISlgThumbnailCell : public eng::Component {
public:
    using Callback = std::function<void(eng::Vector2Int)>;
    static constexpr const char* IconPath = "Assets/ArtResources/Textures/Atlas/SlgThumbnail/";  ///< marker icons
    static constexpr float kNameZoom = 1.8F;  ///< the zoom from which a system city's name shows

    // ---- layout fields ----
    eng::Ref<eng::Text> txtOwnName;
    eng::Ref<eng::Image> imgICon;
    eng::Ref<eng::Button> btnICon;
    eng::Ref<eng::Text> _txtUninName;  ///< the alliance (sic); absent in the own and alliance markers

    /// Keeps the cell and the tap action; an icon name, when given, sets and sizes the icon.
    void SetInfo(eng::Vector2Int pos, const std::string& icon, Callback callback);
    /// Shows the owner's name and, where the marker has one, writes the alliance text.
    void SetOwnName(const std::string& name, const std::string& unin);
    /// A marker with an alliance text shows its names from zoom `kNameZoom` on; others are not affected.
    void ShowOrCloseName(float size);
    /// The tap: the action with the kept cell.
    void OnClickIcon();

    [[nodiscard]] eng::Vector2Int Pos() const { return _pos; }

protected:
    void Awake() override;

private:
    eng::Vector2Int _pos;
    Callback _callback;
};

}  // namespace wendle
