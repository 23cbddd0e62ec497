// The client's lines about the player's items: what is held after the login and each item push under --verbose, and
// a reward as a road prints it.
#pragma once

#include <cstdint>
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
    /// A reward of kind `type` and id `id` as the player reads it: its name from the item table, quoted, and its
    /// amount (`"Coins" x10`); "item TYPE:ID" stands for the name of an item the table does not name.
    [[nodiscard]] static std::string Reward(int32_t type, int32_t id, int64_t number);
    /// Prints Describe().
    void PrintItems() const;

private:
    PrintFn print_;
};

}  // namespace wendle::app
