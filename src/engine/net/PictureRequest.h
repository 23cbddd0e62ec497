// PictureRequest: a picture fetched by address (http://, https:// or file://) and decoded, polled or awaited.
#pragma once

#include <memory>
#include <string>

#include "engine/codec/Picture.h"
#include "engine/net/HttpClient.h"

namespace eng {

/// Loads one picture: an HTTP GET, or a read of the local file of a "file://" address, then a
/// PNG or JPEG decode under the limits. Its outcome arrives on the main thread; a routine waits
/// for it with `Until{[&] { return request.IsDone(); }}`. Destroyed early, it cancels the fetch.
class PictureRequest {
public:
    /// Starts loading `url` with `engine`'s network thread (a file is read at once).
    PictureRequest(Engine& engine, std::string url, codec::PictureLimits limits = {}, TlsOptions tls = {});
    ~PictureRequest();
    PictureRequest(const PictureRequest&) = delete;
    PictureRequest& operator=(const PictureRequest&) = delete;

    /// True once the picture arrived or the load failed.
    [[nodiscard]] bool IsDone() const { return state_->done; }
    /// Why the load failed; empty while running and on success.
    [[nodiscard]] const std::string& error() const { return state_->error; }
    /// The decoded picture once done without error (empty otherwise).
    [[nodiscard]] const codec::Picture& picture() const { return state_->picture; }
    /// Releases the decoded picture's pixels.
    void Dispose() { state_->picture = {}; }
    /// The address asked for.
    [[nodiscard]] const std::string& url() const { return url_; }

private:
    struct State {
        bool done = false;
        std::string error;
        codec::Picture picture;
    };
    void Decode(const std::string& bytes);

    std::string url_;
    codec::PictureLimits limits_;
    std::shared_ptr<State> state_ = std::make_shared<State>();
    std::unique_ptr<HttpClient> client_;  // for http(s) addresses
};

}  // namespace eng
