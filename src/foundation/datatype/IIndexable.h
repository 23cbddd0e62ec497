// Items that store their own slot number, written by the array-slot list that holds them.
#pragma once

#include <cstdint>

namespace wendle {

/// An item that knows its slot in a slot list; -1 means it is in no list.
class IIndexable {
public:
    virtual ~IIndexable() = default;
    [[nodiscard]] virtual int32_t Index() const = 0;
    virtual void SetIndex(int32_t index) = 0;
};

/// IIndexable over one stored number.
class Indexable : public IIndexable {
public:
    [[nodiscard]] int32_t Index() const override { return index_; }
    void SetIndex(int32_t index) override { index_ = index; }

private:
    int32_t index_ = -1;  // slot in the list that holds the item, -1 for none
};

}  // namespace wendle
