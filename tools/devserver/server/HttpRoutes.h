// The local server's HTTP answer routes: the before-login data and the server text table.
#pragma once

#include <string>

#include "devserver/server/FileServer.h"
#include "devserver/server/Scenario.h"

namespace wendle::devserver {

/// The path of the before-login data route.
inline constexpr const char* kBeforeLoginPath = "/api/getBeforeLoginData";
/// The path of the server text table route.
inline constexpr const char* kLanguagesPath = "/api/languages";

/// The body the before-login route answers when its script stages no fault: {"code":0,"msg":"ok",
/// "data":{...}} whose "servers" lists `gateUrl` as "Local", with the script's "data" applied.
[[nodiscard]] std::string BeforeLoginBody(const HttpRouteScript& script, const std::string& gateUrl);
/// The body of the server text table route: {"code":0,"msg":"ok","data":{"version":"1","data":{}}}
/// with the script's "data" applied.
[[nodiscard]] std::string LanguagesBody(const HttpRouteScript& script);

/// Adds both routes to `files` (before its Start), answering and misbehaving as `scenario`
/// scripts them; `gateUrl` is the WebSocket address the before-login data lists.
void AddAnswerRoutes(FileServer& files, const Scenario& scenario, const std::string& gateUrl);

}  // namespace wendle::devserver
