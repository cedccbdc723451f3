/*
 * Maps animation progress to an eased value. Formula types pick a static function, and Custom
 * keeps a caller's function. Parameterised types keep no function but a lazily allocated block for
 * period, amplitude and overshoot, which copies duplicate deeply.
 */
#include "ui/widgets/animation/KxEasingCurve.h"

#include <algorithm>

namespace {

double linear(double t) { return t; }
double inQuad(double t) { return t * t; }
double outQuad(double t) { return -t * (t - 2); }

double inOutQuad(double t) {
  const double a = 2 * t;
  if (a < 1) return a * a / 2;
  // The second half mirrors the first with a in [1,2]. Example: t=0.75 gives a=1.5, then
  // -((0.5)(-1.5)-1)/2 = 0.875.
  return -((a - 1) * (a - 3) - 1) / 2;
}

double outInQuad(double t) {
  const double a = 2 * t;
  // The first half is a scaled outQuad reaching 0.5 at t=0.5, and the second a scaled inQuad from
  // 0.5 to 1. Example: t=0.25 gives a=0.5 and 0.375.
  if (t < 0.5) return -a * (a - 2) / 2;
  return (a - 1) * (a - 1) / 2 + 0.5;
}

bool isParameterised(int type) {
  return type >= KxEasingCurve::FirstElastic && type <= KxEasingCurve::LastParameterised;
}

// The function of a formula type; null for the others.
KxEasingCurve::Function functionOf(int type) {
  switch (type) {
    case KxEasingCurve::Linear: return linear;
    case KxEasingCurve::InQuad: return inQuad;
    case KxEasingCurve::OutQuad: return outQuad;
    case KxEasingCurve::InOutQuad: return inOutQuad;
    case KxEasingCurve::OutInQuad: return outInQuad;
    default: return nullptr;
  }
}

}  // namespace

KxEasingCurve::KxEasingCurve(int type) { setType(type); }

KxEasingCurve::KxEasingCurve(const KxEasingCurve& other)
    : type_(other.type_),
      function_(other.function_),
      parameters_(other.parameters_ ? std::make_unique<Parameters>(*other.parameters_)
                                    : nullptr) {}

KxEasingCurve& KxEasingCurve::operator=(const KxEasingCurve& other) {
  if (this == &other) return *this;
  type_ = other.type_;
  function_ = other.function_;
  parameters_ = other.parameters_ ? std::make_unique<Parameters>(*other.parameters_) : nullptr;
  return *this;
}

void KxEasingCurve::setType(int type) {
  type_ = type;
  if (type == Custom) return;  // the function stays whatever it was
  if (isParameterised(type)) {
    function_ = nullptr;
    // subKind cycles 0 to 3 over each run of four types counted from FirstElastic, so
    // FirstElastic+5 gives 1.
    ensureParameters().subKind = (type - FirstElastic) % 4;
    return;
  }
  parameters_.reset();
  function_ = functionOf(type);
}

void KxEasingCurve::setCustomType(Function function) {
  parameters_.reset();
  type_ = Custom;
  function_ = function;
}

KxEasingCurve::Parameters& KxEasingCurve::ensureParameters() {
  if (!parameters_) parameters_ = std::make_unique<Parameters>();
  return *parameters_;
}

void KxEasingCurve::setPeriod(double period) {
  // These setters ignore other types, so the type must be set before its parameters.
  if (isParameterised(type_)) ensureParameters().period = period;
}
void KxEasingCurve::setAmplitude(double amplitude) {
  if (isParameterised(type_)) ensureParameters().amplitude = amplitude;
}
void KxEasingCurve::setOvershoot(double overshoot) {
  if (isParameterised(type_)) ensureParameters().overshoot = overshoot;
}

double KxEasingCurve::valueForProgress(double t) const {
  // Clamping keeps every function inside [0,1], and with no function the clamped progress is
  // returned unchanged.
  t = std::clamp(t, 0.0, 1.0);
  return function_ ? function_(t) : t;
}
