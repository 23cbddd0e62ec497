// The popular-science dialog's chapter description: its banner, title and text.
#pragma once

#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

namespace wendle {

struct JCCampaignChapterData;

/// Its references are set in the layout.
class UICampaignChapterDescCom : public eng::Component {
public:
    /// The chapter banners' folder.
    static constexpr const char* kIconRoot = "Assets/ArtResources/Textures/Icons/Campaign/";

    /// Keeps the widget's layout fields in the program (they are declared when it starts).
    static void RegisterClass();

    void ShowDesc(const JCCampaignChapterData& chapter);

    // ---- layout fields ----
    eng::Ref<eng::Image> _imgBannar;  ///< (sic) the banner
    eng::Ref<eng::Text> _txtTitle;
    eng::Ref<eng::Text> _txtDesc;
};

}  // namespace wendle
