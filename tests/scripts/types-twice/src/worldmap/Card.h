// Fixture: a card that defines its own slot record under the same name, with other members.
#pragma once

namespace wendle {

struct SlotData final : Base {
    int part = 0;
    void* item = nullptr;
};

namespace detail {
template <class T>
struct IsList {};
}  // namespace detail

}  // namespace wendle
