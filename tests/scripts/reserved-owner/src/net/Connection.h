// A fixture header: a listed reserved method that a screen calls from outside.
#pragma once

namespace wendle {

class Connection {
public:
    void _Open();  ///< listed in the baseline with its callers
};

}  // namespace wendle
