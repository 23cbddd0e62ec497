// A developer's spawner for a running battle: a button bar along the bottom of the screen places
// units, super weapons and traps by hand. Nothing in the game makes one; it removes itself when
// no battle exists. (sic)
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ecs/UnitState.gen.h"
#include "engine/math/Vector2.h"
#include "events/catalog/HomeBaseMapEvents.gen.h"
#include "events/CEventOwner.h"

namespace wendle {

/// The spawner. Its units carry instance id 0 and bypass the command system and the replay
/// record, so a battle it touched cannot be replayed; that is why only a debug build (or a
/// program that allows it explicitly) may make one.
class UnitsCreaterTest : public CEventOwner {  // (sic)
public:
    /// What a map tap does.
    enum class ActionStyle { None = 0, PlaceUnit = 1, SuperWeapon = 2, SuperTrap = 3 };

    /// One button of the bar: its x measured from the right edge, its width, its label.
    struct Button {
        int xFromRight = 0;
        int width = 0;
        std::string label;  ///< empty for the text field
    };
    /// The bar's place: 50 pixels above the bottom edge, 40 pixels high.
    static constexpr int kBarBottom = 50;
    static constexpr int kBarHeight = 40;

    /// A new spawner, started; null unless spawners are allowed.
    [[nodiscard]] static std::unique_ptr<UnitsCreaterTest> Create();  // (sic)
    /// Spawners are allowed: true in a debug build; a program may allow them itself (the tests).
    [[nodiscard]] static bool Allowed();
    static void SetAllowed(bool allowed);

    ~UnitsCreaterTest();                                            // (sic)
    UnitsCreaterTest(const UnitsCreaterTest&) = delete;             // (sic)
    UnitsCreaterTest& operator=(const UnitsCreaterTest&) = delete;  // (sic)

    /// Each frame: without a battle world the spawner removes itself (true then).
    bool Update();
    /// The spawner removed itself.
    [[nodiscard]] bool Removed() const { return removed_; }
    /// The bar as drawn this frame, right to left.
    [[nodiscard]] std::vector<Button> Buttons() const;
    /// Presses the button with that label; false when there is none.
    bool Press(std::string_view label);
    /// Hands taps back to (true) or takes them from (false) the normal battle input.
    static void SetBattleSceneClickEnable(bool enable);

    bool isDefenser = true;                                  ///< places units for the defending side (sic)
    int level = 1;                                           ///< level of placed units
    eng::Vector2 trap;                                       ///< where a trap is placed
    DefenseOrder::Order order = DefenseOrder::Order::Await;  ///< given to placed defender army units
    ActionStyle action = ActionStyle::None;
    std::string unitType;  ///< the text field: a unit, weapon or trap type id

    [[nodiscard]] bool ClickEnable() const { return clickEnable; }

private:
    UnitsCreaterTest();  // (sic)
    void OnMapMouseEvent(const CEvent::MapMouseEvent& e);
    void Remove();

    bool clickEnable = false;
    bool removed_ = false;
};

}  // namespace wendle
