// A list from the server cut to what its screen shows, with one log line for the cut.
#pragma once

#include <cstddef>
#include <iterator>

namespace wendle {

/// The rows a screen makes for a list the server sent: at most what the screen shows. A reply may list any
/// number of entries, and a row per entry made a reply of 200,000 opponents cost gigabytes and a teardown that
/// never ended. A screen holds one bound per such list and asks it at each fill; a cut is logged once, as one
/// warning naming the screen, its rows, the length and how many went, and again only when the length changes.
class ServerListBound {
public:
    /// What a list the player scrolls shows where its screen names no count of its own.
    static constexpr size_t kScrolledRows = 100;

    /// `screen` and `rows` name the list in the log line ("UIArenaDialog", "opponents"); `shown` is what the
    /// screen shows of it.
    constexpr ServerListBound(const char* screen, const char* rows, size_t shown)
        : screen_(screen), rows_(rows), shown_(shown) {}

    /// What the screen shows of the list.
    [[nodiscard]] constexpr size_t Shown() const { return shown_; }

    /// How many entries of a list of `listed` get rows: all up to `Shown()`, else the first `Shown()`.
    [[nodiscard]] size_t Take(size_t listed) { return Take(listed, shown_); }
    /// The same where what the screen shows comes from its data (a config row's limit): `shown` instead.
    [[nodiscard]] size_t Take(size_t listed, size_t shown);

    /// The entries of `list` that get rows, the first ones in its order.
    template <class List>
    [[nodiscard]] auto First(const List& list) {
        return First(list, shown_);
    }
    template <class List>
    [[nodiscard]] auto First(const List& list, size_t shown) {
        using std::begin;
        using std::end;
        const auto first = begin(list);
        const size_t n = Take(static_cast<size_t>(std::distance(first, end(list))), shown);
        return Span<decltype(first)>{first, std::next(first, static_cast<std::ptrdiff_t>(n))};
    }

    /// A run of a list's entries for a range-for. Not `std::ranges::subrange`: clang 14 cannot build that
    /// against this compiler's standard library, and the determinism builds use clang.
    template <class It>
    struct Span {
        It first;
        It last;
        [[nodiscard]] It begin() const { return first; }
        [[nodiscard]] It end() const { return last; }
        [[nodiscard]] size_t size() const { return static_cast<size_t>(std::distance(first, last)); }
        [[nodiscard]] bool empty() const { return first == last; }
    };

private:
    const char* screen_;   ///< the screen, for the log line
    const char* rows_;     ///< what its rows are, for the log line
    size_t shown_;         ///< what the screen shows
    size_t reported_ = 0;  ///< the length of the last list logged as cut; 0 after one that was not cut
};

}  // namespace wendle
