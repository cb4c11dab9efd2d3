#pragma once

#include <string>
#include <utility>
#include <vector>

namespace Pelmar::Testing {

/// Writes a bundle of (name, content) entries, uncompressed.
void WriteBundleFile(const std::string& path, const std::vector<std::pair<std::string, std::string>>& entries);

}  // namespace Pelmar::Testing
