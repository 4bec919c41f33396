#pragma once

#include "engine/actions/Action.h"
#include "engine/actions/Easing.h"

namespace engine {

// Plays an action along an easing curve: the inner action gets update(curve(t)). It starts and ends
// exactly where the inner action does, whatever the curve does near the ends.
class ActionEase : public ActionInterval {
  public:
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

  protected:
    explicit ActionEase(Ptr<FiniteTimeAction> inner);
    virtual float ease(float t) const = 0;

    Ptr<FiniteTimeAction> inner_;
};

// An easing with a fixed curve.
template <float (*Curve)(float)>
class EaseCurve final : public ActionEase {
  public:
    static Ptr<EaseCurve> create(Ptr<FiniteTimeAction> inner) { return make<EaseCurve>(std::move(inner)); }
    explicit EaseCurve(Ptr<FiniteTimeAction> inner) : ActionEase(std::move(inner)) {}
    Ptr<Action> clone() const override { return create(inner_->cloneFinite()); }

  protected:
    float ease(float t) const override { return Curve(t); }
};

using EaseBackIn = EaseCurve<&easing::backIn>;
using EaseBackOut = EaseCurve<&easing::backOut>;
using EaseExponentialInOut = EaseCurve<&easing::exponentialInOut>;
using EaseSineIn = EaseCurve<&easing::sineIn>;
using EaseSineOut = EaseCurve<&easing::sineOut>;

// Slow at both ends for a rate above 1, fast at both ends below 1.
class EaseInOut final : public ActionEase {
  public:
    static Ptr<EaseInOut> create(Ptr<FiniteTimeAction> inner, float rate) {
        return make<EaseInOut>(std::move(inner), rate);
    }
    EaseInOut(Ptr<FiniteTimeAction> inner, float rate) : ActionEase(std::move(inner)), rate_(rate) {}
    Ptr<Action> clone() const override { return create(inner_->cloneFinite(), rate_); }

  protected:
    float ease(float t) const override { return easing::inOut(t, rate_); }

  private:
    float rate_;
};

}  // namespace engine
