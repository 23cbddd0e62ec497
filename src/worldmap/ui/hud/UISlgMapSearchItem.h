// One kind tab of the world map's search panel: the kind's name and picture.
#pragma once

#include <string>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

namespace wendle {

/// A kind tab: its label and image are set in the layout.
class UISlgMapSearchItem : public eng::Component {
public:
    /// Declares the tab's type to layouts (once).
    static void RegisterClass();

    // ---- layout fields ----
    eng::Ref<eng::Text> _txtName;   ///< the kind's name
    eng::Ref<eng::Image> _imgIcon;  ///< the kind's picture

    /// Shows `name` and loads picture `icon` from folder `path` (no native size, full opacity).
    void Show(const std::string& name, const std::string& icon, const std::string& path);
};

}  // namespace wendle
