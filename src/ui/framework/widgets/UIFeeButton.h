// A button with a label and a price line that turns red when the player cannot pay.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "config/items/fwd.h"
#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class Text;
}

namespace wendle {

enum class EType : int32_t;

/// Shows a label and a fee; with the check on, the fee is red while the player holds less of
/// its kind than it, white otherwise. The layout binds its button's click to `OnClick`.
class UIFeeButton : public eng::Component {
public:
    // ---- layout fields ----
    eng::Ref<eng::Text> txtBtnLabel;  ///< the label
    eng::Ref<eng::Text> txtFeeCnt;    ///< the fee

    /// Nothing for a null cost; else the fee form with the cost's amount and kind.
    void SetShowContent(const std::string& btnlabel, const JCItemData* cost, std::function<void()> callback,
                        bool bCheck);
    /// Stores the callback, fee, kind and check switch, shows the label, then `RefreshContent`.
    void SetShowContent(const std::string& btnlabel, int64_t feeCnt, std::function<void()> callback, int32_t tp,
                        bool bCheck);
    /// The fee with thousands separators, coloured by affordability when the check is on.
    void RefreshContent();
    /// Calls the callback when one is set.
    void OnClick();

    [[nodiscard]] int64_t CheckCnt() const { return _checkCnt; }
    [[nodiscard]] EType CTp() const { return _cTp; }

protected:
    bool CopyTo(eng::Component& copy, const eng::CloneMap& map) const override;

private:
    std::function<void()> _callback;  ///< called by a click
    int64_t _checkCnt = 0;            ///< the fee
    EType _cTp{};                     ///< the fee's kind
    bool _bCheck = false;             ///< colour the fee by affordability
};

}  // namespace wendle
