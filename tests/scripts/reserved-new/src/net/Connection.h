// A fixture header: a class with a listed reserved method and a new reserved private member.
#pragma once

namespace wendle {

class Connection {
public:
    void _Open();  ///< listed in the baseline: callers outside the class use it

private:
    int tries_ = 0;
    int __retries = 0;  ///< new: a private member takes our form
};

}  // namespace wendle
