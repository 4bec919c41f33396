#include "FuzzEngine.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/Director.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/base/Log.h"
#include "engine/particles/ParticleConfigCache.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/skeleton/SkeletonDataCache.h"
#include "support/EngineHarness.h"

namespace fuzz {

namespace {

// Drawing computes every vertex before the renderer is handed it; keeping them is no business of a target.
class NullRenderer : public engine::Renderer {
  public:
    void drawQuad(const engine::Quad&) override {}
};

}  // namespace

FuzzEngine& FuzzEngine::get() {
    // Made once and never destroyed: the engine outlives every input, down to the fuzzer's exit.
    static FuzzEngine* engine = new FuzzEngine();
    return *engine;
}

FuzzEngine::FuzzEngine() {
    static test::EngineHarness harness;
    engine::Log::setSink(logSink());
    // In memory where the machine has it: a file rewritten on disk is flushed at each close.
    std::filesystem::path base = std::filesystem::is_directory("/dev/shm")
                                     ? std::filesystem::path("/dev/shm")
                                     : std::filesystem::temp_directory_path();
    folder_ = (base / ("pupcare-fuzz-" + std::to_string(getpid()))).string();
    std::filesystem::create_directories(folder_);
    folder_ += "/";
    std::atexit([] {
        std::error_code ignored;
        std::filesystem::remove_all(get().folder_, ignored);
    });
}

std::string FuzzEngine::put(const std::string& name, std::string_view bytes) {
    std::string path = folder_ + name;
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), std::streamsize(bytes.size()));
    return path;
}

std::string FuzzEngine::putFixture(const std::string& sourcePath, const std::string& name) {
    std::ifstream in(std::string(PUPCARE_SOURCE_DIR) + "/" + sourcePath, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return put(name, bytes);
}

void FuzzEngine::play(engine::Node& node, int frames, float dt) {
    auto& director = engine::Director::getInstance();
    director.getRunningScene()->addChild(&node);
    for (int i = 0; i < frames; ++i) director.tick(dt);
    NullRenderer renderer;
    node.visit(renderer, engine::Affine{}, 1);
    node.removeFromParent();
}

void FuzzEngine::forget() {
    auto& director = engine::Director::getInstance();
    director.getSpriteFrameCache().removeSpriteFrames();
    director.getTextureCache().removeAllTextures();
    director.getArmatureDataManager().clear();
    // Read once per name: kept, the next input of the same name would not be read at all.
    director.getParticleConfigCache().clear();
    director.getSkeletonDataCache().clear();
}

engine::Log::Sink& logSink() {
    static engine::Log::Sink sink;
    return sink;
}

std::vector<std::string_view> splitAtNul(const uint8_t* data, size_t size, size_t parts) {
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    std::vector<std::string_view> out;
    while (out.size() + 1 < parts) {
        size_t nul = rest.find('\0');
        if (nul == std::string_view::npos) break;
        out.push_back(rest.substr(0, nul));
        rest.remove_prefix(nul + 1);
    }
    out.push_back(rest);
    return out;
}

}  // namespace fuzz
