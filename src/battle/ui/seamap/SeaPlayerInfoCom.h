// The activity panel of a sea-map player marker: the player's cross-server activity score.
#pragma once

#include <optional>

#include "battle/ui/seamap/SeaUnitInfoData.h"
#include "config/tables/JCActivity.gen.h"
#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class RectTransform;
class Text;
}  // namespace eng

namespace wendle {

/// `SeaPlayerInfoCom`: shown in place of the marker's name label on another player's island while the
/// cross-server PvP activity runs.
class SeaPlayerInfoCom : public eng::Component {
public:
    /// The cross-server PvP activity's type.
    static constexpr int32_t kSSPVP = 20009;

    // ---- layout fields ----
    eng::Ref<eng::Text> _txtPlayerName;     ///< the player's name, copied from the marker's label
    eng::Ref<eng::Text> _txtUnionName;      ///< its parent is the panel's alliance row
    eng::Ref<eng::Text> _txtActivityScore;  ///< the player's activity score

    /// Keeps the marker's name label and hides the panel; shows the panel with the record's score when the marker
    /// is another player's while the activity is open and neither in its display nor its preview time.
    void Show(const SeaUnitInfoData& data, eng::Text* txtBaseName);
    /// Shows the panel exactly when `isShow`, and the marker's name label exactly when not.
    void SetState(bool isShow);

    [[nodiscard]] const SeaUnitInfoData& Data() const { return _data; }

protected:
    void Awake() override;

private:
    eng::Ref<eng::Text> _txtBaseName;
    std::optional<JCActivityData> _activityData;
    SeaUnitInfoData _data;
    eng::Ref<eng::RectTransform> _rectTransform;
};

}  // namespace wendle
