// K-weighting as two biquads derived for any sample rate, windowed mean squares and peaks.
#include "platform/audio/Loudness.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace Audio {

namespace {

// Measures loudness by passing each channel through a shelf and then a high-pass, and adding the
// squared results into one power value per frame. Running sums of that power give a window's mean
// from one subtraction, and the loudest window sets the clip's figure. The peak is taken from the
// unweighted samples. A filter remembers its past input, so MeasureLoudness builds a fresh pair
// for each channel and feeds it in time order.
struct Biquad {
    double b0, b1, b2, a1, a2;
    double z1 = 0.0, z2 = 0.0;
    double Step(double x) {
        const double y = b0 * x + z1;
        // Uses the old z2, so it must come before the line that replaces z2.
        z1 = b1 * x - a1 * y + z2;
        z2 = b2 * x - a2 * y;
        return y;
    }
};

// The head's acoustic effect: a +4 dB shelf above about 1.7 kHz.
Biquad Shelf(double rate) {
    const double f0 = 1681.974450955533;
    const double gainDb = 3.999843853973347;
    const double q = 0.7071752369554196;
    // The tangent places the corner at f0 whatever the sample rate.
    const double k = std::tan(std::numbers::pi * f0 / rate);
    const double vh = std::pow(10.0, gainDb / 20.0);
    const double vb = std::pow(vh, 0.4996667741545416);
    const double a0 = 1.0 + k / q + k * k;
    return {(vh + vb * k / q + k * k) / a0, 2.0 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
            2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
}

// Low frequencies count little: a high-pass near 38 Hz.
Biquad HighPass(double rate) {
    const double f0 = 38.13547087602444;
    const double q = 0.5003270373238773;
    const double k = std::tan(std::numbers::pi * f0 / rate);
    const double a0 = 1.0 + k / q + k * k;
    // The numerator 1, -2, 1 sums to zero, so a constant offset adds no lasting loudness.
    return {1.0, -2.0, 1.0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
}

double ToLufs(double meanSquare) {
    // A mean square of 0.01 gives -20.691. The threshold keeps zero away from the logarithm.
    return meanSquare > 1e-12 ? -0.691 + 10.0 * std::log10(meanSquare) : SILENCE_DB;
}

}  // namespace

LoudnessFigures MeasureLoudness(const Pcm& pcm) {
    LoudnessFigures figures;
    const std::size_t frames = pcm.Frames();
    if (frames == 0 || pcm.sampleRate <= 0) {
        return figures;
    }
    // Per frame: the K-weighted power summed over channels.
    std::vector<double> power(frames, 0.0);
    double peak = 0.0;
    for (int c = 0; c < pcm.channels; ++c) {
        Biquad shelf = Shelf(pcm.sampleRate);
        Biquad highPass = HighPass(pcm.sampleRate);
        for (std::size_t i = 0; i < frames; ++i) {
            const double x = pcm.samples[i * static_cast<std::size_t>(pcm.channels) +
                                         static_cast<std::size_t>(c)];
            peak = std::max(peak, std::abs(x));
            const double y = highPass.Step(shelf.Step(x));
            power[i] += y * y;
        }
    }
    figures.peakDbfs = peak > 0.0 ? 20.0 * std::log10(peak) : SILENCE_DB;

    std::vector<double> sums(frames + 1, 0.0);
    for (std::size_t i = 0; i < frames; ++i) {
        sums[i + 1] = sums[i] + power[i];
    }
    figures.wholeLufs = ToLufs(sums[frames] / static_cast<double>(frames));
    const auto window =
        std::min(frames, static_cast<std::size_t>(std::lround(0.4 * pcm.sampleRate)));
    // At 48000 Hz, windows of 19200 frames start every 480 frames. The minimum of 1 keeps the loop
    // moving at rates below 100.
    const auto step = std::max<std::size_t>(1, static_cast<std::size_t>(pcm.sampleRate / 100));
    double loudest = 0.0;
    for (std::size_t start = 0; start + window <= frames; start += step) {
        loudest =
            std::max(loudest, (sums[start + window] - sums[start]) / static_cast<double>(window));
    }
    // The steps may miss the end of the sound, so the window that finishes on the last frame is
    // checked too.
    loudest =
        std::max(loudest, (sums[frames] - sums[frames - window]) / static_cast<double>(window));
    figures.clipLufs = ToLufs(loudest);
    return figures;
}

}  // namespace Audio
