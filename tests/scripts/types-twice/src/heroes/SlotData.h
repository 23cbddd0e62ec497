// Fixture: the heroes library's slot record.
#pragma once

namespace wendle {

class SlotData {
public:
    int part = 0;
};

namespace detail {
template <class T>
struct IsList {};
}  // namespace detail

}  // namespace wendle
