// Reading and applying a stand-in host's script.
#include "app/platform/HostScript.h"

#include "engine/json/JsonTree.h"

namespace wendle {
namespace {

using Value = eng::json::JsonTree::Value;
// The refusal text in `ParseCallback` spells this bound out as a number, so a new value has to be
// carried there too.
constexpr int kMaxFrames = 36000;  // ten minutes at 60 frames per second

// Copies by length rather than up to the first zero character, so a text that contains one stays
// whole. The value must be a string: callers check that first or pass a member's name.
std::string Str(const Value& v) { return std::string(v.GetString(), v.GetStringLength()); }

// Only "callback" is required. The optional members keep the defaults of `Callback` when absent,
// so {"callback": "OnPay"} gives an empty `arg` and 1 frame. Other members are ignored here,
// unlike in `ParseAnswer` and `Parse`, which refuse them.
eng::Result<HostScript::Callback> ParseCallback(const Value& v) {
    if (!v.IsObject()) {
        return eng::Result<HostScript::Callback>::Fail("a callback is not an object");
    }
    HostScript::Callback cb;
    auto name = v.FindMember("callback");
    if (name == v.MemberEnd() || !name->value.IsString() || name->value.GetStringLength() == 0) {
        return eng::Result<HostScript::Callback>::Fail("a callback has no \"callback\" name");
    }
    cb.name = Str(name->value);
    if (auto arg = v.FindMember("arg"); arg != v.MemberEnd()) {
        if (!arg->value.IsString()) {
            return eng::Result<HostScript::Callback>::Fail("callback " + cb.name + ": \"arg\" is not a text");
        }
        cb.arg = Str(arg->value);
    }
    if (auto frames = v.FindMember("frames"); frames != v.MemberEnd()) {
        // The type test comes first, so `GetInt` is reached only for a value that is an int. Both
        // ends are allowed: 1 and 36000 pass, 0 and 36001 fail.
        if (!frames->value.IsInt() || frames->value.GetInt() < 1 || frames->value.GetInt() > kMaxFrames) {
            return eng::Result<HostScript::Callback>::Fail("callback " + cb.name + ": \"frames\" is not 1 to 36000");
        }
        cb.frames = frames->value.GetInt();
    }
    return cb;
}

// All or nothing: the first bad entry fails the whole list with its own reason. An empty list is
// valid and gives an empty vector.
eng::Result<std::vector<HostScript::Callback>> ParseCallbacks(const Value& v) {
    using R = eng::Result<std::vector<HostScript::Callback>>;
    if (!v.IsArray()) {
        return R::Fail("callbacks are not a list");
    }
    std::vector<HostScript::Callback> out;
    for (const Value& e : v.GetArray()) {
        auto cb = ParseCallback(e);
        if (!cb) {
            return R::Fail(cb.error());
        }
        out.push_back(std::move(*cb));
    }
    return out;
}

eng::Result<HostScript::Answer> ParseAnswer(std::string method, const Value& v) {
    using R = eng::Result<HostScript::Answer>;
    if (!v.IsObject()) {
        return R::Fail("answer of " + method + " is not an object");
    }
    HostScript::Answer a;
    // `method` is moved from here on, so the messages below have to take the name from `a.method`.
    a.method = std::move(method);
    // Counts the members that give a result. "then" is left out of the count because it goes along
    // with a result and does not replace one.
    int kinds = 0;
    for (const auto& m : v.GetObject()) {
        std::string key = Str(m.name);
        if (key == "then") {
            auto then = ParseCallbacks(m.value);
            if (!then) {
                return R::Fail(a.method + ": " + then.error());
            }
            a.then = std::move(*then);
            continue;
        }
        ++kinds;
        // Each branch tests the name and the type together, so a known name with a wrong type
        // falls through to the last branch: {"bool": 1} is refused as bad member "bool".
        if (key == "text" && m.value.IsString()) {
            a.result = eng::HostResult::Ok(Str(m.value));
        } else if (key == "bool" && m.value.IsBool()) {
            a.result = eng::HostResult::Ok(m.value.GetBool());
        } else if (key == "int" && m.value.IsInt64()) {
            // The braces make the argument exactly an `int64_t`, whatever 64-bit type the JSON
            // library returns.
            a.result = eng::HostResult::Ok(int64_t{m.value.GetInt64()});
        } else if (key == "none") {
            // The value of "none" is not looked at; {"none": false} means the same as {"none":
            // true}.
            a.result = eng::HostResult::Ok();
        } else if (key == "fail" && m.value.IsString()) {
            a.result = eng::HostResult::Fail(Str(m.value));
        } else {
            return R::Fail("answer of " + a.method + ": bad member \"" + key + "\"");
        }
    }
    // {"then": []} alone leaves the count at 0 and {"none": true, "bool": false} brings it to 2;
    // both are refused, so an accepted answer has one unambiguous result.
    if (kinds != 1) {
        return R::Fail("answer of " + a.method + " needs exactly one of text, bool, int, none, fail");
    }
    return a;
}

}  // namespace

// Stops at the first error and returns its reason, never a half-read script. Both members are
// optional, so {} gives a script without answers or callbacks.
eng::Result<HostScript> HostScript::Parse(std::string_view text) {
    using R = eng::Result<HostScript>;
    auto tree = eng::json::JsonTree::Parse(text);
    if (!tree) {
        return R::Fail("not JSON: " + tree.error());
    }
    // A reference into `tree`, which therefore has to outlive the loop; the script itself takes
    // copies of the texts.
    const Value& root = tree->Root();
    if (!root.IsObject()) {
        return R::Fail("the script is not an object");
    }
    HostScript script;
    for (const auto& m : root.GetObject()) {
        std::string key = Str(m.name);
        if (key == "answers") {
            if (!m.value.IsObject()) {
                return R::Fail("answers are not an object");
            }
            for (const auto& a : m.value.GetObject()) {
                auto answer = ParseAnswer(Str(a.name), a.value);
                if (!answer) {
                    return R::Fail(answer.error());
                }
                // Appended in the order read, which `ApplyTo` keeps when it registers the answers.
                script.answers.push_back(std::move(*answer));
            }
        } else if (key == "callbacks") {
            auto cbs = ParseCallbacks(m.value);
            if (!cbs) {
                return R::Fail(cbs.error());
            }
            script.callbacks = std::move(*cbs);
        } else {
            // An unknown name is an error, so a misspelt "answer" is reported instead of leaving
            // its content silently unused.
            return R::Fail("unknown member \"" + key + "\"");
        }
    }
    return script;
}

// Methods whose outcome arrives later answer at once with an empty result and carry the outcome as
// a follow-up: `doLogin` returns first, and `OnLogin` is due 2 frames after the call. The
// "content" of that callback is itself JSON, held as a text, hence the escaped quotes.
HostScript HostScript::Defaults(const std::string& channel) {
    HostScript s;
    auto ok = [](std::string text) { return eng::HostResult::Ok(std::move(text)); };
    s.answers.push_back({"doGetDownloadChannelId", ok(channel), {}});
    s.answers.push_back({"doGetChannelConfig", ok(R"({"login":"0"})"), {}});
    s.answers.push_back({"getSplashList", ok(""), {}});
    s.answers.push_back({"addCustomEvent", eng::HostResult::Ok(), {}});
    s.answers.push_back({"doLogin",
                         eng::HostResult::Ok(),
                         {{"OnLogin", R"({"msg":"success","content":"{\"uid\":\"headless\"}"})", 2}}});
    s.answers.push_back({"doLogout", eng::HostResult::Ok(), {{"onLogoutSuccess", "", 1}}});
    s.answers.push_back({"doExit", eng::HostResult::Ok(false), {}});
    s.answers.push_back({"doPay", eng::HostResult::Ok(), {{"OnPay", R"({"msg":"cancel"})", 1}}});
    return s;
}

// `Defaults` followed by an appended script with its own "doExit" holds two answers for that
// method, the script's last. Nothing is merged or removed here; the order alone decides.
void HostScript::Append(const HostScript& other) {
    answers.insert(answers.end(), other.answers.begin(), other.answers.end());
    callbacks.insert(callbacks.end(), other.callbacks.begin(), other.callbacks.end());
}

// Registers answers only. The start `callbacks` are not sent here, and the frame delays are not
// waited for: `send` gets the whole `Callback` and has to see to its `frames`.
void HostScript::ApplyTo(eng::FakeHost& host, std::function<void(const Callback&)> send) const {
    for (const Answer& a : answers) {
        if (a.then.empty()) {
            host.Respond(a.method, a.result);
            continue;
        }
        // The lambda owns copies of the result, the follow-ups and `send`, so the host can call it
        // after this script is gone. `send` runs before the result is returned, so one that
        // delivers at once would let the callback overtake the answer.
        host.OnCall(a.method, [result = a.result, then = a.then, send](const std::vector<eng::HostValue>&) {
            for (const Callback& cb : then) {
                send(cb);
            }
            return result;
        });
    }
}

}  // namespace wendle
