// Placeholder until the correctly rounded sin, cos and tan land.
#include <cmath>

#include "cr_math.h"

namespace symdiff::math {

double Sin(double x) { return std::sin(x); }
double Cos(double x) { return std::cos(x); }
double Tan(double x) { return std::tan(x); }

}  // namespace symdiff::math
