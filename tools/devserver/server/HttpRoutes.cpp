// The answer routes of the local server's HTTP side, built from the scenario once and served on its thread.
#include "devserver/server/HttpRoutes.h"

#include <atomic>
#include <memory>

#include "engine/json/JsonTree.h"

namespace wendle::devserver {
namespace {

using eng::json::JsonTree;
using Value = JsonTree::Value;

// {"code":0,"msg":"ok","data":<base with the script applied>}, or without "data" for `noData`.
std::string Body(const HttpRouteScript& script, JsonTree base) {
    // The script decides what ends up under "data". noData leaves the member out and wins over a
    // scripted data; replaceData puts the script's data in place of the base; otherwise the
    // script's members are laid over the base one by one.
    JsonTree reply;
    auto& a = reply.GetAllocator();
    reply.Root().SetObject();
    reply.Root().AddMember("code", 0, a);
    reply.Root().AddMember("msg", "ok", a);
    if (script.noData) {
        return reply.ToString();
    }
    Value data;
    if (script.data && script.replaceData) {
        data.CopyFrom(script.data->Root(), a);
    } else {
        // Copied rather than moved: the base's values live in its own tree's allocator, and the
        // reply must own all it holds.
        data.CopyFrom(base.Root(), a);
        if (script.data) {
            // The merge goes one level deep. Over {"version":"1","data":{}}, a script of
            // {"version":"2"} gives {"version":"2","data":{}}, while a scripted object replaces
            // the base's member of that name whole.
            for (auto it = script.data->Root().MemberBegin(); it != script.data->Root().MemberEnd(); ++it) {
                Value name(it->name, a);
                Value value(it->value, a);
                if (auto at = data.FindMember(name); at != data.MemberEnd()) {
                    at->value = std::move(value);
                } else {
                    data.AddMember(std::move(name), std::move(value), a);
                }
            }
        }
    }
    reply.Root().AddMember("data", std::move(data), a);
    return reply.ToString();
}

FileRoute Route(const HttpRouteScript& script, std::string body) {
    // The count sits behind a shared pointer because a std::function must be copyable and an
    // atomic is not; every copy of the route then counts the same requests.
    auto served = std::make_shared<std::atomic<uint32_t>>(0);
    return [script, body = std::move(body), served](const FileRequestRecord&) {
        RouteAnswer answer;
        // Set before any outcome is chosen, so the scripted failures wait too. The floating
        // divisor keeps parts of a second: 250 ms gives 0.25.
        answer.delaySeconds = script.delayMs / 1000.0;
        // fetch_add gives the count before this request. With failFirst 2 the first two requests
        // see 0 and 1 and get 500, and the third sees 2 and goes on.
        if (served->fetch_add(1) < script.failFirst) {
            answer.status = 500;
            return answer;
        }
        // The first fault that is set wins: no answer, then a status other than 200, which goes
        // out with an empty body, then the HTML body with status 200.
        if (script.drop) {
            answer.noAnswer = true;
        } else if (script.status != 200) {
            answer.status = script.status;
        } else if (script.notJson) {
            answer.body = "<html>not json</html>";
            answer.contentType = "text/html";
        } else {
            answer.body = body;
        }
        return answer;
    };
}

}  // namespace

std::string BeforeLoginBody(const HttpRouteScript& script, const std::string& gateUrl) {
    JsonTree data;
    auto& a = data.GetAllocator();
    Value& d = data.Root();
    d.SetObject();
    d.AddMember("version", "1.0.0", a);
    d.AddMember("updateType", 0, a);
    d.AddMember("updateUrl", "", a);
    d.AddMember("updateSize", 0, a);
    d.AddMember("updateMd5", "", a);
    d.AddMember("resource", "", a);
    d.AddMember("enableRecharge", 1, a);
    d.AddMember("cdn", "", a);
    Value server(rapidjson::kObjectType);
    server.AddMember("name", "Local", a);
    // Built with the allocator so that the text is copied into the tree; the literals around it
    // are only referenced, which is fine as they live as long as the program.
    server.AddMember("url", Value(gateUrl.c_str(), static_cast<rapidjson::SizeType>(gateUrl.size()), a), a);
    Value servers(rapidjson::kArrayType);
    servers.PushBack(std::move(server), a);
    d.AddMember("servers", std::move(servers), a);
    d.AddMember("announce", Value(rapidjson::kArrayType), a);
    return Body(script, std::move(data));
}

std::string LanguagesBody(const HttpRouteScript& script) {
    JsonTree data;
    auto& a = data.GetAllocator();
    data.Root().SetObject();
    data.Root().AddMember("version", "1", a);
    data.Root().AddMember("data", Value(rapidjson::kObjectType), a);
    return Body(script, std::move(data));
}

void AddAnswerRoutes(FileServer& files, const Scenario& scenario, const std::string& gateUrl) {
    // The body is fixed here, and the route keeps its own copies of script and body, so the
    // scenario need not outlive this call.
    files.SetRoute(kBeforeLoginPath, Route(scenario.beforeLogin, BeforeLoginBody(scenario.beforeLogin, gateUrl)));
    files.SetRoute(kLanguagesPath, Route(scenario.languages, LanguagesBody(scenario.languages)));
}

}  // namespace wendle::devserver
