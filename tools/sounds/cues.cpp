/*
 * Defines the game's sound effects as data: each cue pairs a name with a phrase of notes, and no
 * samples are computed here. The + between phrases overlays them instead of appending, so a part
 * meant to come later has to be wrapped in After. Gains only balance the notes within one cue,
 * because the program that writes the files scales each cue to the same peak. It also uses the
 * names as file names, so a repeated name, or one called music, would be overwritten.
 */
#include "cues.h"

#include "voices.h"

namespace tessary::sounds {
namespace {

// The note stores the address of the voice, so the voice must outlive the phrase; the constants in
// voices.h do, a temporary would not.
Phrase One(const Voice& voice, Pitch pitch, double length, double gain = 1) {
    return {{&voice, pitch, 0, length, gain}};
}

// A step of 0 starts all pitches together, each at the full gain rather than a share of it.
Phrase Chord(const Voice& voice, const std::vector<Pitch>& pitches, double length, double gain = 1) {
    return Run(voice, pitches, 0, length, gain);
}

// The last of the five notes starts at 0.24 s and rings for 0.45 s, so this adds a tail of 0.69 s
// from wherever it is placed.
Phrase Sparkle() {
    return Run(Bell, {G6, E6, A6, G6, C7}, 0.06, 0.45, 0.3);
}

std::vector<Cue> InterfaceCues() {
    return {
        {"button-click", One(Bubble, G5, 0.06) + One(Wood, C5, 0.05, 0.5)},
        {"popup-open", Run(Bubble, {C5, G5}, 0.07, 0.14) + One(RisingAir, C6, 0.22, 0.3)},
        {"popup-close", Run(Drop, {G5, C5}, 0.06, 0.12)},
        {"whoosh", One(RisingAir, G6, 0.35)},
        {"key-press", One(Wood, E5, 0.06)},
        {"letter-flip", One(FallingAir, C6, 0.08, 0.5) + After(0.04, One(Wood, A5, 0.07))},
        {"wheel-tick", One(Wood, C6, 0.035)},
        {"countdown-tick", One(Wood, G5, 0.12)},
        {"right-answer", Run(Bell, {G5, C6, E6}, 0.08, 0.45)},
        {"wrong-answer", Run(Horn, {E4, C4}, 0.15, 0.24)},
        {"unlock", Run(Wood, {G4, C5}, 0.08, 0.07) + After(0.2, Run(Bell, {C6, E6, G6}, 0.05, 0.7, 0.6))},
    };
}

// Many delays equal the step times the number of notes before them, which lands the next sound on
// the beat: three notes 0.055 s apart put the bell of word-found at 0.165 s. Change such a step
// and its delay together.
std::vector<Cue> GridCues() {
    return {
        {"word-found", Run(Marimba, {C5, E5, G5}, 0.055, 0.35) + After(0.165, One(Bell, C6, 0.6))},
        {"word-already-found", Run(Marimba, {A4, A4}, 0.11, 0.2)},
        {"invalid-word", Run(Drop, {E4, C4}, 0.09, 0.15)},
        {"bonus-word-found", Run(Bell, {E5, A5, C6, E6}, 0.06, 0.45)},
        {"bonus-word-bar-complete", Run(Marimba, {G4, C5, E5, G5, C6}, 0.06, 0.45) + After(0.3, Sparkle())},
        {"hint-bonus", One(Bubble, A5, 0.1) + After(0.08, Run(Bell, {E6, A6}, 0.07, 0.55, 0.7))},
        {"reveal-word-bonus", Run(Harp, {C5, D5, E5, G5, A5, C6, D6, E6}, 0.04, 0.5)},
        {"bottom-bonus-gain", One(Bubble, E5, 0.1) + After(0.07, Chord(Bell, {G5, C6}, 0.4, 0.6))},
        {"riddle-erase", One(Drop, G4, 0.09) + One(FallingAir, G5, 0.1, 0.4)},
        {"riddle-wrong-word", Run(Marimba, {F4, E4, D4}, 0.09, 0.25)},
        {"end-grid", Run(Marimba, {C5, E5, G5, E5, G5}, 0.09, 0.35) + After(0.45, Chord(Bell, {E5, G5, C6}, 1.1, 0.6)) +
                         After(0.55, Sparkle())},
    };
}

// In reward-fanfare three horn notes 0.13 s apart lead to the chord at 0.39 s, which rings until
// 1.49 s and so covers the sparkle, over at 1.19 s.
std::vector<Cue> RewardCues() {
    return {
        {"coin", Run(Bell, {B5, E6}, 0.06, 0.3)},
        {"free-coin", Run(Bell, {G5, C6, G6, E6, G6}, 0.06, 0.35)},
        {"star", Run(Bell, {C6, G6, C7}, 0.04, 0.55)},
        {"gift", Run(Bubble, {C5, E5, G5}, 0.08, 0.13) + After(0.22, Sparkle())},
        {"single-bonus", One(Bubble, G5, 0.1) + After(0.06, One(Bell, D6, 0.4))},
        {"multiple-bonus", Run(Bubble, {C5, E5, G5, C6}, 0.09, 0.13) + After(0.33, Sparkle())},
        {"add-single-power-up-02", Run(Marimba, {G5, A5, C6}, 0.05, 0.35)},
        {"open-gift-box", Run(Wood, {C4, E4, C4, G4}, 0.07, 0.08, 0.7) + After(0.3, One(Bubble, C5, 0.12)) +
                              After(0.36, Run(Bell, {E5, G5, C6, E6}, 0.045, 0.8, 0.6))},
        {"open-gift-box-02", One(Bubble, G4, 0.14) + After(0.08, Run(Harp, {G5, B5, D6, G6}, 0.05, 0.8, 0.6))},
        {"reveal-02", One(RisingAir, C7, 0.35, 0.4) + After(0.2, Run(Bell, {G5, C6, D6, G6}, 0.03, 0.9, 0.6))},
        {"reward-fanfare", Run(Horn, {G4, C5, E5}, 0.13, 0.16) + After(0.39, Chord(Horn, {C4, E4, C5, G5}, 1.1, 0.5)) +
                               After(0.5, Sparkle())},
    };
}

/// Adds name-1, name-2 and so on, one for each pitch, for sounds that are played in quick succession.
void AddSet(std::vector<Cue>& cues, const std::string& name, const Voice& voice, double length,
            const std::vector<Pitch>& pitches) {
    int number = 0;
    for (const Pitch pitch : pitches)
        cues.push_back({name + "-" + std::to_string(++number), One(voice, pitch, length)});
}

/// Adds name-1-1, name-1-2… name-2-1 and so on: each pitch as several sources of one sound, so that a note played
/// again before it has died away sounds again instead of cutting itself off.
void AddRotatingSets(std::vector<Cue>& cues, const std::string& name, const Voice& voice, double length,
                     const std::vector<Pitch>& pitches, int sources) {
    int number = 0;
    for (const Pitch pitch : pitches) {
        // The set number follows the pitch's place in the list, so inserting a pitch renames all
        // the sets after it.
        const std::string set = name + "-" + std::to_string(++number);
        for (int source = 1; source <= sources; ++source)
            cues.push_back({set + "-" + std::to_string(source), One(voice, pitch, length)});
    }
}

}  // namespace

std::vector<Cue> Cues() {
    std::vector<Cue> cues;
    // The braced list keeps the three temporary vectors alive for the whole loop; its elements are
    // const, so the cues are copied out.
    for (const auto& group : {InterfaceCues(), GridCues(), RewardCues()}) {
        cues.insert(cues.end(), group.begin(), group.end());
    }
    // Twelve pitches with three sources each give 36 cues, selected-letter-1-1 to
    // selected-letter-12-3. The scale leaves out F and B, so no two neighbours are a semitone
    // apart.
    AddRotatingSets(cues, "selected-letter", Marimba, 0.25, {C4, D4, E4, G4, A4, C5, D5, E5, G5, A5, C6, D6}, 3);
    AddSet(cues, "add-star", Bell, 0.35, {C6, D6, E6});
    AddSet(cues, "add-star2", Harp, 0.35, {G5, A5, C6});
    AddSet(cues, "add-coins", Bell, 0.18, {E6, G6, A6});
    AddSet(cues, "add-bubble-to-bonus", Bubble, 0.11, {E5, G5, A5});
    AddSet(cues, "mystery-letters", Harp, 0.5, {A4, C5, E5});
    AddSet(cues, "leaderboard-result-collect-trophies", Bell, 0.3, {E5, G5, C6});
    AddSet(cues, "avatar-or-collection-reward", Marimba, 0.4, {G5, C6, E6});
    return cues;
}

}  // namespace tessary::sounds
