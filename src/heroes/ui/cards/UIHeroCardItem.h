// A slot of the hero cards dialog: free, locked (with the tip that says why) or holding a card the hero wears;
// it forwards the card's double tap to the dialog that owns it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/UiTypeTable.h"

namespace eng {
class SceneObject;
}  // namespace eng

namespace wendle {

class HeroCardData;
class HeroCardItem;

/// Registered as "UIHeroCardItem". Its references are set in the layout: the card cell and a lock node, whose
/// clickable area (a button on it, when there is one) shows the lock tip.
class UIHeroCardItem : public eng::Component {
public:
    using CardAction = std::function<void(const std::shared_ptr<HeroCardData>&)>;

    // ---- layout fields ----
    eng::Ref<HeroCardItem> _equipItem;
    eng::Ref<eng::SceneObject> _goLock;

    CardAction clickAction;    ///< the owner's action on a double tap of a worn card
    int32_t posIndex = -1;     ///< 1 to 3: a group's slot; 4: an all-round slot
    bool isWear = false;       ///< the slot shows a card the hero wears
    int32_t wearIndex = -1;    ///< where the card was placed (0 to 2 in a group, 1 or 2 all-round)
    int32_t unlockLevel = -1;  ///< the hero level that opens the slot; -1 when the lock is not by level

    /// Registers the layout type (once).
    static void RegisterClass();
    /// The layout fields, which a derived cell registers as its own too (a layout made for it wires them).
    [[nodiscard]] static std::vector<eng::UiField> Fields();
    /// The widget rows of a slot of registered type `type` at `path`, its lock node a button.
    [[nodiscard]] static std::vector<eng::WidgetRow> Widgets(const std::string& path,
                                                             const std::string& type = "UIHeroCardItem");

    /// Draws `equipData` without count; the upgrade arrow and button only with `isCanUp`.
    void Show(const std::shared_ptr<HeroCardData>& equipData, bool isWear, int32_t wearIndex, bool isCanUp);
    /// Forgets the card and hides the card cell.
    void SetEmpty();
    void SetLock(bool isLock, int32_t unlockLevel);
    /// Neither locked nor holding a worn card.
    [[nodiscard]] bool IsEmpty() const;
    [[nodiscard]] bool IsLock() const { return _isLock; }
    /// The slot holds a card of the same config as `data` (never for a free or locked slot).
    [[nodiscard]] bool CheckWeapon(const std::shared_ptr<HeroCardData>& data) const;
    /// A locked slot's tip; nothing for an open one.
    void ShowLockTip();
    /// The card cell's double tap: the owner's action for a worn card, the lock tip otherwise.
    virtual void OnDoubleClick(const std::shared_ptr<HeroCardData>& data);

    [[nodiscard]] const std::shared_ptr<HeroCardData>& EquipData() const { return _equipData; }

protected:
    void Awake() override;

    bool _isLock = false;
    std::shared_ptr<HeroCardData> _equipData;
};

}  // namespace wendle
