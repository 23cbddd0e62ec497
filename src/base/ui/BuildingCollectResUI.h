// The resource-collection volley: icons that spring out of a building, arc and fade.
#pragma once

#include <cstdint>
#include <vector>

#include "base/ui/MapSceneChildUI.h"
#include "engine/core/Life.h"
#include "engine/math/Vector2.h"

namespace eng {
class CanvasGroup;
class SceneObject;
}  // namespace eng

namespace wendle {

class BuildingCollectResUI;

/// One flying icon of a volley: it takes off after its delay (a single task of the scheduler),
/// flies a parabola for `_runTime` seconds while fading out in its second half, and reports to
/// its volley when it lands.
class CollectResUIItem : public eng::Component {
public:
    // ---- layout fields ----
    eng::Ref<eng::CanvasGroup> _canvasGroup;  ///< the fade group

    float _v0 = 0;                         ///< vertical start speed, world units per second
    float _a0 = 0;                         ///< vertical acceleration
    float _v1 = 0;                         ///< horizontal start speed
    float _a1 = 0;                         ///< horizontal acceleration
    float _runTime = 1;                    ///< flight time, seconds
    bool _startAni = false;                ///< flying
    float _elapseTime = 0;                 ///< seconds since take-off
    eng::Vector2 _anchor;                  ///< where it took off
    eng::Ref<BuildingCollectResUI> _root;  ///< the volley to report to

    /// Stops flying, cancels a pending take-off and makes the icon transparent.
    void Reset();
    /// Stands at `anchor`, draws new flight arguments, shows (transparent) and takes off after
    /// `delayTime` seconds.
    void StartFly(eng::Vector2 anchor, BuildingCollectResUI* root, float delayTime);
    /// `_v0` in [6, 8], `_a0` -14, `_v1` in [-3, 3], `_a1` 1.5 away from the centre.
    void RandomArguments();
    /// The take-off.
    void StartAnimation() { _startAni = true; }
    [[nodiscard]] float GetX(float t) const { return _v1 * t + _a1 * 0.5f * t * t; }
    [[nodiscard]] float GetY(float t) const { return _v0 * t + _a0 * 0.5f * t * t; }
    /// Opaque for the first half second, then fading linearly to 0 at 1 s.
    [[nodiscard]] static float GetAlpha(float t);
    /// Stops, hides and reports to the volley.
    void OnCompleted();

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void SetAlpha(float alpha);
};

/// The volley widget; the overlay hands one out for every collection and every battle hit, and it
/// never attaches itself to its building. It closes itself when its last icon has landed.
class BuildingCollectResUI : public MapSceneChildUI {
public:
    // ---- layout fields ----
    eng::Ref<eng::SceneObject> _goOil;      ///< template of an oil icon
    eng::Ref<eng::SceneObject> _goMetal;    ///< template of a metal icon
    eng::Ref<eng::SceneObject> _goUranium;  ///< template of a uranium icon
    eng::Ref<eng::SceneObject> _goNumber;   ///< the "+n" label

    std::vector<eng::Ref<eng::SceneObject>> _oilList;    ///< cloned oil icons, reused
    std::vector<eng::Ref<eng::SceneObject>> _metalList;  ///< cloned metal icons, reused
    std::vector<eng::Ref<eng::SceneObject>> _uranium;    ///< cloned uranium icons, reused
    int32_t _showNum = 0;                                ///< icons launched by the running volley
    int32_t _completeNum = 0;                            ///< of those, landed
    bool IsUsing = false;                                ///< a volley runs
    int64_t BuildingId = 0;                              ///< the building of the volley

    /// Goes under `parent`, shows and stands at the holder's view position; keeps no holder and
    /// takes the building's id.
    void Initialize(IMapUICtrl* holder, eng::Transform* parent = nullptr) override;
    /// A collection: metal or oil icons for the two factories, and the rising "+n" label.
    void PlayInHost(int32_t kind, int32_t resNumber);
    /// A battle hit: icons of resource type 1 metal, 2 oil, 3 uranium, 4 any one (200 of it).
    void PlayInBattle(int32_t iconType, int32_t resNumber);
    /// Launches ceil(n / 10) icons (1 to 15) of `list`, 0.03 s apart.
    void PlayFly(std::vector<eng::Ref<eng::SceneObject>>& list, int32_t resNumber);
    /// One icon landed; after the last the widget closes.
    void OnItemComplete();
    /// The icons a volley of `resNumber` launches.
    [[nodiscard]] static int32_t IconCount(int32_t resNumber);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    eng::SceneObject* TemplateOf(const std::vector<eng::Ref<eng::SceneObject>>& list) const;
};

}  // namespace wendle
