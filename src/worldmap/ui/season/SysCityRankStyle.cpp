// The colour, rank text, badges and flag of the system-city ranking rows.
#include "worldmap/ui/season/SysCityRankStyle.h"

#include "engine/core/Log.h"
#include "engine/core/Result.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/shared/WidgetShow.h"
#include "util/io/UtilityFile.h"

namespace wendle {

namespace {
// Turns a rank and a flag name into what a ranking row shows: text colour, rank text, badges and
// flag. The functions keep no state, so a row can call them in any order and again when it is
// reused. The folder name here serves only the check in `ShowFlag`, where the joined path is
// thrown away.
constexpr const char* kFlagFolder = "flags";  ///< stands for the sprite folder a flag name must stay in
}  // namespace

eng::Color SysCityRankStyle::ColourOf(const std::vector<eng::Color>& colours, int32_t rk) {
    if (colours.size() == 4 && rk >= 0 && rk <= 3) {
        // Rank 2 takes the third colour. Element 0 is also the fallback, so ranks outside 1 to 3
        // share it.
        return colours[static_cast<size_t>(rk)];
    }
    return colours.empty() ? eng::Color::White() : colours.front();
}

std::string SysCityRankStyle::OwnRankText(int32_t rk) {
    // Rank 50 gives "50"; 51, 0 and negative ranks give the text.
    return rk >= 1 && rk <= kNumberedRanks ? std::to_string(rk) : Localization::GetText(kOutsideKey);
}

void SysCityRankStyle::ShowBadges(const std::array<eng::Image*, 3>& badges, int32_t rk) {
    // All three badges are set on each call, so a reused row loses its old badge; rank 0 hides
    // them all.
    for (size_t i = 0; i < badges.size(); ++i) {
        widget_show::SetShown(badges[i], rk == static_cast<int32_t>(i) + 1);
    }
}

void SysCityRankStyle::Paint(std::initializer_list<eng::Text*> texts, const eng::Color& colour) {
    for (eng::Text* t : texts) {
        if (t) {
            t->SetColor(colour);
        }
    }
}

void SysCityRankStyle::ShowFlag(eng::Image* img, const std::string& name, bool shown) {
    // The name is checked only when the flag is to be shown, so a hidden flag logs no warning.
    if (shown && !Utility::SafeJoin(kFlagFolder, name).ok()) {
        eng::Logger::Write(eng::LogType::Warning,
                           "system-city ranking: an alliance flag name outside its folder is hidden");
        shown = false;
    }
    widget_show::SetShown(img, shown);
    // A hidden flag asks for no sprite.
    if (shown) {
        ImageRefHelperExt::SetSpriteDynamic(img, name);
    }
}

}  // namespace wendle
