// A routine step that waits for a callback-style operation.
#include "app/AwaitCallback.h"

#include <memory>

namespace wendle {

eng::Routine AwaitCallback(std::function<void(std::function<void()>)> start) {
    auto done = std::make_shared<bool>(false);
    start([done] { *done = true; });
    while (!*done) {
        co_await eng::NextFrame{};
    }
}

}  // namespace wendle
