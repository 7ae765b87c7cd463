/*
 * Maps progress to eased values through small stateless curves. The four named curves are single
 * shared objects handed out by reference, and Reverse wraps a curve in a ReversedCurve that holds
 * it alive and feeds it 1 - progress. No curve clamps its input.
 */
#include "foundation/Curve.h"

#include <cmath>
#include <stdexcept>

namespace Tolvik::Data::Curves::Core {

namespace {

constexpr float HALF_PI = 1.57079632679489661923f;
constexpr float THREE_HALVES_PI = 4.71238898038468985769f;
constexpr float PI = 3.14159265358979323846f;

}  // namespace

std::shared_ptr<const Curve> Curve::Reverse() const {
    // The wrapper needs shared ownership of this curve; lock() gives null for one on the stack or
    // in a unique_ptr.
    std::shared_ptr<const Curve> self = weak_from_this().lock();
    if (!self) {
        throw std::logic_error(
            "Curve is not shared: a curve must be owned by a shared_ptr to be reversed");
    }
    return std::make_shared<ReversedCurve>(std::move(self));
}

const std::shared_ptr<const Curve>& Curve::LINEAR() {
    static const std::shared_ptr<const Curve> instance = std::make_shared<LinearCurve>();
    return instance;
}

const std::shared_ptr<const Curve>& Curve::SINE_IN() {
    static const std::shared_ptr<const Curve> instance = std::make_shared<SineInCurve>();
    return instance;
}

const std::shared_ptr<const Curve>& Curve::SINE_OUT() {
    static const std::shared_ptr<const Curve> instance = std::make_shared<SineOutCurve>();
    return instance;
}

const std::shared_ptr<const Curve>& Curve::SINE_IN_OUT() {
    static const std::shared_ptr<const Curve> instance = std::make_shared<SineInOutCurve>();
    return instance;
}

float LinearCurve::GetValue(float progress) const {
    return progress;
}

float SineInCurve::GetValue(float progress) const {
    // The sine's rise from its lowest point, lifted by 1: 0 gives 0, 0.5 about 0.29 and 1 gives 1,
    // a slow start.
    return std::sin(progress * HALF_PI + THREE_HALVES_PI) + 1.0f;
}

float SineOutCurve::GetValue(float progress) const {
    return std::sin(progress * HALF_PI);
}

float SineInOutCurve::GetValue(float progress) const {
    // Half a sine wave scaled into 0..1, slow at both ends: 0.25 gives about 0.15 and 0.5 gives
    // 0.5.
    return (std::sin(progress * PI - HALF_PI) + 1.0f) * 0.5f;
}

ReversedCurve::ReversedCurve(std::shared_ptr<const Curve> curve) : curve(std::move(curve)) {
    // The parameter hides the member of the same name and has been moved from, so only this->curve
    // can be tested.
    if (!this->curve) {
        throw std::invalid_argument("Reversed curve needs a curve");
    }
}

float ReversedCurve::GetValue(float progress) const {
    return curve->GetValue(1.0f - progress);
}

std::shared_ptr<const Curve> ReversedCurve::Reverse() const {
    return curve;
}

}  // namespace Tolvik::Data::Curves::Core
