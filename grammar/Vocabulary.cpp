// SPDX-License-Identifier: GPL-3.0-or-later
#include "grammar/Vocabulary.h"

#include "grammar/AdjectiveReading.h"
#include "grammar/NounReading.h"
#include "grammar/Utf8.h"
#include "grammar/VerbReading.h"
#include "grammar/VocabularyMessages.h"
#include "grammar/VocabularyWords.h"

#include <algorithm>
#include <optional>
#include <vector>

// How a line is read
// ------------------
// 1. The German meaning after the first ':' is cut off and kept.
// 2. The rest is split at commas into parts. A part that is empty or only
//    a dash (-, – or —) is a missing part and is skipped. A gender (m., f.,
//    n., m./f.) or a plural mark (Pl.) at the end of the last part makes
//    the line a noun line.
// 3. Every part is turned into a word of plain letters (VocabularyWords):
//    length marks (precomposed or combining macron and breve) are taken off
//    and remembered, since -ēre decides the e-class on its own.
// 4. A line without gender whose parts are the nominatives of an adjective
//    ("bonus, -a, -um", "fortis, forte") or a nominative and genitive of an
//    adjective of one ending ("felix, felicis") is an adjective
//    (AdjectiveReading).
// 5. A noun line is read as nominative and genitive (NounReading). Any other
//    line is read as a verb (VerbReading), its parts recognised by their
//    endings in any order; a line of two parts that is no verb is tried as a
//    noun without gender.
// Whatever is not accepted gets a message that says what was understood
// and what is missing (VocabularyMessages).

namespace sermora {

using namespace reading;

namespace {

// What the end of a noun line says besides its forms.
struct TNounMarks {
    std::optional<TNounGender> Gender;
    bool Plural = false; // "Pl.": the noun is used only in the plural
};

bool IsGenderWord(std::string_view word) {
    return !word.empty() && word.size() <= 6 &&
           word.find_first_not_of("mfnMFN./") == std::string_view::npos;
}

// "Pl.", "pl", "Plur.", "Plural", also in brackets: "(Pl.)".
bool IsPluralWord(std::string_view word) {
    std::string lower;
    for (const char c : word) {
        if (c != '(' && c != ')' && c != '.') {
            lower.push_back(LowerAscii(c));
        }
    }
    return lower == "pl" || lower == "plur" || lower == "plural";
}

// The gender from the letters of the gender words: "m./f." is taken for
// masculine (dies), as the engine builds both alike.
std::optional<TNounGender> GenderOf(const std::string& letters) {
    if (letters.empty() || letters.size() > 3) {
        return std::nullopt;
    }
    if (letters.find('m') != std::string::npos) {
        return genderMasculine;
    }
    if (letters.find('f') != std::string::npos) {
        return genderFeminine;
    }
    return genderNeuter;
}

// The gender and the plural mark as the last words of the last part, in any
// order: "f.", "m./f.", "n", "m / f", "n. Pl.", "Pl. n.", "n. (Pl.)",
// "n. nur Pl.". Takes them off the part when it finds a gender or a plural
// mark.
TNounMarks TakeNounMarks(std::string& part) {
    std::string_view text = TrimmedBlanks(part);
    std::string letters;
    bool plural = false;
    while (!text.empty()) {
        const std::size_t blank = text.rfind(' ');
        const std::string_view last = text.substr(blank == std::string_view::npos ? 0 : blank + 1);
        // Brackets around the marks: "(n. Pl.)".
        std::string_view word = last;
        while (!word.empty() && (word.front() == '(' || word.back() == ')')) {
            word = word.front() == '(' ? word.substr(1) : word.substr(0, word.size() - 1);
        }
        if (IsPluralWord(word)) {
            plural = true;
        } else if (IsGenderWord(word)) {
            for (const char c : word) {
                if (c != '.' && c != '/') {
                    letters.push_back(LowerAscii(c));
                }
            }
        } else if (!(plural && word == "nur")) {
            break;
        }
        text = TrimmedBlanks(text.substr(0, text.size() - last.size()));
    }
    TNounMarks marks{GenderOf(letters), plural};
    if (marks.Gender || marks.Plural) {
        part = std::string(text);
    }
    return marks;
}

bool IsVerbWord(const TWord& word) {
    return IsInfinitive(word) || IsFirstPerson(word);
}

TVocabularyEntry ReadNounLine(const std::vector<TWord>& words, const TNounMarks& marks) {
    const TVocabularyKind noun = TVocabularyKind::Noun;
    if (words.empty()) {
        return Refused(Say::GenderOnly());
    }
    const bool hasVerbWord = std::any_of(words.begin(), words.end(), IsVerbWord);
    if (words.size() == 1) {
        if (!IsSingleWord(words[0])) {
            return Refused(Say::NoCommas(words[0], noun));
        }
        return Refused(Say::MissingGenitive(words[0]));
    }
    if (words.size() > 2) {
        return Refused(hasVerbWord ? Say::Mixed(Joined(words))
                                   : Say::NotUnderstood(Joined(words), noun));
    }
    TNounReading reading = ReadNoun(words[0], words[1], marks.Gender, marks.Plural);
    if (!reading.Recognized && hasVerbWord) {
        return Refused(Say::Mixed(Joined(words)));
    }
    return std::move(reading.Entry);
}

// The Latin half of a line split at its commas.
std::vector<std::string> Parts(std::string_view line) {
    const std::string latin = WithPlainBlanks(line);
    std::vector<std::string> parts;
    std::size_t begin = 0;
    while (true) {
        const std::size_t comma = latin.find(',', begin);
        parts.emplace_back(latin.substr(begin, comma == std::string::npos ? comma : comma - begin));
        if (comma == std::string::npos) {
            break;
        }
        begin = comma + 1;
    }
    return parts;
}

// The words of the parts that are not missing; a refusal when one of them
// is no Latin word.
std::optional<TVocabularyEntry> ReadWords(const std::vector<std::string>& parts,
                                          std::vector<TWord>& words, TWanted wanted) {
    for (const std::string& part : parts) {
        TWord word = ReadWord(part);
        if (word.Missing) {
            continue;
        }
        if (word.Abbreviated) {
            return Refused(Say::Abbreviated(word));
        }
        if (!word.Latin) {
            return Refused(Say::NotLatin(word, wanted));
        }
        if (CharCount(word.Plain) > MaxWordChars) {
            return Refused(Say::TooLong(word));
        }
        words.push_back(std::move(word));
    }
    return std::nullopt;
}

// A line without gender that is no verb: a nominative and genitive without
// gender (rosa, rosae; homo, hominis), or a noun followed by verb forms. A
// first word that looks like an infinitive stays a verb (regere, regis)
// unless its genitive is that of an i-stem neuter (mare, maris).
std::optional<TVocabularyEntry> ReadNounWithoutGender(const std::vector<TWord>& words) {
    if (words.size() < 2) {
        return std::nullopt;
    }
    TNounReading noun = ReadNoun(words[0], words[1], std::nullopt);
    const bool iStemNeuter = std::string(Chopped(words[0].Lower, 1)) + "is" == words[1].Lower;
    if (noun.Recognized && words.size() == 2 && (!IsInfinitive(words[0]) || iStemNeuter)) {
        return std::move(noun.Entry);
    }
    if (noun.Recognized && std::any_of(words.begin() + 2, words.end(), IsVerbWord)) {
        return Refused(Say::Mixed(Joined(words)));
    }
    return std::nullopt;
}

TVocabularyEntry ReadLatin(std::string_view line, TWanted wanted) {
    std::vector<std::string> parts = Parts(line);
    const TNounMarks marks = TakeNounMarks(parts.back());
    if (!marks.Gender && !marks.Plural) {
        if (auto adjective = ReadAdjective(parts)) {
            return std::move(*adjective);
        }
    }
    std::vector<TWord> words;
    if (auto refused = ReadWords(parts, words, wanted)) {
        return std::move(*refused);
    }
    if (marks.Gender || marks.Plural) {
        return ReadNounLine(words, marks);
    }
    if (words.empty()) {
        return Refused(Say::EmptyLine(wanted));
    }
    if (words.size() == 1 && !IsSingleWord(words[0]) && !IsPerfectWithSum(words[0])) {
        return Refused(Say::NoCommas(words[0], wanted));
    }
    TVerbReading verb = ReadVerb(words);
    if (verb.Entry.Kind == TVocabularyKind::Verb) {
        // A word alone is no vocabulary line, even when it could be read as
        // an infinitive (laudare, but also mare).
        if (parts.size() == 1) {
            return Refused(Say::SingleWord(words[0], wanted));
        }
        return std::move(verb.Entry);
    }
    if (auto noun = ReadNounWithoutGender(words)) {
        return std::move(*noun);
    }
    if (verb.Strong) {
        return std::move(verb.Entry);
    }
    return Refused(words.size() == 1 ? Say::SingleWord(words[0], wanted)
                                     : Say::NotUnderstood(Joined(words), wanted));
}

} // namespace

TVocabularyEntry ReadVocabularyLine(std::string_view line, std::optional<TVocabularyKind> wanted) {
    const std::size_t colon = line.find(':');
    const std::string_view latin = line.substr(0, colon);
    TVocabularyEntry entry = ReadLatin(latin, wanted);
    if (colon != std::string_view::npos) {
        entry.Meaning = std::string(TrimmedBlanks(line.substr(colon + 1)));
    }
    return entry;
}

TVerb VerbOf(const TVocabularyEntry& entry) {
    TVerb verb = CreateVerb(entry.PresentStem, entry.PerfectStem, entry.SupineStem,
                            entry.Conjugation, entry.IrregularForms.get());
    verb.Voice = entry.Voice;
    verb.Intransitive = entry.Intransitive;
    verb.NoSupine = entry.NoSupine;
    verb.FutureStem = entry.FutureStem;
    return verb;
}

TVerbKind VerbKindOf(const TVocabularyEntry& entry) {
    return {entry.IrregularBase, entry.IrregularPrefix, entry.HasPassive};
}

TNoun NounOf(const TVocabularyEntry& entry) {
    if (entry.PluralOnly) {
        return CreatePluralOnlyNoun(entry.Nominative, entry.Genitive, entry.Gender,
                                    entry.DeclClass);
    }
    return CreateNoun(entry.Nominative, entry.Genitive, entry.Gender, entry.DeclClass);
}

} // namespace sermora
