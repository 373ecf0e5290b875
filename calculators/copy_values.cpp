#include "calculators/copy_values.h"

#include "calculators/coefficients.h"

namespace calculators {

ShownCoefficients CoefficientsToPaste(float C, float K)
{
    return { ShownC(C), ShownK(K) };
}

ShownCoefficients CoefficientsToPaste(float C, double K)
{
    return { ShownC(C), ShownK(K) };
}

} // namespace calculators
