#include "engine/files/PlistReader.h"

#include <tinyxml2.h>
#include <cmath>
#include <cstring>
#include <stdexcept>

#include "engine/Director.h"
#include "engine/files/FileUtils.h"

namespace engine {

namespace {

struct PlistFault : std::runtime_error {
    using std::runtime_error::runtime_error;
};

double numberOf(const tinyxml2::XMLElement& e) {
    const char* text = e.GetText();
    char* end = nullptr;
    double value = text ? std::strtod(text, &end) : NAN;
    if (!text || end == text || *end != '\0' || !std::isfinite(value))
        throw PlistFault(std::string("<") + e.Name() + "> on line " + std::to_string(e.GetLineNum()) +
                         " is not a number");
    return value;
}

nlohmann::json valueOf(const tinyxml2::XMLElement& e) {
    const char* name = e.Name();
    if (!std::strcmp(name, "dict")) {
        nlohmann::json object = nlohmann::json::object();
        for (auto* key = e.FirstChildElement(); key; key = key->NextSiblingElement()) {
            if (std::strcmp(key->Name(), "key"))
                throw PlistFault("<dict> on line " + std::to_string(e.GetLineNum()) +
                                 " holds a value without a <key>");
            auto* value = key->NextSiblingElement();
            if (!value)
                throw PlistFault("<key> on line " + std::to_string(key->GetLineNum()) + " has no value");
            object[key->GetText() ? key->GetText() : ""] = valueOf(*value);
            key = value;
        }
        return object;
    }
    if (!std::strcmp(name, "array")) {
        nlohmann::json array = nlohmann::json::array();
        for (auto* item = e.FirstChildElement(); item; item = item->NextSiblingElement())
            array.push_back(valueOf(*item));
        return array;
    }
    if (!std::strcmp(name, "string")) return e.GetText() ? e.GetText() : "";
    if (!std::strcmp(name, "integer") || !std::strcmp(name, "real")) return numberOf(e);
    if (!std::strcmp(name, "true")) return true;
    if (!std::strcmp(name, "false")) return false;
    throw PlistFault(std::string("<") + name + "> on line " + std::to_string(e.GetLineNum()) +
                     " is not a plist value");
}

}  // namespace

std::optional<nlohmann::json> PlistReader::read(const std::string& file, std::string& fault) {
    auto text = Director::getInstance().getFileUtils().getStringFromFile(file);
    if (!text) {
        fault = "is missing";
        return std::nullopt;
    }
    tinyxml2::XMLDocument doc;
    if (doc.Parse(text->data(), text->size()) != tinyxml2::XML_SUCCESS) {
        fault = std::string("is not valid XML: ") + doc.ErrorStr();
        return std::nullopt;
    }
    const tinyxml2::XMLElement* root = doc.RootElement();
    if (root && !std::strcmp(root->Name(), "plist")) root = root->FirstChildElement();
    if (!root) {
        fault = "holds no property list";
        return std::nullopt;
    }
    try {
        return valueOf(*root);
    } catch (const PlistFault& f) {
        fault = f.what();
        return std::nullopt;
    }
}

}  // namespace engine
