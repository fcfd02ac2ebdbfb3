// SPDX-License-Identifier: GPL-3.0-or-later
#include "grammar/NominalForms.h"

#include <algorithm>
#include <initializer_list>

// The regular forms come from the present stem and the class (laudans,
// laudandi, lauda), from the supine stem (laudatus, laudaturus) and from
// the engine's finite forms (the present and perfect infinitives, and a
// deponent's imperative from its 2nd persons: conaris - conare, conamini).
// The irregular verbs and the few short imperatives (dic, duc, fac) are
// handled by name before that.

namespace sermora {

namespace {

using enum TNominalCell;

constexpr std::string_view Captions[NominalCellCount] = {
    "Infinitiv Präsens Aktiv",
    "Infinitiv Präsens Passiv",
    "Infinitiv Perfekt Aktiv",
    "Infinitiv Perfekt Passiv",
    "Infinitiv Futur Aktiv",
    "Partizip Präsens Aktiv",
    "Partizip Perfekt Passiv",
    "Partizip Perfekt (Deponens)",
    "Partizip Futur Aktiv",
    "Imperativ Singular",
    "Imperativ Plural",
    "Gerundium",
    "Gerundivum",
};

// The vowel before -ns and -nd by class: laudans, terrens, audiens, capiens, regens.
constexpr std::string_view ParticipleVowels[] = {"a", "e", "ie", "ie", "e"};
// The imperative by class: lauda, terre, audi, cape, rege; laudate ... regite.
constexpr std::string_view ImperativeSingular[] = {"a", "e", "i", "e", "e"};
constexpr std::string_view ImperativePlural[] = {"ate", "ete", "ite", "ite", "ite"};

// Consonant and short-i verbs with the short imperative: dic, duc, fac and
// their compounds that keep the vowel (adduc, calefac; but confice).
constexpr std::string_view ShortImperatives[] = {"dic", "duc", "fac"};

std::string Dash() {
    return std::string(NoLatinForm);
}

std::string Cat(std::string_view a, std::string_view b) {
    return std::string(a).append(b);
}

std::size_t ClassOf(const TVerb& verb) {
    const auto index = static_cast<std::size_t>(verb.Conjugation);
    return index < std::size(ParticipleVowels) ? index : static_cast<std::size_t>(cjConsonant);
}

bool HasSupine(const TVerb& verb) {
    return !verb.NoSupine && !verb.SupineStem.empty();
}

std::string_view FutureStem(const TVerb& verb) {
    return verb.FutureStem.empty() ? std::string_view(verb.SupineStem)
                                   : std::string_view(verb.FutureStem);
}

// "laudatus, -a, -um", "laudatum, -am, -um esse".
std::string Adjective(std::string_view stem, std::string_view ending) {
    if (stem.empty()) {
        return Dash();
    }
    return ending == "um" ? Cat(stem, "um, -am, -um esse") : Cat(stem, "us, -a, -um");
}

std::string FutureInfinitive(std::string_view stem) {
    return stem.empty() ? Dash() : Cat(stem, "urum, -am, -um esse");
}

std::string FutureParticiple(std::string_view stem) {
    return stem.empty() ? Dash() : Cat(stem, "urus, -a, -um");
}

// Stem + vowel before -nd: laudand, audiend.
std::string GerundStem(const TVerb& verb) {
    return Cat(verb.PresentStem, ParticipleVowels[ClassOf(verb)]).append("nd");
}

std::string Gerund(std::string_view stem) {
    const std::string s(stem);
    return s + "i, " + s + "o, ad " + s + "um, " + s + "o";
}

bool HasShortImperative(const TVerb& verb) {
    if (verb.Conjugation != cjConsonant && verb.Conjugation != cjIShort) {
        return false;
    }
    std::string stem = verb.PresentStem;
    for (char& c : stem) {
        c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    }
    for (const std::string_view ending : ShortImperatives) {
        if (stem.ends_with(ending)) {
            return true;
        }
    }
    return false;
}

void SetImperatives(TNominalForms& forms, const TVerb& verb) {
    const std::size_t cls = ClassOf(verb);
    if (verb.Voice == TVerbVoice::Deponent) {
        std::string second = PresentForm(verb, 2, false, false); // conaris
        if (second.ends_with("ris")) {
            second.replace(second.size() - 3, 3, "re");
        }
        forms[nfImpSg] = second;
        forms[nfImpPl] = PresentForm(verb, 5, false, false);
        return;
    }
    forms[nfImpSg] = HasShortImperative(verb) ? verb.PresentStem
                                              : Cat(verb.PresentStem, ImperativeSingular[cls]);
    forms[nfImpPl] = Cat(verb.PresentStem, ImperativePlural[cls]);
    if (verb.Voice == TVerbVoice::SemiDeponent && verb.PresentStem.ends_with("sol")) {
        forms[nfImpSg] = Dash(); // solere has no imperative in use
        forms[nfImpPl] = Dash();
    }
}

// The forms every verb builds from its stems, before the irregular ones.
TNominalForms RegularForms(const TVerb& verb, const TVerbKind& kind) {
    TNominalForms forms;
    const bool ordinary = verb.Voice == TVerbVoice::Ordinary;
    const bool passive = ordinary && kind.HasPassive && !verb.Intransitive;
    const bool supine = HasSupine(verb);
    forms[nfInfPraesAkt] = PresentForm(verb, 0, false, false);
    forms[nfInfPraesPass] = passive ? PresentForm(verb, 0, true, false) : Dash();
    if (ordinary) {
        forms[nfInfPerfAkt] =
            verb.PerfectStem.empty() ? Dash() : PerfektForm(verb, 0, false, false);
    } else {
        forms[nfInfPerfAkt] = supine ? Adjective(verb.SupineStem, "um") : Dash();
    }
    forms[nfInfPerfPass] = passive && supine ? Adjective(verb.SupineStem, "um") : Dash();
    forms[nfInfFutAkt] = FutureInfinitive(FutureStem(verb));
    const std::string nd = Cat(verb.PresentStem, ParticipleVowels[ClassOf(verb)]);
    forms[nfPPA] = nd + "ns, " + nd + "ntis";
    forms[nfPPP] = passive && supine ? Adjective(verb.SupineStem, "us") : Dash();
    forms[nfPPerfDep] = !ordinary && supine ? Adjective(verb.SupineStem, "us") : Dash();
    forms[nfPFA] = FutureParticiple(FutureStem(verb));
    SetImperatives(forms, verb);
    forms[nfGerundium] = Gerund(GerundStem(verb));
    // A gerundive is a passive participle: transitive verbs and deponents
    // only (conandus); of the semi-deponents only audere (audendus).
    const bool gerundive = passive || (verb.Voice == TVerbVoice::Deponent && !verb.Intransitive) ||
                           (verb.Voice == TVerbVoice::SemiDeponent &&
                            (verb.PresentStem == "aud" || verb.PresentStem == "Aud"));
    forms[nfGerundivum] = gerundive ? Cat(GerundStem(verb), "us, -a, -um") : Dash();
    return forms;
}

// Everything but the cells named in `keep` reads "—".
void OnlyKeep(TNominalForms& forms, std::initializer_list<TNominalCell> keep) {
    for (std::size_t cell = 0; cell < NominalCellCount; ++cell) {
        if (std::find(keep.begin(), keep.end(), static_cast<TNominalCell>(cell)) == keep.end()) {
            forms[cell] = Dash();
        }
    }
}

void ApplyIrregular(TNominalForms& forms, const TVerb& verb, TIrregularBase base,
                    const std::string& prefix) {
    switch (base) {
    case TIrregularBase::Esse:
        // No participle but the future one (futurus, afuturus); absens, praesens.
        OnlyKeep(forms, {nfInfPraesAkt, nfInfPerfAkt, nfInfFutAkt, nfPFA});
        if (FutureStem(verb).empty() && verb.PerfectStem.ends_with("fu")) {
            forms[nfInfFutAkt] = FutureInfinitive(verb.PerfectStem + "t"); // fui: futurus
            forms[nfPFA] = FutureParticiple(verb.PerfectStem + "t");
        }
        if (prefix == "ab" || prefix == "prae") {
            forms[nfPPA] = prefix + "sens, " + prefix + "sentis";
        }
        forms[nfImpSg] = prefix + "es";
        forms[nfImpPl] = prefix + "este";
        break;
    case TIrregularBase::Posse:
    case TIrregularBase::Malle:
        OnlyKeep(forms, {nfInfPraesAkt, nfInfPerfAkt});
        break;
    case TIrregularBase::Velle:
        OnlyKeep(forms, {nfInfPraesAkt, nfInfPerfAkt, nfPPA}); // volens
        break;
    case TIrregularBase::Nolle:
        OnlyKeep(forms, {nfInfPraesAkt, nfInfPerfAkt, nfPPA}); // nolens
        forms[nfImpSg] = "noli";
        forms[nfImpPl] = "nolite";
        break;
    case TIrregularBase::Ire:
        forms[nfPPA] = prefix + "iens, " + prefix + "euntis";
        forms[nfGerundium] = Gerund(prefix + "eund");
        forms[nfImpSg] = prefix + "i";
        forms[nfImpPl] = prefix + "ite";
        break;
    case TIrregularBase::Ferre:
        // ferens, latus, laturus come from the stems; fer, affer.
        forms[nfImpSg] = verb.PresentStem;
        forms[nfImpPl] = verb.PresentStem + "te";
        break;
    case TIrregularBase::Fieri:
        OnlyKeep(forms, {nfInfPraesAkt, nfInfPerfAkt, nfPPerfDep});
        forms[nfInfFutAkt] = "factum iri";
        forms[nfImpSg] = "fi";
        forms[nfImpPl] = "fite";
        break;
    }
}

} // namespace

std::string_view NominalCellCaption(TNominalCell cell) {
    return cell < NominalCellCount ? Captions[cell] : std::string_view();
}

TNominalForms NominalFormsOf(const TVerb& verb, const TVerbKind& kind) {
    TNominalForms forms = RegularForms(verb, kind);
    if (kind.Base) {
        ApplyIrregular(forms, verb, *kind.Base, kind.Prefix);
    }
    return forms;
}

} // namespace sermora
