#pragma once

#include <string>

namespace app {

// Address of the connectivity probe; any HTTPS address whose root answers a
// GET serves, since only answered-or-not is used.
const std::string& probe_url();
void set_probe_url(std::string url);

}  // namespace app
