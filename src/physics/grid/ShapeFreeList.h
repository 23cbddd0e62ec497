// ShapeFreeList: the free list of one shape kind, kept in the global state registry.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/GlobalState.h"

namespace wendle {

/// Recycled shapes of kind T, handed out again last in, first out. The popped shape keeps its
/// values. The array starts at four entries and grows to four times its length when full.
/// The free shapes belong to the list, which deletes them when the global state is reset.
template <class T>
struct ShapeFreeList {
    std::vector<T*> _freeShapes = std::vector<T*>(4, nullptr);  ///< the free shapes (the design's `_freeShapes`)
    int32_t _freeShapeCnt = 0;                                  ///< entries in use (the design's `_freeShapeCnt`)

    ShapeFreeList() = default;
    ShapeFreeList(const ShapeFreeList&) = delete;
    ShapeFreeList& operator=(const ShapeFreeList&) = delete;
    ~ShapeFreeList() {
        for (int32_t i = 0; i < _freeShapeCnt; ++i) {
            delete _freeShapes[static_cast<size_t>(i)];
        }
    }

    /// The process's list of kind T.
    [[nodiscard]] static ShapeFreeList& Get() { return eng::Global<ShapeFreeList>(); }

    /// The last recycled shape, else a new one.
    [[nodiscard]] T* Alloc() {
        if (_freeShapeCnt > 0) {
            --_freeShapeCnt;
            T* shape = _freeShapes[static_cast<size_t>(_freeShapeCnt)];
            _freeShapes[static_cast<size_t>(_freeShapeCnt)] = nullptr;
            return shape;
        }
        return new T();
    }
    /// Takes a shape back.
    void Recycle(T* shape) {
        if (static_cast<size_t>(_freeShapeCnt) == _freeShapes.size()) {
            _freeShapes.resize(_freeShapes.size() * 4, nullptr);
        }
        _freeShapes[static_cast<size_t>(_freeShapeCnt)] = shape;
        ++_freeShapeCnt;
    }
};

}  // namespace wendle
