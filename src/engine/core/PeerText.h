// Text that came from a peer (a server, a client, a file), made fit for one log line.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace eng {

/// How much of a peer's text reaches a log line unless the caller says otherwise.
inline constexpr size_t kPeerTextMax = 200;

/// `text` as it may appear in a log line or on the console: a line feed, carriage return or
/// tab is written as \n, \r or \t, every other control byte, DEL and every byte that is not part
/// of well-formed UTF-8 as \xNN, the C1 controls, the line and paragraph separators and the
/// bidi controls (U+202A to U+202E, U+2066 to U+2069) as \uNNNN, and a backslash as \\, so
/// nothing a peer sends can forge a line, move the cursor, reorder what a line shows or break
/// the terminal's decoding. At most `maxBytes` bytes of the text
/// are shown, cut before a character; a cut text ends in "... (N bytes)" with its full length.
[[nodiscard]] std::string PeerText(std::string_view text, size_t maxBytes = kPeerTextMax);

}  // namespace eng
