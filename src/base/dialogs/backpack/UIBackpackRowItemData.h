// One backpack entry (an item stack, a hero card or an equipment piece), a grid row of them, and
// the orders the backpack lists cards and equipment in.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace wendle {

class HeroCardData;
class HeroEquipData;

/// What one box of the backpack shows. A listed entry sets exactly one of the three; the
/// all-empty value is a blank box. The filter event carries these by shared pointer, which is
/// why the entry is a struct of the same name its payload forward-declares.
struct UIBackpackRowItemData {
    int64_t propID = 0;                        ///< the stack id of an item entry; 0 otherwise
    std::shared_ptr<HeroCardData> cardData;    ///< the card of a card entry, or null
    std::shared_ptr<HeroEquipData> equipData;  ///< the piece of an equipment entry, or null

    /// No stack id (0 or less), no card and no piece.
    [[nodiscard]] bool IsEmpty() const;
    /// The card's id, else the piece's id, else the stack id when 1 or more, else 0: the identity
    /// the dialog keeps as its chosen entry.
    [[nodiscard]] int64_t ID() const;
    /// `id` is this entry's identity (false for an empty entry).
    [[nodiscard]] bool IsSelf(int64_t id) const;
    /// The card's copies; the stack's count (0 once the stack is gone); 0 for a piece or nothing.
    [[nodiscard]] int64_t Number() const;
    /// True for an entry that is no item; for an item, whether its stack still exists.
    [[nodiscard]] bool PropIsActive() const;
};

/// A list of entries, shared the way the filter event carries them.
using BackpackEntries = std::vector<std::shared_ptr<UIBackpackRowItemData>>;

/// One grid row: at most 5 entries.
struct UIBackpackRowData {
    static constexpr size_t kBoxes = 5;  ///< boxes per row
    BackpackEntries showData;            ///< the row's entries, in order
};

/// Packs `entries` in order into rows of five (null entries left out), replacing `rows`; whether
/// one of them has the identity `id`.
bool PackBackpackRows(const BackpackEntries& entries, int64_t id, std::vector<UIBackpackRowData>& rows);

/// Sorts card entries stably: worn first, then quality, level and ability, all descending.
void SortBackpackCards(BackpackEntries& entries);
/// Sorts equipment entries stably: worn first, then quality, part, score, suit, star and level,
/// all descending, then the piece's id ascending.
void SortBackpackEquips(BackpackEntries& entries);

}  // namespace wendle
