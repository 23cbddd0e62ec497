// The battle panel that slides in the first time a unit kind is placed: the attacker's weapons for that kind.
#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/ui/hud/BattleWeaponInfoCache.h"
#include "engine/core/Life.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/ui/LayoutSynthesizer.h"

namespace eng {
class CanvasGroup;
class Image;
class SceneObject;
}  // namespace eng

namespace wendle {

/// Queues the unit kinds' weapon lists and shows them one at a time, each as a 1.5 s slide-in. Its alpha group is
/// the one on its own object.
class UIBattleWeaponInfo : public eng::Component {
public:
    // ---- layout fields ----
    eng::Ref<eng::Image> _imgType;       ///< unit-kind picture
    eng::Ref<eng::SceneObject> _goRoot;  ///< parent of the weapon items
    eng::Ref<eng::SceneObject> _item;    ///< weapon item template: "imgBg", "imgIcon" pictures, "txtLv" label

    std::string _bgRoot = "Assets/ArtResources/Textures/Atlas/Battle2/";  ///< atlas of the kind and background sprites
    std::string _bgName = "zhgzs_bg_0";                                   ///< background sprite stem; + the quality
    eng::Vector3 _moveOffset{-280, 0, 0};                                 ///< slide-in offset from home

    /// Queues the weapons `list` of the unit kind `t`.
    void DisplayWeaponInfo(EWeaponEquipType t, std::vector<std::shared_ptr<WeaponData>> list);
    /// The widget rows of a made layout with this panel at `at`: the panel, its item template with the children the
    /// fill looks up by name (for a dialog's widget table).
    [[nodiscard]] static std::vector<eng::WidgetRow> WidgetRows(const std::string& at);
    /// Puts the panel off to the left of its home; the queue, the tweens and the alpha stay.
    void Hide();

    [[nodiscard]] size_t Queued() const { return _cacheList.size(); }
    [[nodiscard]] bool IsPlaying() const { return _isPlaying; }
    /// The entry on show, if any.
    [[nodiscard]] const std::optional<BattleWeaponInfoCache>& Current() const { return _curCache; }
    [[nodiscard]] eng::CanvasGroup* AlphaGroup() const { return group_.get(); }

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    void Show(BattleWeaponInfoCache cache);

    std::vector<std::shared_ptr<WeaponData>> _holdList;  ///< weapons of the entry on show
    eng::Vector3 _original;                              ///< home local position
    std::deque<BattleWeaponInfoCache> _cacheList;        ///< the queue
    std::optional<BattleWeaponInfoCache> _curCache;      ///< entry on show
    bool _isPlaying = false;                             ///< a slide-in runs
    eng::Ref<eng::CanvasGroup> group_;                   // the panel's alpha group
};

}  // namespace wendle
