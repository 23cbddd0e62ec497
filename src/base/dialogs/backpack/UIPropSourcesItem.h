// One place an item can be obtained: its name and the jump there.
#pragma once

#include <cstdint>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class Button;
class Text;
}  // namespace eng

namespace wendle {

struct JCSourceData;

/// Registered as "UIPropSourcesItem"; its parts are set in the layout.
class UIPropSourcesItem : public eng::Component {
public:
    // ---- layout fields ----
    eng::Ref<eng::Text> _txtName;    ///< the source's name
    eng::Ref<eng::Button> _btnJump;  ///< the jump

    /// Takes the source row (none: the text stays as it was).
    void Show(int32_t sourcesID);
    /// Closes the description pop-up and the dialogs, then goes where the row says.
    void OnClickJump();

    [[nodiscard]] const JCSourceData* SourcesCfg() const { return _sourcesCfg; }

protected:
    void Awake() override;

private:
    const JCSourceData* _sourcesCfg = nullptr;  ///< the row, owned by the config table; null without one
};

}  // namespace wendle
