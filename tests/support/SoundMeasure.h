// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Frequencies and phases measured from the samples of a sound alone, as a
// listener's tool would: the moments at which a channel crosses zero upwards.

#include <cstdint>
#include <vector>

namespace vexlo::test {

// Seconds at which channel `channel` (0 left, 1 right) of the frames in
// `samples` crosses zero upwards, each placed between its two samples by a
// straight line.
inline std::vector<double> UpwardCrossings(const std::vector<std::int16_t>& samples, int channel, int sampleRate)
{
    std::vector<double> out;
    for (std::size_t k = 0; 2 * (k + 1) + 1 < samples.size(); ++k) {
        const double a = samples[2 * k + std::size_t(channel)], b = samples[2 * (k + 1) + std::size_t(channel)];
        if (a < 0 && b >= 0)
            out.push_back((double(k) + a / (a - b)) / sampleRate);
    }
    return out;
}

// The straight line through the crossings in [from, to): crossing number n,
// counted over the whole channel, at time t: n = turns + hz · t. Carried to
// a moment, it tells the phase there in turns.
struct PhaseLine {
    double hz = 0, turns = 0;
    int crossings = 0;

    double at(double t) const { return turns + hz * t; }
};

inline PhaseLine FitCrossings(const std::vector<double>& crossings, double from, double to)
{
    double n = 0, st = 0, sn = 0, stt = 0, stn = 0;
    for (std::size_t i = 0; i < crossings.size(); ++i) {
        const double t = crossings[i];
        if (t < from || t >= to)
            continue;
        n += 1, st += t, sn += double(i), stt += t * t, stn += t * double(i);
    }
    PhaseLine line;
    line.crossings = int(n);
    line.hz = (n * stn - st * sn) / (n * stt - st * st);
    line.turns = (sn - line.hz * st) / n;
    return line;
}

}  // namespace vexlo::test
