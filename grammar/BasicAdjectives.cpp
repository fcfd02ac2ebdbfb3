// SPDX-License-Identifier: GPL-3.0-or-later

// The adjectives of the basic vocabulary, as a German textbook's word list
// prints them, each with its German meaning. ReadVocabularyLine reads the
// kind and stem from each line at run time.

#include "grammar/BasicVocabulary.h"

namespace sermora {

namespace {

// Each line is read by ReadVocabularyLine, and its order is kept: BasicAdjectiveEntries holds one
// entry per line in this order, and BasicFormIndex numbers its words as verbs, then nouns, then
// these adjectives. Inserting or moving a line therefore shifts the word numbers of every later
// adjective. Three formats occur, as the group headings show: all three nominatives ("acer, acris,
// acre"; "alius, alia, aliud" with its own neuter), masculine and neuter for two endings ("fortis,
// forte"), and nominative with genitive for one ending ("felix, felicis"). The meaning after the
// colon may itself hold commas and semicolons ("jeder, ganz; Pl. alle").
constexpr std::string_view AdjectiveLines[] = {
    // a/o-declension
    "bonus, bona, bonum: gut",
    "malus, mala, malum: schlecht, schlimm",
    "magnus, magna, magnum: groß",
    "parvus, parva, parvum: klein",
    "multus, multa, multum: viel",
    "altus, alta, altum: hoch, tief",
    "longus, longa, longum: lang",
    "latus, lata, latum: breit",
    "laetus, laeta, laetum: froh, fröhlich",
    "clarus, clara, clarum: hell, berühmt",
    "carus, cara, carum: lieb, teuer",
    "certus, certa, certum: sicher, gewiss",
    "doctus, docta, doctum: gelehrt",
    "durus, dura, durum: hart",
    "firmus, firma, firmum: fest, stark",
    "gratus, grata, gratum: dankbar, willkommen",
    "iustus, iusta, iustum: gerecht",
    "iniustus, iniusta, iniustum: ungerecht",
    "longinquus, longinqua, longinquum: weit entfernt",
    "antiquus, antiqua, antiquum: alt",
    "novus, nova, novum: neu",
    "plenus, plena, plenum: voll",
    "pius, pia, pium: fromm, pflichtbewusst",
    "dignus, digna, dignum: würdig",
    "superbus, superba, superbum: stolz, hochmütig",
    "avarus, avara, avarum: habgierig",
    "beatus, beata, beatum: glücklich",
    "sanus, sana, sanum: gesund",
    "tutus, tuta, tutum: sicher",
    "rarus, rara, rarum: selten",
    "densus, densa, densum: dicht",
    "lentus, lenta, lentum: langsam, zäh",
    "validus, valida, validum: kräftig",
    "timidus, timida, timidum: ängstlich",
    "avidus, avida, avidum: gierig",
    "cupidus, cupida, cupidum: begierig",
    "stultus, stulta, stultum: dumm",
    "amicus, amica, amicum: freundlich",
    "inimicus, inimica, inimicum: feindlich",
    "caecus, caeca, caecum: blind",
    "verus, vera, verum: wahr, echt",
    "idoneus, idonea, idoneum: geeignet",
    "dubius, dubia, dubium: zweifelhaft",
    "necessarius, necessaria, necessarium: notwendig",
    "cunctus, cuncta, cunctum: gesamt",
    "iratus, irata, iratum: zornig",
    "acerbus, acerba, acerbum: bitter, herb",
    "foedus, foeda, foedum: hässlich, abscheulich",
    "honestus, honesta, honestum: ehrenhaft",
    "molestus, molesta, molestum: lästig",
    // -er adjectives of the a/o-declension
    "miser, misera, miserum: elend, unglücklich",
    "liber, libera, liberum: frei",
    "asper, aspera, asperum: rau",
    "tener, tenera, tenerum: zart",
    "pulcher, pulchra, pulchrum: schön",
    "niger, nigra, nigrum: schwarz",
    "aeger, aegra, aegrum: krank",
    "creber, crebra, crebrum: häufig, dicht",
    "integer, integra, integrum: unversehrt",
    "piger, pigra, pigrum: faul, träge",
    // pronominal adjectives
    "solus, sola, solum: allein, einzig",
    "totus, tota, totum: ganz",
    "unus, una, unum: ein, einer",
    "ullus, ulla, ullum: irgendein",
    "nullus, nulla, nullum: kein",
    "alius, alia, aliud: ein anderer",
    "alter, altera, alterum: der andere (von zweien)",
    "uter, utra, utrum: welcher (von beiden)",
    "neuter, neutra, neutrum: keiner (von beiden)",
    // possessives
    "meus, mea, meum: mein",
    "tuus, tua, tuum: dein",
    "suus, sua, suum: sein, ihr",
    "noster, nostra, nostrum: unser",
    "vester, vestra, vestrum: euer",
    // third declension, three endings
    "acer, acris, acre: scharf, heftig",
    "celer, celeris, celere: schnell",
    "saluber, salubris, salubre: gesund, heilsam",
    // third declension, two endings
    "fortis, forte: tapfer, stark",
    "omnis, omne: jeder, ganz; Pl. alle",
    "brevis, breve: kurz",
    "gravis, grave: schwer, ernst",
    "levis, leve: leicht",
    "dulcis, dulce: süß",
    "turpis, turpe: schändlich, hässlich",
    "nobilis, nobile: adlig, berühmt",
    "utilis, utile: nützlich",
    "crudelis, crudele: grausam",
    "fidelis, fidele: treu",
    "communis, commune: gemeinsam",
    "facilis, facile: leicht",
    "difficilis, difficile: schwierig",
    "similis, simile: ähnlich",
    "dissimilis, dissimile: unähnlich",
    "humilis, humile: niedrig",
    "gracilis, gracile: schlank, zierlich",
    // third declension, one ending
    "felix, felicis: glücklich, erfolgreich",
    "audax, audacis: kühn, frech",
    "ferox, ferocis: wild, trotzig",
    "velox, velocis: schnell",
    "atrox, atrocis: schrecklich",
    "simplex, simplicis: einfach",
    "ingens, ingentis: gewaltig, riesig",
    "prudens, prudentis: klug",
    "sapiens, sapientis: weise",
    "potens, potentis: mächtig",
    "diligens, diligentis: sorgfältig",
    "neglegens, neglegentis: nachlässig",
    "clemens, clementis: mild",
    "vehemens, vehementis: heftig",
    "concors, concordis: einträchtig",
    // consonant stems of one ending
    "vetus, veteris: alt",
    "dives, divitis: reich",
    "pauper, pauperis: arm",
    "princeps, principis: der erste",
};

} // namespace

// The array has static storage, so the returned span stays valid for the whole run and needs no
// copy. The span has one element per line, in the array's order, and readers such as
// BasicAdjectiveEntries walk it in that order.
std::span<const std::string_view> BasicAdjectiveLines() {
    // The fixed-size array converts implicitly to a span of that size. Its length therefore
    // follows the initialiser list when lines are added, with no count to keep in step.
    return AdjectiveLines;
}

} // namespace sermora
