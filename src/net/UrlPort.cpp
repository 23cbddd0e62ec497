// The server address's text forms.
#include "net/UrlPort.h"

#include "net/NetworkUtil.h"

namespace wendle {

std::string UrlPort::ToString() const { return Url + ":" + std::to_string(Port); }

std::string UrlPort::IpV6Address() const { return NetworkUtil::GetIpV6(Url); }

}  // namespace wendle
