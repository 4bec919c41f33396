#pragma once

#include <string>

namespace assetgen {

// A path that stays inside the output folder: relative, no "..", no empty or odd parts.
bool isSafeRelative(const std::string& path);
// Plain letters, digits, '_', '-' and '.': names that go into XML, JSON and atlas lines as they are.
bool isPlainName(const std::string& name);

}  // namespace assetgen
