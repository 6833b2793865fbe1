#pragma once
// One second-order filter section in transposed direct form II: the synthesiser's low-pass
// stages and the loudness meter's weighting stages are both made of these.
namespace synth {

struct Biquad {
    double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    double z1 = 0, z2 = 0;
    double Next(double x) {
        const double y = b0 * x + z1;
        z1 = b1 * x - a1 * y + z2;
        z2 = b2 * x - a2 * y;
        return y;
    }
};

} // namespace synth
