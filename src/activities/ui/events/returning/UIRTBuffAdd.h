// The returning player's buff page: everything it shows is laid out in the dialog's layout.
#pragma once

#include "activities/ui/events/common/EventPage.h"

namespace wendle {

/// The buff tab (tab 0) of the returning-player dialog; it has no behaviour of its own.
class UIRTBuffAdd : public EventPage {
public:
    ~UIRTBuffAdd() override;
};

}  // namespace wendle
