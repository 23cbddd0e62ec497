// What the hero screens that show a hero's equipment share: the four part slots bound under their holder, the
// exclusive piece's star lamps, and the exclusive cell's click (a tip while locked, else the exclusive dialog).
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/Life.h"

namespace eng {
class Image;
class SceneObject;
}  // namespace eng

namespace wendle {

class CGameUI;
class HeroData;
class HeroSpecialEquipData;
class UIHeroEquipPartData;

struct HeroEquipSlots {
    static constexpr int32_t kParts = 4;
    static constexpr const char* kEquipSpecial = "UIHeroEquipSpecial";        ///< the exclusive-equipment dialog
    static constexpr const char* kEquipStrengthen = "UIHeroEquipStrengthen";  ///< the strengthening dialog
    using Slots = std::map<int32_t, std::unique_ptr<UIHeroEquipPartData>>;

    /// The slots "goEquip1" to "goEquip4" found below `holder`, each with the equipment cell and red dot inside it
    /// and its cell hidden; the slot's own button calls `owner->OnClickRoot(part)` alone.
    template <class T>
    [[nodiscard]] static Slots Bind(eng::SceneObject* holder, T* owner) {
        Slots slots = Bind(holder);
        for (const auto& [n, slot] : slots) {
            OnRootClick(*slot, [owner, part = n] { owner->OnClickRoot(part); });
        }
        return slots;
    }
    /// The slots without click listeners (their buttons' run-time listeners removed).
    [[nodiscard]] static Slots Bind(eng::SceneObject* holder);
    /// Makes `listener` the only run-time listener of the slot's own button.
    static void OnRootClick(UIHeroEquipPartData& slot, eng::Delegate<void()> listener);
    /// The slot of `part`, or null.
    [[nodiscard]] static UIHeroEquipPartData* Find(const Slots& slots, int32_t part);
    /// Empties every slot, then shows each piece the hero wears in the slot of its part.
    static void ShowWorn(const Slots& slots, int64_t heroId);
    /// The lamps of an exclusive piece at `star`: 5 up to star 4, else 10, copies of `first` made as needed
    /// beside it; lamp i lit (`dialog`'s "ico_level_star_on") below `star`, the rest off, unused ones hidden.
    static void ShowLamps(std::vector<eng::Ref<eng::Image>>& lamps, eng::Image* first, int32_t star, CGameUI& dialog);
    /// The exclusive cell's click: nothing for null; a piece not activated while no hero of its type has reached
    /// the level limit gives the tip "equip_activate_16"; else the exclusive-equipment dialog opens on it.
    static void OpenSpecial(const std::shared_ptr<HeroSpecialEquipData>& data);
    /// Opens the strengthening dialog for `hero` on part `part` (1 to 4).
    static void OpenStrengthen(const std::shared_ptr<HeroData>& hero, int32_t part);
};

}  // namespace wendle
