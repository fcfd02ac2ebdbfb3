// SPDX-License-Identifier: GPL-3.0-or-later
#include "grammar/AnswerCheck.h"

#include "grammar/IrregularVerbs.h"
#include "grammar/Utf8.h"

#include <algorithm>

namespace sermora {

namespace {

bool EndsWith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

bool StartsWith(std::string_view text, std::string_view start) {
    return text.substr(0, start.size()) == start;
}

// The short forms of a perfect-stem form whose stem ends in vowel + v.
void AddShortPerfects(std::string_view expected, std::string_view vowelStem,
                      std::vector<std::string>& variants) {
    const std::string stem = std::string(vowelStem) + "v";
    if (!StartsWith(expected, stem) || expected.size() <= stem.size()) {
        return;
    }
    const std::string_view ending = expected.substr(stem.size());
    const char vowel = vowelStem.back();
    if (vowel == 'i') {
        // audiv-: v drops before a vowel; ii contracts before s.
        if (ending == "imus") {
            return;
        }
        if (ending[0] == 'i' || ending[0] == 'e') {
            variants.push_back(std::string(vowelStem) + std::string(ending));
        }
        if (StartsWith(ending, "is")) {
            variants.push_back(std::string(vowelStem) + std::string(ending.substr(1)));
        }
        return;
    }
    // laudav-, delev-: v and its vowel drop before s and r.
    if (StartsWith(ending, "is") || StartsWith(ending, "er")) {
        variants.push_back(std::string(vowelStem) + std::string(ending.substr(1)));
    }
}

// The two spellings of a perfect in -ii before s. `iStem` is the perfect
// stem without its last i (audi of audii, redi of redii). When
// `contracted`, the expected form is the contracted one (redisti) and the
// uncontracted one is added (rediisti); else the other way round.
void AddIiPerfects(std::string_view expected, std::string_view iStem, bool contracted,
                   std::vector<std::string>& variants) {
    if (!StartsWith(expected, iStem) || iStem.back() != 'i') {
        return;
    }
    const std::string_view ending = expected.substr(iStem.size());
    if (contracted && StartsWith(ending, "s")) {
        variants.push_back(std::string(iStem) + "i" + std::string(ending));
    } else if (!contracted && StartsWith(ending, "is")) {
        variants.push_back(std::string(iStem) + std::string(ending.substr(1)));
    }
}

// True for ire and the compounds of ire that school grammars list (redire,
// abire, transire): their perfect in -ii is built contracted before s.
bool IsIreCompound(std::string_view infinitive) {
    const auto match = MatchIrregularInfinitive(infinitive);
    return match && match->Base == TIrregularBase::Ire && match->Known;
}

// The variants of a form of the perfect stem in the active: the short forms
// of the v-perfects and the two spellings of a perfect in -ii.
void AddPerfectVariants(std::string_view word, std::string_view infinitive,
                        std::vector<std::string>& variants) {
    if (IsIreCompound(infinitive)) {
        AddIiPerfects(word, infinitive.substr(0, infinitive.size() - 2), true, variants);
    }
    if (infinitive.size() <= 3 || !(EndsWith(infinitive, "are") || EndsWith(infinitive, "ere") ||
                                    EndsWith(infinitive, "ire"))) {
        return;
    }
    // laudare -> laudav-, delere -> delev-, audire -> audiv-; a verb in
    // -ere may also have a perfect in -ivi or -ii (petere -> petiv-, peti-).
    const std::string_view vowelStem = infinitive.substr(0, infinitive.size() - 2);
    AddShortPerfects(word, vowelStem, variants);
    AddIiPerfects(word, vowelStem, false, variants);
    if (EndsWith(infinitive, "ere")) {
        const std::string iStem = std::string(infinitive.substr(0, infinitive.size() - 3)) + "i";
        AddShortPerfects(word, iStem, variants);
        AddIiPerfects(word, iStem, false, variants);
    }
}

} // namespace

std::string SpellingKey(std::string_view text) {
    const std::string plain = WithoutMarksLowerCase(TrimmedBlanks(text));
    std::string key;
    key.reserve(plain.size());
    bool pendingBlank = false;
    for (const char c : plain) {
        if (c == ' ') {
            pendingBlank = !key.empty();
            continue;
        }
        if (pendingBlank) {
            key += ' ';
            pendingBlank = false;
        }
        key += c;
    }
    return key;
}

std::vector<std::string> SchoolVariants(std::string_view expected, const TAskedVerbForm& form) {
    std::vector<std::string> variants;
    const std::string key = SpellingKey(expected);
    if (!form.IsVerbForm || key.empty() || key.find(' ') != std::string::npos) {
        return variants;
    }
    const std::string_view word = key;
    const bool thirdPlural = form.Person == 6;
    const bool secondSingular = form.Person == 2;

    if (!form.Passive && !form.Subjunctive && form.Tense == TAskedTense::Perfect && thirdPlural &&
        EndsWith(word, "erunt") && word.size() > 5) {
        variants.push_back(std::string(word.substr(0, word.size() - 5)) + "ere");
    }

    const bool presentIndicative = form.Tense == TAskedTense::Present && !form.Subjunctive;
    const bool presentStemTense = form.Tense == TAskedTense::Present ||
                                  form.Tense == TAskedTense::Imperfect ||
                                  form.Tense == TAskedTense::Future1;
    if (form.Passive && secondSingular && presentStemTense && !presentIndicative &&
        EndsWith(word, "ris") && word.size() > 3) {
        variants.push_back(std::string(word.substr(0, word.size() - 2)) + "e");
    }

    const bool perfectStemTense = form.Tense == TAskedTense::Perfect ||
                                  form.Tense == TAskedTense::Pluperfect ||
                                  form.Tense == TAskedTense::Future2;
    const std::string infinitive = SpellingKey(form.Infinitive);
    if (!form.Passive && perfectStemTense) {
        AddPerfectVariants(word, infinitive, variants);
    }
    // A variant that is the regular form itself is none.
    std::erase(variants, key);
    return variants;
}

TAnswerVerdict CheckAnswerText(std::string_view given, std::string_view expected, bool lenient,
                               const TAskedVerbForm& form) {
    TAnswerVerdict verdict;
    given = TrimmedBlanks(given);
    expected = TrimmedBlanks(expected);
    if (given == expected) {
        verdict.Right = true;
        return verdict;
    }
    if (!lenient) {
        verdict.SpellingOnly = WithoutMarksLowerCase(given) == WithoutMarksLowerCase(expected);
        return verdict;
    }
    const std::string key = SpellingKey(given);
    if (key == SpellingKey(expected)) {
        verdict.Right = true;
        return verdict;
    }
    const std::vector<std::string> variants = SchoolVariants(expected, form);
    if (std::find(variants.begin(), variants.end(), key) != variants.end()) {
        verdict.Right = true;
        verdict.SchoolForm = std::string(expected);
    }
    return verdict;
}

} // namespace sermora
