// One hero training slot: a hero, a free place, a cooling place or a locked place, and the dialog its click opens;
// also a plain hero cell of the hero lists (show-only mode).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class Image;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

struct CJsonHeroesShareLevel;
class UICommonBreakLv;
class UIHeroBagItemData;
struct JCHeroTrainingSetData;

/// Registered as "UIHeroDrillSmallItem"; carries its own button, whose click goes to the slot's dialog.
class UIHeroDrillSmallItem : public eng::Component {
public:
    /// The slot states.
    static constexpr int32_t kStateHero = 0;
    static constexpr int32_t kStateFree = 1;
    static constexpr int32_t kStateCooling = 2;
    static constexpr int32_t kStateLocked = 3;

    static constexpr const char* kDetailDialog = "UIHeroDrillDetail";
    static constexpr const char* kChoiceDialog = "UIHeroDrillChoice";
    static constexpr const char* kSlotClearDialog = "UIHeroSlotClear";
    static constexpr const char* kSlotUnlockDialog = "UIHeroSlotUnlock";

    using Callback = std::function<void(int64_t)>;

    // ---- layout fields ----
    eng::Ref<eng::SceneObject> _goHero;   ///< the hero view
    eng::Ref<eng::Image> _imgHeroIcon;    ///< the portrait
    eng::Ref<eng::Image> _imgHeroType;    ///< the unit-type icon
    eng::Ref<eng::Text> _txtHeroLv;       ///< the level
    eng::Ref<eng::SceneObject> _goStar;   ///< the parent of the stars
    eng::Ref<eng::Image> _imgStar;        ///< the star template
    eng::Ref<eng::SceneObject> _goPlus;   ///< the free view
    eng::Ref<eng::SceneObject> _goTimer;  ///< the cooling view
    eng::Ref<eng::Text> _txtTimer;        ///< the countdown
    eng::Ref<eng::SceneObject> _goLock;   ///< the locked view
    eng::Ref<eng::Image> _imgLock;        ///< the lock picture
    eng::Ref<eng::Text> _txtLock;         ///< the unlock condition
    eng::Ref<eng::Image> _imgUnlockCost;  ///< the picture of the unlock cost item
    eng::Ref<eng::Text> _txtUnlockCost;   ///< the amount of the unlock cost
    eng::Ref<UICommonBreakLv> _imgBreak;  ///< the break-level badge (optional)
    eng::Ref<eng::Image> _imgSelect;      ///< the selection highlight
    eng::Ref<eng::Image> _imgDot;         ///< the red dot

    /// Registers the layout type (once).
    static void RegisterClass();

    /// A slot of the training dialog: its hero, or its free or cooling place.
    void SetConfig(std::shared_ptr<CJsonHeroesShareLevel> record);
    /// Show-only mode: a hero cell whose click goes to the callback.
    void SetConfig(std::shared_ptr<UIHeroBagItemData> data);
    /// A locked slot `id`; only the first locked slot shows its condition or cost.
    void SetLock(int32_t id);
    /// Whether slot `id` is the first slot without a record, in slot order.
    [[nodiscard]] static bool CheckFirstLock(int32_t id);
    /// Shows the view of the state and hides the others.
    void CheckUI();
    /// Sets the red dot for the state, then shows the state's view.
    void CheckDot();
    /// One countdown tick.
    void OnTimer();
    /// The level text "Lv.{level}"; hides the break badge.
    void SetLevel(int32_t level);
    void SetGreenLv(bool green);
    /// Shows the highlight exactly when this cell's hero is `heroID`.
    void SetSelect(int64_t heroID);
    void SetCallback(Callback callback) { _callback = std::move(callback); }
    /// Destroys the star copies.
    void ClearList();

    void OpenDetail();
    void OpenChoice();
    void OpenSlotClear();
    void OpenUnlock();
    /// The click of the cell's own button.
    void OnClick();

    [[nodiscard]] int32_t State() const { return _index; }
    [[nodiscard]] int64_t HeroID() const;
    [[nodiscard]] const std::vector<eng::Ref<eng::SceneObject>>& Stars() const { return _starsList; }
    [[nodiscard]] bool GotoUnlock() const { return _gotoUnlock; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowHero();
    /// Sets the free or the cooling state from the record's cooldown and starts or stops the timer.
    void CheckCD();
    [[nodiscard]] int32_t Remaining() const;
    void StopTimer();
    void ShowStars(int32_t count);

    int32_t _index = 0;
    std::shared_ptr<CJsonHeroesShareLevel> _heroesShareLevel;
    std::shared_ptr<const JCHeroTrainingSetData> _slotData;
    std::shared_ptr<UIHeroBagItemData> _bagItemData;
    std::vector<eng::Ref<eng::SceneObject>> _starsList;
    bool _gotoUnlock = false;
    int64_t _timeCD = 0;
    bool _onlyShow = false;
    Callback _callback;
};

}  // namespace wendle
