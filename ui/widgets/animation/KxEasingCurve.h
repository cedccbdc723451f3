#pragma once

#include <memory>

// The shape of an animation's progress: maps t in [0, 1] (clamped) to an eased value. Types
// 0 to 4 have formulas (linear, quadratic in, out, in-out and out-in); types 29 to 40 keep
// their period, amplitude and overshoot through copies but evaluate to t; type 45 is a custom
// function; any other type is linear.
class KxEasingCurve {
 public:
  enum Type {
    Linear = 0,
    InQuad = 1,
    OutQuad = 2,
    InOutQuad = 3,
    OutInQuad = 4,
    FirstElastic = 29,
    FirstBack = 33,
    FirstBounce = 37,
    LastParameterised = 40,
    Custom = 45,
  };
  using Function = double (*)(double);

  // The parameters of types 29 to 40.
  struct Parameters {
    int subKind = 0;
    double period = 0.3;
    double amplitude = 1.0;
    double overshoot = 1.70158;
  };

  explicit KxEasingCurve(int type = Linear);
  KxEasingCurve(const KxEasingCurve& other);
  KxEasingCurve& operator=(const KxEasingCurve& other);

  int type() const { return type_; }
  void setType(int type);
  // Makes the curve custom: type 45 with this function.
  void setCustomType(Function function);
  // Null unless the type is 29 to 40.
  const Parameters* parameters() const { return parameters_.get(); }
  void setPeriod(double period);
  void setAmplitude(double amplitude);
  void setOvershoot(double overshoot);

  double valueForProgress(double t) const;

 private:
  Parameters& ensureParameters();

  int type_ = Linear;
  Function function_ = nullptr;
  std::unique_ptr<Parameters> parameters_;  // exclusive with function_
};
