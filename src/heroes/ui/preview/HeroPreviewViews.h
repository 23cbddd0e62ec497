// The item widgets' hero preview, answered by the hero preview pop-up.
#pragma once

#include <cstdint>

#include "ui/shared/ItemDetailViews.h"

namespace wendle {

/// A tap on a hero in an item cell presents it in `UIHeroPreview`.
class HeroPreviewViews final : public ItemDetailViews {
public:
    /// Installs a new one.
    static void Install();

    void ShowHeroPreview(int32_t heroId, bool maxLevel) override;
    [[nodiscard]] bool IsHeroPreviewShowing() override;
};

}  // namespace wendle
