#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velmor::content {

/// The recipe of one instrument.
struct Voice;

/// Null when there is no voice of that name.
const Voice* FindVoice(std::string_view name);

/// Mixes notes into one mono clip.
class Synthesizer {
public:
    /// Times in seconds, pitch in hertz.
    void Play(const Voice& voice, double pitch, double start, double length);

    /// A 16-bit WAV file whose loudest sample is half of full scale.
    std::string ToWav() const;

private:
    std::vector<double> samples;
};

} // namespace velmor::content
