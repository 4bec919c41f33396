#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace engine {

// Reads an XML property list into a JSON value: dict -> object, array -> array, string -> string,
// integer and real -> number, true/false -> boolean.
class PlistReader {
  public:
    // Null, with `fault` saying why, when the file is missing or not a property list.
    static std::optional<nlohmann::json> read(const std::string& file, std::string& fault);
};

}  // namespace engine
