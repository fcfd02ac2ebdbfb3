// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target of the vocabulary reader: the whole input, any bytes, is one
// vocabulary line. Whatever the reader makes of it must hold together: a
// refused line has a message and an accepted one none; no stem is longer
// than the line and none keeps a length mark; an accepted verb gives every
// finite form of its tables, an accepted noun all ten forms, without one of
// the engines' stand-in answers, an accepted adjective 30 forms in every
// degree, each of plain letters (blanks in "magis idoneus") or "—".

#include "FuzzChecks.h"
#include "grammar/LatNomen.h"
#include "grammar/LatVerb.h"
#include "grammar/NominalForms.h"
#include "grammar/Utf8.h"
#include "grammar/Vocabulary.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

using namespace sermora;
using namespace sermora::fuzz;

namespace {

using TFormOperation = std::string (*)(const TVerb&, std::uint8_t, bool, bool);

// One finite tense as CheckVerb walks it: the name printed on failure, the form operation, and
// whether it is asked for in the subjunctive, so that the subjunctive of Futur1Form and Futur2Form
// is skipped.
struct TTense {
    const char* Name;
    TFormOperation Form;
    bool HasSubjunctive;
};

constexpr TTense Tenses[] = {
    {"PresentForm", &PresentForm, true}, {"ImperfektForm", &ImperfektForm, true},
    {"PerfektForm", &PerfektForm, true}, {"PluperfektForm", &PluperfektForm, true},
    {"Futur1Form", &Futur1Form, false},  {"Futur2Form", &Futur2Form, false},
};

// Tests byte by byte, so any byte of a multi-byte UTF-8 letter, a macron vowel say, makes the
// answer false; an empty text gives true, which is why callers test for emptiness on their own.
bool IsAsciiLetters(std::string_view text) {
    for (const char c : text) {
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))) {
            return false;
        }
    }
    return true;
}

// A stem or stored word: plain letters only, and never longer than the line.
void CheckWord(std::string_view word, const char* what, std::string_view line) {
    // Runs only when a Require fails, printing which word it was, then the line and the word
    // escaped.
    const auto where = [&] {
        std::fprintf(stderr, "  %s\n", what);
        PrintEscaped("line", line);
        PrintEscaped("word", word);
    };
    // Sizes in bytes: a stem of 5 bytes read from a line of 4 bytes fails here.
    Require(word.size() <= line.size(), "word longer than its line", where);
    Require(IsAsciiLetters(word), "word with something else than plain letters", where);
}

void CheckVerb(const TVocabularyEntry& entry, std::string_view line) {
    CheckWord(entry.PresentStem, "present stem", line);
    CheckWord(entry.PerfectStem, "perfect stem", line);
    CheckWord(entry.SupineStem, "supine stem", line);
    // Only the present stem must be there; the perfect and supine stems may be empty.
    Require(!entry.PresentStem.empty(), "verb without a present stem",
            [&] { PrintEscaped("line", line); });
    const TVerb verb = VerbOf(entry);
    // Every nominal form is a text or "—", never one built on a missing stem.
    for (const std::string& cell : NominalFormsOf(verb, VerbKindOf(entry))) {
        const auto where = [&] {
            PrintEscaped("line", line);
            PrintEscaped("nominal form", cell);
        };
        Require(!cell.empty() && IsValidUtf8(cell), "empty or broken nominal form", where);
        Require(cell.find('*') == std::string::npos, "nominal form on a missing stem", where);
    }
    for (const bool passive : {false, true}) {
        // Passive forms are asked for only where the reader says the verb has a passive; without
        // one, nothing is required of them.
        if (passive && !entry.HasPassive) {
            continue;
        }
        for (const TTense& tense : Tenses) {
            for (const bool subjunctive : {false, true}) {
                if (subjunctive && !tense.HasSubjunctive) {
                    continue;
                }
                // Persons 1 to 6 only, so WrongPerson must never come back; with a passive that is
                // 2 × (4 × 2 + 2 × 1) × 6 = 120 calls, without one 60.
                for (std::uint8_t person = 1; person <= MaxPerson; ++person) {
                    const std::string form = tense.Form(verb, person, passive, subjunctive);
                    const auto where = [&] {
                        std::fprintf(stderr, "  %s(person %u, %s, %s)\n", tense.Name,
                                     unsigned{person}, passive ? "passive" : "active",
                                     subjunctive ? "subjunctive" : "indicative");
                        PrintEscaped("line", line);
                        PrintEscaped("form", form);
                    };
                    // The stems have already been held to plain letters by CheckWord, so the forms
                    // are checked as for valid input.
                    RequireWordForm(form, true, where);
                    Require(form != WrongPerson && form != NoSuchForm, "stand-in answer", where);
                }
            }
        }
    }
}

void CheckNoun(const TVocabularyEntry& entry, std::string_view line) {
    CheckWord(entry.Nominative, "nominative", line);
    CheckWord(entry.Genitive, "genitive", line);
    TNoun noun = NounOf(entry);
    // Form numbers start at 1 and run up to FormCount inclusive.
    for (std::uint8_t formNumber = 1; formNumber <= FormCount; ++formNumber) {
        const std::string form = GetNounForm(noun, formNumber);
        const auto where = [&] {
            std::fprintf(stderr, "  GetNounForm(form %u), class %u\n", unsigned{formNumber},
                         unsigned{entry.DeclClass});
            PrintEscaped("line", line);
            PrintEscaped("form", form);
        };
        RequireWordForm(form, true, where);
        Require(!form.empty() && form != WrongForm && form != NoDeclension, "no form", where);
    }
}

void CheckAdjective(const TVocabularyEntry& entry, std::string_view line) {
    CheckWord(entry.Adjective.Stem, "adjective stem", line);
    for (const TDegree degree : {TDegree::Positive, TDegree::Comparative, TDegree::Superlative}) {
        for (const std::string& form : AdjectiveCells(entry.Adjective, degree)) {
            const auto where = [&] {
                std::fprintf(stderr, "  AdjectiveCells(degree %u)\n", unsigned(degree));
                PrintEscaped("line", line);
                PrintEscaped("form", form);
            };
            // An empty form, or one opening with a blank, starts out false; after that, each byte
            // must be a blank or an ASCII letter. So "magis idoneus" passes, while "" and " acer"
            // pass only if they equal NoForm.
            bool letters = !form.empty() && form.front() != ' ';
            for (const char c : form) {
                // A one-byte view lets IsAsciiLetters test a single byte.
                letters = letters && (c == ' ' || IsAsciiLetters(std::string_view(&c, 1)));
            }
            Require(form == NoForm || letters, "adjective form of something else than letters",
                    where);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The fuzzer's bytes are viewed as they are, with no copy and no terminator; the view is good
    // only for this call.
    const std::string_view line(reinterpret_cast<const char*>(data), size);
    const TVocabularyEntry entry = ReadVocabularyLine(line);
    const auto where = [&] { PrintEscaped("line", line); };
    const bool refused = entry.Kind == TVocabularyKind::Refused;
    // A refused line needs a message and an accepted line must have none; either way round, the
    // two tests must disagree.
    Require(refused != entry.Message.empty(), "message missing, or given for an accepted line",
            where);
    Require(entry.Meaning.size() <= line.size(), "meaning longer than its line", where);
    if (refused) {
        Require(IsValidUtf8(entry.Message), "message is no valid UTF-8", where);
    } else {
        // CheckWord lets an empty word through, so the next line asks for a headword separately.
        CheckWord(entry.Headword, "headword", line);
        Require(!entry.Headword.empty(), "accepted line without a headword", where);
    }
    // Lines of any other kind, refused ones among them, get only the checks above.
    if (entry.Kind == TVocabularyKind::Verb) {
        CheckVerb(entry, line);
    } else if (entry.Kind == TVocabularyKind::Noun) {
        CheckNoun(entry, line);
    } else if (entry.Kind == TVocabularyKind::Adjective) {
        CheckAdjective(entry, line);
    }
    return 0;
}
