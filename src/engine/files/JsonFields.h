#pragma once

#include <cfloat>
#include <cmath>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

namespace engine::jsonfields {

// Checked reading of the members of a decoded data file. A fault names where it is, e.g.
// `bone "tail" has a "x" that is not a number`; `where` may be empty for the top level.
struct Fault : std::runtime_error {
    using std::runtime_error::runtime_error;
};

inline std::string faultAt(const std::string& where, const std::string& what) {
    return where.empty() ? what : where + " " + what;
}

// A name as a fault shows it: `"tail"`.
inline std::string inQuotes(const std::string& name) {
    return "\"" + name + "\"";
}

// The member if present and of that kind (any number for number_float); null if absent.
template <class Json>
const Json* member(const Json& object, const char* key, nlohmann::json::value_t type,
                   const std::string& where) {
    auto it = object.find(key);
    if (it == object.end()) return nullptr;
    if (it->type() != type && !(type == nlohmann::json::value_t::number_float && it->is_number()))
        throw Fault(faultAt(where, std::string("has a \"") + key + "\" of the wrong kind"));
    return &*it;
}

// The whole text of a file decoded, or a Fault: bad syntax and numbers beyond a double alike.
template <class Json>
Json parse(const std::string& text) {
    try {
        return Json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        throw Fault(std::string("is not valid JSON: ") + e.what());
    }
}

template <class Json>
float number(const Json& object, const char* key, float fallback, const std::string& where) {
    auto it = object.find(key);
    if (it == object.end()) return fallback;
    if (!it->is_number())
        throw Fault(faultAt(where, std::string("has a \"") + key + "\" that is not a number"));
    // Read as a double: a value beyond a float's range is refused rather than narrowed.
    double d = it->template get<double>();
    if (!std::isfinite(d) || std::fabs(d) > FLT_MAX)
        throw Fault(faultAt(where, std::string("has a \"") + key + "\" that is not a finite number"));
    return float(d);
}

// A whole number from `lowest` to `highest`; anything else (a fraction, 1e20, a negative count) is a
// fault, so no value from a file reaches an integer conversion out of range.
template <class Json>
int wholeNumber(const Json& object, const char* key, int fallback, int lowest, int highest,
                const std::string& where) {
    auto it = object.find(key);
    if (it == object.end()) return fallback;
    double d = it->is_number() ? it->template get<double>() : NAN;
    if (!(d >= lowest && d <= highest) || d != std::floor(d))
        throw Fault(faultAt(where, std::string("has a \"") + key + "\" that is not a whole number from " +
                                       std::to_string(lowest) + " to " + std::to_string(highest)));
    return int(d);
}

template <class Json>
std::string text(const Json& object, const char* key, const std::string& where) {
    const Json* v = member(object, key, nlohmann::json::value_t::string, where);
    return v ? v->template get<std::string>() : std::string();
}

// The text of a member; "" when it is absent or not text. For what other programs send, where a
// member of another kind is no fault of ours.
template <class Json>
std::string textOrEmpty(const Json& object, const char* key) {
    auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->template get<std::string>() : std::string();
}

// The file `name` in the same folder as `file`.
inline std::string besides(const std::string& file, const std::string& name) {
    auto slash = file.rfind('/');
    return slash == std::string::npos ? name : file.substr(0, slash + 1) + name;
}

}  // namespace engine::jsonfields
