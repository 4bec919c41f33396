/*
 * Checks particle systems from the plist that describes them to the quads they draw: reading,
 * emission over time, motion, repeatable randomness and the refusal of broken files. The healthy
 * cases share one small description, whose values the first test spells out and the later ones
 * calculate with. Time moves either through the harness, when the system is in a scene, or by
 * calling update directly for exact steps.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/base/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "support/EngineHarness.h"
#include "support/RecordingRenderer.h"

using namespace engine;

namespace {
// The macro has to be a string literal, as it is joined to the rest at compile time.
const std::string kStars = PUPCARE_SOURCE_DIR "/tests/data/particles/stars.plist";
}

TEST(ParticleSystem, ReadsTheEmitterDescription) {
    test::EngineHarness h;
    auto c = ParticleEmitterConfig::read(kStars);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->maxParticles, 5);
    EXPECT_FLOAT_EQ(c->duration, 1);
    EXPECT_FLOAT_EQ(c->emissionRate, 10);
    EXPECT_FLOAT_EQ(c->speed.value, 100);
    EXPECT_EQ(c->gravity, Vec2(0, -50));
    EXPECT_FLOAT_EQ(c->endSize.value, 10);
    EXPECT_FLOAT_EQ(c->startColor.value.b, 0);
    EXPECT_FLOAT_EQ(c->endColor.value.a, 0);
    // The texture is given back as a full path in the plist's own folder, not as the bare name.
    EXPECT_EQ(c->texture, PUPCARE_SOURCE_DIR "/tests/data/particles/star.png");
}

TEST(ParticleSystem, EmitsAtItsRateUpToItsMaximumAndStopsAfterItsDuration) {
    test::EngineHarness h;
    auto stars = ParticleSystem::create(kStars);
    h.scene()->addChild(stars);
    // 10 a second for 0.3 s gives 3. By 0.8 s it would be 8, but the maximum holds it at 5.
    h.advance(0.3f);
    EXPECT_EQ(stars->getParticleCount(), 3u);
    h.advance(0.5f);
    EXPECT_EQ(stars->getParticleCount(), 5u);  // the maximum
    EXPECT_TRUE(stars->isActive());
    // 1.2 s in all, past the duration of 1 s. Being inactive only ends emission: particles already
    // out live on until their own time is up.
    h.advance(0.4f);
    EXPECT_FALSE(stars->isActive());
    h.advance(1.f);
    EXPECT_EQ(stars->getParticleCount(), 0u);  // all lived their second out
    stars->resetSystem();
    EXPECT_TRUE(stars->isActive());
}

TEST(ParticleSystem, ParticlesFlyFallShrinkAndFadeAndDrawInTheNodesSpace) {
    test::EngineHarness h;
    test::RecordingRenderer renderer;
    h.backend().setRenderer(&renderer);
    auto stars = ParticleSystem::create(kStars);
    stars->setPosition(200, 100);
    h.scene()->addChild(stars);
    // At 10 a second, 0.1 s is just enough for one.
    stars->update(0.1f);  // one particle, at the origin
    ASSERT_EQ(stars->getParticleCount(), 1u);
    // Half a second in small steps, since motion is added up step by step. Emission goes on
    // meanwhile, so younger particles follow the first.
    for (int i = 0; i < 50; ++i) stars->update(0.01f);
    stars->stopSystem();
    // The oldest particle is the highest: at 100 up and 50 of pull a second, it would go on rising
    // for 2 s. Searching by height avoids relying on the order in which particles are stored.
    const auto& first = *std::max_element(stars->getParticles().begin(), stars->getParticles().end(),
                                          [](auto& a, auto& b) { return a.position.y < b.position.y; });
    // Up at 100 points a second, slowed by gravity: about 100 * 0.5 - 50 * 0.5^2 / 2.
    EXPECT_NEAR(first.position.y, 43.75f, 0.5f);
    EXPECT_NEAR(first.position.x, 0, 1e-4);
    // Half its life is over, so size and alpha are midway: from 20 to 10 gives 15, from 1 to 0
    // gives 0.5.
    EXPECT_NEAR(first.size, 15, 0.01f);
    EXPECT_NEAR(first.color.a, 0.5f, 0.01f);

    renderer.beginFrame();
    h.director().drawScene();
    ASSERT_EQ(renderer.quads.size(), stars->getParticleCount());
    // Finds the same particle among the quads, again by height, so the drawing order does not
    // matter.
    const Quad* top = nullptr;
    for (const auto& q : renderer.quads)
        if (!top || q.transform.ty > top->transform.ty) top = &q;
    EXPECT_NEAR(top->size.width, 15, 0.01f);
    EXPECT_NEAR(top->size.height, 7.5f, 0.01f);  // the texture's proportions
    // Particle positions are relative to the node, so the quad's centre is the node's (200, 100)
    // plus the particle's own offset.
    Vec2 centre = top->transform.apply({top->size.width / 2, top->size.height / 2});
    EXPECT_NEAR(centre.x, 200, 1e-3);
    EXPECT_NEAR(centre.y, 100 + first.position.y, 1e-3);
    EXPECT_EQ(top->color.b, 0);
    // 0.5 of 255 is 127.5; the margin allows for rounding and for the stepwise fade.
    EXPECT_NEAR(top->color.a, 128, 2);
}

TEST(ParticleSystem, VariancesDrawFromTheSeededGenerator) {
    test::EngineHarness h;
    auto config = *ParticleEmitterConfig::read(kStars);
    config.angle.variance = 45;
    config.speed.variance = 20;
    auto run = [&] {
        // Seeding inside the run starts both from the same sequence; otherwise the second would
        // carry on where the first stopped.
        Random::seed(7);
        auto system = make<ParticleSystem>(config);
        for (int i = 0; i < 5; ++i) system->update(0.1f);
        std::vector<float> xs;
        for (const auto& p : system->getParticles()) xs.push_back(p.position.x);
        return xs;
    };
    auto once = run();
    EXPECT_EQ(once, run());
    // The particles within a run must differ, or two equal runs would say little about the random
    // draws.
    EXPECT_NE(once.front(), once.back());
}

TEST(ParticleSystem, BrokenFilesEmitNothingAndSayWhy) {
    test::EngineHarness h;
    // The process id keeps test processes running at the same time out of each other's files.
    auto dir = std::filesystem::temp_directory_path() / ("pupcare-particles-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    auto plist = [](const std::string& body) { return "<plist><dict>" + body + "</dict></plist>"; };
    // File contents and a part of the expected log line; empty contents mean that no file is
    // written. 1e20 is a whole number but too large for an integer, and 1e400 is beyond the range
    // of a double.
    const std::pair<std::string, std::string> cases[] = {
        {"", "is missing"},
        {"<plist><dict><key>life</key>", "is not valid XML"},
        {plist("<key>life</key><real>-1</real><key>texture</key><string>s.png</string>"),
         "negative \"life\""},
        {plist("<key>maxParticles</key><real>2.5</real>"), "not a whole number"},
        {plist("<key>maxParticles</key><real>1e20</real>"), "not a whole number"},
        {plist("<key>maxParticles</key><integer>-1</integer>"), "not a whole number"},
        {plist("<key>life</key><real>nan</real>"), "<real> on line 1 is not a number"},
        {plist("<key>speed</key><real>1e400</real>"), "is not a number"},
        // What one system may cost: the largest allowed and one beyond.
        {plist("<key>maxParticles</key><integer>5001</integer>"), "from 0 to 5000"},
        {plist("<key>maxParticles</key><integer>3000000</integer>"), "from 0 to 5000"},
        {plist("<key>emissionRate</key><real>1e30</real>"), "\"emissionRate\" above 50000"},
        {plist("<key>speed</key><string>fast</string>"), "\"speed\" that is not a number"},
        {plist("<key>maxParticles</key><integer>3</integer>"), "names no texture"},
    };
    int n = 0;
    for (const auto& [text, fault] : cases) {
        SCOPED_TRACE(fault);
        // A new name per case, because the outcome of reading a file is remembered under its path.
        std::string file = (dir / ("p" + std::to_string(n++) + ".plist")).string();
        if (!text.empty()) std::ofstream(file) << text;
        size_t before = h.logLines().size();
        auto system = ParticleSystem::create(file);
        ParticleSystem::create(file);  // read once: a second system says nothing more
        // Two systems, one line. ASSERT, because the checks below read the last line of the log.
        ASSERT_EQ(h.logLines().size(), before + 1);
        EXPECT_NE(h.logLines().back().find(file), std::string::npos);
        EXPECT_NE(h.logLines().back().find(fault), std::string::npos) << h.logLines().back();
        // A system without a usable description is still a node that can join the scene and be
        // updated; it just stays empty and inactive.
        h.scene()->addChild(system);
        h.advance(0.5f);
        EXPECT_EQ(system->getParticleCount(), 0u);
        EXPECT_FALSE(system->isActive());
    }
    std::filesystem::remove_all(dir);
}
