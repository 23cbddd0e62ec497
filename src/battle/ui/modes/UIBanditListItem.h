// A participant row of the bandit join dialog: the player's name and up to three crossed marks for the hit points
// they took.
#pragma once

#include <vector>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"
#include "net/records/AllianceRecords.gen.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

namespace wendle {

class UIBanditListItem : public eng::Component {
public:
    static constexpr int kHatCount = 3;  ///< marks a row shows at most

    // ---- layout fields ----
    eng::Ref<eng::Text> _txtName;   ///< the participant's name
    eng::Ref<eng::Image> _imgHat1;  ///< first mark (child "imgX": the cross)
    eng::Ref<eng::Image> _imgHat2;  ///< second mark
    eng::Ref<eng::Image> _imgHat3;  ///< third mark

    /// Stores the record and redraws the row.
    void SetData(const CJsonBanditData& data);
    [[nodiscard]] const CJsonBanditData& Data() const { return _banditData; }
    /// The three marks, in order.
    [[nodiscard]] const std::vector<eng::Ref<eng::Image>>& Hats() const { return _hatList; }

protected:
    void Awake() override;

private:
    void BuildHats();
    void UpdateUI();

    std::vector<eng::Ref<eng::Image>> _hatList;  ///< the three marks
    CJsonBanditData _banditData;                 ///< the record shown
};

}  // namespace wendle
