// The campaign screen's top-left panel: the campaign's name and stage line, the help and the item-info buttons.
#pragma once

#include "battle/campaign/ui/screen/UICampaignComBase.h"
#include "engine/core/Life.h"

namespace eng {
class Button;
class Text;
}  // namespace eng

namespace wendle {

/// Node "goTopLeft"; its references are set in the layout.
class UICampaignTopLeft : public UICampaignComBase {
public:
    /// Keeps the panel's layout fields in the program (they are declared when it starts).
    static void RegisterClass();

    void ShowContent() override;
    /// The campaign's help text.
    void ShowInfo();
    /// The pop-up with the counts of the campaign's three items.
    void ShowPropInfo();

    static constexpr int32_t kItems[] = {18100, 18101, 18102};  ///< the items counted by the pop-up

    /// The campaign's name and its stage line.
    [[nodiscard]] eng::Text* TitleText() const { return _txtTitle.get(); }
    [[nodiscard]] eng::Text* StageText() const { return _txtStage.get(); }

    // ---- layout fields ----
    eng::Ref<eng::Text> _txtTitle;
    eng::Ref<eng::Text> _txtStage;
    eng::Ref<eng::Button> _btnInfo;
    eng::Ref<eng::Button> _btnPropInfo;

protected:
    void Awake() override;
};

}  // namespace wendle
