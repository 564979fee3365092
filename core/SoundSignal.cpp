// SPDX-License-Identifier: GPL-3.0-or-later
#include "SoundSignal.h"

#include "ExperimentStart.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace vexlo {

RecordedSignals RecordedPeriods(const ExperimentState& s)
{
    RecordedSignals out;
    const double T00 = s.T00.value();
    const bool backwards = FasterThanSignalRun(s);
    for (int i = 1; i <= CompletePeriods(s) && i <= PeriodArray::Last; ++i) {
        if (!PeriodComplete(s, i))
            continue;
        const double start = s.Tk1[i - 1].value(), end = s.Tk1[i].value();
        if (!(end > start) && !(backwards && end < start))
            break;
        out.received.push_back({start, end, i - 1});
        out.emitted.push_back({s.Tn2[i].value(), s.Tn2[i].value() + T00, i - 1});
    }
    // An echo comes back while the transmitter goes on sending: in an echo
    // run the transmitter is heard in every period it has sent by the end of
    // the last echo, so that the two sound together and their beat is heard.
    if (s.Echo != 0 && !out.received.empty())
        for (int i = out.emitted.back().index + 2;
             i <= PeriodArray::Last && s.Tn2[i].value() + T00 <= out.received.back().end; ++i)
            out.emitted.push_back({s.Tn2[i].value(), s.Tn2[i].value() + T00, i - 1});
    return out;
}

PeriodsHeard PeriodsHeardAt(const RecordedSignals& periods, double t)
{
    PeriodsHeard heard;
    for (const SignalPeriod& p : periods.received) {
        std::optional<SignalPeriod>& kind = p.end > p.start ? heard.forwards : heard.backwards;
        if (!kind || std::max(p.start, p.end) >= std::max(kind->start, kind->end))
            kind = p;
    }
    if (heard.backwards && t >= heard.backwards->start + (heard.backwards->start - heard.backwards->end))
        heard.backwards.reset();
    return heard;
}

std::optional<double> TruePitch(const ExperimentState& s)
{
    if (!(s.T00 > 0))
        return std::nullopt;
    const double f = s.Nv0.value() / s.T00.value();
    if (f >= LowestAudible && f <= HighestAudible)
        return f;
    return std::nullopt;
}

double HeardFrequency(double toneHz, double T00, double periodSeconds) { return toneHz * T00 / periodSeconds; }

double PacedRealPerModel(double dt, int stepsPerSecond) { return 1 / (dt * stepsPerSecond); }

SoundMapping MappingForPeriod(double toneHz, double T00, double secondsPerPeriod)
{
    return {toneHz, secondsPerPeriod / T00};
}

double SoundSeconds(const RecordedSignals& periods, const SoundMapping& mapping)
{
    double end = 0;
    for (const std::vector<SignalPeriod>* channel : {&periods.emitted, &periods.received})
        for (const SignalPeriod& p : *channel)
            end = std::max({end, p.start, p.end});
    return end * mapping.realPerModel;
}

namespace {

// Each signal at half the full scale: both channels together never clip.
constexpr float Amplitude = 0.5f;
// Fades at the ends of a tone, so that it starts and stops without a click.
constexpr double FadeSeconds = 0.01;
// Frames written at a time; each run of them starts at its exact phase.
constexpr std::size_t Chunk = 4096;

// One channel, frame by frame. Every period makes `turns` turns of phase,
// and the phase at the start of period i is that many turns times i − 1, so
// consecutive periods join without a jump. Periods that overlap in time (the
// two signals heard after a cone has passed) add.
class ChannelSound {
public:
    ChannelSound(const std::vector<SignalPeriod>& periods, double turns, double realPerModel, double rate,
                 std::size_t frames)
    {
        const double highest = std::min(HighestAudible, 0.45 * rate);
        for (const SignalPeriod& period : periods) {
            const double start = period.start * realPerModel, end = period.end * realPerModel;
            // A period registered backwards sounds from its end to its start.
            const double from = std::min(start, end), to = std::max(start, end);
            const std::size_t first = std::min(frames, std::size_t(std::ceil(from * rate)));
            const std::size_t last = std::min(frames, std::size_t(std::ceil(to * rate)));
            const double seconds = end - start;
            if (first >= last || turns / std::abs(seconds) > highest)
                continue;  // no frame, or a tone the sample rate cannot carry: silence
            // Phase in turns at frame k: (i + (k/rate − start)/seconds) · turns,
            // its whole turns dropped to keep the digits.
            const double whole = turns * double(period.index);
            const double base = whole - std::floor(whole);
            const double turnsPerFrame = turns / (seconds * rate);
            spans_.push_back({first, last, base - turnsPerFrame * start * rate, turnsPerFrame});
        }
        std::stable_sort(spans_.begin(), spans_.end(), [](const Span& a, const Span& b) { return a.first < b.first; });
        for (const Span& p : spans_) {
            if (!stretches_.empty() && stretches_.back().last >= p.first)
                stretches_.back().last = std::max(stretches_.back().last, p.last);
            else
                stretches_.push_back({p.first, p.last});
        }
        fade_ = std::size_t(FadeSeconds * rate);
    }

    // Frames [from, from + n) into out; calls go forward through the sound.
    void render(std::size_t from, std::size_t n, float* out)
    {
        std::fill(out, out + n, 0.0f);
        tone_.resize(n);
        const std::size_t to = from + n;
        while (next_ < spans_.size() && spans_[next_].last <= from)
            ++next_;
        for (std::size_t i = next_; i < spans_.size() && spans_[i].first < to; ++i) {
            const Span& p = spans_[i];
            const std::size_t a = std::max(from, p.first), b = std::min(to, p.last);
            // Periods need not end in order (a reception's times can come out
            // of order): a span that ended before these frames has none here.
            if (b <= a)
                continue;
            const double phase = 2 * std::numbers::pi * (p.turnsAtZero + p.turnsPerFrame * double(a));
            WriteSine(tone_.data(), b - a, phase, 2 * std::numbers::pi * p.turnsPerFrame, Amplitude);
            for (std::size_t k = 0; k < b - a; ++k)
                out[a - from + k] += tone_[k];
        }
        for (const Stretch& s : stretches_) {
            if (s.first >= to)
                break;
            const std::size_t fade = std::min(fade_, (s.last - s.first) / 2);
            for (std::size_t k = std::max(from, s.first); k < std::min(to, s.first + fade); ++k)
                out[k - from] *= float(k - s.first) / float(fade);
            for (std::size_t k = std::max(from, s.last - fade); k < std::min(to, s.last); ++k)
                out[k - from] *= float(s.last - 1 - k) / float(fade);
        }
    }

private:
    struct Span {
        std::size_t first, last;  // frames [first, last)
        double turnsAtZero, turnsPerFrame;  // phase at frame k: turnsAtZero + turnsPerFrame · k
    };
    // Audible frames [first, last), faded at both ends.
    struct Stretch {
        std::size_t first, last;
    };
    std::vector<Span> spans_;
    std::vector<Stretch> stretches_;
    std::vector<float> tone_;
    std::size_t fade_ = 0;
    std::size_t next_ = 0;
};

}  // namespace

StereoSound SynthesizeSound(const RecordedSignals& periods, double T00, const SoundMapping& mapping, int sampleRate)
{
    const double seconds = SoundSeconds(periods, mapping);
    if (!(seconds >= 0 && seconds <= LongestSoundSeconds) || !(T00 > 0) || !(mapping.realPerModel > 0))
        throw std::invalid_argument("no sound of that length");
    StereoSound sound;
    sound.sampleRate = sampleRate;
    const std::size_t frames = std::size_t(std::ceil(seconds * sampleRate));
    sound.samples.resize(2 * frames);
    // Both signals make the transmitter's turns in every period: toneHz for
    // the real duration of T00.
    const double turns = mapping.toneHz * T00 * mapping.realPerModel;
    ChannelSound left(periods.emitted, turns, mapping.realPerModel, sampleRate, frames);
    ChannelSound right(periods.received, turns, mapping.realPerModel, sampleRate, frames);
    std::vector<float> l(Chunk), r(Chunk);
    for (std::size_t k = 0; k < frames; k += Chunk) {
        const std::size_t n = std::min(Chunk, frames - k);
        left.render(k, n, l.data());
        right.render(k, n, r.data());
        std::int16_t* out = sound.samples.data() + 2 * k;
        for (std::size_t j = 0; j < n; ++j) {
            out[2 * j] = Sample16(l[j]);
            out[2 * j + 1] = Sample16(r[j]);
        }
    }
    return sound;
}

void WriteSine(float* out, std::size_t count, double phase, double step, float amplitude)
{
    // Eight phasors a block apart turn by eight steps at a time: one complex
    // product per sample instead of a sine, and independent for the compiler
    // to vectorize. Callers start a fresh run at the exact phase every few
    // thousand samples, far before rounding could build up.
    constexpr std::size_t Lanes = 8;
    double re[Lanes], im[Lanes];
    for (std::size_t j = 0; j < Lanes; ++j) {
        re[j] = std::cos(phase + double(j) * step);
        im[j] = std::sin(phase + double(j) * step);
    }
    const double wr = std::cos(Lanes * step), wi = std::sin(Lanes * step);
    std::size_t k = 0;
    for (; k + Lanes <= count; k += Lanes) {
        for (std::size_t j = 0; j < Lanes; ++j)
            out[k + j] = amplitude * float(im[j]);
        for (std::size_t j = 0; j < Lanes; ++j) {
            const double r = re[j] * wr - im[j] * wi;
            im[j] = re[j] * wi + im[j] * wr;
            re[j] = r;
        }
    }
    for (std::size_t j = 0; k + j < count; ++j)
        out[k + j] = amplitude * float(im[j]);
}

}  // namespace vexlo
