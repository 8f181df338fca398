#pragma once

#include <string>

namespace platform {

// "quenmarrow" under the system temp folder.
std::string temp_app_folder();
// Makes the folder when it is missing and names it. A folder that cannot be
// made is still named (the writer that needs it then fails as well), and
// why it could not be made is told on standard error, once per folder.
std::string made_folder(const std::string& folder);

// Why QM_ASSETS, when it is set, names no folder; empty when it is unset
// or names one.
std::string asset_variable_problem();

}  // namespace platform
