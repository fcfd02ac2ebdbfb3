// SPDX-License-Identifier: GPL-3.0-or-later
#include "grammar/Vocabulary.h"

#include "grammar/IrregularVerbs.h"
#include "grammar/Utf8.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <vector>

// How a line is read
// ------------------
// 1. The German meaning after the first ':' is cut off and kept.
// 2. The rest is split at commas into parts. A part that is empty or only
//    a dash (-, – or —) is a missing part and is skipped. A gender (m., f.,
//    n., m./f.) at the end of the last part makes the line a noun line.
// 3. Every part is turned into a word of plain letters: length marks
//    (precomposed or combining macron and breve) are taken off and
//    remembered, since -ēre decides the e-class on its own.
// 4. A noun line is read as nominative and genitive. Any other line is read
//    as a verb, its parts recognised by their endings in any order; a line
//    of two parts that is no verb is tried as a noun without gender.
// Whatever is not accepted gets a message that says what was understood
// and what is missing. All texts for the pupil are in the Messages section.

namespace sermora {

namespace {

// A part of the line as the reader sees it.
struct TWord {
    std::string Plain;        // letters without length marks, case kept; words joined by one blank
    std::string Lower;        // Plain in lower case
    std::string Marks;        // one per byte of Plain: '-' long vowel, 'u' short vowel, ' ' none
    std::string Shown;        // the part as typed, safe to quote in a message
    bool Missing = false;     // empty or a dash
    bool Latin = true;        // nothing but letters, length marks and blanks
    bool Abbreviated = false; // written as an ending only: -is
};

bool IsSingleWord(const TWord& word) {
    return word.Lower.find(' ') == std::string::npos;
}

// The word as a message names it: without length marks when it is Latin.
const std::string& NameOf(const TWord& word) {
    return word.Latin ? word.Plain : word.Shown;
}

// ---------------------------------------------------------------------------
// Messages: every text the pupil reads.

constexpr std::string_view ExampleVerb = "„laudare, laudo, laudavi, laudatum“";
constexpr std::string_view ExampleNoun = "„urbs, urbis f.“";

std::string Quote(std::string_view text) {
    return std::string("„").append(text).append("“");
}

namespace Say {

std::string EmptyLine() {
    return std::string("Die Zeile enthält keine lateinische Form. Tippe eine Vokabel, zum "
                       "Beispiel ")
        .append(ExampleVerb)
        .append(" oder ")
        .append(ExampleNoun)
        .append(".");
}

std::string NoCommas(const TWord& word) {
    return "Verstanden: mehrere Wörter ohne Komma (" + Quote(NameOf(word)) +
           "). Es fehlen die Kommas zwischen den Formen, zum Beispiel " + std::string(ExampleVerb) +
           ".";
}

std::string SingleWord(const TWord& word) {
    return "Verstanden: nur das Wort " + Quote(NameOf(word)) +
           ". Es fehlen die übrigen Formen: bei einem Verb Infinitiv und 1. Person (" +
           std::string(ExampleVerb) + "), bei einem Nomen Genitiv und Geschlecht (" +
           std::string(ExampleNoun) + ").";
}

std::string NotLatin(const TWord& word) {
    return "Verstanden: " + Quote(word.Shown) +
           " – das ist kein lateinisches Wort (erlaubt sind Buchstaben, auch mit Längenzeichen "
           "wie ā). Es fehlt eine Vokabel wie " +
           std::string(ExampleVerb) + " oder " + std::string(ExampleNoun) + ".";
}

std::string TooLong(const TWord& word) {
    return "Verstanden: " + Quote(word.Shown) +
           " – das ist länger als 30 Buchstaben und damit kein lateinisches Wort.";
}

std::string Abbreviated(const TWord& word) {
    return "Verstanden: " + Quote(word.Shown) +
           " als abgekürzte Form. Es fehlt die ganze Form: bitte ausschreiben (urbis statt -is).";
}

std::string NotUnderstood(const std::string& parts) {
    return "Verstanden: " + Quote(parts) +
           ", aber keine lateinische Grundform. Es fehlt ein Infinitiv mit 1. Person (" +
           std::string(ExampleVerb) + ") oder ein Nominativ mit Genitiv und Geschlecht (" +
           std::string(ExampleNoun) + ").";
}

std::string Mixed(const std::string& parts) {
    return "Verstanden: " + Quote(parts) +
           " – die Zeile mischt Formen eines Verbs und eines Nomens. Es fehlt eine klare "
           "Vokabel: ein Verb oder ein Nomen pro Zeile.";
}

// Verbs. `understood` lists what was read: "Infinitiv regere".
std::string MissingFirstPerson(const std::string& understood, const std::string& choices) {
    return "Verstanden: " + understood + ". Es fehlt die 1. Person Singular (" + choices +
           "), um die Konjugation zu bestimmen.";
}

std::string MissingInfinitive(const std::string& understood) {
    return "Verstanden: " + understood +
           ". Es fehlt der Infinitiv (zum Beispiel laudare, monere, regere, audire), um die "
           "Konjugation zu bestimmen.";
}

std::string FirstPersonDoesNotFit(const std::string& understood, const TWord& first,
                                  const std::string& expected) {
    return "Verstanden: " + understood + ". Die 1. Person " + Quote(NameOf(first)) +
           " passt nicht dazu; erwartet ist " + expected + ".";
}

std::string UnknownVerbPart(const std::string& understood, const TWord& part) {
    return "Verstanden: " + understood + ". Nicht verstanden: " + Quote(NameOf(part)) +
           " – das ist keine Stammform dieses Verbs (Perfekt auf -i, Supin auf -um).";
}

std::string Deponent(const TWord& word) {
    return "Verstanden: " + Quote(NameOf(word)) +
           " gehört zu einem Deponens (passive Formen mit aktiver Bedeutung). Deponentien "
           "konjugiert das Programm noch nicht.";
}

std::string SemiDeponent(const TWord& infinitive, const TWord& perfect) {
    return "Verstanden: " + Quote(NameOf(infinitive)) + " ist ein Semideponens (Perfekt " +
           NameOf(perfect) +
           "). Die passiven Perfektformen solcher Verben baut das Programm noch nicht.";
}

std::string Fieri() {
    return "Verstanden: fieri ist das Passiv von facere (fio, fis, fit). Seine Formen baut das "
           "Programm noch nicht; facere selbst (facere, facio, feci, factum) geht.";
}

std::string FacereNote(const std::string& infinitive) {
    return "Das Passiv von " + infinitive +
           " wird mit fieri gebildet (fio: ich werde gemacht); deshalb gibt es hier nur die "
           "Aktivtabelle.";
}

// Nouns.
std::string GenderOnly() {
    return "Verstanden: nur ein Geschlecht. Es fehlen Nominativ und Genitiv, zum Beispiel " +
           std::string(ExampleNoun) + ".";
}

std::string MissingGenitive(const TWord& nominative) {
    return "Verstanden: Nominativ " + NameOf(nominative) +
           ". Es fehlt der Genitiv (zum Beispiel „rosa, rosae f.“), der die Deklination zeigt.";
}

std::string UnknownGenitive(const TWord& nominative, const TWord& genitive) {
    return "Verstanden: Nominativ " + NameOf(nominative) + ". Der Genitiv " +
           Quote(NameOf(genitive)) +
           " hat keine Endung einer Deklination (-ae, -i, -ei, -us oder -is).";
}

std::string NominativeDoesNotFit(const TWord& nominative, const TWord& genitive,
                                 std::string_view declension) {
    return "Verstanden: Genitiv " + NameOf(genitive) + " (" + std::string(declension) +
           "). Der Nominativ " + Quote(NameOf(nominative)) + " passt nicht dazu.";
}

std::string GenderDoesNotFit(const TWord& nominative, const TWord& genitive,
                             std::string_view declension) {
    return "Verstanden: " + NameOf(nominative) + ", " + NameOf(genitive) + " (" +
           std::string(declension) + "). Das Geschlecht passt nicht zu dieser Form.";
}

std::string MissingGender(const TWord& nominative, const TWord& genitive) {
    return "Verstanden: Nominativ " + NameOf(nominative) + ", Genitiv " + NameOf(genitive) +
           " (3. Deklination). Es fehlt das Geschlecht (m., f. oder n.), das hier die "
           "Deklinationsklasse bestimmt.";
}

std::string PluralOnly(const TWord& nominative, const TWord& genitive) {
    return "Verstanden: " + NameOf(nominative) + ", " + NameOf(genitive) +
           " – ein Wort, das es nur im Plural gibt. Solche Nomen dekliniert das Programm noch "
           "nicht.";
}

std::string IrregularNoun(const TWord& nominative) {
    return "Verstanden: " + NameOf(nominative) +
           " – dieses Nomen hat unregelmäßige Formen, die das Programm noch nicht bildet.";
}

std::string MasculineOfADeclension(const std::string& nominative) {
    return nominative +
           " ist maskulin, wird aber nach der a-Deklination gebeugt (wie rosa). Die Knöpfe "
           "„a/o-Deklination“ und „maennlich“ stünden für die o-Deklination; die Tabelle zeigt "
           "trotzdem die Formen der a-Deklination.";
}

std::string FeminineOfODeclension(const std::string& nominative) {
    return nominative +
           " ist feminin, wird aber nach der o-Deklination gebeugt (wie dominus). Die Knöpfe "
           "„a/o-Deklination“ und „weiblich“ stünden für die a-Deklination; die Tabelle zeigt "
           "trotzdem die Formen der o-Deklination.";
}

} // namespace Say

constexpr std::string_view ADeclension = "a-Deklination";
constexpr std::string_view ODeclension = "o-Deklination";
constexpr std::string_view EDeclension = "e-Deklination";
constexpr std::string_view UDeclension = "u-Deklination";
constexpr std::string_view ThirdDeclension = "3. Deklination";

// ---------------------------------------------------------------------------
// Turning a part into a word

// Precomposed vowels with a macron or a breve, and the plain letter.
struct TMarkedVowel {
    std::string_view Utf8;
    char Letter;
    char Mark;
};

constexpr TMarkedVowel MarkedVowels[] = {
    {"\u0100", 'A', '-'}, {"\u0101", 'a', '-'}, {"\u0102", 'A', 'u'}, {"\u0103", 'a', 'u'},
    {"\u0112", 'E', '-'}, {"\u0113", 'e', '-'}, {"\u0114", 'E', 'u'}, {"\u0115", 'e', 'u'},
    {"\u012A", 'I', '-'}, {"\u012B", 'i', '-'}, {"\u012C", 'I', 'u'}, {"\u012D", 'i', 'u'},
    {"\u014C", 'O', '-'}, {"\u014D", 'o', '-'}, {"\u014E", 'O', 'u'}, {"\u014F", 'o', 'u'},
    {"\u016A", 'U', '-'}, {"\u016B", 'u', '-'}, {"\u016C", 'U', 'u'}, {"\u016D", 'u', 'u'},
    {"\u0232", 'Y', '-'}, {"\u0233", 'y', '-'},
};
constexpr std::string_view CombiningMacron = "\u0304";
constexpr std::string_view CombiningBreve = "\u0306";
constexpr std::string_view NoBreakSpace = "\u00A0";
constexpr std::string_view Dashes[] = {"-", "\u2013", "\u2014"};

bool IsAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

char LowerCase(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool IsAsciiBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// The text without blanks (ASCII blanks and no-break spaces) at either end.
std::string_view Trimmed(std::string_view text) {
    while (!text.empty()) {
        if (text.starts_with(NoBreakSpace)) {
            text.remove_prefix(NoBreakSpace.size());
        } else if (IsAsciiBlank(text.front())) {
            text.remove_prefix(1);
        } else {
            break;
        }
    }
    while (!text.empty()) {
        if (text.ends_with(NoBreakSpace)) {
            text.remove_suffix(NoBreakSpace.size());
        } else if (IsAsciiBlank(text.back())) {
            text.remove_suffix(1);
        } else {
            break;
        }
    }
    return text;
}

// The text with every blank (tab, line break, no-break space) made a space.
std::string WithPlainBlanks(std::string_view text) {
    std::string plain;
    plain.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size(); ++pos) {
        if (text.substr(pos).starts_with(NoBreakSpace)) {
            plain.push_back(' ');
            ++pos;
        } else {
            plain.push_back(IsAsciiBlank(text[pos]) ? ' ' : text[pos]);
        }
    }
    return plain;
}

// The text cut to 30 characters, with every byte that is no valid UTF-8 and
// every control character shown as '?'.
std::string Shown(std::string_view text) {
    std::string shown;
    std::size_t chars = 0;
    for (std::size_t pos = 0; pos < text.size(); pos += CharLengthAt(text, pos)) {
        if (chars == MaxWordChars) {
            shown.append("…");
            break;
        }
        const std::size_t length = CharLengthAt(text, pos);
        const auto byte = static_cast<unsigned char>(text[pos]);
        if (byte < 0x20 || byte == 0x7F || (length == 1 && byte >= 0x80)) {
            shown.push_back('?');
        } else {
            shown.append(text.substr(pos, length));
        }
        ++chars;
    }
    return shown;
}

bool IsDashesOnly(std::string_view text) {
    while (!text.empty()) {
        const auto dash = std::find_if(std::begin(Dashes), std::end(Dashes),
                                       [&](std::string_view d) { return text.starts_with(d); });
        if (dash == std::end(Dashes)) {
            return false;
        }
        text.remove_prefix(dash->size());
    }
    return true;
}

TWord ReadWord(std::string_view part) {
    TWord word;
    std::string_view text = Trimmed(part);
    word.Shown = Shown(text);
    if (text.empty() || IsDashesOnly(text)) {
        word.Missing = true;
        return word;
    }
    // A full stop after a word ("urbis.") belongs to the line, not the word.
    while (text.size() > 1 && text.back() == '.') {
        text.remove_suffix(1);
    }
    for (const std::string_view dash : Dashes) {
        if (text.starts_with(dash) && text.size() > dash.size() &&
            IsAsciiLetter(text[dash.size()])) {
            word.Abbreviated = true;
        }
    }
    std::size_t pos = 0;
    while (pos < text.size()) {
        if (IsAsciiLetter(text[pos])) {
            word.Plain.push_back(text[pos]);
            word.Marks.push_back(' ');
            ++pos;
            continue;
        }
        if (text[pos] == ' ') {
            if (!word.Plain.empty() && word.Plain.back() != ' ') {
                word.Plain.push_back(' ');
                word.Marks.push_back(' ');
            }
            ++pos;
            continue;
        }
        const std::string_view rest = text.substr(pos);
        const bool afterLetter = !word.Plain.empty() && word.Plain.back() != ' ';
        if (afterLetter &&
            (rest.starts_with(CombiningMacron) || rest.starts_with(CombiningBreve))) {
            word.Marks.back() = rest.starts_with(CombiningMacron) ? '-' : 'u';
            pos += CombiningMacron.size();
            continue;
        }
        const auto vowel =
            std::find_if(std::begin(MarkedVowels), std::end(MarkedVowels),
                         [&](const TMarkedVowel& v) { return rest.starts_with(v.Utf8); });
        if (vowel == std::end(MarkedVowels)) {
            word.Latin = false;
            break;
        }
        word.Plain.push_back(vowel->Letter);
        word.Marks.push_back(vowel->Mark);
        pos += vowel->Utf8.size();
    }
    // Blanks are only ever added after a letter, so at most one trails.
    if (!word.Plain.empty() && word.Plain.back() == ' ') {
        word.Plain.pop_back();
        word.Marks.pop_back();
    }
    word.Latin = word.Latin && !word.Plain.empty();
    word.Lower = word.Plain;
    std::transform(word.Lower.begin(), word.Lower.end(), word.Lower.begin(), LowerCase);
    return word;
}

// ---------------------------------------------------------------------------
// Small helpers on lower-case words

bool EndsWith(std::string_view word, std::string_view ending, std::size_t minStem = 1) {
    return word.size() >= ending.size() + minStem && word.ends_with(ending);
}

std::string_view Chopped(std::string_view word, std::size_t count) {
    return word.substr(0, word.size() - std::min(count, word.size()));
}

std::string Joined(const std::vector<TWord>& words) {
    std::string joined;
    for (const TWord& word : words) {
        if (!joined.empty()) {
            joined.append(", ");
        }
        joined.append(NameOf(word));
    }
    return CutToChars(joined, 3 * MaxWordChars);
}

bool IsVowel(char c) {
    return std::string_view("aeiouy").find(LowerCase(c)) != std::string_view::npos;
}

template <typename TList> bool Contains(const TList& list, std::string_view word) {
    return std::find(std::begin(list), std::end(list), word) != std::end(list);
}

TVocabularyEntry Refused(std::string message) {
    TVocabularyEntry entry;
    entry.Kind = TVocabularyKind::Refused;
    entry.Message = std::move(message);
    return entry;
}

// ---------------------------------------------------------------------------
// Verbs

bool IsRegularInfinitive(std::string_view lower) {
    return EndsWith(lower, "are") || EndsWith(lower, "ere") || EndsWith(lower, "ire");
}

bool IsInfinitive(const TWord& word) {
    return IsSingleWord(word) &&
           (IsRegularInfinitive(word.Lower) || MatchIrregularInfinitive(word.Lower).has_value());
}

bool IsFirstPerson(const TWord& word) {
    return IsSingleWord(word) && EndsWith(word.Lower, "o");
}

bool IsPerfect(const TWord& word) {
    return IsSingleWord(word) && EndsWith(word.Lower, "i");
}

// "hortatus sum": a participle and sum, the perfect of a deponent.
bool IsPerfectWithSum(const TWord& word) {
    const std::string_view lower = word.Lower;
    return lower.ends_with(" sum") && EndsWith(Chopped(lower, 4), "us") &&
           Chopped(lower, 4).find(' ') == std::string_view::npos;
}

// The supine stem of a supine (laudatum), a participle (laudatus) or a
// future participle (cariturus); empty when the word is none of them.
std::string SupineStemFrom(const TWord& word) {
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

struct TVerbReading {
    TVocabularyEntry Entry;
    // An infinitive, a first person or a deponent form was found: the
    // line is a verb even when it is refused.
    bool Strong = false;
};

TVerbReading VerbRefused(std::string message, bool strong) {
    return {Refused(std::move(message)), strong};
}

std::string Understood(const TWord& infinitive, const TWord* first) {
    std::string text = "Infinitiv " + NameOf(infinitive);
    if (first != nullptr) {
        text.append(", 1. Person ").append(NameOf(*first));
    }
    return text;
}

// Perfect and supine among `rest`; anything else is refused.
struct TPerfectAndSupine {
    std::string PerfectStem;
    std::string SupineStem;
    const TWord* Unknown = nullptr;
};

TPerfectAndSupine ReadPerfectAndSupine(const std::vector<const TWord*>& rest) {
    TPerfectAndSupine result;
    bool hasPerfect = false;
    bool hasSupine = false;
    for (const TWord* word : rest) {
        if (IsPerfect(*word) && !hasPerfect) {
            result.PerfectStem = std::string(Chopped(word->Plain, 1));
            hasPerfect = true;
        } else if (std::string stem = SupineStemFrom(*word); !stem.empty() && !hasSupine) {
            result.SupineStem = std::move(stem);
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
    TVerbReading reading;
    reading.Strong = true;
    TVocabularyEntry& entry = reading.Entry;
    entry.Kind = TVocabularyKind::Verb;
    entry.Headword = infinitive.Plain;
    entry.PresentStem = std::move(presentStem);
    entry.PerfectStem = perfect.PerfectStem;
    entry.SupineStem = perfect.SupineStem;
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
    const std::string_view prefix =
        std::string_view(infinitive.Plain).substr(0, match->PrefixLength);
    const std::string first =
        IrregularFirstPerson(match->Base, infinitive.Lower.substr(0, match->PrefixLength));
    const TWord* firstWord = nullptr;
    std::vector<const TWord*> rest;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (i == infinitiveIndex) {
            continue;
        }
        if (firstWord == nullptr && words[i].Lower == first) {
            firstWord = &words[i];
        } else {
            rest.push_back(&words[i]);
        }
    }
    if (!match->Known && firstWord == nullptr) {
        return std::nullopt; // audire: a regular verb
    }
    const std::string understood = Understood(infinitive, firstWord);
    for (const TWord* word : rest) {
        const bool esse =
            match->Base == TIrregularBase::Esse || match->Base == TIrregularBase::Posse;
        if (IsFirstPerson(*word) || (esse && IsSingleWord(*word) && word->Lower.ends_with("sum"))) {
            return VerbRefused(
                Say::FirstPersonDoesNotFit(Understood(infinitive, nullptr), *word, first), true);
        }
    }
    const TPerfectAndSupine perfect = ReadPerfectAndSupine(rest);
    if (perfect.Unknown != nullptr) {
        return VerbRefused(Say::UnknownVerbPart(understood, *perfect.Unknown), true);
    }
    TVerbReading reading = VerbRead(infinitive, IrregularPresentStem(match->Base, prefix), perfect,
                                    IrregularConjugation(match->Base));
    TVocabularyEntry& entry = reading.Entry;
    entry.HasPassive = IrregularHasPassive(match->Base);
    entry.IrregularForms = IrregularFormsOf(match->Base, prefix, entry.PerfectStem);
    return reading;
}

TVerbReading ReadRegularVerb(const std::vector<TWord>& words, std::size_t infinitiveIndex) {
    const TWord& infinitive = words[infinitiveIndex];
    const TWord* firstWord = nullptr;
    std::vector<const TWord*> rest;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (i == infinitiveIndex) {
            continue;
        }
        if (firstWord == nullptr && IsFirstPerson(words[i])) {
            firstWord = &words[i];
        } else {
            rest.push_back(&words[i]);
        }
    }
    const std::string understood = Understood(infinitive, firstWord);
    const std::string_view lower = infinitive.Lower;
    const std::string stemLower(Chopped(lower, 3));
    const std::string_view stem = Chopped(infinitive.Plain, 3);
    const std::string_view firstLower =
        firstWord != nullptr ? std::string_view(firstWord->Lower) : "";

    TConjugation conjugation = cjA;
    std::string expected;
    if (lower.ends_with("are")) {
        conjugation = cjA;
        expected = stemLower + "o";
    } else if (lower.ends_with("ire")) {
        conjugation = cjILong;
        expected = stemLower + "io";
    } else {
        // -ere: the first person decides, or a long mark on the e.
        const bool longE = infinitive.Marks[infinitive.Marks.size() - 3] == '-';
        if (longE) {
            conjugation = cjE;
            expected = stemLower + "eo";
        } else if (firstWord == nullptr) {
            return VerbRefused(
                Say::MissingFirstPerson(understood, "zum Beispiel " + stemLower + "o, " +
                                                        stemLower + "io oder " + stemLower + "eo"),
                true);
        } else if (firstLower == stemLower + "eo") {
            conjugation = cjE;
            expected = firstLower;
        } else if (firstLower == stemLower + "io") {
            conjugation = cjIShort;
            expected = firstLower;
        } else {
            conjugation = cjConsonant;
            expected = stemLower + "o";
            if (firstLower != expected) {
                expected.append(", ").append(stemLower + "eo oder ").append(stemLower + "io");
            }
        }
    }
    if (firstWord != nullptr && firstLower != expected) {
        return VerbRefused(
            Say::FirstPersonDoesNotFit(Understood(infinitive, nullptr), *firstWord, expected),
            true);
    }
    const TPerfectAndSupine perfect = ReadPerfectAndSupine(rest);
    if (perfect.Unknown != nullptr) {
        return VerbRefused(Say::UnknownVerbPart(understood, *perfect.Unknown), true);
    }
    TVerbReading reading = VerbRead(infinitive, std::string(stem), perfect, conjugation);
    TVocabularyEntry& entry = reading.Entry;
    // facere and patefacere form their passive with fieri; conficere,
    // interficere ... are ordinary verbs.
    if (lower.ends_with("facere")) {
        entry.HasPassive = false;
        entry.Note = Say::FacereNote(infinitive.Plain);
    }
    return reading;
}

// Deponents and semi-deponents: recognised, not built.
std::optional<TVerbReading> ReadDeponent(const std::vector<TWord>& words, const TWord* infinitive) {
    const TWord* passiveFirst = nullptr;
    const TWord* perfectWithSum = nullptr;
    const TWord* inI = nullptr; // hortari, sequi, or a perfect
    for (const TWord& word : words) {
        if (&word == infinitive) {
            continue;
        }
        if (IsSingleWord(word) && EndsWith(word.Lower, "or", 2) && passiveFirst == nullptr) {
            passiveFirst = &word;
        } else if (IsPerfectWithSum(word) && perfectWithSum == nullptr) {
            perfectWithSum = &word;
        } else if (IsPerfect(word) && inI == nullptr) {
            inI = &word;
        }
    }
    if (passiveFirst != nullptr && (inI != nullptr || perfectWithSum != nullptr)) {
        return VerbRefused(Say::Deponent(inI != nullptr ? *inI : *passiveFirst), true);
    }
    if (perfectWithSum == nullptr || (infinitive != nullptr && inI != nullptr)) {
        return std::nullopt;
    }
    if (infinitive != nullptr) {
        return VerbRefused(Say::SemiDeponent(*infinitive, *perfectWithSum), true);
    }
    return VerbRefused(Say::Deponent(inI != nullptr ? *inI : *perfectWithSum), true);
}

TVerbReading ReadVerb(const std::vector<TWord>& words) {
    for (const TWord& word : words) {
        if (word.Lower == "fieri") {
            return VerbRefused(Say::Fieri(), true);
        }
    }
    const auto infinitive = std::find_if(words.begin(), words.end(), IsInfinitive);
    const TWord* infinitiveWord = infinitive != words.end() ? &*infinitive : nullptr;
    if (auto deponent = ReadDeponent(words, infinitiveWord)) {
        return std::move(*deponent);
    }
    if (infinitiveWord == nullptr) {
        const auto first = std::find_if(words.begin(), words.end(), IsFirstPerson);
        if (first != words.end()) {
            return VerbRefused(Say::MissingInfinitive("1. Person " + NameOf(*first)), true);
        }
        return VerbRefused(Say::NotUnderstood(Joined(words)), false);
    }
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
    return ReadRegularVerb(words, index);
}

// ---------------------------------------------------------------------------
// Nouns

// Consonant stems that school grammars list as exceptions to the i-stem
// and mixed rules (patrum, canum, iuvenum, senum, vatum, parentum).
constexpr std::string_view ConsonantStemNouns[] = {
    "pater", "mater", "frater", "accipiter", "canis", "iuvenis", "senex", "vates", "parens"};
// Pure i-stems: accusative -im, ablative -i.
constexpr std::string_view PureIStemNouns[] = {"turris",   "securis", "puppis", "sitis",
                                               "febris",   "tussis",  "restis", "tiberis",
                                               "neapolis", "amussis", "ravis"};
// One-syllable nouns with a single consonant before the ending that take
// -ium all the same (nivium, litium, dotium, murium, fraudium, faucium).
constexpr std::string_view MixedStemNouns[] = {"nix", "lis", "dos", "mus", "fraus", "faux"};
// Neuters in -ar that keep a consonant stem.
constexpr std::string_view ConsonantNeuters[] = {"nectar", "iubar", "hepar", "baccar"};
// Nouns whose forms the ending tables cannot give (vim, vires; boum; Iovis;
// vasorum; domi, domo, domos beside the u-declension).
constexpr std::string_view IrregularNouns[] = {"vis", "bos", "iuppiter", "iupiter", "vas", "domus"};

bool EndsInTwoConsonants(std::string_view stem) {
    return stem.size() >= 2 && !IsVowel(stem[stem.size() - 1]) && !IsVowel(stem[stem.size() - 2]);
}

// Class code of a masculine or feminine noun of the third declension.
TDeclClass ThirdDeclensionClass(std::string_view nominative, std::string_view genitive) {
    if (Contains(ConsonantStemNouns, nominative)) {
        return kMascFem;
    }
    if (Contains(PureIStemNouns, nominative)) {
        return iMascFem;
    }
    const bool parisyllabic = (nominative.ends_with("is") || nominative.ends_with("es")) &&
                              Chopped(nominative, 2) == Chopped(genitive, 2);
    if (parisyllabic || Contains(MixedStemNouns, nominative) ||
        EndsInTwoConsonants(Chopped(genitive, 2))) {
        return mixedClass;
    }
    return kMascFem;
}

TDeclClass ThirdDeclensionNeuterClass(std::string_view nominative, std::string_view genitive) {
    const bool inE = nominative.ends_with("e") && Chopped(nominative, 1) == Chopped(genitive, 2);
    const bool inAlAr = (nominative.ends_with("al") || nominative.ends_with("ar")) &&
                        std::string(nominative) + "is" == genitive;
    if ((inE || inAlAr) && !Contains(ConsonantNeuters, nominative)) {
        return iNeuter;
    }
    return kNeuter;
}

struct TNounReading {
    TVocabularyEntry Entry;
    // The genitive has a declension's ending and fits the nominative: the
    // line is a noun even when it is refused.
    bool Recognized = false;
};

TNounReading NounRefused(std::string message, bool recognized) {
    return {Refused(std::move(message)), recognized};
}

bool IsPluralGenitive(std::string_view nominative, std::string_view genitive) {
    const bool pluralNominative = nominative.ends_with("ae") || nominative.ends_with("es") ||
                                  nominative.ends_with("a") || nominative.ends_with("i");
    return pluralNominative && nominative.front() == genitive.front() && EndsWith(genitive, "um");
}

TNounReading ReadNoun(const TWord& nominative, const TWord& genitive,
                      std::optional<TNounGender> gender) {
    if (!IsSingleWord(nominative) || !IsSingleWord(genitive)) {
        return NounRefused(Say::NotUnderstood(Joined({nominative, genitive})), false);
    }
    const std::string_view nom = nominative.Lower;
    const std::string_view gen = genitive.Lower;
    if (nom.size() < 2 || gen.size() < 3) {
        return NounRefused(Say::NotUnderstood(Joined({nominative, genitive})), false);
    }
    if (IsPluralGenitive(nom, gen)) {
        return NounRefused(Say::PluralOnly(nominative, genitive), true);
    }
    const bool neuter = gender == genderNeuter;
    const bool masculineOrFeminine = gender.has_value() && !neuter;

    std::string_view declension;
    bool fits = false;
    TDeclClass declClass = undeterminedClass;
    std::string note;
    bool genderFits = true;
    if (EndsWith(gen, "ae")) {
        declension = ADeclension;
        fits = nom == std::string(Chopped(gen, 2)) + "a";
        declClass = aoFeminine;
        genderFits = !neuter;
        if (gender == genderMasculine) {
            note = Say::MasculineOfADeclension(nominative.Plain);
        }
    } else if (EndsWith(gen, "ei") && nom == std::string(Chopped(gen, 1)) + "us") {
        // deus, dei: an o-declension noun whose genitive the engine reads
        // as one of the e-declension (and whose plural is di, dis).
        return NounRefused(Say::IrregularNoun(nominative), true);
    } else if (EndsWith(gen, "ei")) {
        declension = EDeclension;
        fits = nom == std::string(Chopped(gen, 2)) + "es";
        declClass = eDeclension;
        genderFits = !neuter;
    } else if (EndsWith(gen, "i")) {
        declension = ODeclension;
        const std::string stem(Chopped(gen, 1));
        const bool inR = nom.ends_with("r") && (nom == stem || // puer, vir
                                                std::string(Chopped(nom, 2)) + "r" == stem); // ager
        fits = nom == stem + "us" || nom == stem + "um" || inR;
        if (nom.ends_with("um")) {
            declClass = aoNeuter;
            genderFits = !masculineOrFeminine;
        } else {
            declClass = aoMasculine;
            if (neuter) {
                // vulgus, vulgi n.: accusative vulgus, which no table gives.
                return NounRefused(Say::IrregularNoun(nominative), fits);
            }
            if (gender == genderFeminine) {
                note = Say::FeminineOfODeclension(nominative.Plain);
            }
        }
    } else if (EndsWith(gen, "us")) {
        declension = UDeclension;
        fits = nom == gen || nom == Chopped(gen, 1);
        if (fits && Contains(IrregularNouns, nom)) {
            return NounRefused(Say::IrregularNoun(nominative), true);
        }
        if (nom == gen) {
            declClass = uMascFem;
            genderFits = !neuter;
        } else {
            declClass = uNeuter;
            genderFits = !masculineOrFeminine;
        }
    } else if (EndsWith(gen, "is")) {
        declension = ThirdDeclension;
        // rex, regis; os, oris; caro, carnis: the nominative shows at least
        // the first two letters of the stem (one of a two-letter nominative).
        const std::size_t shared = std::min<std::size_t>(2, nom.size() - 1);
        fits = nom.substr(0, shared) == gen.substr(0, shared);
        if (fits && Contains(IrregularNouns, nom)) {
            return NounRefused(Say::IrregularNoun(nominative), true);
        }
        if (fits && !gender) {
            return NounRefused(Say::MissingGender(nominative, genitive), true);
        }
        declClass = neuter ? ThirdDeclensionNeuterClass(nom, gen) : ThirdDeclensionClass(nom, gen);
    } else {
        return NounRefused(Say::UnknownGenitive(nominative, genitive), false);
    }
    if (!fits) {
        return NounRefused(Say::NominativeDoesNotFit(nominative, genitive, declension), false);
    }
    if (!genderFits) {
        return NounRefused(Say::GenderDoesNotFit(nominative, genitive, declension), true);
    }
    TNounReading reading;
    reading.Recognized = true;
    TVocabularyEntry& entry = reading.Entry;
    entry.Kind = TVocabularyKind::Noun;
    entry.Headword = nominative.Plain;
    entry.Nominative = nominative.Plain;
    entry.Genitive = genitive.Plain;
    entry.Gender = gender.value_or(genderUndetermined);
    entry.DeclClass = declClass;
    entry.Note = std::move(note);
    return reading;
}

// ---------------------------------------------------------------------------
// The line

// A gender as the last words of the last part: "f.", "m./f.", "n", "m / f".
// Takes the gender off the part and returns it.
std::optional<TNounGender> TakeGender(std::string& part) {
    std::string_view text = Trimmed(part);
    std::string letters;
    while (!text.empty()) {
        const std::size_t blank = text.rfind(' ');
        const std::string_view last = text.substr(blank == std::string_view::npos ? 0 : blank + 1);
        const bool genderWord = !last.empty() && last.size() <= 6 &&
                                last.find_first_not_of("mfnMFN./") == std::string_view::npos;
        if (!genderWord) {
            break;
        }
        for (const char c : last) {
            if (IsAsciiLetter(c)) {
                letters.push_back(LowerCase(c));
            }
        }
        text = Trimmed(text.substr(0, text.size() - last.size()));
    }
    if (letters.empty() || letters.size() > 3) {
        return std::nullopt;
    }
    part = std::string(text);
    if (letters.find('m') != std::string::npos) {
        return genderMasculine; // m./f. as well: dies
    }
    if (letters.find('f') != std::string::npos) {
        return genderFeminine;
    }
    return genderNeuter;
}

bool IsVerbWord(const TWord& word) {
    return IsInfinitive(word) || IsFirstPerson(word);
}

TVocabularyEntry ReadNounLine(const std::vector<TWord>& words, TNounGender gender) {
    if (words.empty()) {
        return Refused(Say::GenderOnly());
    }
    const bool hasVerbWord = std::any_of(words.begin(), words.end(), IsVerbWord);
    if (words.size() == 1) {
        if (!IsSingleWord(words[0])) {
            return Refused(Say::NoCommas(words[0]));
        }
        return Refused(Say::MissingGenitive(words[0]));
    }
    if (words.size() > 2) {
        return Refused(hasVerbWord ? Say::Mixed(Joined(words)) : Say::NotUnderstood(Joined(words)));
    }
    TNounReading noun = ReadNoun(words[0], words[1], gender);
    if (!noun.Recognized && hasVerbWord) {
        return Refused(Say::Mixed(Joined(words)));
    }
    return std::move(noun.Entry);
}

TVocabularyEntry ReadLatin(std::string_view line) {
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
    const std::optional<TNounGender> gender = TakeGender(parts.back());

    std::vector<TWord> words;
    for (const std::string& part : parts) {
        TWord word = ReadWord(part);
        if (word.Missing) {
            continue;
        }
        if (word.Abbreviated) {
            return Refused(Say::Abbreviated(word));
        }
        if (!word.Latin) {
            return Refused(Say::NotLatin(word));
        }
        if (CharCount(word.Plain) > MaxWordChars) {
            return Refused(Say::TooLong(word));
        }
        words.push_back(std::move(word));
    }
    if (gender) {
        return ReadNounLine(words, *gender);
    }
    if (words.empty()) {
        return Refused(Say::EmptyLine());
    }
    if (words.size() == 1 && !IsSingleWord(words[0]) && !IsPerfectWithSum(words[0])) {
        return Refused(Say::NoCommas(words[0]));
    }
    TVerbReading verb = ReadVerb(words);
    if (verb.Entry.Kind == TVocabularyKind::Verb) {
        // A word alone is no vocabulary line, even when it could be read as
        // an infinitive (laudare, but also mare).
        if (parts.size() == 1) {
            return Refused(Say::SingleWord(words[0]));
        }
        return std::move(verb.Entry);
    }
    // Not a verb: a nominative and genitive without gender (rosa, rosae;
    // homo, hominis), or a noun followed by verb forms. A first word that
    // looks like an infinitive stays a verb (regere, regis) unless its
    // genitive is that of an i-stem neuter (mare, maris).
    if (words.size() >= 2) {
        TNounReading noun = ReadNoun(words[0], words[1], std::nullopt);
        const bool iStemNeuter = std::string(Chopped(words[0].Lower, 1)) + "is" == words[1].Lower;
        if (noun.Recognized && words.size() == 2 && (!IsInfinitive(words[0]) || iStemNeuter)) {
            return std::move(noun.Entry);
        }
        if (noun.Recognized && std::any_of(words.begin() + 2, words.end(), IsVerbWord)) {
            return Refused(Say::Mixed(Joined(words)));
        }
    }
    if (verb.Strong) {
        return std::move(verb.Entry);
    }
    return Refused(words.size() == 1 ? Say::SingleWord(words[0])
                                     : Say::NotUnderstood(Joined(words)));
}

} // namespace

TVocabularyEntry ReadVocabularyLine(std::string_view line) {
    const std::size_t colon = line.find(':');
    const std::string_view latin = line.substr(0, colon);
    TVocabularyEntry entry = ReadLatin(latin);
    if (colon != std::string_view::npos) {
        entry.Meaning = std::string(Trimmed(line.substr(colon + 1)));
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
    return CreateNoun(entry.Nominative, entry.Genitive, entry.Gender, entry.DeclClass);
}

} // namespace sermora
