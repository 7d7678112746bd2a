// Placeholder until the correctly rounded log and log10 land.
#include <cmath>

#include "cr_math.h"

namespace symdiff::math {

double Log(double x) { return std::log(x); }
double Log10(double x) { return std::log10(x); }

}  // namespace symdiff::math
