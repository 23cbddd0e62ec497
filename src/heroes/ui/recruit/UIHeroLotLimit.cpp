// The limited recruitment page's hero, rows and registration.
#include "heroes/ui/recruit/UIHeroLotLimit.h"

#include "activities/LotteryMgr.h"
#include "foundation/text/AsciiText.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/WidgetBinding.h"

namespace wendle {

// The limited page's widgets: the featured pages' shared ones.
const BindTable<UIHeroLotLimit>& UIHeroLotLimit::Bindings() {
    // Built on the first call and kept for the program's life, so the returned reference stays
    // valid. Each shared row is converted to this page's row type, which is why the shared table
    // cannot be returned directly.
    static const BindTable<UIHeroLotLimit> table = [] {
        BindTable<UIHeroLotLimit> t;
        for (BoundWidget<UIHeroLotFeatured>& row : SharedBindings()) {
            t.emplace_back(std::move(row));
        }
        return t;
    }();
    return table;
}

const LayoutHintTable& UIHeroLotLimit::LayoutHints() {
    static const LayoutHintTable hints = SharedLayoutHints();
    return hints;
}

void UIHeroLotLimit::RegisterClass() {
    RegisterBoundWithHints<UIHeroLotLimit, UIAttach>(kResKey, true, Bindings(), LayoutHints());
}

int32_t UIHeroLotLimit::RowId(EDraw draw) {
    using T = LotteryMgr::ELotteryType;
    switch (draw) {
        case kSingle:
            return static_cast<int32_t>(T::LIMIT_SINGLE);
        case kThree:
            return static_cast<int32_t>(T::LIMIT_THREE);
        case kThirty:
            return static_cast<int32_t>(T::LIMIT_THIRTY);
    }
    // Reached only by a value outside the three draws, which yields 0 instead of a pool id.
    return 0;
}

int32_t UIHeroLotLimit::FeaturedHero(const JCActivityData& config) {
    // Missing extra data and an id that does not parse both give 0, so callers see one value for
    // no featured hero; the text "12" gives 12.
    return config.extraData ? ParseAsciiInt<int32_t>(config.extraData->heroId).value_or(0) : 0;
}

}  // namespace wendle
