// A fixture header: a screen's named dialog.
#pragma once

namespace wendle {

class UIHallMain {
public:
    static constexpr const char* kQuestDialogThatTheQuestIconOpensAsItsChapterPageWhenPressed =
        "UIQuestDialogOfTheHall";
    void Open(const char* name, bool wait);
};

}  // namespace wendle
