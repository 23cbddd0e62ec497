// The medal cell: background, icon, coloured name, level, stars, hero badge, lock, up-arrow, red dot and the art
// effect over the icon; a click goes to the owner.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Life.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/scene/Component.h"

namespace eng {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class GrayGraphics;
class MedalData;
class RedDotCom;
class TabButton;
class UICommonStar;

/// Registered as "UIMedalItem". Its references are set in the layout; it reads everything from the medal shown and
/// never sends a request. Owners call `Show` first and then switch parts off with the setters.
class UIMedalItem : public eng::Component {
public:
    using ClickAction = std::function<void(const std::shared_ptr<MedalData>&)>;
    static constexpr const char* kAtlasRoot = "Assets/ArtResources/Textures/Atlas/Medal/";
    static constexpr const char* kEffectRoot = "Assets/ArtResources/Effect/";
    /// Hero ids from here on are not heroes of the roster and get no badge.
    static constexpr int32_t kNoBadgeHeroId = 9999;
    static constexpr float kEffectPollSeconds = 0.01f;

    // ---- layout fields ----
    eng::Ref<eng::Image> _imgQuality;
    eng::Ref<eng::Image> _imgMedalIcon;  ///< also the parent of the art effect
    eng::Ref<eng::Image> _imgType;
    eng::Ref<eng::SceneObject> _typeFram;  ///< the hero badge's frame (sic)
    eng::Ref<TabButton> _toggleUp;
    eng::Ref<UICommonStar> _comStar;
    eng::Ref<eng::Text> _txtName;
    eng::Ref<eng::Text> _txtLevel;
    eng::Ref<eng::Button> _btnClick;
    eng::Ref<eng::SceneObject> _goLock;
    eng::Ref<GrayGraphics> _grayGraphics;
    eng::Ref<RedDotCom> _comRed;

    /// Registers the layout type (once).
    static void RegisterClass();

    void SetClickCallback(ClickAction clickAction);
    /// Draws the whole cell from `showData`.
    void Show(const std::shared_ptr<MedalData>& showData);
    void SetName(const std::string& name);
    void SetLevel(const std::string& level);
    void SetStarInfo();
    void SetTypeIcon();
    void SetQuality();
    void SetUpEnable(bool isShow);
    /// Keeps the running effect when `id` is the one shown; else replaces it (0: none).
    void SetEffect(int32_t id);
    void SetUnlockRedEnable(bool isShow);
    void SetLockState(bool isLock);
    void SetGray(bool isGray);
    void SetEnableStar(bool enable);
    void SetTypeEnable(bool enable);
    /// True while the cell is active and shows medal `id`.
    [[nodiscard]] bool IsSelf(int32_t id) const;
    void OnClickIcon();

    [[nodiscard]] const std::shared_ptr<MedalData>& ShowData() const { return _showData; }
    [[nodiscard]] int32_t EffectResID() const { return _effectResID; }
    /// The effect object over the icon; null when none.
    [[nodiscard]] eng::SceneObject* EffectObject() const { return _goEffect.get(); }

private:
    void ShowEffect();
    /// Polls the resource cache until `effectPath` is loaded, then calls `callback` once.
    eng::Routine WaitEffect(std::string effectPath, std::function<void()> callback);

    std::shared_ptr<MedalData> _showData;
    ClickAction _clickAction;
    int32_t _effectResID = 0;
    eng::Ref<eng::SceneObject> _goEffect;
    eng::RoutineHandle wait_;   // the running WaitEffect, if any
    bool loadPending_ = false;  // the shown effect's asset was still loading when last asked
};

}  // namespace wendle
