// What a click on a hero cell opens: the hero details, the fragment details and the bag-expansion confirmation,
// shared by the compact cell, the wide card and the roster.
#pragma once

#include <cstdint>
#include <memory>

namespace wendle {

class UIHeroBagItemData;
struct PropData;

/// The dialogs the hero cells open by registered name, and the one purchase a cell may send.
struct HeroCellOpen {
    static constexpr const char* kHeroDetails = "UIHeroDetails";                ///< a hero's details
    static constexpr const char* kFragmentDetails = "UIHeroFragmentDetails";    ///< the compact cell's fragment dialog
    static constexpr const char* kFragmentDetails2 = "UIHeroFragmentDetails2";  ///< the wide card's fragment dialog
    static constexpr int32_t kHeroAltarGuideStep = 9;                           ///< the altar tutorial's hero click

    /// Opens the hero details on the record (tab 1, behind the waiting screen); at the altar tutorial's hero-click
    /// step the tutorial is told to go on first.
    static void OpenHero(const std::shared_ptr<UIHeroBagItemData>& record);
    /// Opens the fragment dialog `dialog` on the item.
    static void OpenFragment(const std::shared_ptr<PropData>& prop, const char* dialog);
    /// The two-button confirmation of a bag expansion at the current price; its second button checks the credits
    /// (the standard pop-up when short) and buys one place.
    static void ConfirmExpansion();
};

}  // namespace wendle
