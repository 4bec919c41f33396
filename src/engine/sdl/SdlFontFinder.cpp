/*
 * Finds the file for a font face, first by asking fontconfig where the build has it, then by
 * falling back to the face's packaged file. Answers are kept for the life of the process in a map
 * shared by all callers under a mutex.
 */
#include "engine/sdl/SdlFontFinder.h"

#include <map>
#include <mutex>

#ifdef PUPCARE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace engine {

namespace {

#ifdef PUPCARE_FONTCONFIG
// fontconfig always answers with some face; one of another family is a substitute, not the font.
// Asked of its current configuration (null), which it loads once for every face asked.
std::string askFontconfig(const SdlFontFace& face) {
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(face.family));
    FcPatternAddString(pattern, FC_STYLE, reinterpret_cast<const FcChar8*>(face.style));
    // Both substitutions must be done before FcFontMatch, which expects a completed pattern.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    std::string file;
    FcChar8 *family = nullptr, *path = nullptr;
    // Only the match's first family name is compared, ignoring case. The strings belong to the
    // match, so the path is copied into file before the match is destroyed.
    if (match && FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch &&
        FcStrCmpIgnoreCase(family, reinterpret_cast<const FcChar8*>(face.family)) == 0 &&
        FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch)
        file = reinterpret_cast<const char*>(path);
    if (match) FcPatternDestroy(match);
    FcPatternDestroy(pattern);
    return file;
}
#else
std::string askFontconfig(const SdlFontFace&) {
    return {};
}
#endif

}  // namespace

std::string findFontFile(const SdlFontFace& face) {
    static std::mutex lock;
    static std::map<std::string, std::string> found;
    // Held during the fontconfig query too, so two threads wanting the same face do not both look
    // it up.
    const std::lock_guard<std::mutex> hold(lock);
    // packagedFile is not in the key: the first answer for a family and style serves later faces
    // with the same pair.
    const std::string key = std::string(face.family) + ':' + face.style;
    if (auto it = found.find(key); it != found.end()) return it->second;
    std::string file = askFontconfig(face);
    if (file.empty()) file = face.packagedFile;
    return found[key] = file;
}

}  // namespace engine
