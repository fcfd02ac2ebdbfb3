// SPDX-License-Identifier: GPL-3.0-or-later
#include "grammar/VocabularyMessages.h"

namespace sermora::reading::Say {

namespace {

// The example lines already carry their German quotation marks, so the messages splice them in
// whole without calling Quote.
constexpr std::string_view ExampleVerb = "„laudare, laudo, laudavi, laudatum“";
constexpr std::string_view ExampleNoun = "„urbs, urbis f.“";
constexpr std::string_view ExamplePluralNoun = "„castra, castrorum n. Pl.“";
constexpr std::string_view ExampleAdjective = "„bonus, bona, bonum“, „fortis, forte“ oder "
                                              "„felix, felicis“";

// Wraps a part the pupil typed in the same German marks as the examples, so the pupil's own text
// and the examples look alike in a message.
std::string Quote(std::string_view text) {
    return std::string("„").append(text).append("“");
}

// Example lines of the kind the caller wants, or of both kinds.
std::string Examples(TWanted wanted) {
    if (wanted == TVocabularyKind::Verb) {
        return std::string(ExampleVerb);
    }
    if (wanted == TVocabularyKind::Noun) {
        return std::string(ExampleNoun) + " oder " + std::string(ExamplePluralNoun);
    }
    if (wanted == TVocabularyKind::Adjective) {
        return std::string(ExampleAdjective);
    }
    // With no wanted kind, or Refused, both a verb and a noun example are given; in that case no
    // adjective example appears.
    return std::string(ExampleVerb) + " oder " + std::string(ExampleNoun);
}

// One example line: a noun's when the caller wants nouns, else a verb's.
std::string_view OneExample(TWanted wanted) {
    // For adjectives this gives only the form bonus, bona, bonum and not all three examples in
    // ExampleAdjective, because the caller names just one line. Any other wish, including none,
    // falls to the verb example.
    if (wanted == TVocabularyKind::Adjective) {
        return "„bonus, bona, bonum“";
    }
    return wanted == TVocabularyKind::Noun ? ExampleNoun : ExampleVerb;
}

} // namespace

std::string EmptyLine(TWanted wanted) {
    return "Die Zeile enthält keine lateinische Form. Tippe eine Vokabel, zum Beispiel " +
           Examples(wanted) + ".";
}

std::string NoCommas(const TWord& word, TWanted wanted) {
    // NameOf gives the letters without length marks, since a part with blanks in it is still
    // Latin: a typed „laudāre laudō“ is named laudare laudo.
    return "Verstanden: mehrere Wörter ohne Komma (" + Quote(NameOf(word)) +
           "). Es fehlen die Kommas zwischen den Formen, zum Beispiel " +
           std::string(OneExample(wanted)) + ".";
}

std::string SingleWord(const TWord& word, TWanted wanted) {
    const std::string verb = "Infinitiv und 1. Person (" + std::string(ExampleVerb) + ")";
    const std::string noun = "Genitiv und Geschlecht (" + std::string(ExampleNoun) + ")";
    // The default names what is missing for both a verb and a noun; a wanted kind replaces it with
    // that kind's parts alone.
    std::string missing = "bei einem Verb " + verb + ", bei einem Nomen " + noun;
    if (wanted == TVocabularyKind::Verb) {
        missing = verb;
    } else if (wanted == TVocabularyKind::Noun) {
        missing = noun;
    } else if (wanted == TVocabularyKind::Adjective) {
        missing = "die Formen der übrigen Geschlechter (" + std::string(ExampleAdjective) + ")";
    }
    return "Verstanden: nur das Wort " + Quote(NameOf(word)) +
           ". Es fehlen die übrigen Formen: " + missing + ".";
}

std::string NotLatin(const TWord& word, TWanted wanted) {
    // Quotes Shown directly, because Plain holds only the letters read before the first foreign
    // character.
    return "Das Programm konnte " + Quote(word.Shown) +
           " nicht einordnen. Erwartet sind lateinische Formen aus Buchstaben (auch mit "
           "Längenzeichen wie ā), "
           "durch Kommas getrennt, zum Beispiel " +
           Examples(wanted) + ".";
}

std::string TooLong(const TWord& word) {
    // Shown is already cut after MaxWordChars characters and ends with an ellipsis, so even a very
    // long part keeps the message short.
    return "Verstanden: " + Quote(word.Shown) +
           " – ein Wort mit mehr als 30 Buchstaben kann das Programm nicht einordnen.";
}

std::string Abbreviated(const TWord& word) {
    // The hint „urbis statt -is“ is fixed text and is not built from the word.
    return "Verstanden: " + Quote(word.Shown) +
           " als abgekürzte Form. Es fehlt die ganze Form: bitte ausschreiben (urbis statt -is).";
}

std::string NotUnderstood(const std::string& parts, TWanted wanted) {
    const std::string verb = "ein Infinitiv mit 1. Person (" + std::string(ExampleVerb) + ")";
    const std::string noun = "ein Nominativ mit Genitiv und Geschlecht (" +
                             std::string(ExampleNoun) + " oder " + std::string(ExamplePluralNoun) +
                             ")";
    // A wanted Noun keeps both noun examples, so the plural-only form is offered as well.
    std::string expected = verb + " oder " + noun;
    if (wanted == TVocabularyKind::Verb) {
        expected = verb;
    } else if (wanted == TVocabularyKind::Noun) {
        expected = noun;
    } else if (wanted == TVocabularyKind::Adjective) {
        expected = "ein Adjektiv mit seinen Formen (" + std::string(ExampleAdjective) + ")";
    }
    // parts arrives already joined, as in „rosa, rosae“, and is quoted as one unit.
    return "Verstanden: " + Quote(parts) +
           ", aber diese Formen kann das Programm keiner Vokabel zuordnen. Erwartet ist " +
           expected + ".";
}

std::string Mixed(const std::string& parts) {
    // Takes no wanted kind: the line already showed both kinds, so the text asks for one
    // vocabulary per line instead of giving examples.
    return "Verstanden: " + Quote(parts) +
           " – die Zeile mischt Formen eines Verbs und eines Nomens. Es fehlt eine klare "
           "Vokabel: ein Verb oder ein Nomen pro Zeile.";
}

std::string MissingFirstPerson(const std::string& understood, const std::string& choices) {
    // Both understood and choices are inserted unquoted, so the caller supplies their full
    // wording, such as „Infinitiv regere“.
    return "Verstanden: " + understood + ". Es fehlt die 1. Person Singular (" + choices +
           "), um die Konjugation zu bestimmen.";
}

std::string MissingInfinitive(const std::string& understood) {
    // The four fixed examples show the infinitive endings -are, -ere, -ere and -ire.
    return "Verstanden: " + understood +
           ". Es fehlt der Infinitiv (zum Beispiel laudare, monere, regere, audire), um die "
           "Konjugation zu bestimmen.";
}

std::string FirstPersonDoesNotFit(const std::string& understood, const TWord& first,
                                  const std::string& expected) {
    // expected goes in after „erwartet ist“ unchanged, so it must be a complete phrase.
    return "Verstanden: " + understood + ". Die 1. Person " + Quote(NameOf(first)) +
           " passt nicht dazu; erwartet ist " + expected + ".";
}

std::string UnknownVerbPart(const std::string& understood, const TWord& part) {
    // The parenthesis names what makes a principal part, a perfect in -i or a supine in -um, which
    // tells the pupil why this part is not one.
    return "Verstanden: " + understood + ". Nicht verstanden: " + Quote(NameOf(part)) +
           " – das ist keine Stammform dieses Verbs (Perfekt auf -i, Supin auf -um).";
}

std::string DeponentWithoutInfinitive(const TWord& first) {
    // Only the first person can be named, because without the infinitive the conjugation stays
    // open.
    return "Verstanden: " + Quote(NameOf(first)) +
           " gehört zu einem Deponens (passive Formen mit aktiver Bedeutung). Es fehlt der "
           "Infinitiv (zum Beispiel conari, vereri, sequi), um die Konjugation zu bestimmen.";
}

std::string DeponentNote(const std::string& infinitive, const std::string& first) {
    // This text belongs in an accepted entry's Note, not in Message; it explains why only the
    // first table is filled.
    return infinitive +
           " ist ein Deponens: Es hat nur passive Formen, aber sie bedeuten etwas "
           "Aktives (" +
           first +
           " heißt „ich …“, nicht „ich werde …“), darum stehen sie in der ersten "
           "Tabelle und es gibt kein Passiv.";
}

std::string SemiDeponentNote(const std::string& infinitive, const std::string& perfect) {
    // perfect is placed in the parenthesis as given, for example ausus sum for audere.
    return infinitive +
           " ist ein Semideponens, ein „halbes“ Deponens: Im Präsens, Imperfekt und "
           "Futur hat es aktive Formen, im Perfekt aber passive Formen mit aktiver "
           "Bedeutung (" +
           perfect + ").";
}

std::string FieriNote() {
    // Takes no argument, because the text speaks only of fieri itself.
    return "fieri heißt „werden, geschehen“ und dient als Passiv von facere: Im Präsens hat es "
           "aktive Endungen (fio, fis, fit), im Perfekt die Formen factus sum, factus es ….";
}

std::string FacereNote(const std::string& infinitive) {
    // Only the infinitive is inserted; fio and factus sum are fixed text.
    return "Das Passiv von " + infinitive +
           " wird mit fieri gebildet: fio heißt „ich werde gemacht“, factus sum „ich bin gemacht "
           "worden“.";
}

std::string IntransitiveNote(const std::string& infinitive, const std::string& impersonal) {
    // When the impersonal form is venitur itself, it is not compared with itself; any other form
    // is set beside venitur as a model.
    const std::string example = impersonal == "venitur"
                                    ? std::string("venitur heißt „man kommt“")
                                    : impersonal + " heißt „man …“, so wie venitur „man kommt“";
    return infinitive +
           " hat kein persönliches Passiv (niemand kann „gekommen werden“); es gibt "
           "nur die unpersönliche 3. Person Singular, und die übersetzt man mit "
           "„man“: " +
           example + ".";
}

std::string GenderOnly() {
    // Fixed text: a gender alone gives no word to quote.
    return "Verstanden: nur ein Geschlecht. Es fehlen Nominativ und Genitiv, zum Beispiel " +
           std::string(ExampleNoun) + ".";
}

std::string MissingGenitive(const TWord& nominative) {
    // Uses rosa, rosae f. here instead of ExampleNoun, so the example genitive is one of the
    // a-declension.
    return "Verstanden: Nominativ " + NameOf(nominative) +
           ". Es fehlt der Genitiv (zum Beispiel „rosa, rosae f.“), der die Deklination zeigt.";
}

std::string UnknownGenitive(const TWord& nominative, const TWord& genitive) {
    // The list of endings is fixed text and is not drawn from a table, so a change to the accepted
    // genitives needs a matching change here.
    return "Verstanden: Nominativ " + NameOf(nominative) + ". Der Genitiv " +
           Quote(NameOf(genitive)) +
           " hat keine Endung einer Deklination (-ae, -i, -ei, -us oder -is; bei einem Wort, "
           "das es nur im Plural gibt, -arum, -orum, -erum, -uum, -um oder -ium).";
}

std::string NominativeDoesNotFit(const TWord& nominative, const TWord& genitive,
                                 std::string_view declension) {
    // declension is printed as given; the names ADeclension to ThirdDeclension in the header are
    // meant for it.
    return "Verstanden: Genitiv " + NameOf(genitive) + " (" + std::string(declension) +
           "). Der Nominativ " + Quote(NameOf(nominative)) + " passt nicht dazu.";
}

std::string GenderDoesNotFit(const TWord& nominative, const TWord& genitive,
                             std::string_view declension) {
    return "Verstanden: " + NameOf(nominative) + ", " + NameOf(genitive) + " (" +
           std::string(declension) + "). Das Geschlecht passt nicht zu dieser Form.";
}

std::string MissingGender(const TWord& nominative, const TWord& genitive) {
    // Names the 3. Deklination outright, because the text says that there the gender decides the
    // class.
    return "Verstanden: Nominativ " + NameOf(nominative) + ", Genitiv " + NameOf(genitive) +
           " (3. Deklination). Es fehlt das Geschlecht (m., f. oder n.), das hier die "
           "Deklinationsklasse bestimmt.";
}

std::string PluralNeedsGenitivePlural(const TWord& nominative, const TWord& genitive) {
    // Shows ExamplePluralNoun so the pupil sees the genitive plural following the nominative
    // plural.
    return "Verstanden: " + NameOf(nominative) + ", " + NameOf(genitive) +
           " als Wort, das es nur im Plural gibt. Es fehlt der Genitiv Plural nach dem Nominativ "
           "Plural, zum Beispiel " +
           std::string(ExamplePluralNoun) + ".";
}

std::string PluralNominativeDoesNotFit(const TWord& nominative, const TWord& genitive,
                                       std::string_view declension) {
    return "Verstanden: Genitiv Plural " + NameOf(genitive) + " (" + std::string(declension) +
           "). Der Nominativ Plural " + Quote(NameOf(nominative)) + " passt nicht dazu.";
}

std::string IrregularNoun(const TWord& nominative) {
    // The noun was recognised; the text says that its forms are simply not built yet.
    return "Verstanden: " + NameOf(nominative) +
           " – dieses Nomen hat unregelmäßige Formen, die das Programm noch nicht bildet.";
}

std::string MasculineOfADeclension(const std::string& nominative) {
    // Takes a plain string rather than a TWord, because it is an accepted entry's Note (agricola)
    // explaining why the class buttons and the table disagree.
    return nominative +
           " ist maskulin, wird aber nach der a-Deklination gebeugt (wie rosa). Die Knöpfe "
           "„a/o-Deklination“ und „maennlich“ stünden für die o-Deklination; die Tabelle zeigt "
           "trotzdem die Formen der a-Deklination.";
}

std::string FeminineOfODeclension(const std::string& nominative) {
    // The mirror of MasculineOfADeclension, for a feminine noun of the o-declension such as humus.
    return nominative +
           " ist feminin, wird aber nach der o-Deklination gebeugt (wie dominus). Die Knöpfe "
           "„a/o-Deklination“ und „weiblich“ stünden für die a-Deklination; die Tabelle zeigt "
           "trotzdem die Formen der o-Deklination.";
}

} // namespace sermora::reading::Say
