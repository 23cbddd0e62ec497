// The scripted stand-in host.
#include "ScriptedHost.h"

#include <cstdio>

#include "engine/core/Engine.h"
#include "engine/json/JsonTree.h"

namespace wendle::app {

ScriptedHost::ScriptedHost(eng::Engine& engine, bool verbose) : engine_(engine), verbose_(verbose) {}

// Start callbacks and the follow-ups of answers both go through SendLater, so a success from
// either source passes the same payment check.
void ScriptedHost::Apply(const HostScript& script) {
    script.ApplyTo(fake_, [this](const HostScript::Callback& cb) { SendLater(cb); });
    for (const HostScript::Callback& cb : script.callbacks) {
        SendLater(cb);
    }
}

eng::HostResult ScriptedHost::CallStatic(std::string_view className, std::string_view method,
                                         const std::vector<eng::HostValue>& args) {
    if (verbose_) {
        std::printf("host: %s\n", Describe(method, args).c_str());
    }
    // Kept before the fake answers, because a follow-up due at once would read order_ inside that
    // call. A first argument that isn't text clears the order; a call without arguments leaves the
    // earlier one.
    if (method == "doPay" && !args.empty()) {
        const std::string* order = std::get_if<std::string>(&args[0]);
        order_ = order ? *order : std::string();
    }
    return fake_.CallStatic(className, method, args);
}

void ScriptedHost::SendLater(HostScript::Callback cb) {
    // SendCallback itself takes one frame, so a count of 1 or less is sent directly. With frames =
    // 3 the callback is posted twice (3 to 2, 2 to 1) and then sent.
    if (cb.frames <= 1) {
        if (storePaid_ && IsPaySuccess(cb.name, cb.arg)) {
            storePaid_(order_);  // the store's word to the server goes with its word to the game
        }
        SendCallback(cb.name, cb.arg);  // reaches the game in the next frame
        return;
    }
    --cb.frames;
    // A weak pointer lets a waiting callback lapse with the host instead of keeping it alive. The
    // host must be owned by a shared_ptr, or lock() gives null and delayed callbacks are dropped.
    std::weak_ptr<HostBridge> weak = weak_from_this();
    engine_.Queue().Post([weak, cb = std::move(cb)] {
        if (auto self = weak.lock()) {
            static_cast<ScriptedHost*>(self.get())->SendLater(cb);
        }
    });
}

bool ScriptedHost::IsPaySuccess(std::string_view name, std::string_view arg) {
    // This name is enough by itself; the argument is not read.
    if (name == "OnPaySuccess") {
        return true;
    }
    if (name != "OnPay") {
        return false;
    }
    // Read as the game reads it: {"msg":"success"}.
    const auto parsed = eng::json::JsonTree::Parse(arg);
    // Text that doesn't parse, or a root such as [1], counts as no success; the member lookup
    // below needs an object.
    if (!parsed || !parsed->Root().IsObject()) {
        return false;
    }
    const auto msg = parsed->Root().FindMember("msg");
    return msg != parsed->Root().MemberEnd() && msg->value.IsString() &&
           std::string_view(msg->value.GetString(), msg->value.GetStringLength()) == "success";
}

std::string ScriptedHost::Describe(std::string_view method, const std::vector<eng::HostValue>& args) {
    std::string out(method);
    out += '(';
    for (size_t i = 0; i < args.size(); ++i) {
        if (i) {
            out += ',';
        }
        const eng::HostValue& v = args[i];
        if (const bool* b = std::get_if<bool>(&v)) {
            out += *b ? "true" : "false";
        } else if (const int64_t* n = std::get_if<int64_t>(&v)) {
            out += std::to_string(*n);
        } else if (const double* d = std::get_if<double>(&v)) {
            // std::to_string writes six decimals, so 0.5 prints as 0.500000.
            out += std::to_string(*d);
        } else if (std::holds_alternative<std::string>(v)) {
            out += "<text>";
        } else if (std::holds_alternative<std::vector<std::string>>(v)) {
            out += "<texts>";
        }
    }
    out += ')';
    return out;
}

}  // namespace wendle::app
