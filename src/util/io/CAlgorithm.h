// CAlgorithm: binary-search bounds over indexed lists, a heap sort and a binary max-heap priority queue.
#pragma once

#include <span>
#include <stdexcept>
#include <utility>
#include <vector>

#include "foundation/datatype/ContainerGrowth.h"

namespace wendle {

/// Small algorithm collection. The bounds work on any indexed list ordered consistently with
/// the comparison; the heap and the priority queue order by the element's own `<`.
struct CAlgorithm {
    CAlgorithm() = delete;

    /// Negative when `item` orders before `probe`, 0 when equal, positive after.
    template <class T, class U>
    using Compare = int (*)(const T& item, const U& probe);

    /// The first index in [0, count) whose element compares at or above `u`, else the count.
    template <class Container, class U, class Cmp>
    [[nodiscard]] static int LowerBound(const Container& container, const U& u, Cmp&& compare) {
        return LowerBound(container, 0, CountOf(container), u, compare);
    }
    /// The first index in [first, last) whose element compares at or above `u`, else `last`. A range
    /// outside the container raises std::out_of_range.
    template <class Container, class U, class Cmp>
    [[nodiscard]] static int LowerBound(const Container& container, int first, int last, const U& u, Cmp&& compare) {
        CheckRange(container, first, last);
        int count = last - first;
        while (count > 0) {
            const int step = count / 2;
            if (compare(container[first + step], u) < 0) {
                first += step + 1;
                count -= step + 1;
            } else {
                count = step;
            }
        }
        return first;
    }
    /// The first index in [0, count) whose element compares above `u`, else the count.
    template <class Container, class U, class Cmp>
    [[nodiscard]] static int UpperBound(const Container& container, const U& u, Cmp&& compare) {
        return UpperBound(container, 0, CountOf(container), u, compare);
    }
    /// The first index in [first, last) whose element compares above `u`, else `last`. A range
    /// outside the container raises std::out_of_range.
    template <class Container, class U, class Cmp>
    [[nodiscard]] static int UpperBound(const Container& container, int first, int last, const U& u, Cmp&& compare) {
        CheckRange(container, first, last);
        int count = last - first;
        while (count > 0) {
            const int step = count / 2;
            if (compare(container[first + step], u) > 0) {
                count = step;
            } else {
                first += step + 1;
                count -= step + 1;
            }
        }
        return first;
    }
    /// The range [lower, upper) of the elements in [first, last) equal to `u`; when there is none,
    /// both are the place where `u` would be inserted. A range outside the container raises
    /// std::out_of_range.
    template <class Container, class U, class Cmp>
    static void EqualBound(const Container& container, int first, int last, const U& u, Cmp&& compare, int& lower,
                           int& upper) {
        CheckRange(container, first, last);
        int count = last - first;
        while (count > 0) {
            const int step = count / 2;
            const int c = compare(container[first + step], u);
            if (c < 0) {
                first += step + 1;
                count -= step + 1;
            } else if (c > 0) {
                count = step;
            } else {
                lower = LowerBound(container, first, first + step, u, compare);
                upper = UpperBound(container, first + step + 1, first + count, u, compare);
                return;
            }
        }
        lower = upper = first;
    }

    /// Heap sort in ascending order by `<`, not stable; the children of element i are 2i + 1 and 2i + 2.
    template <class T>
    struct Heap {
        Heap() = delete;

        /// Sorts the whole array in place, ascending.
        static void HeapSort(std::span<T> array) {
            const int length = static_cast<int>(array.size());
            if (length <= 1) {
                return;
            }
            for (int n = length / 2 - 1; n >= 0; --n) {
                heapAdjustFromTop(array, n, length);
            }
            for (int end = length - 1; end >= 1; --end) {
                swap(array, 0, end);
                heapAdjustFromTop(array, 0, end);
            }
        }
        /// Sifts element `n` down within the first `len` elements; a parent equal to its larger
        /// child is exchanged with it, and of two equal children the left one is taken. Positions
        /// outside the array raise std::out_of_range.
        static void heapAdjustFromTop(std::span<T> array, int n, int len) {
            if (n < 0 || len < 0 || static_cast<size_t>(len) > array.size()) {
                throw std::out_of_range("heap position outside the array");
            }
            int child = 2 * n + 1;
            while (child < len) {
                if (child + 1 < len && array[static_cast<size_t>(child)] < array[static_cast<size_t>(child + 1)]) {
                    ++child;
                }
                if (array[static_cast<size_t>(child)] < array[static_cast<size_t>(n)]) {
                    return;
                }
                std::swap(array[static_cast<size_t>(n)], array[static_cast<size_t>(child)]);
                n = child;
                child = 2 * n + 1;
            }
        }
        /// Sifts element `n` up while its parent compares below it. A position outside the array
        /// raises std::out_of_range.
        static void heapAdjustFromBottom(std::span<T> array, int n) {
            if (n < 0 || static_cast<size_t>(n) >= array.size()) {
                if (n == 0 && array.empty()) {
                    return;
                }
                throw std::out_of_range("heap position outside the array");
            }
            while (n > 0) {
                const int parent = (n - 1) / 2;
                if (!(array[static_cast<size_t>(parent)] < array[static_cast<size_t>(n)])) {
                    return;
                }
                std::swap(array[static_cast<size_t>(parent)], array[static_cast<size_t>(n)]);
                n = parent;
            }
        }
        /// Exchanges elements `a` and `b`; positions outside the array raise std::out_of_range.
        static void swap(std::span<T> array, int a, int b) {
            if (a < 0 || b < 0 || static_cast<size_t>(a) >= array.size() || static_cast<size_t>(b) >= array.size()) {
                throw std::out_of_range("heap position outside the array");
            }
            std::swap(array[static_cast<size_t>(a)], array[static_cast<size_t>(b)]);
        }
    };

    /// Binary max-heap by `<`: `Top` is the greatest element. It starts at 16 slots and doubles when full.
    template <class T>
    class PriorityQueue {
    public:
        static constexpr int defaultCapacity = 16;  ///< slots at construction

        /// An empty queue of 16 slots.
        PriorityQueue() : buffer(defaultCapacity) {}

        /// True when the queue holds nothing.
        [[nodiscard]] bool Empty() const { return heapLength == 0; }
        /// The greatest element; an empty queue raises std::overflow_error.
        [[nodiscard]] const T& Top() const {
            if (heapLength == 0) {
                throw std::overflow_error("PriorityQueue is empty");
            }
            return buffer[0];
        }
        /// Adds `obj`, sifting it up to its place.
        void Push(T obj) {
            if (heapLength == static_cast<int>(buffer.size())) {
                expand();
            }
            buffer[static_cast<size_t>(heapLength)] = std::move(obj);
            Heap<T>::heapAdjustFromBottom(std::span<T>(buffer.data(), static_cast<size_t>(heapLength + 1)), heapLength);
            ++heapLength;
        }
        /// Removes the greatest element without returning it (read it with Top first); an empty
        /// queue raises std::overflow_error.
        void Pop() {
            if (heapLength == 0) {
                throw std::overflow_error("PriorityQueue is empty");
            }
            --heapLength;
            std::swap(buffer[0], buffer[static_cast<size_t>(heapLength)]);
            buffer[static_cast<size_t>(heapLength)] = T{};
            Heap<T>::heapAdjustFromTop(buffer, 0, heapLength);
        }

    private:
        void expand() {
            buffer.resize(static_cast<size_t>(ContainerGrowth::Grown(static_cast<int>(buffer.size()), 1)));
        }

        std::vector<T> buffer;  // the heap array; buffer[0 .. heapLength - 1] is a max-heap
        int heapLength = 0;     // number of elements
    };

private:
    template <class Container>
    [[nodiscard]] static int CountOf(const Container& container) {
        if constexpr (requires { container.size(); }) {
            return static_cast<int>(container.size());
        } else if constexpr (requires { container.Count(); }) {
            return container.Count();
        } else {
            return container.Count;
        }
    }
    template <class Container>
    static void CheckRange(const Container& container, int first, int last) {
        if (first < 0 || last > CountOf(container)) {
            throw std::out_of_range("search range outside the container");
        }
    }
};

}  // namespace wendle
