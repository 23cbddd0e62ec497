// The client's line about each hero push under --verbose: heroes added, changed and removed.
#pragma once

#include <functional>
#include <string>

#include "events/CEventOwner.h"

namespace wendle::app {

/// Prints one line per hero push through `print` while it lives. Made after the hero registry,
/// so its push handler runs once the registry has applied the push.
class HeroLines : public CEventOwner {
public:
    using PrintFn = std::function<void(const std::string&)>;

    explicit HeroLines(PrintFn print);
    ~HeroLines();
    HeroLines(const HeroLines&) = delete;
    HeroLines& operator=(const HeroLines&) = delete;

private:
    PrintFn print_;
    int added_ = 0;
    int changed_ = 0;
    int deleted_ = 0;
};

}  // namespace wendle::app
