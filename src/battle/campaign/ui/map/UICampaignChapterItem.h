// One chapter row of the campaign's popular-science dialog: title, banner, and the selection mark.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "config/tables/CampaignTables.gen.h"
#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

/// Its references are set in the layout. A tap reports the row's index through `ClickAction`, which the
/// popular-science dialog sets.
class UICampaignChapterItem : public eng::Component {
public:
    /// Keeps the row's layout fields in the program (they are declared when it starts).
    static void RegisterClass();

    static constexpr const char* kIconRoot = "Assets/ArtResources/Textures/Icons/Campaign/";

    /// The tap report of every chapter row; empty while no dialog listens.
    [[nodiscard]] static std::function<void(int32_t)>& ClickAction();

    void InitBase();
    void Show(const JCCampaignChapterData* chapterCfg, int32_t index);
    void SetSelect(bool isSelect);
    void OnClick();

    [[nodiscard]] int32_t Index() const { return _index; }

    // ---- layout fields ----
    eng::Ref<eng::Text> _txtTitle;
    eng::Ref<eng::Text> _txtProcess;
    eng::Ref<eng::Image> _imgBannar;  ///< the banner (sic)
    eng::Ref<eng::SceneObject> _goComplete;
    eng::Ref<eng::SceneObject> _goSelect;
    eng::Ref<eng::Button> _btnClick;

protected:
    void Awake() override { InitBase(); }

private:
    int32_t _index = 0;
    std::optional<JCCampaignChapterData> _chapterData;
};

}  // namespace wendle
