#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/nodes/Node.h"
#include "engine/particles/ParticleEmitterConfig.h"
#include "engine/render/Texture.h"

namespace engine {

// Emits textured particles from its origin as its emitter description says; they live in the node's
// own space, so they move, turn and scale with it. Chance comes from engine::Random.
class ParticleSystem : public Node {
  public:
    // A missing or broken file gives a system that emits nothing. Each file is read (and a broken one
    // reported) once, through the Director's ParticleConfigCache.
    static Ptr<ParticleSystem> create(const std::string& plistFile);
    explicit ParticleSystem(std::optional<ParticleEmitterConfig> config);

    const std::optional<ParticleEmitterConfig>& getConfig() const { return config_; }
    size_t getParticleCount() const { return particles_.size(); }
    // Still emitting.
    bool isActive() const { return active_; }
    void stopSystem() { active_ = false; }
    void resetSystem();

    // Ages, moves and emits for dt seconds; runs every frame while the node is in the scene.
    void update(float dt);

    void onEnter() override;
    void draw(Renderer& renderer, const Affine& transform, float opacity) override;

    struct Particle {
        Vec2 position, velocity;
        float life, size, sizePerSecond;
        ParticleEmitterConfig::Color color, colorPerSecond;
    };
    const std::vector<Particle>& getParticles() const { return particles_; }

  private:
    void emit();

    std::optional<ParticleEmitterConfig> config_;
    Ptr<Texture> texture_;
    std::vector<Particle> particles_;
    float elapsed_ = 0, emitCounter_ = 0;
    bool active_ = false;
    Scheduler::Handle ticker_ = 0;
};

}  // namespace engine
