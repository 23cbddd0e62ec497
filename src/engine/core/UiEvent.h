// An event of the UI toolkit: listeners set by the layout apart from those added at run time.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Delegate.h"

namespace eng {

/// A list of comparable handlers. Handlers that a layout wires are kept apart from those that
/// code adds at run time: `RemoveAllListeners` drops only the run-time ones, as a dialog that
/// rebinds its buttons must not cut what the layout set. Layout handlers run first, then
/// run-time handlers, each in the order added. A handler may remove itself or others while
/// the event runs; handlers added meanwhile run from the next invocation.
template <class... Args>
class UiEvent {
public:
    using Handler = Delegate<void(Args...)>;

    /// Adds a run-time handler (an empty one is ignored).
    void AddListener(const Handler& h) {
        if (h) {
            runtime_.push_back(h);
        }
    }
    /// Removes every run-time handler equal to `h`.
    void RemoveListener(const Handler& h) {
        for (auto& r : runtime_) {
            if (r == h) {
                r = Handler();
                holes_ = true;
            }
        }
        Compact();
    }
    /// Drops every run-time handler; layout handlers stay.
    void RemoveAllListeners() {
        for (auto& r : runtime_) {
            r = Handler();
        }
        holes_ = !runtime_.empty();
        Compact();
    }

    /// Adds a handler as the layout does (kept by RemoveAllListeners).
    void AddLayoutListener(const Handler& h) {
        if (h) {
            layout_.push_back(h);
        }
    }
    /// Removes every layout handler (for code that rebuilds a layout's wiring).
    void RemoveLayoutListeners() {
        for (auto& l : layout_) {
            l = Handler();
        }
        holes_ = !layout_.empty();
        Compact();
    }

    [[nodiscard]] size_t ListenerCount() const { return Count(runtime_); }       ///< run-time handlers
    [[nodiscard]] size_t LayoutListenerCount() const { return Count(layout_); }  ///< layout handlers

    /// Runs every handler with `args`.
    void Invoke(Args... args) {
        ++running_;
        struct Done {
            UiEvent* e;
            ~Done() {
                --e->running_;
                e->Compact();
            }
        } done{this};
        const size_t nl = layout_.size();
        for (size_t i = 0; i < nl && i < layout_.size(); ++i) {
            Handler h = layout_[i];  // a copy: the handler may remove itself
            h(args...);
        }
        const size_t nr = runtime_.size();
        for (size_t i = 0; i < nr && i < runtime_.size(); ++i) {
            Handler h = runtime_[i];
            h(args...);
        }
    }

private:
    static size_t Count(const std::vector<Handler>& v) {
        size_t n = 0;
        for (const auto& h : v) {
            n += h ? 1 : 0;
        }
        return n;
    }
    // Removed slots stay empty while the event runs, so indexes of a running loop stay valid.
    void Compact() {
        if (running_ > 0 || !holes_) {
            return;
        }
        std::erase_if(layout_, [](const Handler& h) { return !h; });
        std::erase_if(runtime_, [](const Handler& h) { return !h; });
        holes_ = false;
    }

    std::vector<Handler> layout_;   ///< handlers the layout wired
    std::vector<Handler> runtime_;  ///< handlers code added
    int running_ = 0;               ///< nesting depth of Invoke
    bool holes_ = false;            ///< emptied slots wait for compaction
};

}  // namespace eng
