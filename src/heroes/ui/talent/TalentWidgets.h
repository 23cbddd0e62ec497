// The four widgets that draw one talent the same way in every talent dialog: icon, coloured name, level and
// description.
#pragma once

#include <string>

#include "engine/core/Life.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

namespace wendle {

class TalentData;
class UILink;

struct TalentWidgets {
    eng::Ref<eng::Image> icon;
    eng::Ref<eng::Text> name;
    eng::Ref<eng::Text> level;
    eng::Ref<eng::Text> desc;

    /// Binds "img<stem>", "txt<stem>Name", "txt<stem>Level" and "txt<stem>Desc" ("CurTalent" or "Talent").
    void Bind(UILink& link, const std::string& stem);
    /// The icon from the talent atlas, the name in the level's colour, " (Lv.{level}/{max})" with its holder's
    /// layout rebuilt at once, and the description.
    void Show(TalentData& talent) const;
};

}  // namespace wendle
