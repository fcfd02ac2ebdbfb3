// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Determining a form: which words, and which cells of their tables, a typed
// form belongs to ("rebus": res, Dativ Plural and Ablativ Plural).
//
// The forms of every word are enumerated once with what they are (their
// features) and kept in an index keyed by their spelling key, so that a
// determination is one lookup. The features name exactly the cells the
// program's tables show: a finite verb form, a nominal form and, for the
// participles, gerundive and gerund, their declined forms; a noun's ten
// forms. The variants school grammars teach (laudarunt, laudasti) are
// indexed too, with the regular form they stand for.

#include "grammar/Pronouns.h"
#include "grammar/Vocabulary.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace sermora {

enum class TFormKind : std::uint8_t {
    Finite,    // laudavit
    Nominal,   // an infinitive or an imperative (laudare, lauda)
    Declined,  // a participle's or the gerundive's case form (laudatorum)
    Gerund,    // laudandi
    Noun,      // urbium
    Adjective, // bonarum, acrioris: the degree tells which
    Adverb,    // docte, doctius, doctissime
    Pronoun,   // eius, quibus
};

// What a form is. Zero in a field means that the field does not apply.
struct TFormFeatures {
    TFormKind Kind = TFormKind::Finite;
    std::uint8_t Person = 0; // 1 to 3
    std::uint8_t Number = 0; // 1 Singular, 2 Plural
    std::uint8_t Mood = 0;   // 1 Indikativ, 2 Konjunktiv
    std::uint8_t Tense = 0;  // 1 Präsens ... 6 Futur II
    std::uint8_t Voice = 0;  // 1 Aktiv, 2 Passiv; 0 for a deponent's form
    std::uint8_t Case = 0;   // 1 Nominativ ... 5 Ablativ
    std::uint8_t Gender = 0; // 1 maskulin, 2 feminin, 3 neutrum
    std::uint8_t Cell = 0;   // TNominalCell + 1 for the nominal kinds
    std::uint8_t Degree = 0; // 1 Positiv, 2 Komparativ, 3 Superlativ

    bool operator==(const TFormFeatures&) const = default;
};

// The German names of the feature values, index 1 upwards (index 0 is "").
std::span<const std::string_view> NumberNames();
std::span<const std::string_view> MoodNames();
std::span<const std::string_view> TenseNames();
std::span<const std::string_view> VoiceNames();
std::span<const std::string_view> CaseNames();
std::span<const std::string_view> GenderNames();

// The determination in the words of German school grammars: "3. Person
// Singular Indikativ Perfekt Aktiv", "Partizip Perfekt Passiv, Genitiv
// Plural feminin", "Genitiv Plural".
std::string DeterminationText(const TFormFeatures& features);

// Calls `take` with every form of a Verb, Noun or Adjective entry that its
// tables show, and what it is; a form that stands in several cells comes once for
// each. Forms with blanks have them single (laudatus est, ad laudandum).
// `schoolForm` is empty for a regular form, and the regular form for a
// variant (laudasti: laudavisti).
using TFormSink = std::function<void(std::string_view form, const TFormFeatures& features,
                                     std::string_view schoolForm)>;
void EachForm(const TVocabularyEntry& entry, const TFormSink& take);
// The same for a pronoun's table (a personal pronoun's forms name no
// gender).
void EachPronounForm(const TPronoun& pronoun, const TFormSink& take);

// One analysis of a typed form.
struct TAnalysis {
    std::size_t Word = 0; // the word's place in the index's words
    TFormFeatures Features;
    std::string SchoolForm; // the regular form, when the typed one is a variant
};

// The forms of a list of words, and of the pronouns when asked for. Refused
// entries are kept but have no forms.
class TFormIndex {
public:
    explicit TFormIndex(std::vector<TVocabularyEntry> words, bool withPronouns = false);

    const std::vector<TVocabularyEntry>& Words() const { return Entries; }
    // The headword and German meaning of an analysis's word: a word of the
    // list, or a pronoun ("is", "Demonstrativpronomen").
    std::string HeadwordOf(std::size_t word) const;
    std::string MeaningOf(std::size_t word) const;
    // Calls `take` with every form of the analysis's word.
    void EachFormOf(std::size_t word, const TFormSink& take) const;
    std::size_t FormCount() const { return Count; }

    // Every analysis of `form` (length marks, letter case and blanks at
    // the ends do not count), in the order of the words and, within a
    // word, of its tables; one per cell.
    std::vector<TAnalysis> Analyse(std::string_view form) const;

private:
    struct TCellRef {
        std::uint32_t Word;
        std::uint32_t SchoolForm; // index into SchoolForms, or UINT32_MAX
        TFormFeatures Features;
    };
    void Add(std::size_t word, std::string_view form, const TFormFeatures& features,
             std::string_view schoolForm);
    std::vector<TVocabularyEntry> Entries;
    bool WithPronouns = false;
    std::unordered_map<std::string, std::vector<TCellRef>> Forms;
    std::vector<std::string> SchoolForms;
    std::size_t Count = 0;
};

// The index of the basic vocabulary and the pronouns, built on first use.
const TFormIndex& BasicFormIndex();

// Whether two entries are the same word (the same line read twice).
bool SameWord(const TVocabularyEntry& a, const TVocabularyEntry& b);

// One line of a determination: which word of the typed text it is for,
// and what it found.
struct TDetermination {
    std::string Typed;    // the word (or two words: laudatus est) as typed
    std::string Headword; // laudare, urbs
    std::string Meaning;  // the German meaning, may be empty
    std::string Text;     // "3. Person Singular Indikativ Perfekt Aktiv"
    TFormFeatures Features;
    std::string SchoolForm; // for a variant: the regular form
    bool Basic = false;     // from the basic vocabulary
};

// Determines a typed form, or each word of a typed sentence, among the
// basic vocabulary and `extra` (the words of the lists and modules; words
// already in the basic vocabulary are not counted twice). A text with
// blanks is first taken as one form (laudatus est); when it is none, each
// word is determined, and also each pair of neighbours that is one form.
struct TTextDetermination {
    std::vector<TDetermination> Lines;
    std::vector<std::string> Unknown; // the words of a sentence that no word has as a form
};
TTextDetermination DetermineText(std::string_view text, const TFormIndex& basic,
                                 const TFormIndex* extra);

// The extra words that are not already in `basic`.
std::vector<TVocabularyEntry> WordsNotIn(std::span<const TVocabularyEntry> words,
                                         const TFormIndex& basic);

// The words of a typed text, split at blanks and punctuation.
std::vector<std::string> TextWords(std::string_view text);

} // namespace sermora
