#pragma once

#include <string>
#include <string_view>

#include "engine/audio/AudioEngine.h"
#include "game/care/CareGameLayer.h"
#include "game/care/HitTestDomain.h"

namespace game {

// A care game whose tool is the lifted icon: every 0.1 s it matches the tool against the room dog's
// attachments.
class ToolGameLayer : public CareGameLayer {
  protected:
    ToolGameLayer(const std::string& name, std::string tickName);

    // The tool against the dog's body skeleton, or against its big-foam skeleton; a hit earns the cheer.
    HitResult hitBody(std::string_view group, bool show, const HitOptions& options = {});
    HitResult hitBigFoam(std::string_view group, bool show, const HitOptions& options = {});
    // The shower's and the blower's pass, in their mode: drops shown (`wet`) or taken away, and dirt, lather
    // and big foam taken away; the pet's sets follow.
    void sweep(E_HIT_MODE mode, bool wet);
    // Starts the tool's loop sound, which stops first thing on closing, and puts its particles on it at
    // `at` (the tool's coordinates), so they go with the big icon when the room takes that away.
    void startToolEffect(const char* loopSound, const char* particles, engine::Vec2 at, float rotation = 0);
    // Each tick of a rubbing tool (soap, brush): whether it rubbed the dog. The rub's loop starts with the
    // first rub and fades out once the tool has rubbed nothing for a moment or the game closes, so a long
    // rub plays it once.
    void rub(const char* loopSound, bool rubbing);
    void goBackFirst() override;
    // Rubbing on the dog, or for a tool that works from beside it, moving over it.
    std::optional<HintGesture> hintGesture() const override;

    // Whether the hand shows a sweep over the dog (at this share of its height) rather than a rub.
    bool m_sweeps = false;
    float m_sweepHeight = 0.5f;

  private:
    void fadeRub();

    bool m_loopSounds = false;
    engine::AudioEngine::EffectId m_rubSound = 0;
    int m_quietTicks = 0;
};

}  // namespace game
