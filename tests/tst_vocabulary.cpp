// SPDX-License-Identifier: GPL-3.0-or-later
// Vocabulary reader: one row per reading rule and exception, one per kind
// of message, and the present system of every irregular verb as a school
// grammar gives it.

#include "grammar/BasicVocabulary.h"
#include "grammar/FormAnalysis.h"
#include "grammar/NominalForms.h"
#include "grammar/Vocabulary.h"

#include <QtTest>

#include <algorithm>

using namespace sermora;

namespace {

// Copies the bytes unchanged, embedded zero bytes included, because the reader takes a
// std::string. The "bytes" row of refuses_data relies on its zero byte reaching the reader.
std::string Line(const QByteArray& line) {
    return line.toStdString();
}

using TFormOperation = std::string (*)(const TVerb&, std::uint8_t, bool, bool);

// "laud/laudav/laudat"
QByteArray Stems(const TVocabularyEntry& entry) {
    // Joins the three stems with '/' so that one column checks all of them. An empty stem leaves
    // two slashes side by side, as in "laud//laudat" for a line whose perfect is a dash.
    return QByteArray::fromStdString(entry.PresentStem + '/' + entry.PerfectStem + '/' +
                                     entry.SupineStem);
}

// Persons 1 to 6 of one tense, or 0 to 6 when `withInfinitive`, as "a, b, c".
QByteArray Forms(const TVerb& verb, TFormOperation operation, bool passive, bool subjunctive,
                 bool withInfinitive) {
    // Each person adds exactly one item, whatever string the operation returns, so the number of
    // items depends only on the person range.
    QByteArrayList forms;
    // Person 0 is the infinitive, 1 to 3 are the singular and 4 to 6 the plural, as the row order
    // sum, es, est, sumus, estis, sunt shows.
    for (std::uint8_t person = withInfinitive ? 0 : 1; person <= MaxPerson; ++person) {
        forms << QByteArray::fromStdString(operation(verb, person, passive, subjunctive));
    }
    // The ", " separator matches the expected rows. irregularTenses counts these commas to tell a
    // seven-item row from a six-item one.
    return forms.join(", ");
}

} // namespace

// QtTest calls each slot once for every row its _data slot adds, and QFETCH reads that row's
// columns by name and type. Every test reads vocabulary lines through ReadVocabularyLine. Some
// tests then build forms from the result with VerbOf, NounOf or the form operations.
class TestVocabulary : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Verb lines that read cleanly, each with its expected stems, class, passive flag and meaning.
    void verbs_data();
    void verbs();
    // Noun lines with their stored nominative and genitive, their gender and their class number.
    void nouns_data();
    void nouns();
    // Noun lines paired with the ten forms the engine must build from them.
    void declines_data();
    void declines();
    // Lines that must be refused, each with a piece of the expected message.
    void refuses_data();
    void refuses();
    // Irregular verbs, each with one tense, voice and mood and the full row of forms.
    void irregularTenses_data();
    void irregularTenses();
    // Compounds of esse, ire and ferre, each with its active present and its passive flag.
    void compounds_data();
    void compounds();
    // The built-in verb list, grouped into rows by class, voice, note and intransitivity.
    void basicVerbs_data();
    void basicVerbs();
    // The built-in noun list, grouped into rows by class, note and plural-only flag.
    void basicNouns_data();
    void basicNouns();
    // Verb lines with one cell of the tense tables or of the nominal forms that must come out
    // exactly.
    void verbKinds_data();
    void verbKinds();
    // Typed words and sentences with every analysis the determination must return, in order.
    void determines_data();
    void determines();
};

// The conjugation column holds the class enum as an int, and is compared as one. The meaning is
// the text after the colon with the trailing space removed; it is empty when the line has no
// colon.
void TestVocabulary::verbs_data() {
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QByteArray>("stems");
    QTest::addColumn<int>("conjugation");
    QTest::addColumn<bool>("passive");
    QTest::addColumn<QByteArray>("meaning");

    // clang-format off
    QTest::newRow("infinitive first") << QByteArray("laudare, laudo, laudavi, laudatum: loben ") << QByteArray("laud/laudav/laudat") << int(cjA) << true << QByteArray("loben");
    // The first person may come before the infinitive, and the reader still stores the same three
    // stems as in the row above.
    QTest::newRow("first person first") << QByteArray("laudo, laudare, laudavi, laudatum") << QByteArray("laud/laudav/laudat") << int(cjA) << true << QByteArray();
    // Long marks are removed before the stems are cut, so "laudāre" gives the same stems as
    // "laudare".
    QTest::newRow("precomposed marks") << QByteArray("laudāre, laudō, laudāvī, laudātum") << QByteArray("laud/laudav/laudat") << int(cjA) << true << QByteArray();
    QTest::newRow("-ere with -eo") << QByteArray("monere, moneo, monui, monitum") << QByteArray("mon/monu/monit") << int(cjE) << true << QByteArray();
    // With only the infinitive and the perfect, the supine stem stays empty. The class still comes
    // from the infinitive ending.
    QTest::newRow("-ēre without first person, combining macron") << QByteArray("mone\xCC\x84re, monui") << QByteArray("mon/monu/") << int(cjE) << true << QByteArray();
    // An -ere infinitive with a first person in -io reads as short-i class. The rows around it
    // show -eo giving the e-class and -o giving the consonant class.
    QTest::newRow("-ere with -io") << QByteArray("capere, capio, cepi, captum") << QByteArray("cap/cep/capt") << int(cjIShort) << true << QByteArray();
    QTest::newRow("-ere with -o, breve") << QByteArray("rege\xCC\x86re, rego, rexi, rectum") << QByteArray("reg/rex/rect") << int(cjConsonant) << true << QByteArray();
    QTest::newRow("-ire") << QByteArray("audire, audio, audivi, auditum") << QByteArray("aud/audiv/audit") << int(cjILong) << true << QByteArray();
    // A participle in -us gives the same supine stem as -um: laudatus loses -us and becomes
    // laudat.
    QTest::newRow("participle -us") << QByteArray("laudare, laudo, laudavi, laudatus") << QByteArray("laud/laudav/laudat") << int(cjA) << true << QByteArray();
    // The future participle stands in for the supine: cariturus gives the stem carit, so the stems
    // are car/caru/carit.
    QTest::newRow("future participle") << QByteArray("carēre, careo, carui, cariturus") << QByteArray("car/caru/carit") << int(cjE) << true << QByteArray();
    // A hyphen or a dash in a place leaves that stem empty instead of refusing the line.
    QTest::newRow("dashes") << QByteArray("laudare, -, \xE2\x80\x93, laudatum") << QByteArray("laud//laudat") << int(cjA) << true << QByteArray();
    QTest::newRow("em dash") << QByteArray("laudare, laudo, \xE2\x80\x94") << QByteArray("laud//") << int(cjA) << true << QByteArray();
    // facere keeps HasPassive true; the verbs test below requires its Note to be filled.
    QTest::newRow("facere: passive of fieri") << QByteArray("facere, facio, feci, factum") << QByteArray("fac/fec/fact") << int(cjIShort) << true << QByteArray();
    QTest::newRow("compound of facere") << QByteArray("interficere, interficio, interfeci, interfectum") << QByteArray("interfic/interfec/interfect") << int(cjIShort) << true << QByteArray();
    // abire is read as a compound of ire, so its stems keep the i (abi/abi/abit) and it has no
    // passive, unlike audire.
    QTest::newRow("ire: not a regular -ire") << QByteArray("abire, abeo, abii, abitum") << QByteArray("abi/abi/abit") << int(cjILong) << false << QByteArray();
    // esse is read even though sum comes first. The present stem es, the perfect fu and the stem
    // fut from futurus give "es/fu/fut".
    QTest::newRow("esse, first person first") << QByteArray("sum, esse, fui, futurus") << QByteArray("es/fu/fut") << int(cjConsonant) << false << QByteArray();
    // afferre has a passive, and its stems come from its own parts (attul, allat), not from
    // ferre's.
    QTest::newRow("ferre compound") << QByteArray("afferre, affero, attuli, allatum") << QByteArray("affer/attul/allat") << int(cjConsonant) << true << QByteArray();
    // clang-format on
}

void TestVocabulary::verbs() {
    QFETCH(QByteArray, line);
    QFETCH(QByteArray, stems);
    QFETCH(int, conjugation);
    QFETCH(bool, passive);
    QFETCH(QByteArray, meaning);

    // An empty Message means the line was read without complaint. A refused line therefore fails
    // here, before its stems are compared.
    const TVocabularyEntry entry = ReadVocabularyLine(Line(line));
    QCOMPARE(entry.Message, std::string());
    QCOMPARE(int(entry.Kind), int(TVocabularyKind::Verb));
    QCOMPARE(Stems(entry), stems);
    QCOMPARE(int(entry.Conjugation), conjugation);
    QCOMPARE(entry.HasPassive, passive);
    QCOMPARE(QByteArray::fromStdString(entry.Meaning), meaning);
    // facere says that its passive is fieri, an intransitive verb why it has
    // no personal passive.
    QCOMPARE(entry.Note.empty(), !line.startsWith("facere") && !entry.Intransitive);
}

// In these rows the class numbers are: 1 a-declension, 2 and 4 the o-declension (masculine or
// feminine, and neuter), 5 e-declension, 6 and 7 the u-declension, 8 and 10 consonant, 11 mixed,
// and 12 and 13 the i-declension. basicNouns_data names the same numbers by their enum names.
void TestVocabulary::nouns_data() {
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QByteArray>("stored"); // nominative/genitive
    QTest::addColumn<int>("gender");
    QTest::addColumn<int>("declClass");

    // Short names keep each row on one line. genderUndetermined is written out where a row has no
    // gender.
    const int m = genderMasculine, f = genderFeminine, n = genderNeuter;
    // clang-format off
    QTest::newRow("a") << QByteArray("rosa, rosae f.") << QByteArray("rosa/rosae") << f << 1;
    QTest::newRow("a masculine") << QByteArray("agricola, agricolae m.") << QByteArray("agricola/agricolae") << m << 1;
    QTest::newRow("o masculine -er") << QByteArray("ager, agri m") << QByteArray("ager/agri") << m << 2;
    QTest::newRow("o feminine") << QByteArray("humus, humi f.") << QByteArray("humus/humi") << f << 2;
    // A comma before the gender mark is accepted as well as none.
    QTest::newRow("o neuter") << QByteArray("templum, templi, n.") << QByteArray("templum/templi") << n << 4;
    // When two genders are given as m./f., the first one, masculine, is stored.
    QTest::newRow("e, m./f.") << QByteArray("dies, diei m./f.") << QByteArray("dies/diei") << m << 5;
    QTest::newRow("u") << QByteArray("manus, manus f.") << QByteArray("manus/manus") << f << 6;
    QTest::newRow("u neuter") << QByteArray("cornu, cornus n.") << QByteArray("cornu/cornus") << n << 7;
    // Long marks are dropped from the stored words, so virgō is stored as virgo.
    QTest::newRow("consonant, marks") << QByteArray("virgō, virginis f.") << QByteArray("virgo/virginis") << f << 8;
    QTest::newRow("consonant neuter") << QByteArray("corpus, corporis n.") << QByteArray("corpus/corporis") << n << 10;
    // civis, nubes and nox land in the mixed class 11, as their row names say by ending or by
    // consonants. canis and iuvenis below have the same -is/-is pair yet are expected in class 8.
    QTest::newRow("mixed -is") << QByteArray("civis, civis m.") << QByteArray("civis/civis") << m << 11;
    QTest::newRow("mixed -es") << QByteArray("nubes, nubis f.") << QByteArray("nubes/nubis") << f << 11;
    QTest::newRow("mixed two consonants") << QByteArray("nox, noctis f.") << QByteArray("nox/noctis") << f << 11;
    QTest::newRow("mixed by list") << QByteArray("nix, nivis f.") << QByteArray("nix/nivis") << f << 11;
    QTest::newRow("pure i") << QByteArray("puppis, puppis f.") << QByteArray("puppis/puppis") << f << 12;
    QTest::newRow("i neuter -e") << QByteArray("mare, maris n.") << QByteArray("mare/maris") << n << 13;
    QTest::newRow("i neuter -al") << QByteArray("animal, animalis n.") << QByteArray("animal/animalis") << n << 13;
    QTest::newRow("i neuter -ar") << QByteArray("exemplar, exemplaris n.") << QByteArray("exemplar/exemplaris") << n << 13;
    // pater, mater, frater, canis, iuvenis and senex are expected in class 8. canis, canis shares
    // its shape with civis, civis, which is class 11, so the reader must tell these words apart by
    // the word itself and not by its endings.
    QTest::newRow("pater") << QByteArray("pater, patris m.") << QByteArray("pater/patris") << m << 8;
    QTest::newRow("mater") << QByteArray("mater, matris f.") << QByteArray("mater/matris") << f << 8;
    QTest::newRow("frater") << QByteArray("frater, fratris m.") << QByteArray("frater/fratris") << m << 8;
    QTest::newRow("canis") << QByteArray("canis, canis m.") << QByteArray("canis/canis") << m << 8;
    QTest::newRow("iuvenis") << QByteArray("iuvenis, iuvenis m.") << QByteArray("iuvenis/iuvenis") << m << 8;
    QTest::newRow("senex") << QByteArray("senex, senis m.") << QByteArray("senex/senis") << m << 8;
    // A first-declension line may omit the gender and is stored as undetermined. Compare "homo,
    // hominis" in refuses_data, which is refused for lacking one.
    QTest::newRow("no gender where it does not decide") << QByteArray("rosa, rosae") << QByteArray("rosa/rosae") << int(genderUndetermined) << 1;
    // Used only in the plural: nominative and genitive plural.
    QTest::newRow("plural only, Pl.") << QByteArray("castra, castrōrum n. Pl.") << QByteArray("castra/castrorum") << n << 4;
    // The plural mark is accepted as Pl., pl., (Pl.), nur Pl. or before the gender. A meaning may
    // follow after a colon.
    QTest::newRow("plural only, pl.") << QByteArray("arma, armorum n. pl.") << QByteArray("arma/armorum") << n << 4;
    QTest::newRow("plural only, (Pl.)") << QByteArray("līberī, līberōrum m. (Pl.)") << QByteArray("liberi/liberorum") << m << 2;
    QTest::newRow("plural only, nur Pl.") << QByteArray("dīvitiae, dīvitiārum f. nur Pl.: Reichtum") << QByteArray("divitiae/divitiarum") << f << 1;
    QTest::newRow("plural only, Pl. n.") << QByteArray("moenia, moenium Pl. n.") << QByteArray("moenia/moenium") << n << 13;
    // With no mark at all, a genitive plural such as insidiarum still gives a plural-only entry.
    // The gender may also be left out in the a-declension.
    QTest::newRow("plural only, no mark") << QByteArray("insidiae, insidiarum f.") << QByteArray("insidiae/insidiarum") << f << 1;
    QTest::newRow("plural only, no gender") << QByteArray("tenebrae, tenebrarum") << QByteArray("tenebrae/tenebrarum") << int(genderUndetermined) << 1;
    // Idus keeps its capital letter in the stored nominative.
    QTest::newRow("plural only, u") << QByteArray("Idus, Iduum f. Pl.") << QByteArray("Idus/Iduum") << f << 6;
    QTest::newRow("plural only, consonant") << QByteArray("maiores, maiorum m. Pl.") << QByteArray("maiores/maiorum") << m << 8;
    QTest::newRow("plural only, mixed") << QByteArray("manes, manium m. Pl.") << QByteArray("manes/manium") << m << 11;
    // clang-format on
}

void TestVocabulary::nouns() {
    QFETCH(QByteArray, line);
    QFETCH(QByteArray, stored);
    QFETCH(int, gender);
    QFETCH(int, declClass);

    const TVocabularyEntry entry = ReadVocabularyLine(Line(line));
    // Every row must read without a message and as a noun.
    QCOMPARE(entry.Message, std::string());
    QCOMPARE(int(entry.Kind), int(TVocabularyKind::Noun));
    // Compares both stored words in one string, as "rosa/rosae".
    QCOMPARE(QByteArray::fromStdString(entry.Nominative + '/' + entry.Genitive), stored);
    QCOMPARE(int(entry.Gender), gender);
    QCOMPARE(int(entry.DeclClass), declClass);
    // agricola and humus say why the buttons read as they do.
    const bool unusualGender = (declClass == 1 && gender == genderMasculine) ||
                               (declClass == 2 && gender == genderFeminine);
    QCOMPARE(entry.Note.empty(), !unusualGender);
}

// The engine gives the right ten forms for the class the reader chose.
void TestVocabulary::declines_data() {
    // The ten forms run nominative, genitive, dative, accusative and ablative singular, then the
    // same five in the plural. The puer row shows the order: puer pueri puero puerum puero, then
    // pueri puerorum pueris pueros pueris.
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QByteArray>("forms"); // form numbers 1 to 10

    // clang-format off
    QTest::newRow("puer") << QByteArray("puer, pueri m.") << QByteArray("puer pueri puero puerum puero pueri puerorum pueris pueros pueris");
    QTest::newRow("agricola") << QByteArray("agricola, agricolae m.") << QByteArray("agricola agricolae agricolae agricolam agricola agricolae agricolarum agricolis agricolas agricolis");
    QTest::newRow("humus") << QByteArray("humus, humi f.") << QByteArray("humus humi humo humum humo humi humorum humis humos humis");
    QTest::newRow("urbs") << QByteArray("urbs, urbis f.") << QByteArray("urbs urbis urbi urbem urbe urbes urbium urbibus urbes urbibus");
    // turris keeps -im, -i and the accusative plural -is. In these three places class 12 differs
    // from urbs, which is in the mixed class.
    QTest::newRow("turris") << QByteArray("turris, turris f.") << QByteArray("turris turris turri turrim turri turres turrium turribus turris turribus");
    QTest::newRow("mare") << QByteArray("mare, maris n.") << QByteArray("mare maris mari mare mari maria marium maribus maria maribus");
    QTest::newRow("pater") << QByteArray("pater, patris m.") << QByteArray("pater patris patri patrem patre patres patrum patribus patres patribus");
    // Used only in the plural: "—" for each singular form.
    QTest::newRow("castra") << QByteArray("castra, castrorum n. Pl.") << QByteArray("— — — — — castra castrorum castris castra castris");
    // moenia takes the i-neuter endings -ium and -ibus in the plural.
    QTest::newRow("moenia") << QByteArray("moenia, moenium n. Pl.") << QByteArray("— — — — — moenia moenium moenibus moenia moenibus");
    QTest::newRow("liberi") << QByteArray("liberi, liberorum m. Pl.") << QByteArray("— — — — — liberi liberorum liberis liberos liberis");
    QTest::newRow("nuptiae") << QByteArray("nuptiae, nuptiarum f. Pl.") << QByteArray("— — — — — nuptiae nuptiarum nuptiis nuptias nuptiis");
    // clang-format on
}

void TestVocabulary::declines() {
    QFETCH(QByteArray, line);
    QFETCH(QByteArray, forms);

    // NounOf turns the read entry into the engine's noun without a check of its message, so each
    // row here is a line that reads cleanly.
    TNoun noun = NounOf(ReadVocabularyLine(Line(line)));
    QByteArrayList built;
    // Form numbers start at 1 and run to FormCount; the expected rows hold ten.
    for (std::uint8_t form = 1; form <= FormCount; ++form) {
        built << QByteArray::fromStdString(GetNounForm(noun, form));
    }
    // Forms are joined by single spaces, so each dash for a missing singular form counts as one
    // word of the row.
    QCOMPARE(built.join(' '), forms);
}

// Every kind of message, by a piece of its text.
void TestVocabulary::refuses_data() {
    // says is only a piece of the message. A row passes when the message contains it, so changing
    // the text around the piece keeps the row valid.
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QByteArray>("says");

    // clang-format off
    QTest::newRow("empty") << QByteArray(" : loben") << QByteArray("keine lateinische Form");
    QTest::newRow("dashes only") << QByteArray("-, \xE2\x80\x94") << QByteArray("keine lateinische Form");
    QTest::newRow("no commas") << QByteArray("laudare laudo laudavi") << QByteArray("ohne Komma");
    QTest::newRow("infinitive alone") << QByteArray("mare") << QByteArray("nur das Wort „mare“");
    QTest::newRow("single stem") << QByteArray("laud") << QByteArray("nur das Wort „laud“");
    QTest::newRow("digits") << QByteArray("laudare, 1") << QByteArray("Das Programm konnte „1“ nicht einordnen");
    // The length 3 keeps the zero byte inside the array. The expected message shows each of the
    // two unreadable bytes as a question mark.
    QTest::newRow("bytes") << QByteArray("\xFF\x00x", 3) << QByteArray("„??x“");
    // A line of 100000 letters must be refused with the message about more than 30 letters.
    QTest::newRow("too long") << QByteArray(100000, 'a') << QByteArray("mehr als 30 Buchstaben");
    // An abbreviated genitive such as -is asks the user to write it out.
    QTest::newRow("abbreviated") << QByteArray("civis, -is m.") << QByteArray("ausschreiben");
    // The whole message is checked here. It states what was understood and offers first persons of
    // three classes as examples.
    QTest::newRow("regere") << QByteArray("regere") << QByteArray("Verstanden: Infinitiv regere. Es fehlt die 1. Person Singular (zum Beispiel rego, regio oder regeo)");
    QTest::newRow("no infinitive") << QByteArray("laudo, laudavi") << QByteArray("Es fehlt der Infinitiv");
    // The first person must fit the class of the infinitive: monēre expects moneo, so rego is
    // named and rejected.
    QTest::newRow("first person of another class") << QByteArray("monēre, rego") << QByteArray("„rego“ passt nicht dazu; erwartet ist moneo");
    QTest::newRow("irregular, wrong first person") << QByteArray("ire, io") << QByteArray("erwartet ist eo");
    QTest::newRow("unknown part") << QByteArray("laudare, laudo, laudas") << QByteArray("Nicht verstanden: „laudas“");
    // A deponent first person with its perfect is recognised as a deponent, but the line is still
    // refused because the infinitive is missing.
    QTest::newRow("deponent") << QByteArray("hortor, hortatus sum") << QByteArray("Deponens (passive Formen mit aktiver Bedeutung). Es fehlt der Infinitiv");
    QTest::newRow("semi-deponent") << QByteArray("audeo, ausus sum") << QByteArray("Es fehlt der Infinitiv");
    // The second person fis is not a part the reader accepts after fieri.
    QTest::newRow("fieri") << QByteArray("fieri, fis, factus sum") << QByteArray("Nicht verstanden: „fis“");
    QTest::newRow("deponent, first person of another verb") << QByteArray("conari, sequor, secutus sum") << QByteArray("„sequor“ passt nicht dazu; erwartet ist conor");
    // The -i infinitive pati fits two classes, so the message offers both patior and pator.
    QTest::newRow("deponent, -i of two classes") << QByteArray("pati, paterior") << QByteArray("erwartet ist patior oder pator");
    // An active perfect in -i after a deponent first person is quoted as not understood.
    QTest::newRow("deponent, perfect in -i") << QByteArray("conari, conor, conavi") << QByteArray("Nicht verstanden: „conavi“");
    // A gender mark alone, a noun without a genitive and a third-declension noun without a gender
    // each get their own message.
    QTest::newRow("gender only") << QByteArray("f.") << QByteArray("nur ein Geschlecht");
    QTest::newRow("no genitive") << QByteArray("rosa f.") << QByteArray("Es fehlt der Genitiv");
    QTest::newRow("no gender, third declension") << QByteArray("homo, hominis") << QByteArray("Es fehlt das Geschlecht");
    QTest::newRow("genitive without ending") << QByteArray("rosa, rosax f.") << QByteArray("keine Endung einer Deklination");
    QTest::newRow("nominative does not fit") << QByteArray("rosa, lupi m.") << QByteArray("Nominativ „rosa“ passt nicht");
    QTest::newRow("gender does not fit") << QByteArray("templum, templi m.") << QByteArray("Geschlecht passt nicht");
    // armi is a singular genitive, so a line marked plural asks for the genitive plural.
    QTest::newRow("plural only") << QByteArray("arma, armi n. Pl.") << QByteArray("nur im Plural gibt. Es fehlt der Genitiv Plural");
    QTest::newRow("plural, nominative does not fit") << QByteArray("castrum, castrorum n.") << QByteArray("Der Nominativ Plural „castrum“ passt nicht");
    QTest::newRow("plural, gender does not fit") << QByteArray("castra, castrorum m. Pl.") << QByteArray("Geschlecht passt nicht");
    // An unknown mark makes the reader quote everything after the first comma.
    QTest::newRow("plural, unknown mark") << QByteArray("castra, castrorum n. Plx.") << QByteArray("Das Programm konnte „castrorum n. Plx.“ nicht einordnen");
    // deus and domus are refused as having irregular forms, not read into a class.
    QTest::newRow("irregular noun") << QByteArray("deus, dei m.") << QByteArray("unregelmäßige Formen");
    QTest::newRow("irregular noun of the u-declension") << QByteArray("domus, domus f.") << QByteArray("unregelmäßige Formen");
    // A line that mixes noun parts and a verb infinitive is refused as mixing.
    QTest::newRow("noun and verb") << QByteArray("urbs, urbis, laudare") << QByteArray("mischt");
    QTest::newRow("nothing Latin") << QByteArray("abc, def") << QByteArray("keiner Vokabel zuordnen");
    // clang-format on
}

void TestVocabulary::refuses() {
    QFETCH(QByteArray, line);
    QFETCH(QByteArray, says);

    // Every row must come out refused, whatever the message.
    const TVocabularyEntry entry = ReadVocabularyLine(Line(line));
    QCOMPARE(int(entry.Kind), int(TVocabularyKind::Refused));
    // QVERIFY2 prints the full message when the piece is missing.
    QVERIFY2(QByteArray::fromStdString(entry.Message).contains(says), entry.Message.c_str());
    // Read for the noun window, no message offers a verb line as example.
    const std::string forNouns = ReadVocabularyLine(Line(line), TVocabularyKind::Noun).Message;
    QVERIFY2(!QByteArray::fromStdString(forNouns).contains("laudare, laudo"), forNouns.c_str());
    QVERIFY(!forNouns.empty());
}

// The present system of every irregular verb, and the perfect where the
// line's perfect is contracted (ii, isti) or belongs to a compound
// (attuli). A row of seven forms starts with the infinitive.
void TestVocabulary::irregularTenses_data() {
    // tense indexes the Operations array in irregularTenses; the rows use only 0 to 4.
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<int>("tense"); // 0 present ... 5 future II
    QTest::addColumn<bool>("passive");
    QTest::addColumn<bool>("subjunctive");
    QTest::addColumn<QByteArray>("forms");

    // The unnamed enum gives pres 0 up to fut1 4, in the order of Operations.
    enum { pres, impf, perf, plpf, fut1 };
    // Named flags let each row read as act or pass and as ind or subj.
    const bool act = false, pass = true, ind = false, subj = true;
    // Each verb's line is written once and shared by all its rows. A line without a supine still
    // yields the present system.
    const QByteArray esse = "esse, sum, fui, futurus", posse = "posse, possum, potui",
                     prodesse = "prodesse, prosum, profui", ire = "ire, eo, ii, itum",
                     ferre = "ferre, fero, tuli, latum", velle = "velle, volo, volui",
                     nolle = "nolle, nolo, nolui", malle = "malle, malo, malui";
    // clang-format off
    QTest::newRow("esse pres") << esse << int(pres) << act << ind << QByteArray("esse, sum, es, est, sumus, estis, sunt");
    QTest::newRow("esse pres subj") << esse << int(pres) << act << subj << QByteArray("sim, sis, sit, simus, sitis, sint");
    QTest::newRow("esse impf") << esse << int(impf) << act << ind << QByteArray("eram, eras, erat, eramus, eratis, erant");
    QTest::newRow("esse impf subj") << esse << int(impf) << act << subj << QByteArray("essem, esses, esset, essemus, essetis, essent");
    QTest::newRow("esse fut") << esse << int(fut1) << act << ind << QByteArray("ero, eris, erit, erimus, eritis, erunt");
    QTest::newRow("posse pres") << posse << int(pres) << act << ind << QByteArray("posse, possum, potes, potest, possumus, potestis, possunt");
    QTest::newRow("posse pres subj") << posse << int(pres) << act << subj << QByteArray("possim, possis, possit, possimus, possitis, possint");
    QTest::newRow("posse impf") << posse << int(impf) << act << ind << QByteArray("poteram, poteras, poterat, poteramus, poteratis, poterant");
    QTest::newRow("posse impf subj") << posse << int(impf) << act << subj << QByteArray("possem, posses, posset, possemus, possetis, possent");
    QTest::newRow("posse fut") << posse << int(fut1) << act << ind << QByteArray("potero, poteris, poterit, poterimus, poteritis, poterunt");
    QTest::newRow("prodesse pres") << prodesse << int(pres) << act << ind << QByteArray("prodesse, prosum, prodes, prodest, prosumus, prodestis, prosunt");
    QTest::newRow("prodesse pres subj") << prodesse << int(pres) << act << subj << QByteArray("prosim, prosis, prosit, prosimus, prositis, prosint");
    QTest::newRow("prodesse impf") << prodesse << int(impf) << act << ind << QByteArray("proderam, proderas, proderat, proderamus, proderatis, proderant");
    QTest::newRow("prodesse impf subj") << prodesse << int(impf) << act << subj << QByteArray("prodessem, prodesses, prodesset, prodessemus, prodessetis, prodessent");
    QTest::newRow("prodesse fut") << prodesse << int(fut1) << act << ind << QByteArray("prodero, proderis, proderit, proderimus, proderitis, proderunt");
    // Rows of seven forms begin with the infinitive and are built from person 0. Six-form rows
    // start at person 1.
    QTest::newRow("ire pres") << ire << int(pres) << act << ind << QByteArray("ire, eo, is, it, imus, itis, eunt");
    QTest::newRow("ire pres subj") << ire << int(pres) << act << subj << QByteArray("eam, eas, eat, eamus, eatis, eant");
    QTest::newRow("ire impf") << ire << int(impf) << act << ind << QByteArray("ibam, ibas, ibat, ibamus, ibatis, ibant");
    QTest::newRow("ire impf subj") << ire << int(impf) << act << subj << QByteArray("irem, ires, iret, iremus, iretis, irent");
    QTest::newRow("ire fut") << ire << int(fut1) << act << ind << QByteArray("ibo, ibis, ibit, ibimus, ibitis, ibunt");
    // The perfect comes out contracted, as in ii, isti and istis, because the line's own perfect
    // is ii.
    QTest::newRow("ire perf") << ire << int(perf) << act << ind << QByteArray("isse, ii, isti, iit, iimus, istis, ierunt");
    // Even with the subjunctive flag set, the perfect operation gives isse for person 0, as this
    // seven-form row expects.
    QTest::newRow("ire perf subj") << ire << int(perf) << act << subj << QByteArray("isse, ierim, ieris, ierit, ierimus, ieritis, ierint");
    QTest::newRow("ire plpf subj") << ire << int(plpf) << act << subj << QByteArray("issem, isses, isset, issemus, issetis, issent");
    QTest::newRow("ferre pres") << ferre << int(pres) << act << ind << QByteArray("ferre, fero, fers, fert, ferimus, fertis, ferunt");
    QTest::newRow("ferre pres subj") << ferre << int(pres) << act << subj << QByteArray("feram, feras, ferat, feramus, feratis, ferant");
    QTest::newRow("ferre impf") << ferre << int(impf) << act << ind << QByteArray("ferebam, ferebas, ferebat, ferebamus, ferebatis, ferebant");
    QTest::newRow("ferre impf subj") << ferre << int(impf) << act << subj << QByteArray("ferrem, ferres, ferret, ferremus, ferretis, ferrent");
    QTest::newRow("ferre fut") << ferre << int(fut1) << act << ind << QByteArray("feram, feres, feret, feremus, feretis, ferent");
    QTest::newRow("ferri pres") << ferre << int(pres) << pass << ind << QByteArray("ferri, feror, ferris, fertur, ferimur, ferimini, feruntur");
    QTest::newRow("ferri pres subj") << ferre << int(pres) << pass << subj << QByteArray("ferar, feraris, feratur, feramur, feramini, ferantur");
    QTest::newRow("ferri impf") << ferre << int(impf) << pass << ind << QByteArray("ferebar, ferebaris, ferebatur, ferebamur, ferebamini, ferebantur");
    QTest::newRow("ferri impf subj") << ferre << int(impf) << pass << subj << QByteArray("ferrer, ferreris, ferretur, ferremur, ferremini, ferrentur");
    QTest::newRow("ferri fut") << ferre << int(fut1) << pass << ind << QByteArray("ferar, fereris, feretur, feremur, feremini, ferentur");
    // The passive perfect is built from latum: latus with sum in the singular, lati in the plural,
    // and latus esse as the infinitive.
    QTest::newRow("ferri perf") << ferre << int(perf) << pass << ind << QByteArray("latus esse, latus sum, latus es, latus est, lati sumus, lati estis, lati sunt");
    // A compound of ferre takes its perfect from its own line (attuli), not from tuli.
    QTest::newRow("attuli") << QByteArray("afferre, affero, attuli, allatum") << int(perf) << act << ind << QByteArray("attulisse, attuli, attulisti, attulit, attulimus, attulistis, attulerunt");
    QTest::newRow("velle pres") << velle << int(pres) << act << ind << QByteArray("velle, volo, vis, vult, volumus, vultis, volunt");
    QTest::newRow("velle pres subj") << velle << int(pres) << act << subj << QByteArray("velim, velis, velit, velimus, velitis, velint");
    QTest::newRow("velle impf") << velle << int(impf) << act << ind << QByteArray("volebam, volebas, volebat, volebamus, volebatis, volebant");
    QTest::newRow("velle impf subj") << velle << int(impf) << act << subj << QByteArray("vellem, velles, vellet, vellemus, velletis, vellent");
    QTest::newRow("velle fut") << velle << int(fut1) << act << ind << QByteArray("volam, voles, volet, volemus, voletis, volent");
    // Two persons of nolle are written as two words with non; the others are single words.
    QTest::newRow("nolle pres") << nolle << int(pres) << act << ind << QByteArray("nolle, nolo, non vis, non vult, nolumus, non vultis, nolunt");
    QTest::newRow("nolle pres subj") << nolle << int(pres) << act << subj << QByteArray("nolim, nolis, nolit, nolimus, nolitis, nolint");
    QTest::newRow("nolle impf") << nolle << int(impf) << act << ind << QByteArray("nolebam, nolebas, nolebat, nolebamus, nolebatis, nolebant");
    QTest::newRow("nolle impf subj") << nolle << int(impf) << act << subj << QByteArray("nollem, nolles, nollet, nollemus, nolletis, nollent");
    QTest::newRow("nolle fut") << nolle << int(fut1) << act << ind << QByteArray("nolam, noles, nolet, nolemus, noletis, nolent");
    QTest::newRow("malle pres") << malle << int(pres) << act << ind << QByteArray("malle, malo, mavis, mavult, malumus, mavultis, malunt");
    QTest::newRow("malle pres subj") << malle << int(pres) << act << subj << QByteArray("malim, malis, malit, malimus, malitis, malint");
    QTest::newRow("malle impf") << malle << int(impf) << act << ind << QByteArray("malebam, malebas, malebat, malebamus, malebatis, malebant");
    QTest::newRow("malle impf subj") << malle << int(impf) << act << subj << QByteArray("mallem, malles, mallet, mallemus, malletis, mallent");
    QTest::newRow("malle fut") << malle << int(fut1) << act << ind << QByteArray("malam, males, malet, malemus, maletis, malent");
    // clang-format on
}

void TestVocabulary::irregularTenses() {
    QFETCH(QByteArray, line);
    QFETCH(int, tense);
    QFETCH(bool, passive);
    QFETCH(bool, subjunctive);
    QFETCH(QByteArray, forms);

    // The order must match the enum in irregularTenses_data, because the row's tense number
    // indexes this array directly.
    static constexpr TFormOperation Operations[] = {&PresentForm,    &ImperfektForm, &PerfektForm,
                                                    &PluperfektForm, &Futur1Form,    &Futur2Form};
    const TVocabularyEntry entry = ReadVocabularyLine(Line(line));
    // Every row's line must be recognised as irregular, with a table of its forms attached to the
    // entry.
    QVERIFY(entry.IrregularForms != nullptr);
    // A seven-item row has six commas, matching MaxPerson, while a six-item row has only five.
    // This choice decides whether person 0 is built.
    const bool withInfinitive = forms.count(',') == MaxPerson;
    // VerbOf turns the entry into the engine's verb before the chosen operation builds each
    // person.
    QCOMPARE(Forms(VerbOf(entry), Operations[tense], passive, subjunctive, withInfinitive), forms);
}

// Every compound named in school grammars: the base verb's present with
// the prefix, and a passive only for the compounds of ferre.
void TestVocabulary::compounds_data() {
    // Each row is named by its line, so a failure names the compound directly.
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QByteArray>("present"); // infinitive, then persons 1 to 3

    // clang-format off
    const char* const rows[][2] = {
        {"abesse, absum, afui", "abesse absum abes abest"},
        {"adesse, adsum, adfui", "adesse adsum ades adest"},
        {"deesse, desum, defui", "deesse desum dees deest"},
        {"inesse, insum, infui", "inesse insum ines inest"},
        {"interesse, intersum, interfui", "interesse intersum interes interest"},
        {"obesse, obsum, obfui", "obesse obsum obes obest"},
        {"praeesse, praesum, praefui", "praeesse praesum praees praeest"},
        {"subesse, subsum", "subesse subsum subes subest"},
        {"superesse, supersum, superfui", "superesse supersum superes superest"},
        {"abire, abeo, abii, abitum", "abire abeo abis abit"},
        {"adire, adeo, adii, aditum", "adire adeo adis adit"},
        {"exire, exeo, exii, exitum", "exire exeo exis exit"},
        {"inire, ineo, inii, initum", "inire ineo inis init"},
        {"obire, obeo, obii, obitum", "obire obeo obis obit"},
        {"perire, pereo, perii, peritum", "perire pereo peris perit"},
        {"praeterire, praetereo, praeterii, praeteritum", "praeterire praetereo praeteris praeterit"},
        {"redire, redeo, redii, reditum", "redire redeo redis redit"},
        {"subire, subeo, subii, subitum", "subire subeo subis subit"},
        {"transire, transeo, transii, transitum", "transire transeo transis transit"},
        {"afferre, affero, attuli, allatum", "afferre affero affers affert"},
        {"auferre, aufero, abstuli, ablatum", "auferre aufero aufers aufert"},
        {"conferre, confero, contuli, collatum", "conferre confero confers confert"},
        {"deferre, defero, detuli, delatum", "deferre defero defers defert"},
        {"efferre, effero, extuli, elatum", "efferre effero effers effert"},
        {"inferre, infero, intuli, illatum", "inferre infero infers infert"},
        {"offerre, offero, obtuli, oblatum", "offerre offero offers offert"},
        {"perferre, perfero, pertuli, perlatum", "perferre perfero perfers perfert"},
        {"praeferre, praefero, praetuli, praelatum", "praeferre praefero praefers praefert"},
        {"referre, refero, rettuli, relatum", "referre refero refers refert"},
        {"transferre, transfero, transtuli, translatum", "transferre transfero transfers transfert"},
    };
    // clang-format on
    for (const auto& row : rows) {
        // The first string is both the row name and the line; the second is the expected present.
        QTest::newRow(row[0]) << QByteArray(row[0]) << QByteArray(row[1]);
    }
}

void TestVocabulary::compounds() {
    QFETCH(QByteArray, line);
    QFETCH(QByteArray, present);

    const TVocabularyEntry entry = ReadVocabularyLine(Line(line));
    const TVerb verb = VerbOf(entry);
    QByteArrayList forms;
    // Persons 0 to 3 give the infinitive and the three singular persons, active indicative.
    for (std::uint8_t person = 0; person <= 3; ++person) {
        forms << QByteArray::fromStdString(PresentForm(verb, person, false, false));
    }
    QCOMPARE(forms.join(' '), present);
    // Only lines containing ferre may have a passive: afferre has one, while abesse and abire have
    // none.
    QCOMPARE(entry.HasPassive, line.contains("ferre"));
}

namespace {

// The sorted headwords of the built-in lines that `picked` selects; every
// line must read as `kind` without a message (a line that does not stays
// out of every class, so its row misses it).
template <class TPick>
QByteArrayList BasicHeadwords(std::span<const std::string_view> lines, TVocabularyKind kind,
                              TPick picked) {
    QByteArrayList headwords;
    for (const std::string_view line : lines) {
        const TVocabularyEntry entry = ReadVocabularyLine(line);
        // A line of the wrong kind, or with any message, is listed as "not read: " plus the line.
        // The failure output then shows the line, and no expected list can match it.
        if (entry.Kind != kind || !entry.Message.empty()) {
            // The length is passed explicitly because a string_view need not end in a zero byte.
            headwords << "not read: " + QByteArray(line.data(), qsizetype(line.size()));
        } else if (picked(entry)) {
            // A clean line that the predicate rejects is skipped; whether another row picks it is
            // up to that row.
            headwords << QByteArray::fromStdString(entry.Headword);
        }
    }
    // Sorting makes the result independent of the order of the built-in list. Sorted brings the
    // expected side into the same order.
    std::sort(headwords.begin(), headwords.end());
    return headwords;
}

QByteArrayList Sorted(const QByteArray& words) {
    // Splits on single spaces. The row texts put exactly one space between words; a doubled space
    // would add an empty word that no headword matches.
    QByteArrayList list = words.split(' ');
    std::sort(list.begin(), list.end());
    return list;
}

} // namespace

void TestVocabulary::basicVerbs_data() {
    // With -1, the entry's Conjugation is not compared at all.
    QTest::addColumn<int>("conjugation"); // -1: any, for the irregular verbs
    QTest::addColumn<bool>("irregular");
    QTest::addColumn<bool>("noted");
    QTest::addColumn<int>("voice");
    // An int, not a bool, so that -1 can mean either; 0 and 1 demand not intransitive and
    // intransitive.
    QTest::addColumn<int>("intransitive"); // -1: either
    QTest::addColumn<QByteArray>("headwords");
    // Rows default to voice Ordinary and intransitive 0 unless they say otherwise.
    auto row = [](const char* name, int conjugation, bool irregular, bool noted,
                  const char* headwords, TVerbVoice voice = TVerbVoice::Ordinary,
                  int intransitive = 0) {
        QTest::newRow(name) << conjugation << irregular << noted << int(voice) << intransitive
                            << QByteArray(headwords);
    };
    using enum TVerbVoice;
    row("a-conjugation", cjA, false, false,
        "laudare amare vocare clamare portare parare superare spectare exspectare expugnare "
        "liberare habitare narrare nuntiare rogare interrogare orare cogitare dubitare servare "
        "conservare necare vulnerare intrare appellare monstrare demonstrare mutare optare "
        "putare imperare negare donare educare aedificare vastare temptare celebrare postulare "
        "sperare iudicare vitare creare occupare curare delectare accusare damnare dare iuvare "
        "adiuvare lavare vetare domare secare oppugnare");
    // Intransitive verbs carry a note in every class, so these rows set noted.
    row("a-conjugation, intransitive", cjA, false, true,
        "pugnare laborare properare errare cenare ambulare navigare regnare stare sonare", Ordinary,
        1);
    row("e-conjugation", cjE, false, false,
        "monere terrere timere tacere habere debere praebere prohibere docere tenere retinere "
        "sustinere continere obtinere videre respondere ridere manere iubere augere movere "
        "commovere flere delere complere exercere merere censere miscere persuadere suadere "
        "torquere lugere mordere");
    // iacere and parere appear both here and in the short-i row. The conjugation check in the
    // predicate keeps each line in its own row.
    row("e-conjugation, intransitive", cjE, false, true,
        "placere sedere studere valere carere iacere apparere parere patere silere nocere "
        "ardere florere egere",
        Ordinary, 1);
    row("long i", cjILong, false, false,
        "audire scire nescire punire finire munire custodire nutrire vestire erudire impedire "
        "invenire convenire aperire reperire sentire haurire sepelire vincire");
    row("long i, intransitive", cjILong, false, true,
        "dormire servire oboedire venire advenire pervenire saevire", Ordinary, 1);
    row("short i", cjIShort, false, false,
        "capere accipere recipere excipere suscipere decipere percipere praecipere incipere "
        "conficere interficere efficere perficere afficere iacere conicere fugere effugere "
        "cupere rapere eripere parere aspicere conspicere respicere fodere");
    // facere is noted although it is not intransitive: its note names fieri as its passive.
    row("facere, passive of fieri", cjIShort, false, true, "facere");
    row("consonant", cjConsonant, false, false,
        "regere dicere ducere adducere educere scribere mittere dimittere amittere promittere "
        "committere permittere petere quaerere ponere componere deponere proponere agere cogere "
        "legere intellegere neglegere diligere vincere relinquere bibere credere reddere "
        "tradere vendere perdere prodere addere condere ostendere defendere incendere ascendere "
        "contendere caedere occidere discere poscere cognoscere gerere trahere vehere claudere "
        "ludere laedere concedere premere opprimere emere sumere consumere contemnere colere "
        "alere consulere tegere iungere cingere fingere pingere frangere tangere pellere "
        "expellere fallere canere solvere volvere metuere statuere constituere instituere "
        "tribuere minuere induere arcessere lacessere sinere desinere spernere cernere "
        "decernere fundere rumpere vertere convertere dividere spargere struere instruere "
        "sternere");
    row("consonant, intransitive", cjConsonant, false, true,
        "descendere cadere currere crescere ignoscere quiescere vivere cedere discedere "
        "accedere procedere surgere pergere ruere fluere",
        Ordinary, 1);
    // Irregular verbs match with conjugation -1, so their Conjugation is never compared.
    row("irregular", -1, true, false,
        "esse posse prodesse abesse adesse deesse interesse praeesse superesse ire abire adire "
        "exire redire transire perire ferre afferre auferre conferre inferre offerre referre "
        "transferre velle nolle malle");
    // fieri is irregular, noted and SemiDeponent. Among the irregular rows it is the one with a
    // voice other than Ordinary.
    row("fieri", -1, true, true, "fieri", SemiDeponent);
    // Deponents are noted in every class and match whatever their intransitive flag is.
    row("deponents, a", cjA, false, true,
        "conari hortari cohortari arbitrari comitari minari mirari admirari imitari laetari "
        "morari precari venari versari opinari populari cunctari consolari recordari",
        Deponent, -1);
    row("deponents, e", cjE, false, true,
        "vereri tueri intueri polliceri mereri fateri confiteri reri", Deponent, -1);
    row("deponents, long i", cjILong, false, true,
        "largiri partiri mentiri blandiri experiri potiri metiri assentiri", Deponent, -1);
    row("deponents, short i", cjIShort, false, true,
        "oriri pati perpeti mori aggredi egredi ingredi progredi regredi", Deponent, -1);
    row("deponents, consonant", cjConsonant, false, true,
        "sequi consequi persequi loqui colloqui uti frui fungi nasci proficisci oblivisci queri "
        "ulcisci adipisci irasci labi amplecti",
        Deponent, -1);
    // Semi-deponents are not irregular, and they match any conjugation.
    row("semi-deponents", -1, false, true, "audere gaudere solere fidere confidere diffidere",
        SemiDeponent, -1);
}

// Every line of the built-in list reads as a verb without a message, and
// as the class, voice and mark its row names.
void TestVocabulary::basicVerbs() {
    QFETCH(int, conjugation);
    QFETCH(bool, irregular);
    QFETCH(bool, noted);
    QFETCH(int, voice);
    QFETCH(int, intransitive);
    QFETCH(QByteArray, headwords);
    // The predicate demands every column at once. A clean line that fits a different combination
    // is left out of this row.
    QCOMPARE(BasicHeadwords(BasicVerbLines(), TVocabularyKind::Verb,
                            [&](const TVocabularyEntry& entry) {
                                return entry.IrregularBase.has_value() == irregular &&
                                       !entry.Note.empty() == noted && int(entry.Voice) == voice &&
                                       (intransitive < 0 ||
                                        int(entry.Intransitive) == intransitive) &&
                                       (conjugation < 0 || entry.Conjugation == conjugation);
                            }),
             Sorted(headwords));
}

void TestVocabulary::basicNouns_data() {
    QTest::addColumn<int>("declClass");
    QTest::addColumn<bool>("noted");
    QTest::addColumn<QByteArray>("headwords");
    QTest::addColumn<bool>("pluralOnly");
    // The lambda pushes its values in the addColumn order (declClass, noted, headwords,
    // pluralOnly), because QTest takes the row values by position.
    auto row = [](const char* name, int declClass, bool noted, const char* headwords,
                  bool pluralOnly = false) {
        QTest::newRow(name) << declClass << noted << QByteArray(headwords) << pluralOnly;
    };
    // Each row name is the class number its enum stands for, matching the numbers in nouns_data.
    row("1", aoFeminine, false,
        "puella femina amica domina serva aqua terra via silva villa insula porta vita fama "
        "fortuna gloria patria provincia pecunia causa cura poena praeda pugna victoria lingua "
        "sententia epistula fabula ira copia hora ara cena umbra luna stella unda memoria");
    // Masculine first-declension nouns carry a note, as humus does below for a feminine
    // second-declension noun.
    row("1, masculine", aoFeminine, true, "agricola nauta poeta incola pirata scriba");
    row("2", aoMasculine, false,
        "servus dominus amicus inimicus equus animus annus campus filius gladius hortus ludus "
        "murus populus numerus oculus nuntius socius ventus cibus lupus mundus legatus medicus "
        "morbus modus somnus fluvius puer ager magister liber faber vir");
    row("2, feminine", aoMasculine, true, "humus");
    row("4", aoNeuter, false,
        "donum bellum forum templum oppidum periculum verbum consilium auxilium imperium regnum "
        "signum frumentum officium praemium proelium studium aedificium vinum saxum caelum "
        "gaudium odium exemplum spectaculum ingenium initium negotium otium tectum vinculum");
    row("5", eDeclension, false, "res dies spes fides acies facies meridies species glacies");
    row("6", uMascFem, false,
        "fructus senatus exercitus metus cursus manus impetus magistratus usus casus motus sensus "
        "equitatus adventus reditus exitus tumultus gradus currus vultus spiritus fluctus");
    row("7", uNeuter, false, "cornu genu gelu");
    row("8", kMascFem, false,
        "consul rex lex vox pax lux dux miles homo virgo imago ordo orator senator imperator "
        "mercator victor auctor uxor soror amor labor timor dolor clamor mos flos honor sol "
        "mulier arbor carcer civitas libertas aetas voluptas virtus salus servitus multitudo "
        "magnitudo legio natio oratio ratio regio religio sermo leo princeps comes eques pedes "
        "hospes sacerdos custos pes grex iudex hiems sanguis pater mater frater canis iuvenis "
        "senex");
    row("10", kNeuter, false,
        "nomen corpus tempus flumen carmen litus genus opus onus vulnus scelus foedus iter caput "
        "ius crimen agmen lumen numen frigus pecus facinus munus os aes marmor aequor sidus "
        "pectus nemus");
    row("11", mixedClass, false,
        "civis navis hostis nubes finis ignis collis orbis classis avis ovis vallis auris vestis "
        "piscis testis caedes clades moles aedes vulpes rupes urbs pars gens nox mons ars mors "
        "dens fons pons frons arx mens cliens serpens sors cohors");
    row("12", iMascFem, false, "turris securis puppis sitis febris tussis");
    row("13", iNeuter, false, "mare animal exemplar cubile sedile rete vectigal tribunal calcar");
    // Plural-only rows carry no note and require PluralOnly set; every other row requires it
    // clear.
    row("1, plural only", aoFeminine, false,
        "divitiae insidiae tenebrae nuptiae angustiae indutiae minae reliquiae feriae cunae", true);
    row("2, plural only", aoMasculine, false, "liberi posteri", true);
    row("4, plural only", aoNeuter, false, "arma castra", true);
    row("6, plural only", uMascFem, false, "Idus", true);
    row("8, plural only", kMascFem, false, "maiores", true);
    row("11, plural only", mixedClass, false, "manes", true);
    row("13, plural only", iNeuter, false, "moenia", true);
}

// Every line of the built-in list reads as a noun without a message, and
// as the class its row names; only nouns whose gender the class buttons
// cannot show carry a note.
void TestVocabulary::basicNouns() {
    QFETCH(int, declClass);
    QFETCH(bool, noted);
    QFETCH(QByteArray, headwords);
    QFETCH(bool, pluralOnly);
    QCOMPARE(BasicHeadwords(BasicNounLines(), TVocabularyKind::Noun,
                            [&](const TVocabularyEntry& entry) {
                                // DeclClass is compared with the int column, and PluralOnly keeps
                                // plural-only nouns out of the singular row of the same class.
                                return entry.DeclClass == declClass &&
                                       !entry.Note.empty() == noted &&
                                       entry.PluralOnly == pluralOnly;
                            }),
             Sorted(headwords));
}

// Lines of every kind of verb, read and built: one cell of the tables
// (tense, person, voice, mood) or of the nominal forms that decides.
void TestVocabulary::verbKinds_data() {
    // expected holds the exact form, with "—" wherever the verb has no such form.
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QByteArray>("cell");
    QTest::addColumn<QByteArray>("expected");
    // A cell takes one of two shapes. For the tables it is four words: tense name, person 0 to 6,
    // act or pass, ind or subj. Otherwise it is one word naming a nominal cell. For example,
    // venire gives "venitur" for person 3 passive but "—" for person 1, and "ventum est" in the
    // perfect, while invenire has full passive plurals such as "inventi sunt".
    const struct {
        const char* Line;
        const char* Cell; // "present 3 pass subj" or a nominal cell's name
        // The rows also fix lines read in unusual orders (secutus sum first), two verbs sharing an
        // infinitive (parere with pareo or pario), fit as facere's passive beside conficere's own
        // conficior, and the short imperatives dic, fac, adduc and affer.
        const char* Expected;
    } rows[] = {
        {"cōnārī, cōnor, cōnātus sum: versuchen", "present 2 act ind", "conaris"},
        {"cōnārī, cōnor, cōnātus sum: versuchen", "perfect 3 act subj", "conatus sit"},
        {"cōnārī, cōnor, cōnātus sum: versuchen", "present 1 pass ind", "—"},
        {"cōnārī, cōnor, cōnātus sum: versuchen", "ImpPl", "conamini"},
        {"sequor, sequī, secūtus sum", "present 2 act ind", "sequeris"},
        {"sequor, sequī, secūtus sum", "future1 1 act ind", "sequar"},
        {"secutus sum, sequi, sequor", "perfect 1 act ind", "secutus sum"},
        {"patī, patior, passus sum", "present 6 act ind", "patiuntur"},
        {"patī, patior, passus sum", "present 0 act ind", "pati"},
        {"morī, morior, mortuus sum, moritūrus", "PFA", "moriturus, -a, -um"},
        {"morī, morior, mortuus sum, moritūrus", "future1 0 act ind", "moriturus esse"},
        {"orīrī, orior, ortus sum", "present 0 act ind", "oriri"},
        {"orīrī, orior, ortus sum", "present 2 act ind", "oreris"},
        {"orīrī, orior, ortus sum", "present 3 act ind", "oritur"},
        {"experīrī, experior, expertus sum", "present 2 act ind", "experiris"},
        {"experīrī, experior, expertus sum", "ImpSg", "experire"},
        {"proficīscī, proficīscor, profectus sum", "imperfect 1 act subj", "proficiscerer"},
        {"verērī, vereor, veritus sum", "present 1 act subj", "verear"},
        {"querī, queror, questus sum", "present 2 act ind", "quereris"},
        {"audēre, audeō, ausus sum", "present 1 act ind", "audeo"},
        {"audēre, audeō, ausus sum", "pluperfect 1 act ind", "ausus eram"},
        {"audēre, audeō, ausus sum", "perfect 1 act subj", "ausus sim"},
        {"audēre, audeō, ausus sum", "present 1 pass ind", "—"},
        {"gaudēre, gaudeō, gāvīsus sum", "future2 3 act ind", "gavisus erit"},
        {"solēre, soleō, solitus sum", "imperfect 3 act ind", "solebat"},
        {"fīdere, fīdō, fīsus sum", "perfect 1 act ind", "fisus sum"},
        {"confidere, confido, confisus sum", "PPerfDep", "confisus, -a, -um"},
        {"fierī, fīō, factus sum: werden, geschehen", "present 6 act ind", "fiunt"},
        {"fierī, fīō, factus sum: werden, geschehen", "imperfect 1 act subj", "fierem"},
        {"fierī, fīō, factus sum: werden, geschehen", "future1 2 act ind", "fies"},
        {"fierī, fīō, factus sum: werden, geschehen", "perfect 1 act ind", "factus sum"},
        {"facere, facio, feci, factum", "present 3 pass ind", "fit"},
        {"facere, facio, feci, factum", "ImpSg", "fac"},
        {"patefacere, patefacio, patefeci, patefactum", "present 1 pass ind", "patefio"},
        {"conficere, conficio, confeci, confectum", "present 1 pass ind", "conficior"},
        {"conficere, conficio, confeci, confectum", "ImpSg", "confice"},
        {"dicere, dico, dixi, dictum", "ImpSg", "dic"},
        {"adducere, adduco, adduxi, adductum", "ImpSg", "adduc"},
        {"abesse, absum, afui, afuturus", "PPA", "absens, absentis"},
        {"praeesse, praesum, praefui, praefuturus", "PPA", "praesens, praesentis"},
        {"esse, sum, fui, futurus", "ImpPl", "este"},
        {"esse, sum, fui, futurus", "PFA", "futurus, -a, -um"},
        {"posse, possum, potui", "PPA", "—"},
        {"ire, eo, ii, itum", "Gerundium", "eundi, eundo, ad eundum, eundo"},
        {"redire, redeo, redii, reditum", "ImpSg", "redi"},
        {"afferre, affero, attuli, allatum", "ImpSg", "affer"},
        {"ferre, fero, tuli, latum", "PPP", "latus, -a, -um"},
        {"nolle, nolo, nolui", "ImpPl", "nolite"},
        {"velle, volo, volui", "PPA", "volens, volentis"},
        {"malle, malo, malui", "PPA", "—"},
        {"fugere, fugio, fugi, fugiturus", "perfect 1 pass ind", "—"},
        {"fugere, fugio, fugi, fugiturus", "PFA", "fugiturus, -a, -um"},
        {"laudare, laudo, laudavi", "pluperfect 3 pass subj", "—"},
        {"laudare, laudo, laudavi, —", "InfPerfPass", "—"},
        {"laudare, laudo, laudavi", "PFA", "—"},
        {"venire, venio, veni, ventum: kommen", "present 3 pass ind", "venitur"},
        {"venire, venio, veni, ventum: kommen", "present 1 pass ind", "—"},
        {"venire, venio, veni, ventum: kommen", "perfect 3 pass ind", "ventum est"},
        {"venire, venio, veni, ventum: kommen", "perfect 6 pass ind", "—"},
        {"venire, venio, veni, ventum: kommen", "PPP", "—"},
        {"invenire, invenio, inveni, inventum", "perfect 6 pass ind", "inventi sunt"},
        {"parere, pareo, parui, —", "present 1 pass ind", "—"},
        {"parere, pario, peperi, partum", "present 1 pass ind", "parior"},
        {"capere, capio, cepi, captum", "PPA", "capiens, capientis"},
        {"audire, audio, audivi, auditum", "Gerundivum", "audiendus, -a, -um"},
        {"regere, rego, rexi, rectum", "Gerundivum", "regendus, -a, -um"},
    };
    // addRow builds each name from the line and the cell, so rows on the same line stay distinct.
    for (const auto& row : rows) {
        QTest::addRow("%s | %s", row.Line, row.Cell)
            << QByteArray(row.Line) << QByteArray(row.Cell) << QByteArray(row.Expected);
    }
}

void TestVocabulary::verbKinds() {
    QFETCH(QByteArray, line);
    QFETCH(QByteArray, cell);
    QFETCH(QByteArray, expected);
    const TVocabularyEntry entry = ReadVocabularyLine(Line(line));
    // QVERIFY2 shows the reader's message when the line does not read as a verb.
    QVERIFY2(entry.Kind == TVocabularyKind::Verb, entry.Message.c_str());
    const TVerb verb = VerbOf(entry);
    const QList<QByteArray> parts = cell.split(' ');
    // A one-word cell names a nominal form; any other cell is treated as a four-word table cell.
    if (parts.size() == 1) {
        // NominalFormsOf gets the verb and the kind derived from the entry; its result is indexed
        // by position.
        const TNominalForms forms = NominalFormsOf(verb, VerbKindOf(entry));
        for (std::size_t at = 0; at < NominalCellCount; ++at) {
            // The names must follow the positions of TNominalForms, because a name's index here is
            // the index used into forms.
            const QByteArray names[] = {"InfPraesAkt", "InfPraesPass", "InfPerfAkt", "InfPerfPass",
                                        "InfFutAkt",   "PPA",          "PPP",        "PPerfDep",
                                        "PFA",         "ImpSg",        "ImpPl",      "Gerundium",
                                        "Gerundivum"};
            if (names[at] == cell) {
                QCOMPARE(QByteArray::fromStdString(forms[at]), expected);
                return;
            }
        }
        // A name not in the list fails the row instead of letting it pass.
        QFAIL("unknown cell");
    }
    // Each tense name pairs with the function at the same index in functions.
    const QByteArrayList operations{"present",    "imperfect", "perfect",
                                    "pluperfect", "future1",   "future2"};
    const TFormOperation functions[] = {PresentForm,    ImperfektForm, PerfektForm,
                                        PluperfektForm, Futur1Form,    Futur2Form};
    // indexOf gives -1 for an unknown tense name, which the check below rejects before the array
    // is indexed.
    const auto operation = operations.indexOf(parts[0]);
    QVERIFY(operation >= 0);
    // For example, "perfect 3 act subj" calls PerfektForm with person 3, passive false and
    // subjunctive true, and for conari it must give "conatus sit". Any voice word other than pass
    // means active, and any mood word other than subj means indicative.
    QCOMPARE(QByteArray::fromStdString(
                 functions[operation](verb, static_cast<std::uint8_t>(parts[1].toInt()),
                                      parts[2] == "pass", parts[3] == "subj")),
             expected);
}

// Builds main without creating an application object. The moc include supplies the meta-object
// code for the Q_OBJECT class declared above.
QTEST_APPLESS_MAIN(TestVocabulary)
#include "tst_vocabulary.moc"

// Determining a typed form or sentence: every analysis, in order, and no
// other. `list` are the lines of a word list beside the basic vocabulary;
// a line the basic vocabulary has already counts once.
void TestVocabulary::determines_data() {
    // list holds vocabulary lines read beside the basic vocabulary. expected gives every analysis
    // in the order DetermineText returns it, as "typed=headword: analysis", followed by the school
    // form in brackets when there is one.
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArrayList>("list");
    QTest::addColumn<QByteArrayList>("expected");
    const QByteArrayList none;
    QTest::newRow("laudaveris")
        << QByteArray("laudaveris") << none
        << QByteArrayList{"laudaveris=laudare: 2. Person Singular Konjunktiv Perfekt Aktiv",
                          "laudaveris=laudare: 2. Person Singular Indikativ Futur II Aktiv"};
    // The typed form keeps its long mark in the output while it is matched to res.
    QTest::newRow("rebus") << QByteArray("rēbus") << none
                           << QByteArrayList{"rēbus=res: Dativ Plural",
                                             "rēbus=res: Ablativ Plural"};
    // The surrounding spaces are dropped, but the typed capital stays in the output.
    QTest::newRow("urbi") << QByteArray(" Urbi ") << none
                          << QByteArrayList{"Urbi=urbs: Dativ Singular"};
    QTest::newRow("mare") << QByteArray("mare") << none
                          << QByteArrayList{"mare=mare: Nominativ Singular",
                                            "mare=mare: Akkusativ Singular"};
    QTest::newRow("templa") << QByteArray("templa") << none
                            << QByteArrayList{"templa=templum: Nominativ Plural",
                                              "templa=templum: Akkusativ Plural"};
    QTest::newRow("laudari") << QByteArray("laudari") << none
                             << QByteArrayList{"laudari=laudare: Infinitiv Präsens Passiv"};
    QTest::newRow("amatus")
        << QByteArray("amatus") << none
        << QByteArrayList{"amatus=amare: Partizip Perfekt Passiv, Nominativ Singular maskulin"};
    QTest::newRow("audi") << QByteArray("audi") << none
                          << QByteArrayList{"audi=audire: Imperativ Singular"};
    QTest::newRow("i") << QByteArray("i") << none << QByteArrayList{"i=ire: Imperativ Singular"};
    // laudare is also a variant of the second person singular passive. That analysis comes first
    // and shows laudaris as the school form.
    QTest::newRow("variant for the present passive")
        << QByteArray("laudare") << none
        << QByteArrayList{"laudare=laudare: 2. Person Singular Indikativ Präsens Passiv (laudaris)",
                          "laudare=laudare: Infinitiv Präsens Aktiv"};
    // laudarunt is matched as a short perfect and shown with its full form laudaverunt.
    QTest::newRow("short perfect")
        << QByteArray("laudarunt") << none
        << QByteArrayList{
               "laudarunt=laudare: 3. Person Plural Indikativ Perfekt Aktiv (laudaverunt)"};
    // The doubled space stays in the typed text while the two words are analysed as one form.
    QTest::newRow("perfect passive, feminine")
        << QByteArray("laudata  est") << none
        << QByteArrayList{"laudata  est=laudare: 3. Person Singular Indikativ Perfekt Passiv"};
    // A deponent's analysis names no voice.
    QTest::newRow("deponent without voice")
        << QByteArray("conabamini") << none
        << QByteArrayList{"conabamini=conari: 2. Person Plural Indikativ Imperfekt"};
    QTest::newRow("impersonal passive")
        << QByteArray("ventum est") << none
        << QByteArrayList{"ventum est=venire: 3. Person Singular Indikativ Perfekt Passiv"};
    // veniris gives no analysis because venire has only the impersonal passive; the word then
    // counts as unknown.
    QTest::newRow("no personal passive") << QByteArray("veniris") << none << QByteArrayList{};
    QTest::newRow("present participle")
        << QByteArray("euntem") << none
        << QByteArrayList{"euntem=ire: Partizip Präsens Aktiv, Akkusativ Singular maskulin",
                          "euntem=ire: Partizip Präsens Aktiv, Akkusativ Singular feminin"};
    QTest::newRow("gerund and gerundive")
        << QByteArray("laudando") << none
        << QByteArrayList{"laudando=laudare: Gerundium, Dativ",
                          "laudando=laudare: Gerundium, Ablativ",
                          "laudando=laudare: Gerundivum, Dativ Singular maskulin",
                          "laudando=laudare: Gerundivum, Ablativ Singular maskulin",
                          "laudando=laudare: Gerundivum, Dativ Singular neutrum",
                          "laudando=laudare: Gerundivum, Ablativ Singular neutrum"};
    QTest::newRow("infinitive with esse")
        << QByteArray("laudatas esse") << none
        << QByteArrayList{"laudatas esse=laudare: Infinitiv Perfekt Passiv"};
    // Each word of a sentence is analysed in turn and the full stop is dropped. A word with two
    // analyses gives two lines.
    QTest::newRow("sentence")
        << QByteArray("Milites hostium urbem oppugnaverunt.") << none
        << QByteArrayList{"Milites=miles: Nominativ Plural", "Milites=miles: Akkusativ Plural",
                          "hostium=hostis: Genitiv Plural", "urbem=urbs: Akkusativ Singular",
                          "oppugnaverunt=oppugnare: 3. Person Plural Indikativ Perfekt Aktiv"};
    // capta gets its participle readings first, then capta est its perfect passive, then est its
    // own reading. The quotation marks are dropped.
    QTest::newRow("sentence with a two-word form")
        << QByteArray("„Urbs capta est“") << none
        << QByteArrayList{"Urbs=urbs: Nominativ Singular",
                          "capta=capere: Partizip Perfekt Passiv, Nominativ Singular feminin",
                          "capta=capere: Partizip Perfekt Passiv, Ablativ Singular feminin",
                          "capta=capere: Partizip Perfekt Passiv, Nominativ Plural neutrum",
                          "capta=capere: Partizip Perfekt Passiv, Akkusativ Plural neutrum",
                          "capta est=capere: 3. Person Singular Indikativ Perfekt Passiv",
                          "est=esse: 3. Person Singular Indikativ Präsens Aktiv"};
    // melius is found under bonus both as a comparative and as an adverb.
    QTest::newRow("adjective, comparative and adverb")
        << QByteArray("melius") << none
        << QByteArrayList{"melius=bonus: Komparativ, Nominativ Singular neutrum",
                          "melius=bonus: Komparativ, Akkusativ Singular neutrum",
                          "melius=bonus: Adverb Komparativ"};
    QTest::newRow("adjective, superlative adverb")
        << QByteArray("pulcherrime") << none
        << QByteArrayList{"pulcherrime=pulcher: Adverb Superlativ"};
    QTest::newRow("personal pronoun, no gender")
        << QByteArray("nobis") << none
        << QByteArrayList{"nobis=ego: Dativ Plural", "nobis=ego: Ablativ Plural"};
    // nostrum has readings under two headwords: the possessive noster first, ego last.
    QTest::newRow("pronoun and possessive")
        << QByteArray("nostrum") << none
        << QByteArrayList{"nostrum=noster: Akkusativ Singular maskulin",
                          "nostrum=noster: Nominativ Singular neutrum",
                          "nostrum=noster: Akkusativ Singular neutrum",
                          "nostrum=ego: Genitiv Plural"};
    QTest::newRow("unknown word") << QByteArray("xyz") << none << QByteArrayList{};
    QTest::newRow("word of the list")
        << QByteArray("saltavit") << QByteArrayList{"saltāre, saltō, saltāvī, saltātum: tanzen"}
        << QByteArrayList{"saltavit=saltare: 3. Person Singular Indikativ Perfekt Aktiv"};
    // Both list lines are urbs, which the basic vocabulary already has, so urbi keeps the single
    // analysis it has without the list.
    QTest::newRow("list word of the basic vocabulary counts once")
        << QByteArray("urbi") << QByteArrayList{"urbs, urbis f.: Stadt", "urbs, urbis f.: Stadt"}
        << QByteArrayList{"urbi=urbs: Dativ Singular"};
    QTest::newRow("noun of the list")
        << QByteArray("rosis") << QByteArrayList{"rosa, rosae f.: Rose"}
        << QByteArrayList{"rosis=rosa: Dativ Plural", "rosis=rosa: Ablativ Plural"};
}

void TestVocabulary::determines() {
    QFETCH(QByteArray, text);
    QFETCH(QByteArrayList, list);
    QFETCH(QByteArrayList, expected);
    std::vector<TVocabularyEntry> words;
    for (const QByteArray& line : list) {
        // Each list line is read as it stands, without a kind, whatever message it may carry.
        words.push_back(ReadVocabularyLine(Line(line)));
    }
    // WordsNotIn drops the entries the basic index already holds. The rest form a second index
    // that DetermineText searches beside the basic one.
    const TFormIndex extra(WordsNotIn(words, BasicFormIndex()));
    const TTextDetermination found = DetermineText(Line(text), BasicFormIndex(), &extra);
    QByteArrayList lines;
    for (const TDetermination& line : found.Lines) {
        // Rebuilds the shape of the expected strings: typed words, '=', headword, ': ' and the
        // analysis.
        QByteArray shown =
            QByteArray::fromStdString(line.Typed + "=" + line.Headword + ": " + line.Text);
        // The school form is appended only when present, as in the laudarunt row.
        if (!line.SchoolForm.empty()) {
            shown += " (" + QByteArray::fromStdString(line.SchoolForm) + ")";
        }
        lines << shown;
    }
    QCOMPARE(lines, expected);
    // Unknown must be empty exactly when some analysis is expected. So the xyz and veniris rows
    // must report an unknown word, and every other row none.
    QCOMPARE(found.Unknown.empty(), !expected.isEmpty());
}
