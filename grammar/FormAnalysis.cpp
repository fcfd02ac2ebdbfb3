// SPDX-License-Identifier: GPL-3.0-or-later
#include "grammar/FormAnalysis.h"

#include "grammar/AnswerCheck.h"
#include "grammar/BasicVocabulary.h"
#include "grammar/Utf8.h"

#include <algorithm>
#include <array>
#include <climits>
#include <iterator>

namespace sermora {

namespace {

// Each array is indexed by a feature's value. Index 0 is empty and stands for "not set", so Add
// leaves that feature out of the text.
constexpr std::array<std::string_view, 3> Numbers = {"", "Singular", "Plural"};
constexpr std::array<std::string_view, 3> Moods = {"", "Indikativ", "Konjunktiv"};
constexpr std::array<std::string_view, 7> Tenses = {
    "", "Präsens", "Imperfekt", "Perfekt", "Plusquamperfekt", "Futur I", "Futur II"};
constexpr std::array<std::string_view, 3> Voices = {"", "Aktiv", "Passiv"};
constexpr std::array<std::string_view, 6> Cases = {"",      "Nominativ", "Genitiv",
                                                   "Dativ", "Akkusativ", "Ablativ"};
constexpr std::array<std::string_view, 4> Genders = {"", "maskulin", "feminin", "neutrum"};

// Appends `word` after a blank, unless it is empty.
void Add(std::string& text, std::string_view word) {
    if (word.empty()) {
        return;
    }
    if (!text.empty()) {
        text += ' ';
    }
    text += word;
}

template <std::size_t N>
std::string_view Name(const std::array<std::string_view, N>& names, std::uint8_t value) {
    // A value beyond the array gives an empty name, which Add skips, so an out-of-range feature
    // drops a word rather than reading past the end.
    return value < N ? names[value] : std::string_view();
}

// "Genitiv Plural feminin".
std::string CaseText(const TFormFeatures& f) {
    std::string text;
    Add(text, Name(Cases, f.Case));
    Add(text, Name(Numbers, f.Number));
    Add(text, Name(Genders, f.Gender));
    return text;
}

// The key a form is found by: the answer check's spelling key, taken
// quickly for the engine's forms, which are ASCII with single blanks.
std::string KeyOf(std::string_view form) {
    // Forms stored by Add must get the same key that Analyse looks up with SpellingKey. Only text
    // that is plain ASCII, without a blank at either end and without a doubled blank, takes the
    // shortcut of lowering each byte ("Laudat" -> "laudat"). Any other text goes through
    // SpellingKey.
    const bool ascii = std::all_of(form.begin(), form.end(),
                                   [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (!ascii || form.starts_with(' ') || form.ends_with(' ') ||
        form.find("  ") != std::string_view::npos) {
        return SpellingKey(form);
    }
    std::string key(form);
    for (char& c : key) {
        c = LowerAscii(c);
    }
    return key;
}

bool IsSeparatorByte(unsigned char c) {
    // Digits, punctuation and every ASCII blank end a word. A single byte at or above 0x80 is not
    // a separator and stays in the word.
    return c < 0x80 && !((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'));
}

// Typographic marks that separate words: quotes, dashes, the ellipsis,
// guillemets and the no-break space.
bool IsSeparatorChar(std::string_view ch) {
    // Any other multi-byte character, such as ā or ä, counts as part of a word.
    static constexpr std::array<std::string_view, 12> marks = {
        "\u00a0", "\u00ab", "\u00bb", "\u2013", "\u2014", "\u2018",
        "\u2019", "\u201a", "\u201c", "\u201d", "\u201e", "\u2026"};
    return std::find(marks.begin(), marks.end(), ch) != marks.end();
}

} // namespace

// These spans expose the arrays above, empty entry 0 included, so a feature value indexes them
// directly.
std::span<const std::string_view> NumberNames() {
    return Numbers;
}
std::span<const std::string_view> MoodNames() {
    return Moods;
}
std::span<const std::string_view> TenseNames() {
    return Tenses;
}
std::span<const std::string_view> VoiceNames() {
    return Voices;
}
std::span<const std::string_view> CaseNames() {
    return Cases;
}
std::span<const std::string_view> GenderNames() {
    return Genders;
}

// Example of a finite form: Person 3 and the value 1 for number, mood, tense and voice give "3.
// Person Singular Indikativ Präsens Aktiv". Cell counts from 1, while TNominalCell counts from 0,
// hence Cell - 1.
std::string DeterminationText(const TFormFeatures& f) {
    std::string text;
    switch (f.Kind) {
    case TFormKind::Finite:
        text = std::to_string(f.Person) + ". Person";
        Add(text, Name(Numbers, f.Number));
        Add(text, Name(Moods, f.Mood));
        Add(text, Name(Tenses, f.Tense));
        Add(text, Name(Voices, f.Voice));
        return text;
    case TFormKind::Nominal:
        return std::string(NominalCellCaption(static_cast<TNominalCell>(f.Cell - 1)));
    case TFormKind::Declined:
    case TFormKind::Gerund:
        text = NominalCellCaption(static_cast<TNominalCell>(f.Cell - 1));
        return text + ", " + CaseText(f);
    case TFormKind::Noun:
    case TFormKind::Pronoun:
        return CaseText(f);
    case TFormKind::Adjective:
        // Degree 2 is the comparative and 3 the superlative; any other value, the positive, gives
        // no prefix.
        text = f.Degree == 2 ? "Komparativ, " : f.Degree == 3 ? "Superlativ, " : "";
        return text + CaseText(f);
    case TFormKind::Adverb:
        return f.Degree == 2 ? "Adverb Komparativ" : f.Degree == 3 ? "Adverb Superlativ" : "Adverb";
    }
    // This is reached only for a Kind outside the enumerators, and then the text is empty.
    return text;
}

TFormIndex::TFormIndex(std::vector<TVocabularyEntry> words, bool withPronouns)
    : Entries(std::move(words)), WithPronouns(withPronouns) {
    Forms.reserve(Entries.size() * 120); // about as many different forms as a verb has
    // Word numbers run over the entries first and then the pronouns. With 300 entries, pronoun 0
    // is word 300.
    const std::size_t count = Entries.size() + (WithPronouns ? Pronouns().size() : 0);
    for (std::size_t word = 0; word < count; ++word) {
        EachFormOf(word,
                   [&](std::string_view form, const TFormFeatures& features,
                       std::string_view schoolForm) { Add(word, form, features, schoolForm); });
    }
}

void TFormIndex::Add(std::size_t word, std::string_view form, const TFormFeatures& features,
                     std::string_view schoolForm) {
    // operator[] creates an empty list for a key that is new.
    std::vector<TCellRef>& refs = Forms[KeyOf(form)];
    // The constructor adds all forms of one word before the next word, so a repeat of the same
    // word can only sit at the end of the list. The walk back stops at the first reference to
    // another word. Identical features from different words are all kept.
    for (auto ref = refs.rbegin(); ref != refs.rend() && ref->Word == word; ++ref) {
        if (ref->Features == features) {
            return; // the same cell once more (laudatum esse: m. and n.)
        }
    }
    // UINT32_MAX marks a cell without a school form; any other value indexes SchoolForms.
    std::uint32_t school = UINT32_MAX;
    if (!schoolForm.empty()) {
        school = static_cast<std::uint32_t>(SchoolForms.size());
        SchoolForms.emplace_back(schoolForm);
    }
    refs.push_back({static_cast<std::uint32_t>(word), school, features});
    // Count counts stored cells, not distinct keys.
    ++Count;
}

void TFormIndex::EachFormOf(std::size_t word, const TFormSink& take) const {
    if (word < Entries.size()) {
        EachForm(Entries[word], take);
    } else if (WithPronouns && word - Entries.size() < Pronouns().size()) {
        EachPronounForm(Pronouns()[word - Entries.size()], take);
    }
}

// Pronouns are headed by their Name up to the first comma. A name without a comma is kept whole,
// because substr with npos takes the rest.
std::string TFormIndex::HeadwordOf(std::size_t word) const {
    if (word < Entries.size()) {
        return Entries[word].Headword;
    }
    // "is, ea, id" -> is
    const std::string_view name = Pronouns()[word - Entries.size()].Name;
    return std::string(name.substr(0, name.find(',')));
}

std::string TFormIndex::MeaningOf(std::size_t word) const {
    if (word < Entries.size()) {
        return Entries[word].Meaning;
    }
    // A pronoun has no meaning of its own, so its Group stands in the meaning's place.
    return std::string(Pronouns()[word - Entries.size()].Group);
}

std::vector<TAnalysis> TFormIndex::Analyse(std::string_view form) const {
    std::vector<TAnalysis> found;
    // Lookup by SpellingKey means that case, length marks, blanks at the ends and doubled blanks
    // in the typed form do not matter.
    const auto refs = Forms.find(SpellingKey(form));
    if (refs == Forms.end()) {
        return found;
    }
    // Results come in the order the cells were added: by word number, then in EachForm's order
    // within a word.
    for (const TCellRef& ref : refs->second) {
        TAnalysis analysis;
        analysis.Word = ref.Word;
        analysis.Features = ref.Features;
        if (ref.SchoolForm != UINT32_MAX) {
            analysis.SchoolForm = SchoolForms[ref.SchoolForm];
        }
        found.push_back(std::move(analysis));
    }
    return found;
}

const TFormIndex& BasicFormIndex() {
    static const TFormIndex index = [] {
        // The word order is verbs, nouns, adjectives, with the pronouns numbered after them.
        std::vector<TVocabularyEntry> words(BasicVerbEntries().begin(), BasicVerbEntries().end());
        words.insert(words.end(), BasicNounEntries().begin(), BasicNounEntries().end());
        words.insert(words.end(), BasicAdjectiveEntries().begin(), BasicAdjectiveEntries().end());
        return TFormIndex(std::move(words), true);
    }();
    return index;
}

// Meaning is not compared, so the same word listed with a different meaning counts as the same
// word.
bool SameWord(const TVocabularyEntry& a, const TVocabularyEntry& b) {
    return a.Kind == b.Kind && a.Headword == b.Headword && a.PresentStem == b.PresentStem &&
           a.PerfectStem == b.PerfectStem && a.SupineStem == b.SupineStem &&
           a.Conjugation == b.Conjugation && a.Voice == b.Voice &&
           a.Intransitive == b.Intransitive && a.NoSupine == b.NoSupine &&
           a.Nominative == b.Nominative && a.Genitive == b.Genitive && a.Gender == b.Gender &&
           a.DeclClass == b.DeclClass && a.PluralOnly == b.PluralOnly &&
           a.Adjective.Kind == b.Adjective.Kind && a.Adjective.Masculine == b.Adjective.Masculine &&
           a.Adjective.Feminine == b.Adjective.Feminine &&
           a.Adjective.Neuter == b.Adjective.Neuter && a.Adjective.Stem == b.Adjective.Stem;
}

// Refused entries are dropped, and so are words the basic index already has and repeats within
// `words`; the first occurrence is kept. Each word is checked against both lists, so the cost
// grows with their product.
std::vector<TVocabularyEntry> WordsNotIn(std::span<const TVocabularyEntry> words,
                                         const TFormIndex& basic) {
    std::vector<TVocabularyEntry> left;
    for (const TVocabularyEntry& word : words) {
        const auto same = [&word](const TVocabularyEntry& other) { return SameWord(word, other); };
        if (word.Kind != TVocabularyKind::Refused &&
            std::none_of(basic.Words().begin(), basic.Words().end(), same) &&
            std::none_of(left.begin(), left.end(), same)) {
            left.push_back(word);
        }
    }
    return left;
}

std::vector<std::string> TextWords(std::string_view text) {
    std::vector<std::string> words;
    std::string word;
    for (std::size_t pos = 0; pos < text.size();) {
        // Taking at least one byte guarantees progress even where CharLengthAt returns 0.
        const std::size_t length = std::max<std::size_t>(CharLengthAt(text, pos), 1);
        const std::string_view ch = text.substr(pos, length);
        const bool separator =
            length == 1 ? IsSeparatorByte(static_cast<unsigned char>(ch[0])) : IsSeparatorChar(ch);
        if (separator) {
            if (!word.empty()) {
                words.push_back(std::move(word));
                word.clear();
            }
        } else {
            word += ch;
        }
        pos += length;
    }
    if (!word.empty()) {
        words.push_back(std::move(word));
    }
    return words;
}

namespace {

void AppendFrom(std::vector<TDetermination>& out, std::string_view typed, const TFormIndex& index,
                bool basic) {
    for (TAnalysis& analysis : index.Analyse(typed)) {
        TDetermination line;
        line.Typed = typed;
        line.Headword = index.HeadwordOf(analysis.Word);
        line.Meaning = index.MeaningOf(analysis.Word);
        line.Text = DeterminationText(analysis.Features);
        line.Features = analysis.Features;
        line.SchoolForm = std::move(analysis.SchoolForm);
        line.Basic = basic;
        out.push_back(std::move(line));
    }
}

std::vector<TDetermination> DetermineOne(std::string_view typed, const TFormIndex& basic,
                                         const TFormIndex* extra) {
    std::vector<TDetermination> out;
    // The basic index's lines come first and are marked Basic, then those of the extra index, if
    // one is given.
    AppendFrom(out, typed, basic, true);
    if (extra != nullptr) {
        AppendFrom(out, typed, *extra, false);
    }
    return out;
}

} // namespace

TTextDetermination DetermineText(std::string_view text, const TFormIndex& basic,
                                 const TFormIndex* extra) {
    TTextDetermination result;
    // The whole text is tried first, so a multi-word form such as a perfect passive can be found
    // as one form.
    const std::string whole = SpellingKey(text);
    result.Lines = DetermineOne(whole, basic, extra);
    // A match, or text without a blank, ends the search. Typed is then the trimmed text as
    // written, not its key, and text that is not empty but unmatched becomes one unknown entry.
    if (!result.Lines.empty() || whole.find(' ') == std::string::npos) {
        for (TDetermination& line : result.Lines) {
            line.Typed = TrimmedBlanks(text);
        }
        if (result.Lines.empty() && !whole.empty()) {
            result.Unknown.emplace_back(TrimmedBlanks(text));
        }
        return result;
    }
    // Otherwise each word is looked up alone and together with the next one. Example: if only "A
    // B" is a form, A is not unknown because its pair matched, and B is not unknown because inPair
    // is still set. A word is unknown only when neither it, nor its pair with the next word, nor
    // its pair with the previous word matched.
    const std::vector<std::string> words = TextWords(text);
    bool inPair = false; // the word before and this one were one form
    for (std::size_t i = 0; i < words.size(); ++i) {
        std::vector<TDetermination> own = DetermineOne(words[i], basic, extra);
        std::vector<TDetermination> pair;
        if (i + 1 < words.size()) {
            pair = DetermineOne(words[i] + " " + words[i + 1], basic, extra);
        }
        if (own.empty() && pair.empty() && !inPair) {
            result.Unknown.push_back(words[i]);
        }
        inPair = !pair.empty();
        // A word's own lines come before the lines of its pair with the next word.
        for (auto* lines : {&own, &pair}) {
            std::move(lines->begin(), lines->end(), std::back_inserter(result.Lines));
        }
    }
    return result;
}

} // namespace sermora
