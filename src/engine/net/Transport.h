// The narrow interface between the network module's Asio side and the engine: log lines and download files.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace eng::net_detail {

/// How serious a network log line is.
enum class NetLogLevel : uint8_t {
    Warning,    ///< something to look at; the connection goes on
    Error,      ///< an operation failed
    Exception,  ///< a completion handler threw
};

/// Writes one line to the engine log. Defined on the engine side (NetIo.cpp), so that the
/// translation units holding Asio and Beast include none of the engine's core headers and
/// changing those headers does not recompile them.
void NetLog(NetLogLevel level, std::string_view text);

/// The file a download is written to: a temporary file beside its target until Commit moves it
/// into place; dropped before that, it is removed.
class DownloadFile {
public:
    virtual ~DownloadFile() = default;
    /// Appends `bytes`; empty text when written, else why not.
    [[nodiscard]] virtual std::string Write(std::string_view bytes) = 0;
    /// Moves the file into place; empty text when done, else why not.
    [[nodiscard]] virtual std::string Commit() = 0;
};

/// A new download file for `target` (made exclusively, never through a planted link); null and
/// the reason in `error` when it cannot be made. Defined on the engine side (HttpClient.cpp).
[[nodiscard]] std::unique_ptr<DownloadFile> OpenDownloadFile(const std::string& target, std::string& error);

}  // namespace eng::net_detail
