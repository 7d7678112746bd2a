// Placeholder until the correctly rounded pow lands.
#include <cmath>

#include "cr_math.h"

namespace symdiff::math {

double Pow(double x, double y) { return std::pow(x, y); }

}  // namespace symdiff::math
