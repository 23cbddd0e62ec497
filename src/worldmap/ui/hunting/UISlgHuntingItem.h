// One row of the hunting dialog's ranking head: name, points and rank with its colour and badge.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Life.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "ui/common/widgets/IScrollViewFillItem.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

namespace wendle {

struct CJsonPlayerBase;

/// The hunting screens' rank colours and top badges.
struct HuntingRankStyle {
    static constexpr const char* kBadgeRoot = "Assets/ArtResources/Textures/Atlas/Hall/";
    static constexpr eng::Color kFirst{1, 0, 0, 1};
    static constexpr eng::Color kSecond{1, 0.92156863F, 0.015686275F, 1};
    static constexpr eng::Color kThird{0, 1, 0, 1};

    /// The colour of rank `rank` (counted from 1): red, yellow, green, else white.
    [[nodiscard]] static eng::Color ColourOf(int64_t rank);
    /// Shows the badge "rank_<rank>" for ranks 1 to 3 and hides it otherwise.
    static void ShowBadge(eng::Image* badge, int64_t rank);
};

/// Set in the layout; the ranking list fills it through `SetFillParam`.
class UISlgHuntingItem : public eng::Component, public IScrollViewFillItem {
public:
    /// A player record other than the shown one is drawn; anything else is ignored.
    void SetFillParam(const AnyRef& param, int32_t index) override;

    [[nodiscard]] int32_t Index() const { return _index; }

    eng::Ref<eng::Text> _txtName;
    eng::Ref<eng::Text> _txtPoint;
    eng::Ref<eng::Text> _txtRank;
    eng::Ref<eng::Image> _imgTop;

private:
    void Refresh();

    int32_t _index = 0;
    std::shared_ptr<CJsonPlayerBase> _player;
};

}  // namespace wendle
