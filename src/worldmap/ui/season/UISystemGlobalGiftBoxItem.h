// One chest of the season gift bar: its sprite by state, the claimable mark and its threshold.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class Image;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class TaskGroupData;

/// Made by the gift page from its template; a press claims a claimable chest and previews the others.
class UISystemGlobalGiftBoxItem : public eng::Component {
public:
    static constexpr const char* kSpriteRoot = "Assets/ArtResources/Textures/Atlas/SlgOccupySystemGlobal/";

    /// Stores the place from 0 and, when it is another group, the group with its threshold; then the state.
    void SetShowData(std::shared_ptr<TaskGroupData> data, int32_t idx);
    /// The sprite ("chest_{n}", "_open" once claimed; n from 1) and the claimable mark.
    void RefreshState();
    /// Claims a claimable chest; any other opens the preview of its rewards (`_OnClick`).
    void OnClick();

    [[nodiscard]] const std::shared_ptr<TaskGroupData>& Data() const { return _data; }

    eng::Ref<eng::Image> imgBox;
    eng::Ref<eng::SceneObject> goCanGet;
    eng::Ref<eng::Text> txtTimes;

protected:
    void Awake() override;

private:
    void RefreshContent();  ///< `_RefreshContent`

    std::shared_ptr<TaskGroupData> _data;
    int32_t _idx = 0;
};

}  // namespace wendle
