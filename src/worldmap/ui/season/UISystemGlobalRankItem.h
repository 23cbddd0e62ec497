// One row of the season ranking: a player or an alliance, with its rank styling; also the own pinned row.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"
#include "ui/common/widgets/IScrollViewFillItem.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

namespace wendle {

struct CJsonPlayerBase;
struct CJsonUnionBase;

/// Set in the layout; the list fills it through `SetFillParam`, the dialog fills the own row through `SetPlayer` and
/// `SetUnion`.
class UISystemGlobalRankItem : public eng::Component, public IScrollViewFillItem {
public:
    static constexpr const char* kBadgeRoot = "Assets/ArtResources/Textures/Atlas/Hall/";

    /// A player record draws a player row, an alliance record an alliance row (when the record or the kind changed);
    /// anything else is ignored.
    void SetFillParam(const AnyRef& param, int32_t index) override;
    /// The own player row.
    void SetPlayer(std::shared_ptr<CJsonPlayerBase> player);
    /// The own alliance row at list position `idx` (−1 outside the list).
    void SetUnion(std::shared_ptr<CJsonUnionBase> entry, int32_t idx);
    /// The own row's rank and not-ranked text.
    void SetVisible();
    /// Finds the alliance in the season's alliance list and writes its live position; false when it is not there.
    bool CheckRank();
    /// Does nothing.
    void ClearList() {}

    [[nodiscard]] bool PlayerInfo() const { return _playerInfo; }
    [[nodiscard]] int32_t Idx() const { return _idx; }

    eng::Ref<eng::Text> _txtRank;
    eng::Ref<eng::Text> _txtPlayer;
    eng::Ref<eng::Text> _txtPoint;
    eng::Ref<eng::Image> _imgTop;  ///< the badge of ranks 1 to 3
    eng::Ref<eng::Text> _txtLv;
    eng::Ref<eng::Text> _txtUnion1;  ///< an alliance row's name
    eng::Ref<eng::Text> _txtUnion2;  ///< a player row's alliance
    eng::Ref<eng::Text> _txtServer;
    eng::Ref<eng::Text> _txtEmpty;  ///< not ranked (optional)
    eng::Ref<eng::Image> _imgFlag1;
    eng::Ref<eng::Image> _imgFlag2;

private:
    void RefreshPlayer();       ///< `_RefreshContent`
    void RefreshUnion();        ///< `_RefreshContentUnion`
    void StyleRank(int32_t r);  ///< the colour and badge of rank r

    int32_t _idx = 0;
    std::shared_ptr<CJsonPlayerBase> _player;
    std::shared_ptr<CJsonUnionBase> _union;
    bool _playerInfo = false;
};

}  // namespace wendle
