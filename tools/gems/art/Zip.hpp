#pragma once

#include <map>
#include <string>

/// Reads and writes bundles. Failures throw std::runtime_error.
namespace Pelmar::Tools::Zip {

/// Stores the entries, by name, uncompressed and undated, so that equal entries make an equal file.
void Write(const std::string& path, const std::map<std::string, std::string>& entries);

std::string Read(const std::string& path, const std::string& entry);

}  // namespace Pelmar::Tools::Zip
