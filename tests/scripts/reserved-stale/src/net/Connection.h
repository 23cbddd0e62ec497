// A fixture header: a listed reserved method, and the baseline still lists another that was renamed.
#pragma once

namespace wendle {

class Connection {
public:
    void _Open();  ///< listed in the baseline

private:
    void Close();  ///< `_Close`: renamed, but its baseline line stayed
};

}  // namespace wendle
