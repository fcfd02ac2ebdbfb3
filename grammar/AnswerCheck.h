// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Judging a typed answer against the expected form.
//
// Blanks at the ends of an answer never count: they cannot be seen. Beyond
// that, the strict check compares byte for byte. The lenient check also
// accepts an answer that differs only in length marks (ā, or a followed by
// the combining macron U+0304, and the breves), in upper or lower case, or
// in doubled blanks; and, for a verb form, the variants school grammars
// teach beside the regular form:
// - perfect indicative active, 3rd plural: -ere for -erunt (laudavere);
// - passive 2nd singular: -re for -ris (laudabare, laudere, laudarere,
//   laudabere), except in the present indicative, where the variant would
//   be the active infinitive;
// - the short forms of the v-perfects, from the perfect, pluperfect and
//   future perfect active:
//   -avi-, -evi-: v and the following vowel drop before s and r (laudasti,
//   laudastis, laudarunt, laudaram, laudarim, laudaro, laudassem, delesti);
//   -ivi-: v drops before a vowel (audii, audiit, audiisti, audierunt,
//   audieram, audiero), and ii contracts to i before s (audisti, audistis,
//   audissem). The first plural (laudavimus, audivimus) has no short form.
// - a perfect in -ii written either way before s: the compounds of ire are
//   expected contracted (redisti, redissem) and also taken uncontracted
//   (rediisti, rediissem); a perfect in -ii that a word list gives
//   (audii, petii) is expected uncontracted and also taken contracted.
// Only one variant rule applies at a time, and only to one-word answers.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace sermora {

enum class TAskedTense : std::uint8_t {
    Present,
    Imperfect,
    Perfect,
    Pluperfect,
    Future1,
    Future2,
};

// The verb form a question asks, as far as the variants depend on it.
struct TAskedVerbForm {
    bool IsVerbForm = false; // false: no variants, only the spelling rules
    int Person = 0;          // 1 to 6; 4 to 6 are the plural
    TAskedTense Tense = TAskedTense::Present;
    bool Passive = false;
    bool Subjunctive = false;
    std::string Infinitive; // "laudare": tells which perfects are v-perfects
};

struct TAnswerVerdict {
    bool Right = false;
    // The expected form, when the answer was right as one of its variants;
    // empty otherwise.
    std::string SchoolForm;
    // Wrong in the strict check, although only length marks or the case of
    // letters differ: the lenient check would take it.
    bool SpellingOnly = false;
};

// The answer as the lenient check compares it: length marks and breves
// removed, A-Z and the marked vowels in lower case, blanks (also tabs and
// no-break spaces) at the ends removed and runs of spaces made single.
std::string SpellingKey(std::string_view text);

// The variants of `expected` that school grammars accept for `form`, as
// spelling keys, without the regular form itself. Empty when there are none.
std::vector<std::string> SchoolVariants(std::string_view expected, const TAskedVerbForm& form);

// Judges `given` against `expected`, both without the blanks at their ends:
// byte for byte when `lenient` is false, else by the rules above.
TAnswerVerdict CheckAnswerText(std::string_view given, std::string_view expected, bool lenient,
                               const TAskedVerbForm& form = {});

} // namespace sermora
