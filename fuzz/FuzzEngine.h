#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Log.h"
#include "engine/nodes/Node.h"
#include "engine/render/Renderer.h"

namespace fuzz {

// The engine on the headless backend for the whole run of a target, its log dropped, with a folder of
// its own on which the target writes each input: readers meet the input through the same file lookup
// as the game's own files.
class FuzzEngine {
  public:
    static FuzzEngine& get();

    // Writes `bytes` to `name` in the target's folder; returns the file's full path.
    std::string put(const std::string& name, std::string_view bytes);
    // Copies a file of the source tree (a fixture) into the target's folder; returns its full path.
    std::string putFixture(const std::string& sourcePath, const std::string& name);
    // A few frames of `dt` on the virtual clock, then `node` drawn through a renderer that keeps nothing.
    void play(engine::Node& node, int frames, float dt);
    // Empties the caches one input filled, so that every input starts from the same engine.
    void forget();

  private:
    FuzzEngine();
    std::string folder_;
};

// Where the log of the engine and the game goes: nowhere while fuzzing (a sink that kept every line would
// be the whole memory); the replay programs print it, so that a test sees what each input did.
engine::Log::Sink& logSink();

// The input cut at its first `parts - 1` NUL bytes; fewer parts when it holds fewer. Targets that read
// several files take them this way, so a seed is the files joined with NULs.
std::vector<std::string_view> splitAtNul(const uint8_t* data, size_t size, size_t parts);

}  // namespace fuzz
