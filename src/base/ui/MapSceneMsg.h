// A line of text that rises over a point of the map and goes.
#pragma once

#include <string>

#include "base/ui/MapSceneChildUI.h"
#include "engine/core/Life.h"

namespace wendle {

/// A rising message; the overlay opens one per `CEvent.OpenMapSceneMsg`. It never attaches to its
/// object: it rises 1 world unit over 1 s and closes itself.
class MapSceneMsg : public MapSceneChildUI {
public:
    // ---- layout fields ----
    eng::Ref<eng::SceneObject> _goNumber;  ///< the object carrying the text

    /// Goes under `parent`, shows and stands at the holder's view position; keeps no holder.
    void Initialize(IMapUICtrl* holder, eng::Transform* parent = nullptr) override;
    /// Shows `msg` at the widget's position and starts the rise; at its end the text hides and
    /// the widget closes.
    void ShowMsg(const std::string& msg);
};

}  // namespace wendle
