// PictureRequest: the fetch or the file read, then the decode.
#include "engine/net/PictureRequest.h"

#include "engine/app/Files.h"
#include "engine/core/Engine.h"

namespace eng {

PictureRequest::PictureRequest(Engine& engine, std::string url, codec::PictureLimits limits, TlsOptions tls)
    : url_(std::move(url)), limits_(limits) {
    constexpr std::string_view kFile = "file://";
    if (url_.compare(0, kFile.size(), kFile) == 0) {
        auto bytes = Files::ReadRegular(url_.substr(kFile.size()));
        if (!bytes) {
            state_->error = "cannot read " + url_ + ": " + bytes.error().text;
            state_->done = true;
            return;
        }
        Decode(*bytes);
        return;
    }
    client_ = std::make_unique<HttpClient>(engine);
    HttpRequest req;
    req.url = url_;
    req.tls = std::move(tls);
    std::weak_ptr<State> weak = state_;
    auto limitsCopy = limits_;
    client_->Get(std::move(req), [weak, limitsCopy, this](HttpResponse r) {
        // The request holds the only lasting reference to the State, so a failed lock means the
        // request is gone and neither this nor url_ may be touched.
        auto state = weak.lock();
        if (!state) {
            return;
        }
        if (!r.Ok()) {
            state->error = r.error.empty() ? "HTTP status " + std::to_string(r.status) : r.error;
            state->done = true;
            return;
        }
        Decode(r.body);
    });
}

PictureRequest::~PictureRequest() = default;

void PictureRequest::Decode(const std::string& bytes) {
    auto picture = codec::DecodePicture(codec::AsBytes(bytes), limits_);
    if (!picture) {
        state_->error = "cannot decode " + url_ + ": " + picture.error();
    } else {
        state_->picture = std::move(picture).value();
    }
    state_->done = true;
}

}  // namespace eng
