#pragma once

#include <memory>

namespace Tolvik::Data::Curves::Core {

// Maps a progress value to an output value. Curves are immutable and handed around as
// std::shared_ptr<const Curve>, so timers, reversed curves and their owners can share one.
class Curve : public std::enable_shared_from_this<Curve> {
  public:
    virtual ~Curve() = default;

    virtual float GetValue(float progress) const = 0;
    // A curve that runs this one backwards. Reversing a reversed curve gives back the very
    // same wrapped curve object. The curve must be owned by a std::shared_ptr.
    virtual std::shared_ptr<const Curve> Reverse() const;

    // Stateless shared instances, created on first use and never replaced.
    static const std::shared_ptr<const Curve>& LINEAR();
    static const std::shared_ptr<const Curve>& SINE_IN();
    static const std::shared_ptr<const Curve>& SINE_OUT();
    static const std::shared_ptr<const Curve>& SINE_IN_OUT();

  protected:
    Curve() = default;
    Curve(const Curve&) = default;
    Curve& operator=(const Curve&) = default;
};

class LinearCurve final : public Curve {
  public:
    float GetValue(float progress) const override;
};

class SineInCurve final : public Curve {
  public:
    float GetValue(float progress) const override;
};

class SineOutCurve final : public Curve {
  public:
    float GetValue(float progress) const override;
};

class SineInOutCurve final : public Curve {
  public:
    float GetValue(float progress) const override;
};

class ReversedCurve final : public Curve {
  public:
    explicit ReversedCurve(std::shared_ptr<const Curve> curve);

    float GetValue(float progress) const override;
    std::shared_ptr<const Curve> Reverse() const override;

    const std::shared_ptr<const Curve>& GetCurve() const { return curve; }

  private:
    std::shared_ptr<const Curve> curve;
};

}  // namespace Tolvik::Data::Curves::Core
