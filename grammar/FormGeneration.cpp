// SPDX-License-Identifier: GPL-3.0-or-later
// Every form a word's tables show, with what it is: the finite forms of the
// conjugation tables, the nominal forms and the case forms of the
// participles, the gerundive and the gerund, and a noun's ten forms.

#include "grammar/AnswerCheck.h"
#include "grammar/FormAnalysis.h"

#include <array>
#include <string>

namespace sermora {

namespace {

using TTenseForm = std::string (*)(const TVerb&, std::uint8_t, bool, bool);
// The six tense builders, in the order Präsens, Imperfekt, Perfekt, Plusquamperfekt, Futur I,
// Futur II. A feature's Tense is this index plus one. AskedTenses must stay in the same order,
// because Variants looks a tense up in it by the same index.
constexpr std::array<TTenseForm, 6> TenseForms = {PresentForm,    ImperfektForm, PerfektForm,
                                                  PluperfektForm, Futur1Form,    Futur2Form};
// Entry for entry parallel to TenseForms: the tense the answer check is asked for when its school
// variants are looked up.
constexpr std::array<TAskedTense, 6> AskedTenses = {TAskedTense::Present, TAskedTense::Imperfect,
                                                    TAskedTense::Perfect, TAskedTense::Pluperfect,
                                                    TAskedTense::Future1, TAskedTense::Future2};

constexpr std::uint8_t Singular = 1;
constexpr std::uint8_t Plural = 2;
constexpr std::uint8_t Active = 1;
constexpr std::uint8_t Passive = 2;

// A text that stands for a form Latin has: not one of the engine's
// placeholders, and not built on a missing stem.
bool IsForm(std::string_view text) {
    // A text is rejected when it is empty, equals one of the engine's placeholder texts, or
    // contains an asterisk or an em dash. Only texts that pass reach the sink, so no placeholder
    // is ever indexed as a form.
    return !text.empty() && text != NoSuchForm && text != WrongPerson && text != EmptyStem &&
           text != NoLatinForm && text != WrongForm && text != NoDeclension &&
           text.find('*') == std::string_view::npos &&
           text.find("\u2014") == std::string_view::npos;
}

// Tense indices 2, 3 and 5 are Perfekt, Plusquamperfekt and Futur II in TenseForms' order.
bool IsPerfectSystem(std::size_t tense) {
    return tense == 2 || tense == 3 || tense == 5;
}

// The perfect passive with the participle in the other genders: laudata
// est, laudatum est; laudatae sunt, laudata sunt. The neuter only in the
// 3rd person.
void OtherGenders(const std::string& form, const TVerb& verb, const TFormFeatures& features,
                  const TFormSink& take) {
    // Without a supine stem no participle can be spelt, so no other-gender forms are produced.
    const std::string& stem = verb.SupineStem;
    if (stem.empty()) {
        return;
    }
    const bool plural = features.Number == Plural;
    // The form must begin with the masculine participle and a blank. With stem "laudat" in the
    // plural this is "laudati "; for "laudati sunt" the rest is "sunt", so "laudatae sunt" and, in
    // the 3rd person, "laudata sunt" are passed on with unchanged features.
    const std::string masculine = stem + (plural ? "i " : "us ");
    if (!form.starts_with(masculine)) {
        return;
    }
    const std::string rest = form.substr(masculine.size());
    take(stem + (plural ? "ae " : "a ") + rest, features, {});
    if (features.Person == 3) {
        take(stem + (plural ? "a " : "um ") + rest, features, {});
    }
}

// The variants a school grammar accepts for a finite form (laudasti,
// laudarunt, laudabare), and the passive 2nd singular present in -re
// (laudare for laudaris), which the answer check leaves out only because
// it reads like the infinitive.
void Variants(const std::string& form, const TVocabularyEntry& entry, std::size_t tense,
              const TFormFeatures& features, bool passiveShape, const TFormSink& take) {
    TAskedVerbForm asked;
    asked.IsVerbForm = true;
    // The answer check numbers persons 1 to 6 across both numbers, so the 3rd plural is asked for
    // as person 6.
    asked.Person = features.Person + (features.Number == Plural ? 3 : 0);
    asked.Tense = AskedTenses[tense];
    asked.Passive = passiveShape;
    asked.Subjunctive = features.Mood == 2;
    asked.Infinitive = entry.Headword;
    // Each variant is passed with the regular form as its school form, so an analysis can show
    // which regular form it stands for.
    for (const std::string& variant : SchoolVariants(form, asked)) {
        take(variant, features, form);
    }
    // Only the passive-shaped 2nd singular present indicative ending in -ris gets a -re form:
    // "laudaris" loses its last three letters and becomes "laudare".
    if (tense == 0 && passiveShape && features.Mood == 1 && asked.Person == 2 &&
        form.ends_with("ris")) {
        take(form.substr(0, form.size() - 3) + "re", features, form);
    }
}

// Each regular form is passed before its other-gender forms and variants, so within a word a
// regular form's analysis comes ahead of those derived from it.
void FiniteForms(const TVocabularyEntry& entry, const TVerb& verb, const TFormSink& take) {
    // Only an ordinary verb with a passive runs the passive voice loop. A deponent or
    // semi-deponent runs the active pass alone, and its features keep Voice 0.
    const bool ordinary = entry.Voice == TVerbVoice::Ordinary;
    const bool hasPassive = ordinary && entry.HasPassive;
    for (std::size_t tense = 0; tense < TenseForms.size(); ++tense) {
        // The futures have no subjunctive, so tense indices 4 and 5 loop over the indicative
        // alone.
        const bool future = tense == 4 || tense == 5;
        for (std::uint8_t mood = 1; mood <= (future ? 1 : 2); ++mood) {
            for (std::uint8_t voice = Active; voice <= (hasPassive ? Passive : Active); ++voice) {
                for (std::uint8_t person = 1; person <= MaxPerson; ++person) {
                    std::string form = TenseForms[tense](verb, person, voice == Passive, mood == 2);
                    // Cells the verb lacks come back as placeholders and are skipped, with no
                    // gender forms or variants either.
                    if (!IsForm(form)) {
                        continue;
                    }
                    TFormFeatures features;
                    features.Kind = TFormKind::Finite;
                    // The engine's persons 1–3 are singular and 4–6 plural; person 5, for example,
                    // becomes Person (5-1)%3+1 = 2 with Number Plural.
                    features.Person = static_cast<std::uint8_t>((person - 1) % 3 + 1);
                    features.Number = person <= 3 ? Singular : Plural;
                    features.Mood = mood;
                    features.Tense = static_cast<std::uint8_t>(tense + 1);
                    features.Voice = ordinary ? voice : 0;
                    take(form, features, {});
                    // A deponent's forms are passive in shape; a
                    // semi-deponent's perfect system too.
                    const bool perfectParticiple =
                        voice == Passive || (!ordinary && IsPerfectSystem(tense));
                    // Other-gender forms are produced only where the form holds a perfect
                    // participle: passive voice, or a non-ordinary verb, and in both cases only in
                    // the perfect-system tenses.
                    if (perfectParticiple && IsPerfectSystem(tense)) {
                        OtherGenders(form, verb, features, take);
                    }
                    // A deponent counts as passive-shaped in every tense, while a semi-deponent
                    // does not. This decides both which cells get variants and whether Variants
                    // asks the answer check for passive ones.
                    const bool passiveShape =
                        voice == Passive || entry.Voice == TVerbVoice::Deponent;
                    // Only these cells have variants: the perfect system's
                    // active and the passive's 2nd singular.
                    if (passiveShape ? person == 2 : IsPerfectSystem(tense)) {
                        Variants(form, entry, tense, features, passiveShape, take);
                    }
                }
            }
        }
    }
}

// The case forms of a participle or gerundive of the a- and o-declension
// (laudatus, laudata, laudatum), in the order of the declension table.
constexpr std::array<std::array<std::string_view, 10>, 3> AOEndings = {{
    {"us", "i", "o", "um", "o", "i", "orum", "is", "os", "is"},
    {"a", "ae", "ae", "am", "a", "ae", "arum", "is", "as", "is"},
    {"um", "i", "o", "um", "o", "a", "orum", "is", "a", "is"},
}};

// The present participle (laudans, laudantis; iens, euntis): the
// nominative, then the genitive's stem with the endings of the third
// declension, ablative singular -e.
constexpr std::array<std::string_view, 10> ParticipleEndings = {"",   "is",  "i",    "em", "e",
                                                                "es", "ium", "ibus", "es", "ibus"};
// The neuter differs from the other genders only in its accusative singular, which repeats the
// nominative (empty ending), and in -ia for the plural nominative and accusative.
constexpr std::array<std::string_view, 10> ParticipleNeuterEndings = {
    "", "is", "i", "", "e", "ia", "ium", "ibus", "ia", "ibus"};

// Slot is the place in a ten-cell table: slots 0–4 are Nominativ to Ablativ singular, slots 5–9
// the same in the plural. Slot 7, for example, gives Case 3 and Number Plural. Cell and gender are
// zero-based and stored plus one, since zero means the field does not apply.
TFormFeatures CaseFeatures(TFormKind kind, std::size_t cell, std::size_t slot, std::size_t gender) {
    TFormFeatures features;
    features.Kind = kind;
    features.Cell = static_cast<std::uint8_t>(cell + 1);
    features.Case = static_cast<std::uint8_t>(slot % 5 + 1);
    features.Number = slot < 5 ? Singular : Plural;
    features.Gender = static_cast<std::uint8_t>(gender + 1);
    return features;
}

// All 30 forms are produced, one per gender and slot, even where cells share a spelling. So
// "laudati" yields both a genitive singular and a nominative plural analysis.
void DeclineAO(std::string_view stem, std::size_t cell, const TFormSink& take) {
    for (std::size_t gender = 0; gender < 3; ++gender) {
        for (std::size_t slot = 0; slot < 10; ++slot) {
            take(std::string(stem).append(AOEndings[gender][slot]),
                 CaseFeatures(TFormKind::Declined, cell, slot, gender), {});
        }
    }
}

void DeclinePresentParticiple(std::string_view nominative, std::string_view genitive,
                              std::size_t cell, const TFormSink& take) {
    // The genitive's last two letters are cut to get the oblique stem: "laudantis" gives
    // "laudant", "euntis" gives "eunt". An empty ending marks a slot where the nominative itself
    // is used.
    const std::string_view stem = genitive.substr(0, genitive.size() - 2);
    for (std::size_t gender = 0; gender < 3; ++gender) {
        const auto& endings = gender == 2 ? ParticipleNeuterEndings : ParticipleEndings;
        for (std::size_t slot = 0; slot < 10; ++slot) {
            const bool nominative0 = endings[slot].empty();
            take(nominative0 ? std::string(nominative) : std::string(stem).append(endings[slot]),
                 CaseFeatures(TFormKind::Declined, cell, slot, gender), {});
        }
    }
}

// "laudandi, laudando, ad laudandum, laudando": genitive to ablative; the
// accusative also without its preposition.
void GerundForms(std::string_view text, std::size_t cell, const TFormSink& take) {
    // The gerund's text starts at the genitive, so the case counter starts at 2 and the loop stops
    // after 5. Each comma-separated part gets the next case.
    std::uint8_t kase = 2;
    for (std::size_t pos = 0; pos <= text.size() && kase <= 5; ++kase) {
        const std::size_t comma = std::min(text.find(", ", pos), text.size());
        const std::string_view part = text.substr(pos, comma - pos);
        TFormFeatures features;
        features.Kind = TFormKind::Gerund;
        features.Cell = static_cast<std::uint8_t>(cell + 1);
        features.Case = kase;
        take(part, features, {});
        // The accusative "ad laudandum" is also indexed as "laudandum", with the same features.
        if (part.starts_with("ad ")) {
            take(part.substr(3), features, {});
        }
        // The step skips the comma and its blank. After the last part, pos passes the text's size
        // and the loop ends.
        pos = comma + 2;
    }
}

void NominalCell(std::size_t cell, const std::string& text, const TFormSink& take) {
    // The shape of a nominal cell's text decides how it is expanded. Text ending "us, -a, -um" is
    // declined in all genders. Text ending "um, -am, -um esse" is spelt out per gender and number.
    // The gerund and a present participle with a comma get their declensions. Anything else is
    // split at commas into plain nominal forms.
    constexpr std::string_view adjective = "us, -a, -um";
    constexpr std::string_view infinitive = "um, -am, -um esse";
    TFormFeatures nominal;
    nominal.Kind = TFormKind::Nominal;
    nominal.Cell = static_cast<std::uint8_t>(cell + 1);
    if (text.ends_with(adjective)) {
        DeclineAO(std::string_view(text).substr(0, text.size() - adjective.size()), cell, take);
    } else if (text.ends_with(infinitive)) {
        // "laudatum, -am, -um esse" gives stem "laudat" and the forms laudatum, laudatam,
        // laudatos, laudatas and laudata esse. All of them carry the same Nominal features, which
        // name no case or gender.
        const std::string stem = text.substr(0, text.size() - infinitive.size());
        for (const std::string_view ending : {"um", "am", "os", "as", "a"}) {
            take(stem + std::string(ending) + " esse", nominal, {});
        }
    } else if (cell == nfGerundium) {
        GerundForms(text, cell, take);
    } else if (cell == nfPPA && text.find(", ") != std::string::npos) {
        const std::size_t comma = text.find(", ");
        DeclinePresentParticiple(std::string_view(text).substr(0, comma),
                                 std::string_view(text).substr(comma + 2), cell, take);
    } else {
        // "lauda, laudate" yields two forms; a text without a comma yields itself once.
        for (std::size_t pos = 0; pos <= text.size();) {
            const std::size_t comma = std::min(text.find(", ", pos), text.size());
            take(std::string_view(text).substr(pos, comma - pos), nominal, {});
            pos = comma + 2;
        }
    }
}

void VerbForms(const TVocabularyEntry& entry, const TFormSink& take) {
    // Finite forms come before the nominal cells, and the nominal cells follow in table order;
    // together these set the order of a verb's analyses.
    const TVerb verb = VerbOf(entry);
    FiniteForms(entry, verb, take);
    const TNominalForms nominal = NominalFormsOf(verb, VerbKindOf(entry));
    for (std::size_t cell = 0; cell < NominalCellCount; ++cell) {
        if (IsForm(nominal[cell])) {
            NominalCell(cell, nominal[cell], take);
        }
    }
}

void NounForms(const TVocabularyEntry& entry, const TFormSink& take) {
    TNoun noun = NounOf(entry);
    // The noun's cells count from 1: 1–5 are singular and 6–10 plural. Number 7, for example,
    // gives Case 2 with Number Plural.
    for (std::uint8_t number = 1; number <= FormCount; ++number) {
        const std::string form = GetNounForm(noun, number);
        if (!IsForm(form)) {
            continue;
        }
        TFormFeatures features;
        features.Kind = TFormKind::Noun;
        features.Case = static_cast<std::uint8_t>((number - 1) % 5 + 1);
        features.Number = number <= 5 ? Singular : Plural;
        take(form, features, {});
    }
}

// The cells of a declension in three genders (an adjective's degree, a
// pronoun); a cell may hold two forms ("nostri/nostrum", "ei/ii").
void GenderCells(const TGenderCells& cells, TFormFeatures features, bool withGender,
                 const TFormSink& take) {
    // Cells are laid out gender by gender at index gender*10 + slot: masculine 0–9, feminine
    // 10–19, neuter 20–29. Features is a copy whose case, number and gender fields are overwritten
    // on each cell, keeping the kind and degree the caller set.
    for (std::size_t gender = 0; gender < 3; ++gender) {
        for (std::size_t slot = 0; slot < 10; ++slot) {
            const std::string& cell = cells[gender * 10 + slot];
            if (!IsForm(cell)) {
                continue;
            }
            features.Case = static_cast<std::uint8_t>(slot % 5 + 1);
            features.Number = slot < 5 ? Singular : Plural;
            features.Gender = withGender ? static_cast<std::uint8_t>(gender + 1) : 0;
            // A cell holding "nostri/nostrum" yields two forms with the same features; a cell
            // without a slash yields itself.
            for (std::size_t pos = 0; pos <= cell.size();) {
                const std::size_t slash = std::min(cell.find('/', pos), cell.size());
                take(std::string_view(cell).substr(pos, slash - pos), features, {});
                pos = slash + 1;
            }
        }
    }
}

void AdjectiveForms(const TVocabularyEntry& entry, const TFormSink& take) {
    const TAdjective& adjective = entry.Adjective;
    for (const TDegree degree : {TDegree::Positive, TDegree::Comparative, TDegree::Superlative}) {
        if (!HasDegree(adjective, degree)) {
            continue;
        }
        TFormFeatures features;
        features.Kind = TFormKind::Adjective;
        // The degree is stored as the enum's value plus one.
        features.Degree = static_cast<std::uint8_t>(static_cast<int>(degree) + 1);
        GenderCells(AdjectiveCells(adjective, degree), features, true, take);
    }
    const TComparison comparison = ComparisonOf(adjective);
    // The three adverbs are taken in the order positive, comparative, superlative. Each is indexed
    // only if the comparison has a form for it.
    const std::string* adverbs[] = {&comparison.Adverb, &comparison.AdverbComparative,
                                    &comparison.AdverbSuperlative};
    for (std::uint8_t degree = 1; degree <= 3; ++degree) {
        if (IsForm(*adverbs[degree - 1])) {
            TFormFeatures features;
            features.Kind = TFormKind::Adverb;
            features.Degree = degree;
            take(*adverbs[degree - 1], features, {});
        }
    }
}

} // namespace

void EachForm(const TVocabularyEntry& entry, const TFormSink& take) {
    // Refused entries produce no forms, so they stay in an index's word list without being found
    // by any lookup.
    switch (entry.Kind) {
    case TVocabularyKind::Verb:
        VerbForms(entry, take);
        break;
    case TVocabularyKind::Noun:
        NounForms(entry, take);
        break;
    case TVocabularyKind::Adjective:
        AdjectiveForms(entry, take);
        break;
    case TVocabularyKind::Refused:
        break;
    }
}

void EachPronounForm(const TPronoun& pronoun, const TFormSink& take) {
    // A personal pronoun has its forms in the masculine column alone.
    bool gendered = false;
    // Cells 10 to 29 are the feminine and neuter columns. If none of them holds a form, the
    // pronoun's forms are indexed with Gender 0.
    for (std::size_t cell = 10; cell < 30; ++cell) {
        gendered = gendered || IsForm(pronoun.Cells[cell]);
    }
    TFormFeatures features;
    features.Kind = TFormKind::Pronoun;
    GenderCells(pronoun.Cells, features, gendered, take);
}

} // namespace sermora
