// The star row.
#include "ui/shared/UICommonStar.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFields.h"
#include "ui/framework/ImageRefHelperExt.h"

namespace wendle {
namespace {

// Draws a star count on a fixed row of slots, wrapping higher counts around in further tiers.
// SetStarNumber sets the slot count, SetMaxStar the number of positions and SetStar paints, so the
// first two come before it; neither repaints. All drawing goes through _imgStars, which finds the
// slot images by child name and caches them until SetStarNumber clears the cache.
void RegisterType(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<UICommonStar>("UICommonStar", {Int32<UICommonStar>(
                                                      "star", [](const UICommonStar& s) { return s.star; },
                                                      [](UICommonStar& s, int32_t v) { s.star = v; }),
                                                  String<UICommonStar>(
                                                      "sprNameOff", [](const UICommonStar& s) { return s.sprNameOff; },
                                                      [](UICommonStar& s, const std::string& v) { s.sprNameOff = v; }),
                                                  String<UICommonStar>(
                                                      "sprRoot", [](const UICommonStar& s) { return s.sprRoot; },
                                                      [](UICommonStar& s, const std::string& v) { s.sprRoot = v; })});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterType);
    return true;
}();

}  // namespace

// Clearing the cache makes the next _imgStars call look the children up again with the new count.
void UICommonStar::SetStarNumber(int n) {
    __imgStars.clear();
    _starNumber = n;
}

// A missing child still takes an entry, a null one, so index i always means "imgStar" plus i.
const std::vector<eng::Ref<eng::Image>>& UICommonStar::_imgStars() {
    if (__imgStars.empty()) {
        for (int i = 0; i < _starNumber; ++i) {
            eng::SceneObject* child = GameObject().FindChild("imgStar" + std::to_string(i));
            __imgStars.emplace_back(child ? child->GetComponent<eng::Image>() : nullptr);
        }
    }
    return __imgStars;
}

void UICommonStar::SetMaxStar(int m) {
    _maxStar = m;
    const auto& slots = _imgStars();
    for (size_t i = 0; i < slots.size(); ++i) {
        if (eng::Image* img = slots[i].get()) {
            // With five slots, m = 3 shows slots 0 to 2 and m = 10 shows all five.
            img->GameObject().SetActive(static_cast<int>(i) < m);
        }
    }
}

void UICommonStar::SetStar(int s) {
    star = std::min(s, _maxStar);
    if (_maxStar < 1 || _starNumber < 1) {
        return;  // no positions, or no slots to wrap around
    }
    const auto& slots = _imgStars();
    const int lastTier = static_cast<int>(_allStarImg.size()) - 1;
    // Positions are painted in ascending order, so a higher tier overwrites a lower one. With 5
    // slots, 10 positions and 7 stars, 0 to 4 draw the first sprite, 5 and 6 draw the second over
    // slots 0 and 1, and 7 to 9 are skipped.
    for (int i = 0; i < _maxStar; ++i) {
        // Tiers beyond the last sprite reuse it: position 15 with 5 slots is tier 3, held to 2.
        std::string sprite = _allStarImg[static_cast<size_t>(std::min(i / _starNumber, lastTier))];
        if (i >= star) {
            // Only the first row goes dark; a higher position keeps what a lower tier drew.
            if (i >= 5) {
                continue;
            }
            sprite = sprNameOff;
        }
        const size_t slot = static_cast<size_t>(i % _starNumber);
        if (slot < slots.size()) {
            ImageRefHelperExt::SetSpriteDynamic(slots[slot].get(), sprite, sprRoot);
        }
    }
}

}  // namespace wendle
