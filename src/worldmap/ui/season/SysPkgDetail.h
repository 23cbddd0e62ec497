// What the two package detail panels of the system-city rewards share: their widgets, their placing next to the
// tapped button, and the table of the three packages.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Life.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/ui/UiTypeTable.h"

namespace eng {
class Image;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

/// The base of `UISysPkgDetail1` and `UISysPkgDetail2`; fields set in the layout.
class SysPkgDetail : public eng::Component {
public:
    /// A package's texts and pictures.
    struct Package {
        const char* name;  ///< name key
        const char* desc;  ///< description key
        const char* icon;  ///< in `kIconRoot`
        const char* bg;    ///< in `kBgRoot`
    };
    static constexpr const char* kIconRoot = "Assets/ArtResources/Textures/Icons/Slg/";
    static constexpr const char* kBgRoot = "Assets/ArtResources/Textures/Atlas/Common/";
    /// Package 1 to 3 of a city; null for any other index.
    [[nodiscard]] static const Package* PackageOf(int32_t index);

    /// Moves the panel across to the screen point's x and its pointer up or down to the point's y. Root canvases are
    /// overlays here: a screen point is the world point.
    void SetPosition(eng::Vector3 screenPoint);

    eng::Ref<eng::Image> _imgPoint;  ///< the pointer
    eng::Ref<eng::Image> _imgBg;
    eng::Ref<eng::Image> _imgIcon;
    eng::Ref<eng::Text> _txtCnt;
    eng::Ref<eng::Text> _txtPkgName;
    eng::Ref<eng::Text> _txtPkgDesc;
    eng::Ref<eng::SceneObject> _goContent;  ///< the rows' parent
    eng::Ref<eng::SceneObject> _goItem;     ///< the row template

    /// The layout fields above, for a registered detail type.
    [[nodiscard]] static std::vector<eng::UiField> Fields();

protected:
    /// Writes the package's name, description, pictures (all empty without one) and the count "1".
    void ShowPackage(const Package* package);
    /// Row i: the i-th kept row, or a copy of the template under the content (kept); shown. Null when none can be
    /// made.
    eng::SceneObject* RowAt(size_t i);
    /// Hides the kept rows from `count` on.
    void HideRowsFrom(size_t count);

    std::vector<eng::Ref<eng::SceneObject>> _list;  ///< the rows made, reused
};

}  // namespace wendle
