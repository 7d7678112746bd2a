// Placeholder until the correctly rounded exp lands.
#include <cmath>

#include "cr_math.h"

namespace symdiff::math {

double Exp(double x) { return std::exp(x); }

}  // namespace symdiff::math
