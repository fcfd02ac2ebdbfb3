// SPDX-License-Identifier: GPL-3.0-or-later
#include "grammar/VerbReading.h"

#include "grammar/BasicVocabulary.h"
#include "grammar/IrregularVerbs.h"
#include "grammar/VocabularyMessages.h"

#include <algorithm>
#include <memory>
#include <optional>

namespace sermora::reading {

namespace {

// Reads the words of a vocabulary line as a verb entry. ReadVerb passes them to ReadVerbLine,
// which looks for an infinitive and for deponent markers and sends the line to ReadDeponentVerb,
// ReadIrregularVerb or ReadRegularVerb, in that order of preference. The last two split the other
// words into a first person and a rest with OtherWords, and read the rest as perfect and supine
// with ReadPerfectAndSupine. A regular line with a perfect in -us sum becomes a semi-deponent, and
// every accepted verb is finally checked against the basic vocabulary's intransitive verbs.
// Refusals are marked Strong except when no verb part at all was found.
bool IsRegularInfinitive(std::string_view lower) {
    return EndsWith(lower, "are") || EndsWith(lower, "ere") || EndsWith(lower, "ire");
}

// Any single word ending in -i counts, so a deponent infinitive (conari, sequi) matches as well;
// DeponentWordsOf relies on this for its InI word.
bool IsPerfect(const TWord& word) {
    return IsSingleWord(word) && EndsWith(word.Lower, "i");
}

// The supine stem of a supine (laudatum), a participle (laudatus) or a
// future participle (cariturus); empty when the word is none of them.
std::string SupineStemFrom(const TWord& word) {
    // Six characters off "laudatus sum" leave "laudat". The single-word endings are tried with
    // -urus before -us, so "cariturus" gives "carit" and not "caritur".
    if (IsPerfectWithSum(word)) {
        return std::string(Chopped(word.Plain, 6)); // laudatus sum
    }
    if (!IsSingleWord(word)) {
        return {};
    }
    for (const std::string_view ending : {"urus", "um", "us"}) {
        if (EndsWith(word.Lower, ending)) {
            return std::string(Chopped(word.Plain, ending.size()));
        }
    }
    return {};
}

// Strong tells ReadLatin that the line stays a verb even though it is refused, so no noun reading
// is tried in its place.
TVerbReading VerbRefused(std::string message, bool strong) {
    return {Refused(std::move(message)), strong};
}

// Builds the German "what was understood" text for messages, e.g. "Infinitiv laudare, 1. Person
// laudo".
std::string Understood(const TWord& infinitive, const TWord* first) {
    std::string text = "Infinitiv " + NameOf(infinitive);
    if (first != nullptr) {
        text.append(", 1. Person ").append(NameOf(*first));
    }
    return text;
}

// The words beside the infinitive: the first person, if one is found, and
// the rest.
struct TOtherWords {
    const TWord* First = nullptr;
    std::vector<const TWord*> Rest;
};

// Only the first word that isFirst accepts, in line order, becomes First; a later one goes to Rest
// like any other word, where the callers refuse it.
template <typename TIsFirst>
TOtherWords OtherWords(const std::vector<TWord>& words, std::size_t infinitiveIndex,
                       TIsFirst isFirst) {
    TOtherWords other;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (i == infinitiveIndex) {
            continue;
        }
        if (other.First == nullptr && isFirst(words[i])) {
            other.First = &words[i];
        } else {
            other.Rest.push_back(&words[i]);
        }
    }
    return other;
}

// Perfect and supine among `rest`; anything else is refused.
struct TPerfectAndSupine {
    std::string PerfectStem;
    std::string SupineStem;
    // No supine: the line leaves it out or gives the future participle only.
    bool NoSupine = true;
    // The first word in `rest` that is neither part; reading stops there.
    const TWord* Unknown = nullptr;
};

TPerfectAndSupine ReadPerfectAndSupine(const std::vector<const TWord*>& rest) {
    TPerfectAndSupine result;
    bool hasPerfect = false;
    bool hasSupine = false;
    // Each part is taken once: a second -i word fails the perfect branch, is no supine, and
    // becomes Unknown; a second participle or supine also ends as Unknown.
    for (const TWord* word : rest) {
        if (IsPerfect(*word) && !hasPerfect) {
            result.PerfectStem = std::string(Chopped(word->Plain, 1));
            hasPerfect = true;
        } else if (std::string stem = SupineStemFrom(*word); !stem.empty() && !hasSupine) {
            result.SupineStem = std::move(stem);
            // A future participle alone still stores its stem ("carit" from cariturus) but leaves
            // NoSupine true.
            result.NoSupine = IsSingleWord(*word) && EndsWith(word->Lower, "urus");
            hasSupine = true;
        } else {
            result.Unknown = word;
            break;
        }
    }
    return result;
}

// The entry of a verb read whole: its infinitive, its stems and its class.
TVerbReading VerbRead(const TWord& infinitive, std::string presentStem,
                      const TPerfectAndSupine& perfect, TConjugation conjugation) {
    // Strong is set because an accepted verb is a verb; callers fill the irregular, voice and note
    // fields on the returned entry.
    TVerbReading reading;
    reading.Strong = true;
    TVocabularyEntry& entry = reading.Entry;
    entry.Kind = TVocabularyKind::Verb;
    entry.Headword = infinitive.Plain;
    entry.PresentStem = std::move(presentStem);
    entry.PerfectStem = perfect.PerfectStem;
    entry.SupineStem = perfect.SupineStem;
    entry.NoSupine = perfect.NoSupine;
    entry.Conjugation = conjugation;
    return reading;
}

// The verb with the infinitive words[infinitiveIndex], if it is irregular.
std::optional<TVerbReading> ReadIrregularVerb(const std::vector<TWord>& words,
                                              std::size_t infinitiveIndex) {
    const TWord& infinitive = words[infinitiveIndex];
    const auto match = MatchIrregularInfinitive(infinitive.Lower);
    if (!match) {
        return std::nullopt;
    }
    // The prefix is cut from Plain to keep the case it was typed in, while the first person is
    // built from the lower-case prefix so it can be compared with each word's Lower.
    const std::string_view prefix =
        std::string_view(infinitive.Plain).substr(0, match->PrefixLength);
    const std::string first =
        IrregularFirstPerson(match->Base, infinitive.Lower.substr(0, match->PrefixLength));
    const TOtherWords other =
        OtherWords(words, infinitiveIndex, [&](const TWord& word) { return word.Lower == first; });
    // A match whose prefix no grammar lists is taken as irregular only when its irregular first
    // person is on the line.
    if (!match->Known && other.First == nullptr) {
        return std::nullopt; // audire: a regular verb
    }
    // IsFirstPerson only knows -o, so for esse and posse any single word ending in -sum among the
    // rest is a first person that did not match and is refused as such.
    const bool esse = match->Base == TIrregularBase::Esse || match->Base == TIrregularBase::Posse;
    for (const TWord* word : other.Rest) {
        if (IsFirstPerson(*word) || (esse && IsSingleWord(*word) && word->Lower.ends_with("sum"))) {
            return VerbRefused(
                Say::FirstPersonDoesNotFit(Understood(infinitive, nullptr), *word, first), true);
        }
    }
    const TPerfectAndSupine perfect = ReadPerfectAndSupine(other.Rest);
    if (perfect.Unknown != nullptr) {
        return VerbRefused(
            Say::UnknownVerbPart(Understood(infinitive, other.First), *perfect.Unknown), true);
    }
    TVerbReading reading = VerbRead(infinitive, IrregularPresentStem(match->Base, prefix), perfect,
                                    IrregularConjugation(match->Base));
    TVocabularyEntry& entry = reading.Entry;
    entry.HasPassive = IrregularHasPassive(match->Base);
    entry.IrregularForms = IrregularFormsOf(match->Base, prefix, entry.PerfectStem);
    entry.IrregularBase = match->Base;
    entry.IrregularPrefix = std::string(prefix);
    entry.Voice = IrregularVoice(match->Base);
    if (match->Base == TIrregularBase::Fieri) {
        entry.Note = Say::FieriNote();
    }
    return reading;
}

// The class of a regular verb, and the first person that fits it (or the
// choices a message names). No class when the infinitive ends in a short
// -ere and the line gives no first person to tell.
struct TClassReading {
    std::optional<TConjugation> Conjugation;
    std::string Expected;
};

// Three characters off the infinitive give the stem: "laudare" -> "laud", so the expected first
// person is "laudo"; "audire" gives "audio".
TClassReading ClassOf(const TWord& infinitive, std::string_view firstLower) {
    const std::string_view lower = infinitive.Lower;
    const std::string stemLower(Chopped(lower, 3));
    if (lower.ends_with("are")) {
        return {cjA, stemLower + "o"};
    }
    if (lower.ends_with("ire")) {
        return {cjILong, stemLower + "io"};
    }
    // -ere: the first person decides, or a long mark on the e.
    const bool longE = infinitive.Marks[infinitive.Marks.size() - 3] == '-';
    if (longE) {
        return {cjE, stemLower + "eo"};
    }
    // Short -ere and no first person: no class, and Expected holds the three choices for the
    // message.
    if (firstLower.empty()) {
        return {std::nullopt,
                "zum Beispiel " + stemLower + "o, " + stemLower + "io oder " + stemLower + "eo"};
    }
    if (firstLower == stemLower + "eo") {
        return {cjE, std::string(firstLower)};
    }
    if (firstLower == stemLower + "io") {
        return {cjIShort, std::string(firstLower)};
    }
    // Every other first person lands in the consonant class. When it is not stem + "o" (regere
    // with "regno"), Expected lists all three choices, so the comparison in ReadRegularVerb
    // refuses it.
    std::string expected = stemLower + "o";
    if (firstLower != expected) {
        expected.append(", ").append(stemLower + "eo oder ").append(stemLower + "io");
    }
    return {cjConsonant, expected};
}

TVerbReading ReadRegularVerb(const std::vector<TWord>& words, std::size_t infinitiveIndex) {
    const TWord& infinitive = words[infinitiveIndex];
    const TOtherWords other = OtherWords(words, infinitiveIndex, IsFirstPerson);
    const std::string understood = Understood(infinitive, other.First);
    const std::string_view firstLower =
        other.First != nullptr ? std::string_view(other.First->Lower) : "";
    const TClassReading verbClass = ClassOf(infinitive, firstLower);
    if (!verbClass.Conjugation) {
        return VerbRefused(Say::MissingFirstPerson(understood, verbClass.Expected), true);
    }
    // When the class came from the first person, Expected equals it; a mismatch comes from -are,
    // -ire, a long -ēre or a consonant guess, e.g. laudare with laudeo against "laudo".
    if (other.First != nullptr && firstLower != verbClass.Expected) {
        return VerbRefused(Say::FirstPersonDoesNotFit(Understood(infinitive, nullptr), *other.First,
                                                      verbClass.Expected),
                           true);
    }
    const TPerfectAndSupine perfect = ReadPerfectAndSupine(other.Rest);
    if (perfect.Unknown != nullptr) {
        return VerbRefused(Say::UnknownVerbPart(understood, *perfect.Unknown), true);
    }
    // The present stem keeps the typed case: "Laudare" -> "Laud".
    TVerbReading reading = VerbRead(infinitive, std::string(Chopped(infinitive.Plain, 3)), perfect,
                                    *verbClass.Conjugation);
    // facere and patefacere form their passive with fieri (fio, patefio); conficere,
    // interficere ... are ordinary verbs.
    if (infinitive.Lower.ends_with("facere")) {
        auto table = std::make_shared<TIrregularForms>();
        // Six characters off leave the prefix before facere: "pate" for patefacere, empty for
        // facere.
        AddFieriPassive(*table, Chopped(infinitive.Plain, 6));
        reading.Entry.IrregularForms = std::move(table);
        reading.Entry.Note = Say::FacereNote(infinitive.Plain);
    }
    return reading;
}

// ---------------------------------------------------------------------------
// Deponents and semi-deponents

// A word that can only be a deponent's first person: conor, sequor.
bool IsPassiveFirstPerson(const TWord& word) {
    return IsSingleWord(word) && EndsWith(word.Lower, "or", 2);
}

// How a deponent's infinitive and first person end in each class: conari,
// conor; vereri, vereor; largiri, largior; pati, patior; sequi, sequor.
struct TDeponentRule {
    std::string_view Infinitive;
    std::string_view First;
    TConjugation Conjugation;
};
// DeponentClassOf takes the first rule whose infinitive and first person both fit. "pati": "pat" +
// "ior" = "patior" fits the short i-class; "sequi": "sequior" does not fit, then "sequ" + "or" =
// "sequor" gives the consonant class.
constexpr TDeponentRule DeponentRules[] = {
    {"ari", "or", cjA},     {"eri", "eor", cjE},      {"iri", "ior", cjILong},
    {"i", "ior", cjIShort}, {"i", "or", cjConsonant},
};

// orior and its compounds: the infinitive oriri, the present oreris, oritur.
constexpr std::string_view OriorStems[] = {"or", "exor", "coor"};

struct TDeponentClass {
    TConjugation Conjugation = cjA;
    std::string Stem;             // as typed
    bool LongIInfinitive = false; // orior: oriri beside oreris
};

std::optional<TDeponentClass> DeponentClassOf(const TWord& infinitive, const TWord& first) {
    for (const TDeponentRule& rule : DeponentRules) {
        if (!EndsWith(infinitive.Lower, rule.Infinitive)) {
            continue;
        }
        const std::string stemLower(Chopped(infinitive.Lower, rule.Infinitive.size()));
        if (first.Lower != stemLower + std::string(rule.First)) {
            continue;
        }
        TDeponentClass result{rule.Conjugation,
                              std::string(Chopped(infinitive.Plain, rule.Infinitive.size()))};
        // oriri ends in -iri with stem "or" and first person "orior", so the long-i rule matches;
        // it is switched to the short i-class and flagged so the long infinitive is kept by a
        // table entry.
        if (rule.Conjugation == cjILong && Contains(OriorStems, stemLower)) {
            result.Conjugation = cjIShort;
            result.LongIInfinitive = true;
        }
        return result;
    }
    return std::nullopt;
}

// The first persons that would fit the infinitive: "conor", "patior oder sequor".
std::string ExpectedDeponentFirst(const TWord& infinitive) {
    std::string expected;
    for (const TDeponentRule& rule : DeponentRules) {
        if (EndsWith(infinitive.Lower, rule.Infinitive)) {
            const std::string first =
                std::string(Chopped(infinitive.Lower, rule.Infinitive.size())) +
                std::string(rule.First);
            // Without the break "conari" would also list the bare -i choices ("conaior",
            // "conaor"). A bare -i infinitive lists both: "pati" gives "patior oder pator".
            expected.append(expected.empty() ? "" : " oder ").append(first);
            if (rule.Infinitive.size() > 1) {
                break; // -ari, -eri, -iri decide on their own
            }
        }
    }
    return expected;
}

// A deponent line: infinitive, first person, the perfect with sum and,
// where the book gives it, the future participle (moriturus).
TVerbReading ReadDeponentVerb(const std::vector<TWord>& words, const TWord& infinitive,
                              const TWord& first) {
    const std::string understood = Understood(infinitive, &first);
    TPerfectAndSupine perfect;
    std::string future;
    // Each other word is either the first perfect with sum (NoSupine still true means none seen
    // yet) or the first -urus participle; anything else, a second of either included, refuses the
    // line. "conatus sum" gives the supine stem "conat".
    for (const TWord& word : words) {
        if (&word == &infinitive || &word == &first) {
            continue;
        }
        if (IsPerfectWithSum(word) && perfect.NoSupine) {
            perfect.SupineStem = std::string(Chopped(word.Plain, 6));
            perfect.NoSupine = false;
        } else if (IsSingleWord(word) && EndsWith(word.Lower, "urus") && future.empty()) {
            future = std::string(Chopped(word.Plain, 4));
        } else {
            return VerbRefused(Say::UnknownVerbPart(understood, word), true);
        }
    }
    // The class is checked after the parts, so an unknown part is reported before a first person
    // that does not fit.
    const std::optional<TDeponentClass> verbClass = DeponentClassOf(infinitive, first);
    if (!verbClass) {
        return VerbRefused(Say::FirstPersonDoesNotFit(Understood(infinitive, nullptr), first,
                                                      ExpectedDeponentFirst(infinitive)),
                           true);
    }
    TVerbReading reading = VerbRead(infinitive, verbClass->Stem, perfect, verbClass->Conjugation);
    TVocabularyEntry& entry = reading.Entry;
    entry.Voice = TVerbVoice::Deponent;
    entry.HasPassive = false;
    entry.FutureStem = future;
    if (verbClass->LongIInfinitive) {
        auto table = std::make_shared<TIrregularForms>();
        (*table)[rowPresentIndPassive][0] = verbClass->Stem + "iri";
        entry.IrregularForms = std::move(table);
    }
    entry.Note = Say::DeponentNote(infinitive.Plain, first.Plain);
    return reading;
}

// Only A-Z change; all other bytes, multi-byte ones included, stay as they are.
std::string Lowered(std::string text) {
    for (char& c : text) {
        c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return text;
}

// A verb the basic vocabulary marks as having no personal passive, with
// the same infinitive and perfect: venire, veni; mori, mortuus sum.
void MarkIntransitive(TVocabularyEntry& entry) {
    // Rebuilds the perfect as the basic vocabulary lists it: stem "ven" gives "veni", supine stem
    // "mortu" gives "mortuus sum". Irregular verbs are never marked.
    const std::string perfect = entry.Voice == TVerbVoice::Ordinary
                                    ? Lowered(entry.PerfectStem) + "i"
                                    : Lowered(entry.SupineStem) + "us sum";
    if (entry.IrregularBase || !IsBasicIntransitive(Lowered(entry.Headword), perfect)) {
        return;
    }
    entry.Intransitive = true;
    if (entry.Voice == TVerbVoice::Ordinary) {
        // Only ordinary verbs get the intransitive note; deponents keep the note they already
        // have.
        entry.Note =
            Say::IntransitiveNote(entry.Headword, PresentForm(VerbOf(entry), 3, true, false));
    }
}

// The words of a line that mark a deponent or a semi-deponent.
struct TDeponentWords {
    const TWord* PassiveFirst = nullptr;   // conor
    const TWord* PerfectWithSum = nullptr; // conatus sum
    const TWord* InI = nullptr;            // conari, sequi (or a perfect)
};

// Each kind takes the first word that fits, in line order, and a word counts for one kind only,
// checked in the order passive first person, perfect with sum, -i word. A deponent infinitive is
// no infinitive for IsInfinitive, so it is not skipped and lands in InI.
TDeponentWords DeponentWordsOf(const std::vector<TWord>& words, const TWord* infinitive) {
    TDeponentWords found;
    for (const TWord& word : words) {
        if (&word == infinitive) {
            continue;
        }
        if (IsPassiveFirstPerson(word) && found.PassiveFirst == nullptr) {
            found.PassiveFirst = &word;
        } else if (IsPerfectWithSum(word) && found.PerfectWithSum == nullptr) {
            found.PerfectWithSum = &word;
        } else if (IsPerfect(word) && found.InI == nullptr) {
            found.InI = &word;
        }
    }
    return found;
}

TVerbReading ReadVerbLine(const std::vector<TWord>& words) {
    const auto infinitive = std::find_if(words.begin(), words.end(), IsInfinitive);
    const TWord* infinitiveWord = infinitive != words.end() ? &*infinitive : nullptr;
    const TDeponentWords deponent = DeponentWordsOf(words, infinitiveWord);
    // A passive first person with an -i word is a deponent, the -i word read as its infinitive;
    // with only a perfect with sum beside it, the infinitive is missing.
    if (deponent.PassiveFirst != nullptr && deponent.InI != nullptr) {
        return ReadDeponentVerb(words, *deponent.InI, *deponent.PassiveFirst);
    }
    if (deponent.PassiveFirst != nullptr && deponent.PerfectWithSum != nullptr) {
        return VerbRefused(Say::DeponentWithoutInfinitive(*deponent.PassiveFirst), true);
    }
    // The message names the first person or the perfect that was found; only when neither is there
    // is the refusal weak, leaving ReadLatin free to try a noun.
    if (infinitiveWord == nullptr) {
        const auto first = std::find_if(words.begin(), words.end(), IsFirstPerson);
        if (first != words.end()) {
            return VerbRefused(Say::MissingInfinitive("1. Person " + NameOf(*first)), true);
        }
        if (deponent.PerfectWithSum != nullptr) {
            return VerbRefused(
                Say::MissingInfinitive("Perfekt " + NameOf(*deponent.PerfectWithSum)), true);
        }
        return VerbRefused(Say::NotUnderstood(Joined(words), TVocabularyKind::Verb), false);
    }
    // The index lets OtherWords skip exactly the infinitive.
    const auto index = static_cast<std::size_t>(infinitive - words.begin());
    if (auto irregular = ReadIrregularVerb(words, index)) {
        return std::move(*irregular);
    }
    if (!IsRegularInfinitive(infinitiveWord->Lower)) {
        // Xesse or Xferre with a prefix no grammar lists and no first person.
        const auto match = MatchIrregularInfinitive(infinitiveWord->Lower);
        const std::string first =
            IrregularFirstPerson(match->Base, infinitiveWord->Lower.substr(0, match->PrefixLength));
        return VerbRefused(Say::MissingFirstPerson(Understood(*infinitiveWord, nullptr), first),
                           true);
    }
    TVerbReading reading = ReadRegularVerb(words, index);
    // audere, audeo, ausus sum: active present system, perfect with sum.
    if (deponent.PerfectWithSum != nullptr && deponent.InI == nullptr &&
        reading.Entry.Kind == TVocabularyKind::Verb) {
        reading.Entry.Voice = TVerbVoice::SemiDeponent;
        reading.Entry.HasPassive = false;
        reading.Entry.Note =
            Say::SemiDeponentNote(infinitiveWord->Plain, NameOf(*deponent.PerfectWithSum));
    }
    return reading;
}

} // namespace

// Any single word with a regular infinitive ending passes, nouns like mare included; ReadLatin
// sorts those out.
bool IsInfinitive(const TWord& word) {
    return IsSingleWord(word) &&
           (IsRegularInfinitive(word.Lower) || MatchIrregularInfinitive(word.Lower).has_value());
}

// Any single word ending in -o passes, so "homo" counts too; ReadLatin tries such lines as nouns
// when the verb reading is refused.
bool IsFirstPerson(const TWord& word) {
    return IsSingleWord(word) && EndsWith(word.Lower, "o");
}

// " sum" at the end, "us" before it and no further blank: "hortatus sum" passes, "a hortatus sum"
// does not.
bool IsPerfectWithSum(const TWord& word) {
    const std::string_view lower = word.Lower;
    return lower.ends_with(" sum") && EndsWith(Chopped(lower, 4), "us") &&
           Chopped(lower, 4).find(' ') == std::string_view::npos;
}

// Intransitive marking runs only on accepted verbs, after the voice is settled, since
// MarkIntransitive builds the perfect from it.
TVerbReading ReadVerb(const std::vector<TWord>& words) {
    TVerbReading reading = ReadVerbLine(words);
    if (reading.Entry.Kind == TVocabularyKind::Verb) {
        MarkIntransitive(reading.Entry);
    }
    return reading;
}

} // namespace sermora::reading
