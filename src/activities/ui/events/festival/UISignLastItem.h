// The last day of the festival sign-in calendar: the grand reward with its name, a second claim button and a status.
#pragma once

#include <memory>

#include "activities/ui/events/festival/UISignItem.h"

namespace wendle {

/// The last-day item; each state first does the day item's work, then its own.
class UISignLastItem : public UISignItem {
public:
    // ---- layout fields ----
    eng::Ref<eng::Button> _btnGotBtn;  ///< the second claim button
    eng::Ref<eng::Text> _txtGetting;   ///< the status text
    eng::Ref<eng::Text> _txtName;      ///< the reward's name and number

    /// The day item's `Init`, then the reward's name "{name}*{number}".
    void Init(std::shared_ptr<TaskGroupData> data) override;

protected:
    void Awake() override;
    void TaskRunnig() override;  ///< (sic)
    void TaskCompleted() override;
    void TaskCompleted_Reward() override;
};

}  // namespace wendle
