// The player's role as the host is told it.
#pragma once

#include <string>

namespace wendle {

/// A record of the player's role for the host.
struct UserInfo {
    std::string upload_scene;
    std::string server_id;
    std::string server_name;
    std::string role_id;
    std::string role_name;
    std::string role_ctime;
    std::string role_lvl;
    std::string vip_lvl;
};

}  // namespace wendle
