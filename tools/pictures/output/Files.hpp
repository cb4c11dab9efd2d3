#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// Failures throw std::runtime_error.
namespace Pelmar::Tools::Pictures {

[[nodiscard]] std::string ReadFile(const std::filesystem::path& path);
/// Makes the file's folder if need be. An interrupted build leaves no half of a file.
void WriteFile(const std::filesystem::path& path, std::string_view bytes);
/// In lower-case hexadecimal.
[[nodiscard]] std::string Md5(std::string_view bytes);

}  // namespace Pelmar::Tools::Pictures
