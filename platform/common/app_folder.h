#pragma once

#include <string>

namespace platform {

// "quenmarrow" under the system temp folder.
std::string temp_app_folder();
// Makes the folder when it is missing and names it. A folder that cannot be
// made is still named: the writer that needs it reports its own failure.
std::string made_folder(const std::string& folder);

}  // namespace platform
