// The colours, medal marks, flags and names of the ranking rows.
#include "player/ui/rank/RankRowStyle.h"

#include "engine/core/Log.h"
#include "engine/core/Result.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/shared/WidgetShow.h"
#include "util/io/UtilityFile.h"
#include "util/text/SafeNameText.h"

namespace wendle {

namespace {
// Turns ranks, row indices and names received as text into what a ranking row shows. The functions
// keep no state and work on the widgets they are handed, so they can be called in any order.
constexpr const char* kFlagFolder = "flags";  ///< stands for the sprite folder a flag name must stay in
}  // namespace

eng::Color RankRowStyle::ColourOf(const std::vector<eng::Color>& colours, int32_t rank) {
    // The lower bound keeps a negative rank from becoming a huge index in the cast. With four
    // colours, rank 2 takes element 2 and rank 7 falls back to element 0.
    if (colours.size() == 4 && rank >= 0 && rank <= 3) {
        return colours[static_cast<size_t>(rank)];
    }
    return colours.empty() ? eng::Color::White() : colours.front();
}

void RankRowStyle::ShowMedals(const std::array<eng::SceneObject*, 3>& medals, int32_t idx) {
    for (size_t i = 0; i < medals.size(); ++i) {
        // Index 1 shows the second mark and hides the others; index 3 or more hides all three.
        widget_show::SetShown(medals[i], idx == static_cast<int32_t>(i));
    }
}

void RankRowStyle::Paint(std::initializer_list<eng::Text*> texts, const eng::Color& colour) {
    for (eng::Text* t : texts) {
        if (t) {
            t->SetColor(colour);
        }
    }
}

void RankRowStyle::ShowFlag(eng::Image* img, const std::string& name, bool shown) {
    // The joined path serves only as a check; the sprite is set from the bare name.
    if (shown && !Utility::SafeJoin(kFlagFolder, name).ok()) {
        eng::Logger::Write(eng::LogType::Warning, "ranking: an alliance flag name outside its folder is hidden");
        shown = false;
    }
    widget_show::SetShown(img, shown);
    if (shown) {
        ImageRefHelperExt::SetSpriteDynamic(img, name);
    }
}

std::string RankRowStyle::NameText(const std::string& name) { return text::SafeNameText(name); }

}  // namespace wendle
