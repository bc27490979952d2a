/*
 * Builds notes from sine waves and filtered noise, mixes them into one buffer of samples and
 * encodes that as a WAV file. A caller finds a voice by name, plays notes with it in any order and
 * asks for the file last. Notes that overlap simply add up, without a limit, because ToWav scales
 * the whole clip to its loudest sample afterwards.
 */
#include "content/art/Synthesizer.h"

#include "engine/core/Random.h"

#include <cmath>
#include <numbers>

namespace velmor::content {

struct Voice {
    struct Partial {
        double Ratio;
        double Level;
    };

    std::string_view Name;
    double Attack;  ///< seconds to full loudness
    double Decay;   ///< per second; higher partials die sooner
    double Release; ///< seconds that it rings after the note has ended
    double Glide;   ///< octaves per second
    double Noise;   ///< level of noise, muffled above the note's pitch
    // Ratio multiplies the note's pitch. An empty list, as in the wind voice, leaves only the
    // noise.
    std::vector<Partial> Partials;
};

namespace {

constexpr int SampleRate = 22050;
constexpr int BytesPerSample = 2;
constexpr double PeakLevel = 16384;
constexpr double Tau = 2 * std::numbers::pi;

const std::vector<Voice> Voices{
    {"pluck", 0.004, 2.2, 0.6, 0, 0, {{1, 0.8}, {2, 0.4}, {3, 0.2}, {4, 0.08}}},
    {"flute", 0.07, 0.3, 0.15, 0, 0.03, {{1, 0.55}, {2, 0.1}, {3, 0.04}}},
    {"horn", 0.05, 0.3, 0.15, 0, 0, {{1, 0.4}, {2, 0.3}, {3, 0.2}, {4, 0.1}, {5, 0.05}}},
    {"bell", 0.002, 2.5, 1, 0, 0, {{1, 0.5}, {2.76, 0.25}, {5.4, 0.1}}},
    {"drum", 0.002, 10, 0.25, -2.5, 0.8, {{1, 1}, {1.6, 0.3}}},
    {"knock", 0.001, 35, 0.05, -1, 0.6, {{1, 0.7}, {2.3, 0.4}}},
    {"chirp", 0.01, 6, 0.03, 4, 0, {{1, 0.3}}},
    {"wind", 0.9, 0.2, 1.2, 0, 1, {}},
};

double Tone(const Voice& voice, double phase, double time)
{
    double sum = 0;
    // Envelope fades the whole note by Decay, so this adds just the extra loss of higher partials:
    // for the bell's ratio of 5.4 it is 2.5 * 4.4 / 2 = 5.5 more per second.
    for (const auto [ratio, level] : voice.Partials)
        sum += level * std::sin(phase * ratio) * std::exp(-voice.Decay * time * (ratio - 1) / 2);
    return sum;
}

double Envelope(const Voice& voice, double time, double length)
{
    const double rise = std::min(time / voice.Attack, 1.0);
    // Clamped to 1 while the note lasts, then a straight line down to 0. Attack and Release are
    // divisors, so a voice must not set either to 0.
    const double fall = std::clamp(1 - (time - length) / voice.Release, 0.0, 1.0);
    return rise * fall * std::exp(-voice.Decay * time);
}

std::string LittleEndian(std::size_t value, int bytes)
{
    std::string text;
    // The cast keeps the low 8 bits. A negative sample arrives wrapped to a large unsigned value,
    // whose low bytes are its two's complement: -2 becomes FE FF.
    for (int i = 0; i < bytes; ++i)
        text += static_cast<char>(value >> (8 * i));
    return text;
}

std::string Chunk(const char* tag, const std::string& body)
{
    return tag + LittleEndian(body.size(), 4) + body;
}

} // namespace

const Voice* FindVoice(std::string_view name)
{
    const auto found = std::ranges::find(Voices, name, &Voice::Name);
    return found == Voices.end() ? nullptr : &*found;
}

void Synthesizer::Play(const Voice& voice, double pitch, double start, double length)
{
    const auto first = static_cast<std::size_t>(start * SampleRate);
    const auto count = static_cast<std::size_t>((length + voice.Release) * SampleRate);
    // Only ever grows, with zeros, so notes already mixed stay. Start must not be negative, since
    // it becomes an unsigned index.
    samples.resize(std::max(samples.size(), first + count));

    // Seeded by the position, so the same note gives the same noise in every build.
    Random random(first);
    const double step = Tau * pitch / SampleRate;
    double phase = 0;
    double noise = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const double time = static_cast<double>(i) / SampleRate;
        // Summed step by step because the glide changes the pitch: at -2.5 octaves per second it
        // has halved after 0.4 seconds.
        phase += step * std::exp2(voice.Glide * time);
        // A low-pass filter that follows the random values more closely at a higher pitch: at 220
        // Hz it moves about 6% of the way per sample. The cap at 1 keeps it from overshooting.
        noise += std::min(step, 1.0) * (random.Range(-1.0f, 1.0f) - noise);
        samples[first + i] += Envelope(voice, time, length) * (Tone(voice, phase, time) + voice.Noise * noise);
    }
}

std::string Synthesizer::ToWav() const
{
    double peak = 0;
    for (const double sample : samples)
        peak = std::max(peak, std::abs(sample));
    std::string data;
    // A silent clip has a peak of 0 and is written as zeros, which avoids dividing by it.
    for (const double sample : samples)
        data += LittleEndian(peak > 0 ? std::lround(sample / peak * PeakLevel) : 0, BytesPerSample);

    constexpr int Uncompressed = 1;
    constexpr int Channels = 1;
    const std::string format = LittleEndian(Uncompressed, 2) + LittleEndian(Channels, 2) + LittleEndian(SampleRate, 4) +
                               LittleEndian(SampleRate * BytesPerSample, 4) + LittleEndian(BytesPerSample, 2) +
                               LittleEndian(BytesPerSample * 8, 2);
    return Chunk("RIFF", "WAVE" + Chunk("fmt ", format) + Chunk("data", data));
}

} // namespace velmor::content
