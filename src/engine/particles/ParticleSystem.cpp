/*
 * Simulates particles on the CPU and draws each one as a textured quad. The constructor loads the
 * texture of the config and turns emission on; onEnter schedules update, which ages and moves the
 * particles already there and then has emit add those that are due. draw works from the state
 * update left behind. Without a config no ticker is scheduled and no texture is loaded, and update
 * returns before it reaches emit, which dereferences config_ unchecked.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/Director.h"
#include "engine/base/Random.h"
#include "engine/particles/ParticleConfigCache.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

namespace engine {

Ptr<ParticleSystem> ParticleSystem::create(const std::string& plistFile) {
    return make<ParticleSystem>(Director::getInstance().getParticleConfigCache().get(plistFile));
}

ParticleSystem::ParticleSystem(std::optional<ParticleEmitterConfig> config) : config_(std::move(config)) {
    if (!config_) return;
    texture_ = Director::getInstance().getTextureCache().addImage(config_->texture);
    active_ = true;
}

void ParticleSystem::resetSystem() {
    particles_.clear();
    elapsed_ = emitCounter_ = 0;
    active_ = config_.has_value();
}

// A node can enter a scene more than once; the check on ticker_ keeps a second ticker from being
// added, which would age the particles twice a frame.
void ParticleSystem::onEnter() {
    Node::onEnter();
    if (config_ && !Director::getInstance().getScheduler().isScheduled(ticker_))
        ticker_ = schedule([this](float dt) { update(dt); });
}

void ParticleSystem::emit() {
    const ParticleEmitterConfig& c = *config_;
    Particle p;
    p.life = c.life.draw();
    // Keeps the divisions by p.life below away from zero. The caller still counts this particle as
    // emitted.
    if (p.life <= 0) return;
    p.position = {c.positionVariance.x * Random::signedUnit(), c.positionVariance.y * Random::signedUnit()};
    float rad = c.angle.draw() * std::numbers::pi_v<float> / 180.f;
    float speed = c.speed.draw();
    p.velocity = {std::cos(rad) * speed, std::sin(rad) * speed};
    p.size = std::max(0.f, c.startSize.draw());
    // An end size of exactly -1 means the particle keeps its start size, so sizePerSecond becomes
    // 0.
    float end = c.endSize.value == -1 ? p.size : std::max(0.f, c.endSize.draw());
    // From size 10 to 30 over a life of 2 seconds is 10 per second.
    p.sizePerSecond = (end - p.size) / p.life;
    p.color = c.startColor.draw();
    ParticleEmitterConfig::Color to = c.endColor.draw();
    p.colorPerSecond = {(to.r - p.color.r) / p.life, (to.g - p.color.g) / p.life, (to.b - p.color.b) / p.life,
                        (to.a - p.color.a) / p.life};
    particles_.push_back(p);
}

void ParticleSystem::update(float dt) {
    if (!config_ || dt <= 0) return;
    const ParticleEmitterConfig& c = *config_;
    for (size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.life -= dt;
        if (p.life <= 0) {
            // The last particle fills the gap, so removal costs the same at any count but does not
            // keep the order. The index stays put because the particle moved here has not been
            // aged yet.
            p = particles_.back();
            particles_.pop_back();
            continue;
        }
        p.velocity += c.gravity * dt;
        p.position += p.velocity * dt;
        p.size = std::max(0.f, p.size + p.sizePerSecond * dt);
        p.color = {p.color.r + p.colorPerSecond.r * dt, p.color.g + p.colorPerSecond.g * dt,
                   p.color.b + p.colorPerSecond.b * dt, p.color.a + p.colorPerSecond.a * dt};
        ++i;
    }
    // Comes after the loop above so that particles already in the air live out their time once
    // emission stops.
    if (!active_) return;
    elapsed_ += dt;
    // Never more due in one frame than the system holds, however long the frame.
    emitCounter_ = std::min(emitCounter_ + c.emissionRate * dt, float(c.maxParticles));
    // The fraction left over carries into the next frame: 100 per second over 0.025 s makes 2.5
    // due, so two are emitted now and 0.5 waits.
    while (emitCounter_ >= 1 && particles_.size() < size_t(c.maxParticles)) {
        emit();
        emitCounter_ -= 1;
    }
    // A full system does not save up particles for later.
    if (emitCounter_ > 1) emitCounter_ = 1;
    // Tested after emitting, so a duration of 0 still emits during one update.
    if (c.duration >= 0 && elapsed_ >= c.duration) active_ = false;
}

void ParticleSystem::draw(Renderer& renderer, const Affine& transform, float opacity) {
    if (!texture_ || opacity <= 0) return;
    Size texSize = texture_->getContentSize();
    if (texSize.width <= 0 || texSize.height <= 0) return;
    Rect source{0, 0, texSize.width, texSize.height};
    Color3B tint = getColor();
    // Written so that a colour gone NaN (a particle of a vanishingly short life) is 0, not a bad cast.
    auto channel = [](float v, float scale) {
        // Adding 0.5 rounds to nearest: 0.5 at a scale of 255 gives 128.
        return uint8_t((v > 0 ? std::min(v, 1.f) : 0.f) * scale + 0.5f);
    };
    for (const Particle& p : particles_) {
        // The particle's size is its width; the texture keeps its proportions.
        Size size{p.size, p.size * texSize.height / texSize.width};
        if (size.width <= 0) continue;
        // Shifts the quad by half its size so that the particle's position is its centre.
        Affine place{1, 0, 0, 1, p.position.x - size.width / 2, p.position.y - size.height / 2};
        Color4B color{channel(p.color.r, tint.r), channel(p.color.g, tint.g), channel(p.color.b, tint.b),
                      channel(p.color.a, 255.f * opacity)};
        renderer.drawQuad({texture_, source, false, transform * place, size, color});
    }
}

}  // namespace engine
