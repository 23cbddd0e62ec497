// One alliance of a system city's declaration list: name with server, level, members and strength.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class Text;
}  // namespace eng

namespace wendle {

struct CJsonSlgUnionBaseData;

/// Its texts are set in the row layout; the own alliance's row is drawn in green, the others in white.
class UIDeclareWarListItem : public eng::Component {
public:
    /// Draws `data`; `selfUnionId` is the player's alliance.
    void SetData(std::shared_ptr<CJsonSlgUnionBaseData> data, int64_t selfUnionId);

    [[nodiscard]] const std::shared_ptr<CJsonSlgUnionBaseData>& Data() const { return _data; }

    eng::Ref<eng::Text> _txtAllianceName;
    eng::Ref<eng::Text> _txtLevel;
    eng::Ref<eng::Text> _txtCnt;
    eng::Ref<eng::Text> _txtCapability;

private:
    std::shared_ptr<CJsonSlgUnionBaseData> _data;
};

}  // namespace wendle
