/*
 * Particle systems with fixed seeds run in the fixture's scene for a set number of frames, at 60
 * to the second. What they show is read by drawing them into a canvas that keeps only the soft
 * dots, so positions, sizes and colours can be compared as plain lists. The last test goes through
 * real files in a temporary asset folder instead.
 */
#include "engine/particles.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <vector>

#include "engine/particle_description.h"
#include "engine/assets.h"
#include "engine/canvas.h"
#include "platform/common/seeded_random.h"
#include "tests/engine/engine_fixture.h"

namespace {

struct Dot {
  engine::Vec2 centre;
  float diameter;
  engine::Color4 colour;
  // Floats are compared exactly, which works because equal seeds must lead through the same
  // arithmetic.
  friend bool operator==(const Dot& a, const Dot& b) {
    return a.centre == b.centre && a.diameter == b.diameter && a.colour.r == b.colour.r &&
           a.colour.g == b.colour.g && a.colour.b == b.colour.b && a.colour.a == b.colour.a;
  }
};

// Keeps the dots a node draws; nothing else is expected of a particle system.
class DotCollector final : public engine::Canvas {
 public:
  void picture(const std::string&, engine::Size, const engine::Affine&, unsigned char,
               engine::Color3) override {}
  void rect(engine::Size, const engine::Affine&, engine::Color4) override {}
  void text(const std::string&, const engine::TextStyle&, engine::Size, const engine::Affine&,
            unsigned char) override {}
  // The transform is dropped, so the centres are kept just as the system passes them.
  void soft_dot(engine::Vec2 centre, float diameter, const engine::Affine&, engine::Color4 colour) override {
    dots.push_back({centre, diameter, colour});
  }
  void drawing(const std::shared_ptr<const engine::Drawing>&, engine::Size, const engine::Affine&,
               unsigned char, engine::Color3) override {}
  std::vector<Dot> dots;
};

// A particle lives from 0.3 to 0.5 s and emission takes 0.5 s, so everything is over after 1 s;
// the frame counts in the tests depend on this.
engine::ParticleDescription burst() {
  engine::ParticleDescription d;
  d.duration = 0.5f;
  d.particle_count = 30;
  d.life = 0.4f;
  d.life_variance = 0.1f;
  d.speed = 200;
  d.speed_variance = 50;
  d.angle_variance = 180;
  d.start_colour = {255, 200, 0, 255};
  d.end_colour = {255, 0, 0, 0};
  d.gravity_y = -100;
  return d;
}

class ParticlesTest : public EngineTest {
 protected:
  std::shared_ptr<engine::ParticleSystem> shown(std::uint64_t seed) {
    auto p = std::make_shared<engine::ParticleSystem>("Test.plist", burst(), seed);
    scene_->add_child(p);
    return p;
  }
  static std::vector<Dot> dots_of(const engine::ParticleSystem& p) {
    DotCollector c;
    p.draw(c, {});
    return c.dots;
  }
};

TEST_F(ParticlesTest, SameSeedSameBurstAndTheGameRandomSourceIsUntouched) {
  auto a = shown(7), b = shown(7), other = shown(8);
  frames(12);
  // Two empty lists would be equal as well, so there must be dots to compare. Twelve frames are
  // 0.2 s, still within the emission.
  ASSERT_FALSE(dots_of(*a).empty());
  EXPECT_EQ(dots_of(*a), dots_of(*b));
  EXPECT_NE(dots_of(*a), dots_of(*other));
  platform::SeededRandom fresh(1);
  // The fixture's source must still give the first number of seed 1, which it could not if a
  // particle system had drawn from it.
  EXPECT_EQ(random_.next_u32(), fresh.next_u32());
}

TEST_F(ParticlesTest, EmitsOverItsDurationFadesAndRemovesItselfWhenTheLastDies) {
  auto p = shown(3);
  // Six frames are 0.1 s of the 0.5 s emission, so some but not all of the 30 are out. No life is
  // shorter than 0.3 s, so none has yet faded to alpha 0.
  frames(6);
  const std::size_t early = p->live_particles();
  EXPECT_GT(early, 0u);
  EXPECT_LT(early, 30u);
  for (const Dot& d : dots_of(*p)) EXPECT_GT(d.colour.a, 0);
  // Emission ends at 0.5 s; the last particle lives at most 0.5 s more.
  frames(66 - 6);
  EXPECT_EQ(p->parent(), nullptr);
  EXPECT_TRUE(p->finished());
  EXPECT_EQ(p->live_particles(), 0u);
}

TEST_F(ParticlesTest, ColourVarianceGivesEachParticleItsOwnColourWithinItsRange) {
  struct Case {
    engine::ParticleColour variance;
    std::size_t least_reds;
  };
  // Red may run from 50 to 150 and blue from 145 to 255, so neither passes the limits of a colour
  // channel. The second case has no variance and must give a single red.
  for (const Case& c : {Case{{50, 0, 55, 0}, 20}, Case{{0, 0, 0, 0}, 1}}) {
    engine::ParticleDescription d = burst();
    // With no duration all 200 particles come out in the first frame.
    d.duration = 0;
    d.particle_count = 200;
    d.start_colour = {100, 150, 200, 255};
    d.start_colour_variance = c.variance;
    auto p = std::make_shared<engine::ParticleSystem>("Confetti.plist", d, 5);
    scene_->add_child(p);
    frames(1);
    // Emitted this frame: every dot still shows its start colour.
    std::vector<Dot> dots = dots_of(*p);
    ASSERT_EQ(dots.size(), 200u);
    std::set<int> reds;
    for (const Dot& dot : dots) {
      EXPECT_NEAR(dot.colour.r, 100, c.variance.r);
      EXPECT_EQ(dot.colour.g, 150);
      EXPECT_NEAR(dot.colour.b, 200, c.variance.b);
      reds.insert(dot.colour.r);
    }
    EXPECT_GE(reds.size(), c.least_reds);
    // A variance of 50 allows 2 * 50 + 1 = 101 whole reds, and a variance of 0 allows just one.
    EXPECT_LE(reds.size(), c.variance.r * 2u + 1);
  }
}

TEST_F(ParticlesTest, MadeFromTheDescriptionFileInTheAssetFolder) {
  // The process id keeps test runs at the same time out of each other's folder.
  const auto folder = std::filesystem::temp_directory_path() / ("qm-particles-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  // The unnamed stream closes at the end of the statement, so the file is complete before it is
  // read.
  std::ofstream(folder / "Ring.plist") << engine::write_particle_description(burst());
  std::ofstream(folder / "Broken.plist") << "duration=oops\n";
  const std::string saved = engine::asset_folder();
  engine::set_asset_folder(folder.string());
  auto ring = engine::ParticleSystem::create("Ring.plist");
  EXPECT_TRUE(ring);
  EXPECT_FALSE(engine::ParticleSystem::create("Broken.plist"));
  EXPECT_FALSE(engine::ParticleSystem::create("Missing.plist"));
  // The asset folder is shared by the whole process. It is put back before the ASSERT below, which
  // would leave the test on failure and skip the clean-up.
  engine::set_asset_folder(saved);
  std::filesystem::remove_all(folder);
  ASSERT_TRUE(ring);
  EXPECT_EQ(ring->description(), "Ring.plist");
}

}  // namespace
