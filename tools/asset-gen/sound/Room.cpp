#include "Room.h"

#include <array>
#include <cstddef>

namespace assetgen {

namespace {

// A feedback delay whose echoes lose their top a little each time round.
class Comb {
  public:
    explicit Comb(size_t length) : line_(length, 0.f) {}
    float step(float x) {
        const float out = line_[at_];
        low_ = out * 0.7f + low_ * 0.3f;
        line_[at_] = x + low_ * 0.8f;
        at_ = (at_ + 1) % line_.size();
        return out;
    }

  private:
    std::vector<float> line_;
    size_t at_ = 0;
    float low_ = 0;
};

// Smears the echoes without colouring them.
class AllPass {
  public:
    explicit AllPass(size_t length) : line_(length, 0.f) {}
    float step(float x) {
        const float held = line_[at_], out = held - x;
        line_[at_] = x + held * 0.5f;
        at_ = (at_ + 1) % line_.size();
        return out;
    }

  private:
    std::vector<float> line_;
    size_t at_ = 0;
};

// One side of the room; the right is a few samples longer everywhere, for width.
class Side {
  public:
    explicit Side(size_t spread)
        : combs_{Comb(1116 + spread), Comb(1188 + spread), Comb(1277 + spread), Comb(1356 + spread)},
          passes_{AllPass(556 + spread), AllPass(441 + spread)} {}
    float step(float x) {
        float sum = 0;
        for (auto& comb : combs_) sum += comb.step(x);
        for (auto& pass : passes_) sum = pass.step(sum);
        return sum * 0.25f;
    }

  private:
    std::array<Comb, 4> combs_;
    std::array<AllPass, 2> passes_;
};

}  // namespace

void addRoom(std::vector<float>& stereo, bool loop, float wet) {
    const size_t frames = stereo.size() / 2;
    Side left(0), right(23);
    std::vector<float> echoes(stereo.size(), 0.f);
    // A loop goes round twice and the second time's echoes are kept: they include the first's tail.
    for (int round = loop ? 2 : 1; round > 0; --round)
        for (size_t i = 0; i < frames; ++i) {
            const float mid = (stereo[2 * i] + stereo[2 * i + 1]) * 0.5f;
            echoes[2 * i] = left.step(mid), echoes[2 * i + 1] = right.step(mid);
        }
    for (size_t i = 0; i < stereo.size(); ++i) stereo[i] += wet * echoes[i];
}

}  // namespace assetgen
