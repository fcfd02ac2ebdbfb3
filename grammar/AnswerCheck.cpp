// SPDX-License-Identifier: GPL-3.0-or-later
#include "grammar/AnswerCheck.h"

#include "grammar/Utf8.h"

#include <algorithm>

namespace sermora {

namespace {

// The vowel a two-byte character stands for when it is a vowel with a
// macron or a breve (U+0100 to U+016D, U+0232, U+0233); 0 otherwise.
char MarkedVowel(unsigned codePoint) {
    struct TMarked {
        unsigned First;
        char Vowel;
    };
    // Each vowel has four code points in a row: capital and small with a
    // macron, capital and small with a breve.
    constexpr TMarked marked[] = {
        {0x100, 'a'}, {0x112, 'e'}, {0x12A, 'i'}, {0x14C, 'o'}, {0x16A, 'u'},
    };
    for (const TMarked& m : marked) {
        if (codePoint >= m.First && codePoint < m.First + 4) {
            return m.Vowel;
        }
    }
    if (codePoint == 0x232 || codePoint == 0x233) {
        return 'y';
    }
    return 0;
}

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

} // namespace

std::string SpellingKey(std::string_view text) {
    std::string key;
    key.reserve(text.size());
    bool pendingBlank = false;
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t length = CharLengthAt(text, pos);
        const std::string_view ch = text.substr(pos, length);
        pos += length;
        if (ch == " ") {
            pendingBlank = !key.empty();
            continue;
        }
        // The combining macron and breve: U+0304, U+0306.
        if (ch == "\xCC\x84" || ch == "\xCC\x86") {
            continue;
        }
        if (pendingBlank) {
            key += ' ';
            pendingBlank = false;
        }
        if (length == 1) {
            const char c = ch[0];
            key += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
        } else if (length == 2) {
            const unsigned codePoint = (static_cast<unsigned char>(ch[0]) & 0x1Fu) << 6 |
                                       (static_cast<unsigned char>(ch[1]) & 0x3Fu);
            const char vowel = MarkedVowel(codePoint);
            if (vowel != 0) {
                key += vowel;
            } else {
                key += ch;
            }
        } else {
            key += ch;
        }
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
    if (!form.Passive && perfectStemTense && infinitive.size() > 3 &&
        (EndsWith(infinitive, "are") || EndsWith(infinitive, "ere") ||
         EndsWith(infinitive, "ire"))) {
        // laudare -> laudav-, delere -> delev-, audire -> audiv-; a verb in
        // -ere may also have a perfect in -ivi (petere -> petiv-).
        const std::string_view vowelStem =
            std::string_view(infinitive).substr(0, infinitive.size() - 2);
        AddShortPerfects(word, vowelStem, variants);
        if (EndsWith(infinitive, "ere")) {
            const std::string iStem = infinitive.substr(0, infinitive.size() - 3) + "i";
            AddShortPerfects(word, iStem, variants);
        }
    }
    // A variant that is the regular form itself is none.
    std::erase(variants, key);
    return variants;
}

TAnswerVerdict CheckAnswerText(std::string_view given, std::string_view expected, bool lenient,
                               const TAskedVerbForm& form) {
    TAnswerVerdict verdict;
    if (given == expected) {
        verdict.Right = true;
        return verdict;
    }
    if (!lenient) {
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
