// The interface through which a container copies its elements into a list the caller reuses,
// instead of allocating an iterator.
#pragma once

namespace wendle {

template <class T>
class FastList;

/// A container that can hand out all its elements without allocating.
template <class T>
class FastEnumerable {
public:
    virtual ~FastEnumerable() = default;
    /// Replaces the contents of `output` with all elements of the container.
    virtual void Enumerate(FastList<T>& output) = 0;
};

}  // namespace wendle
