// The battle list of a war cycle: the two alliances above it and one row per battle.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class Image;
class RectTransform;
class Text;
}  // namespace eng

namespace wendle {

struct CJsonAllianceCampaignResult;
struct CJsonBattleLog;
class ScrollViewEx;
class UIAllianceWarLogBattleItem;

/// A plain widget component; its widgets are set in the layout. Rows are copies of `_logTemp` that the scroll view
/// recycles; each row's battle widget is looked up once and remembered.
class UIAllianceWarLogBattleCom : public eng::Component {
public:
    using LogList = std::vector<std::shared_ptr<CJsonBattleLog>>;

    // ---- layout fields ----
    eng::Ref<eng::Text> _tetSelfName;    ///< the own alliance's name (sic)
    eng::Ref<eng::Text> _tetTargetName;  ///< the rival's name (sic)
    eng::Ref<eng::Image> _imgSelf;
    eng::Ref<eng::Image> _imgTarget;
    eng::Ref<eng::RectTransform> _logTemp;  ///< the row template
    eng::Ref<ScrollViewEx> _scrollView;

    /// The header: the own alliance left, the rival right ("???" without one). Without an own result the own
    /// alliance's id stands in, with "???" for its name and no flag.
    void ShowUnion(const std::shared_ptr<CJsonAllianceCampaignResult>& self,
                   const std::shared_ptr<CJsonAllianceCampaignResult>& target);
    /// Lists `showData` (absent counts as empty) at once.
    void Show(std::shared_ptr<LogList> showData);
    /// Fills row `row` with battle `index`.
    void UpdateList(int32_t index, eng::RectTransform* row);

    [[nodiscard]] const std::shared_ptr<LogList>& ShowData() const { return _showData; }
    [[nodiscard]] int64_t SelfUnionID() const { return _selfUnionID; }

protected:
    void Awake() override;

private:
    std::shared_ptr<LogList> _showData = std::make_shared<LogList>();               ///< the battles listed
    std::map<eng::RectTransform*, eng::Ref<UIAllianceWarLogBattleItem>> _listItem;  ///< each row's battle widget
    int64_t _selfUnionID = 0;                                                       ///< who stands left
};

}  // namespace wendle
