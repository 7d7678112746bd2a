// Placeholder until the correctly rounded asin, acos and atan land.
#include <cmath>

#include "cr_math.h"

namespace symdiff::math {

double Asin(double x) { return std::asin(x); }
double Acos(double x) { return std::acos(x); }
double Atan(double x) { return std::atan(x); }

}  // namespace symdiff::math
