// One row of the world-map ranking: the place with its medal, the player's name and score.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Life.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "ui/common/widgets/IScrollViewFillItem.h"

namespace eng {
class Button;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

struct CJsonPlayerBase;

/// The rank list's row template; its references are set in the layout. The parameter is a `CJsonPlayerBase`; the
/// place shown is the row's position + 1, so the empty reserved rows show their place too.
class UISlgOnRankItem : public eng::Component, public IScrollViewFillItem {
public:
    /// A tap on a row, with its entry; nothing sets it yet.
    using Callback = std::function<void(const std::shared_ptr<CJsonPlayerBase>&, UISlgOnRankItem&)>;

    // ---- layout fields ----
    eng::Ref<eng::SceneObject> imgRank1;
    eng::Ref<eng::SceneObject> imgRank2;
    eng::Ref<eng::SceneObject> imgRank3;
    std::vector<eng::Color> colorsTxt;  ///< [0] the normal colour; with four, [1] to [3] those of places 1 to 3
    eng::Ref<eng::Text> txtRank;
    eng::Ref<eng::Text> txtUserName;
    eng::Ref<eng::Text> txtScore;
    eng::Ref<eng::Button> btnClick;  ///< optional

    /// Called on a row tap when set (a hook left unset).
    static Callback& ClickCallback();

    ~UISlgOnRankItem() override;

    void SetFillParam(const AnyRef& param, int32_t index) override;
    /// Where a pop-up menu of the row would point: the name, else the row.
    [[nodiscard]] eng::Vector3 GetPopMenuPosition() const;

    [[nodiscard]] int32_t Index() const { return _idx; }
    [[nodiscard]] const std::shared_ptr<CJsonPlayerBase>& Player() const { return _player; }

    /// True once the row type is known to layouts.
    static bool Shipped();

protected:
    void OnEnable() override;

private:
    void Refresh();
    void OnClick();  ///< `_OnClick`

    std::shared_ptr<CJsonPlayerBase> _player;
    int32_t _idx = 0;
};

}  // namespace wendle
