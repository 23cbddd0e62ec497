// The sample commands.
#include "app/TestCoCmd.h"

namespace wendle {

eng::Routine TestCoCmd::Execute() {
    co_await eng::NextFrame{};
    co_await eng::WaitSeconds{1.0};
}

eng::Routine TestCoCmdBar::Execute() { co_await eng::NextFrame{}; }

}  // namespace wendle
