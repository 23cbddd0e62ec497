// The title of one quality in the medal list: its text key and its banner sprite.
#pragma once

#include <string>

namespace wendle {

struct UIMedalComTitleData {
    std::string title;       ///< localization key
    std::string titleImage;  ///< sprite name in the medal atlas
};

}  // namespace wendle
