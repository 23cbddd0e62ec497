// The client's lines about the player's items under --verbose: what is held after the login and
// each item push.
#pragma once

#include <functional>
#include <string>

#include "events/CEventOwner.h"

namespace wendle::app {

/// Prints the item lines through `print` while it lives.
class ItemLines : public CEventOwner {
public:
    using PrintFn = std::function<void(const std::string&)>;

    explicit ItemLines(PrintFn print);
    ~ItemLines();
    ItemLines(const ItemLines&) = delete;
    ItemLines& operator=(const ItemLines&) = delete;

    /// The line of the items held: stacks, item types and backpack tabs.
    [[nodiscard]] static std::string Describe();
    /// Prints Describe().
    void PrintItems() const;

private:
    PrintFn print_;
};

}  // namespace wendle::app
