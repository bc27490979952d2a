/*
 * Plays the rows of a score into synthesizer clips and adds each clip to the build as a WAV. Rows
 * of one sound share a clip, so the clips are added after the whole score has been read. A fault
 * ends its row but not the run, and notes already played from that row stay in the clip.
 */
#include "content/art/SoundComposer.h"

#include "base/Format.h"
#include "base/Strings.h"
#include "content/Sheet.h"
#include "content/art/Synthesizer.h"

#include <cmath>

namespace velmor::content {
namespace {

// Follows the order of the headings that ComposeSounds passes to ReadSheet.
enum ScoreColumn { SoundColumn, VoiceColumn, TempoColumn, NotesColumn };

constexpr std::string_view Hold = "-";
constexpr std::string_view Rest = ".";

/// "A4" is 440 Hz; "F#3" is a sharp.
std::optional<double> PitchOf(std::string_view note)
{
    // A space stands for a semitone without a letter, so a letter's position is its distance from
    // C: D is 2, F is 5, A is 9.
    constexpr std::string_view Scale = "C D EF G A B";
    constexpr int A4 = 4 * 12 + 9;
    if (note.size() < 2 || Scale.find(note[0]) == std::string_view::npos)
        return std::nullopt;
    const int sharp = note[1] == '#' ? 1 : 0;
    const std::optional<int> octave = ParseInt(note.substr(1 + sharp));
    if (!octave)
        return std::nullopt;
    // "F#3" gives 3 * 12 + 5 + 1 = 42, which is 15 below A4 at 57, so about 185 Hz.
    const int semitone = *octave * 12 + static_cast<int>(Scale.find(note[0])) + sharp;
    return 440 * std::exp2((semitone - A4) / 12.0);
}

void PlayLine(const SheetRow& row, Synthesizer& clip, Diagnostics& faults)
{
    const Voice* voice = FindVoice(row[VoiceColumn].Text);
    if (!voice)
        return faults.Error(row[VoiceColumn].Where, Format("there is no voice \"{0}\"", row[VoiceColumn].Text));
    const int beatsPerMinute = ParseInt(row[TempoColumn].Text).value_or(0);
    if (beatsPerMinute <= 0)
        return faults.Error(row[TempoColumn].Where, "the tempo is a number of beats a minute");

    const double beat = 60.0 / beatsPerMinute;
    const std::vector<std::string> notes = Split(row[NotesColumn].Text, " ");
    for (auto note = notes.begin(); note != notes.end(); ++note) {
        if (*note == Hold || *note == Rest)
            continue;
        const std::optional<double> pitch = PitchOf(*note);
        if (!pitch)
            return faults.Error(row[NotesColumn].Where, Format("\"{0}\" is not a note", *note));
        // The note lasts until the next entry that is not a hold. At 120 beats a minute, "A4 - -
        // C4" plays A4 from 0 for 1.5 seconds, then C4 for 0.5.
        const auto end = std::find_if(note + 1, notes.end(), [](const std::string& next) { return next != Hold; });
        clip.Play(*voice, *pitch, beat * (note - notes.begin()), beat * (end - note));
    }
}

} // namespace

void ComposeSounds(ArtBuild& build)
{
    const Path score = build.Sources / "sound" / "score.tsv";
    std::map<std::string, Synthesizer> clips;
    for (const SheetRow& row : ReadSheet(score, {"Sound", "Voice", "Tempo", "Notes"}, build.Faults))
        PlayLine(row, clips[row[SoundColumn].Text], build.Faults);
    for (const auto& [name, clip] : clips)
        build.Add("sound/" + name, ".wav", clip.ToWav(), {score.string()});
}

} // namespace velmor::content
