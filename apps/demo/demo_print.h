// Prints pictures of the demo's screens, one page each, through the platform's printer.
#pragma once

#include <filesystem>
#include <vector>

namespace demo {

// Each PNG becomes one page of `pdf`, scaled to fit the printable area with its aspect kept.
// False when the printer or any picture fails.
bool PrintPictures(const std::vector<std::filesystem::path>& pictures, const std::filesystem::path& pdf);

} // namespace demo
