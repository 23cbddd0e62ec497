// One chest of the season quest-point bar: its sprite by state, the glow of a claimable chest and its threshold.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class Button;
class Image;
class Text;
}  // namespace eng

namespace wendle {

class TaskGroupData;

/// Made by the season quest page from its template; a press claims a claimable chest and previews the others.
class UISLGQuestPointItem : public eng::Component {
public:
    static constexpr const char* kSpriteRoot = "Assets/ArtResources/Textures/Atlas/SlgOccupySystemGlobal/";
    static constexpr int32_t kFirstSprite = 2;  ///< the point chests' sprites count from 2, the gift chests' from 1

    /// Stores the group and its place from 0, then redraws.
    void SetConfig(std::shared_ptr<TaskGroupData> config, int32_t index);
    /// Draws the chest by its shown task's state; without a group logs "task is null".
    void UpdateUI();
    /// Claims a claimable chest; any other opens the preview of its rewards.
    void OnBtnClaim();

    [[nodiscard]] const std::shared_ptr<TaskGroupData>& Task() const { return _task; }
    [[nodiscard]] int32_t Index() const { return _index; }

    eng::Ref<eng::Button> _btnChest;
    eng::Ref<eng::Image> _imgChestLight;
    eng::Ref<eng::Text> _txtPoint;

protected:
    void Awake() override;

private:
    std::shared_ptr<TaskGroupData> _task;
    int32_t _index = 0;
};

}  // namespace wendle
