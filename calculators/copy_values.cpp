/*
 * Formats C and K with the same seismic::ShownC and ShownK as the windows, so the pasted digits
 * match the screen.
 */
#include "calculators/copy_values.h"

#include "seismic/shown.h"

namespace calculators {

ShownCoefficients CoefficientsToPaste(float C, float K)
{
    return { seismic::ShownC(C), seismic::ShownK(K) };
}

ShownCoefficients CoefficientsToPaste(float C, double K)
{
    return { seismic::ShownC(C), seismic::ShownK(K) };
}

} // namespace calculators
