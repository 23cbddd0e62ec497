// A lottery pedestal: a turning circle and a pulsing light while idle, and the reveal of one drawn reward (a hero's
// picture or a hero fragment, with its name and count, tinted by its quality) over a frame-by-frame light.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Life.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/scene/Component.h"
#include "engine/ui/Sprite.h"

namespace eng {
class Image;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class CItemData;
class UIHeroPatchItem;

/// Registered as "UIHeroStageItem"; its widgets and the reveal's frames are references set in the layout. The
/// hero lottery dialogs reset their pedestals, fill them and play their reveals; each showing resets the pedestal,
/// and hiding stops its sequences.
class UIHeroStageItem : public eng::Component {
public:
    static constexpr int32_t kShowFrame = 5;       ///< the reveal frame at which the reward appears (the last of fewer)
    static constexpr float kFrameSeconds = 0.12f;  ///< the time of one reveal frame
    static constexpr float kTurnSeconds = 9.0f;    ///< one turn of the circle, one period of the light

    // ---- layout fields ----
    eng::Ref<eng::Image> _imgCricle;             ///< the turning circle (sic)
    eng::Ref<eng::Image> _imgLight;              ///< the pulsing light, with a group opacity
    eng::Ref<eng::Image> _imgGetLight;           ///< the reveal light
    eng::Ref<eng::Image> _imgHero;               ///< the hero picture
    eng::Ref<eng::Text> _txtHeroName;            ///< the reward's name and count
    eng::Ref<UIHeroPatchItem> heroPatchItem;     ///< `_HeroPatchItem`: the fragment widget, for item rewards
    eng::Ref<eng::SceneObject> _goBgLight;       ///< the background light; its direct children carry images
    std::vector<eng::SpritePtr> _imgLightFrame;  ///< the reveal frames, in order

    /// Registers the layout type and the fragment widget's (once).
    static void RegisterClass();

    /// Stores the reward to reveal; shows nothing by itself.
    void SetItemData(std::shared_ptr<CItemData> item) { _itemData = std::move(item); }
    /// The idle look: hero, reveal light, background light, fragment and name hidden, circle and light white, and
    /// the circle and light sequences restarted.
    void ResetUI();
    /// Stops a running reveal of this pedestal and starts a new one of the stored reward.
    void PlayGetLightAni();
    void PlayCricleAni();  ///< restarts the circle sequence (sic)
    void PlayLightAni();   ///< restarts the light sequence

    [[nodiscard]] const std::shared_ptr<CItemData>& ItemData() const { return _itemData; }
    [[nodiscard]] bool Revealing() const { return revealing_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    eng::Routine CircleAni();
    eng::Routine LightAni();
    eng::Routine GetLightAni();
    void Stop(eng::RoutineHandle& handle);

    std::shared_ptr<CItemData> _itemData;  ///< the reward to reveal
    eng::RoutineHandle circle_;            ///< `CircleAni`
    eng::RoutineHandle light_;             ///< `LightAni`
    eng::RoutineHandle getLight_;          ///< `GetLightAni`
    bool revealing_ = false;               ///< a reveal runs
    bool shortRevealLogged_ = false;       ///< a reveal with too few frames was reported
};

}  // namespace wendle
