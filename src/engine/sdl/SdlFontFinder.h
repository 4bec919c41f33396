#pragma once

#include <string>

namespace engine {

// A font the text renderer wants: a family and style to ask fontconfig for by name, and the file a
// distribution's font package installs, used when fontconfig has no face of that family (or the
// build has no fontconfig, as in a browser).
struct SdlFontFace {
    const char* family;
    const char* style;
    const char* packagedFile;
};

// The file of the face: fontconfig's match when its family is the one asked for, else the packaged
// file. Each face is looked up once per run.
std::string findFontFile(const SdlFontFace& face);

}  // namespace engine
