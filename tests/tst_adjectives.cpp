// SPDX-License-Identifier: GPL-3.0-or-later
// Adjectives and pronouns: the lines a textbook prints with the cells that
// decide each kind, the comparison and adverbs, and every pronoun's
// paradigm as a printed grammar gives it.

#include "grammar/BasicVocabulary.h"
#include "grammar/Pronouns.h"
#include "grammar/Vocabulary.h"

#include <QtTest>

using namespace sermora;

namespace {

// The order follows the letters "PKS" in Value(), so a key's first letter found at position 0, 1
// or 2 in that string picks Positive, Comparative or Superlative here.
constexpr TDegree Degrees[] = {TDegree::Positive, TDegree::Comparative, TDegree::Superlative};

// "m1" -> the cell's index.
std::size_t Cell(const QByteArray& name) {
    // Only 'm' and 'f' are tested, so any other first letter, not just 'n', yields the neuter; the
    // digits after it become the cell number, so "f7" gives genderFeminine and 7.
    const TNounGender gender = name[0] == 'm'   ? genderMasculine
                               : name[0] == 'f' ? genderFeminine
                                                : genderNeuter;
    // toInt() on text that is not a number returns 0, so a malformed name still reaches CellIndex,
    // with cell number 0.
    return CellIndex(gender, static_cast<std::uint8_t>(name.mid(1).toInt()));
}

// One checked value: "K:m1" a cell of a degree (P, K, S), or one line of
// the comparison (Komparativ, Superlativ, Adverb, AdverbKomparativ,
// AdverbSuperlativ).
QByteArray Value(const TAdjective& adjective, const QByteArray& key) {
    // The whole comparison is built on every call, even when the key names a cell rather than a
    // line.
    const TComparison c = ComparisonOf(adjective);
    const std::map<QByteArray, std::string> lines = {{"Komparativ", c.Comparative},
                                                     {"Superlativ", c.Superlative},
                                                     {"Adverb", c.Adverb},
                                                     {"AdverbKomparativ", c.AdverbComparative},
                                                     {"AdverbSuperlativ", c.AdverbSuperlative}};
    // Keys in the line table are tried first, so a name such as "Komparativ" is never read as a
    // degree letter plus a cell.
    if (const auto line = lines.find(key); line != lines.end()) {
        return QByteArray::fromStdString(line->second);
    }
    // For "K:m4", 'K' sits at position 1, so Degrees[1] is Comparative, and key.mid(2) is "m4",
    // the fourth masculine cell.
    const int degree = QByteArray("PKS").indexOf(key[0]);
    return QByteArray::fromStdString(AdjectiveCells(adjective, Degrees[degree])[Cell(key.mid(2))]);
}

} // namespace

// Qt Test runs each private slot as a test; a slot whose name ends in _data fills the table of
// rows that its namesake then runs once per row.
class TestAdjectives : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void adjectives_data();
    void adjectives();
    void notAdjectives_data();
    void notAdjectives();
    void pronouns_data();
    void pronouns();
    void basicAdjectives();
};

void TestAdjectives::adjectives_data() {
    QTest::addColumn<QByteArray>("line");
    // "key=form; key=form": keys as Value() reads them.
    QTest::addColumn<QByteArray>("checks");
    // The vocabulary line itself names the row, so a failure report shows the exact line that was
    // read.
    auto row = [](const char* line, const char* checks) {
        QTest::newRow(line) << QByteArray(line) << QByteArray(checks);
    };
    // The text after the colon is the meaning; the checks cover cells of all three degrees and all
    // five comparison lines.
    row("bonus, bona, bonum: gut",
        "P:m1=bonus; P:f7=bonarum; P:n9=bona; K:m4=meliorem; K:n1=melius; S:f1=optima; "
        "Komparativ=melior, melius; Superlativ=optimus, -a, -um; Adverb=bene; "
        "AdverbKomparativ=melius; AdverbSuperlativ=optime");
    // The same word is also given with dashed endings and with bare endings, and both must give
    // the same forms as the full nominatives.
    row("bonus, -a, -um", "P:f1=bona; P:n4=bonum");
    row("bonus, a, um", "P:m2=boni; P:n6=bona");
    row("doctus, docta, doctum",
        "P:m5=docto; K:n4=doctius; K:m7=doctiorum; K:n6=doctiora; S:n8=doctissimis; "
        "Adverb=docte; AdverbKomparativ=doctius; AdverbSuperlativ=doctissime");
    row("miser, misera, miserum", "P:m2=miseri; P:f1=misera; K:m1=miserior; S:m1=miserrimus");
    row("miser, -era, -erum", "P:f1=misera; P:n1=miserum");
    row("līber, lībera, līberum", "P:m6=liberi; S:n1=liberrimum; Adverb=libere");
    row("pulcher, pulchra, pulchrum",
        "P:m1=pulcher; P:m2=pulchri; K:m1=pulchrior; S:m1=pulcherrimus; Adverb=pulchre");
    row("niger, -ra, -rum", "P:f3=nigrae; S:m1=nigerrimus");
    row("pulcher, -chra, -chrum", "P:f1=pulchra; P:n1=pulchrum; P:m2=pulchri");
    row("ācer, -cris, -cre", "P:f1=acris; P:n4=acre");
    row("ācer, ācris, ācre: scharf",
        "P:m1=acer; P:f1=acris; P:n1=acre; P:m5=acri; P:m7=acrium; P:n6=acria; "
        "Komparativ=acrior, acrius; Superlativ=acerrimus, -a, -um; Adverb=acriter; "
        "AdverbSuperlativ=acerrime");
    row("celer, celeris, celere", "P:m2=celeris; P:f7=celerum; S:m1=celerrimus; Adverb=celeriter");
    row("fortis, forte", "P:m1=fortis; P:f4=fortem; P:n4=forte; P:n9=fortia; Adverb=fortiter");
    row("fortis, -e", "P:n1=forte; K:m1=fortior");
    row("fēlīx, fēlīcis: glücklich",
        "P:n1=felix; P:n4=felix; P:m4=felicem; P:m5=felici; P:n7=felicium; Adverb=feliciter");
    row("fēlīx, Gen. fēlīcis", "P:m2=felicis");
    // "—" is the expected value for a comparison line, or a cell, that the word does not have.
    row("ingēns, ingentis", "P:n6=ingentia; Adverb=ingenter; Superlativ=—");
    row("prūdēns, prūdentis", "Adverb=prudenter; S:m1=prudentissimus");
    row("audax, audacis", "Adverb=audacter");
    row("vetus, veteris",
        "P:m5=vetere; P:m7=veterum; P:n6=vetera; Komparativ=vetustior, vetustius; "
        "Superlativ=veterrimus, -a, -um; Adverb=—");
    // The neuter plural cell is expected to be empty here, while the same cell of vetus is filled.
    row("dīves, dīvitis", "P:m5=divite; P:m7=divitum; P:n6=—; K:m1=divitior");
    row("pauper, pauperis", "P:f5=paupere; P:m7=pauperum; S:m1=pauperrimus");
    row("prīnceps, prīncipis", "P:m5=principe; P:m7=principum; Komparativ=—; Adverb=—");
    // This row checks a genitive in -ius and a dative in -i for the adjective, and expects no
    // comparative and no adverb.
    row("sōlus, sōla, sōlum", "P:m2=solius; P:f3=soli; P:n2=solius; Komparativ=—; Adverb=—");
    row("ūnus, ūna, ūnum", "P:f2=unius; P:n3=uni");
    // The genitive is expected as alterius, not a form built from alius itself; notAdjectives
    // refuses the same word with -um.
    row("alius, alia, aliud", "P:n1=aliud; P:n4=aliud; P:m2=alterius; P:m3=alii; K:m1=—");
    row("alter, altera, alterum", "P:f2=alterius; P:f1=altera");
    row("uter, utra, utrum", "P:m2=utrius; P:n1=utrum");
    row("neuter, neutra, neutrum", "P:m3=neutri");
    row("meus, mea, meum", "P:m1=meus; P:m6=mei; Superlativ=—");
    row("noster, nostra, nostrum", "P:f1=nostra; P:m2=nostri");
    row("malus, mala, malum",
        "Komparativ=peior, peius; S:m1=pessimus; Adverb=male; AdverbKomparativ=peius");
    // Irregular comparison: the comparative cells and adverbs come from other stems than the
    // positive.
    row("magnus, -a, -um", "K:f5=maiore; S:n1=maximum; Adverb=magnopere; AdverbKomparativ=magis");
    row("parvus, -a, -um", "Komparativ=minor, minus; S:m1=minimus; Adverb=parum");
    // In the comparative, the masculine singular cell is expected to be empty while the neuter
    // singular holds plus and pluris.
    row("multus, -a, -um",
        "K:n1=plus; K:n2=pluris; K:m1=—; K:m6=plures; K:n6=plura; K:f7=plurium; "
        "S:m1=plurimus; Adverb=multum; AdverbKomparativ=plus; AdverbSuperlativ=plurimum");
    row("facilis, facile", "S:m1=facillimus; Adverb=facile; AdverbSuperlativ=facillime");
    row("similis, simile", "S:f1=simillima");
    row("humilis, humile", "S:m1=humillimus");
    // Here the comparative and superlative are expected as two words, with magis or maxime before
    // the positive forms.
    row("idoneus, -a, -um", "K:m1=magis idoneus; K:f2=magis idoneae; "
                            "Komparativ=magis idoneus, -a, -um; "
                            "Superlativ=maxime idoneus, -a, -um; AdverbKomparativ=magis idonee");
    row("antiquus, -a, -um", "K:m1=antiquior");
    row("omnis, omne", "P:m7=omnium; Komparativ=—; Adverb=—");
    row("par, paris", "P:m5=pari; P:n6=paria; Komparativ=—; Adverb=pariter; AdverbKomparativ=—");
    row("particeps, participis", "P:m5=participe; K:m1=—; Adverb=—");
    row("concors, concordis", "P:m7=concordium; Adverb=concorditer");
    row("iners, inertis", "K:m1=inertior; Adverb=—");
}

void TestAdjectives::adjectives() {
    QFETCH(QByteArray, line);
    QFETCH(QByteArray, checks);
    const TVocabularyEntry entry = ReadVocabularyLine(line.toStdString());
    QCOMPARE(int(entry.Kind), int(TVocabularyKind::Adjective));
    // Each check is split only on ';' and then on '=', so expected forms may contain commas, as in
    // "melior, melius", but no ';' or '='.
    for (const QByteArray& check : checks.split(';')) {
        const QByteArrayList pair = check.trimmed().split('=');
        QCOMPARE(Value(entry.Adjective, pair[0]), pair[1]);
    }
    // In the other windows the line is named an adjective, not refused.
    QCOMPARE(int(ReadVocabularyLine(line.toStdString(), TVocabularyKind::Noun).Kind),
             int(TVocabularyKind::Adjective));
}

// Each row gives a line and the kind the reader must return for it: Refused for lines that look
// like adjectives but may not be read as one, or Noun or Verb for lines of another kind.
void TestAdjectives::notAdjectives_data() {
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<int>("kind");
    const int refused = int(TVocabularyKind::Refused);
    // Two forms with no gender are refused, while the felix-shaped line with "f." is read as a
    // noun.
    QTest::newRow("noun without gender") << QByteArray("rex, regis") << refused;
    QTest::newRow("noun like felix") << QByteArray("iudex, iudicis") << refused;
    QTest::newRow("noun like ingens") << QByteArray("parens, parentis") << refused;
    QTest::newRow("noun with gender")
        << QByteArray("felix, felicis f.") << int(TVocabularyKind::Noun);
    QTest::newRow("two nominatives only") << QByteArray("bonus, bona") << refused;
    QTest::newRow("endings that do not fit") << QByteArray("bonus, -is, -e") << refused;
    QTest::newRow("forms of another word") << QByteArray("bonus, mala, malum") << refused;
    // An ending that does not match the word's own pattern makes the whole line refused.
    QTest::newRow("alius with -um") << QByteArray("alius, alia, alium") << refused;
    QTest::newRow("verb") << QByteArray("laudare, laudo, laudavi") << int(TVocabularyKind::Verb);
    QTest::newRow("i-stem neuter") << QByteArray("mare, maris n.") << int(TVocabularyKind::Noun);
}

void TestAdjectives::notAdjectives() {
    QFETCH(QByteArray, line);
    QFETCH(int, kind);
    QCOMPARE(int(ReadVocabularyLine(line.toStdString()).Kind), kind);
}

void TestAdjectives::pronouns_data() {
    QTest::addColumn<QByteArray>("name");
    // The ten forms of each gender, separated by blanks ("—" where none).
    QTest::addColumn<QByteArray>("m");
    QTest::addColumn<QByteArray>("f");
    QTest::addColumn<QByteArray>("n");
    // Ten dashes stand for a gender with no forms; a null pointer passed to row() selects this
    // string.
    const QByteArray none = "— — — — — — — — — —";
    auto row = [&](const char* name, const char* m, const char* f, const char* n) {
        QTest::newRow(name) << QByteArray(name) << QByteArray(m) << (f ? QByteArray(f) : none)
                            << (n ? QByteArray(n) : none);
    };
    // Within a gender, the forms run nominative, genitive, dative, accusative, ablative, first
    // singular and then plural; "/" separates variants.
    row("ego, nos", "ego mei mihi me me nos nostri/nostrum nobis nos nobis", nullptr, nullptr);
    row("tu, vos", "tu tui tibi te te vos vestri/vestrum vobis vos vobis", nullptr, nullptr);
    row("sui, sibi, se", "— sui sibi se se — sui sibi se se", nullptr, nullptr);
    row("is, ea, id", "is eius ei eum eo ei/ii eorum eis/iis eos eis/iis",
        "ea eius ei eam ea eae earum eis/iis eas eis/iis",
        "id eius ei id eo ea eorum eis/iis ea eis/iis");
    row("hic, haec, hoc", "hic huius huic hunc hoc hi horum his hos his",
        "haec huius huic hanc hac hae harum his has his",
        "hoc huius huic hoc hoc haec horum his haec his");
    row("ille, illa, illud", "ille illius illi illum illo illi illorum illis illos illis",
        "illa illius illi illam illa illae illarum illis illas illis",
        "illud illius illi illud illo illa illorum illis illa illis");
    row("iste, ista, istud", "iste istius isti istum isto isti istorum istis istos istis",
        "ista istius isti istam ista istae istarum istis istas istis",
        "istud istius isti istud isto ista istorum istis ista istis");
    row("ipse, ipsa, ipsum", "ipse ipsius ipsi ipsum ipso ipsi ipsorum ipsis ipsos ipsis",
        "ipsa ipsius ipsi ipsam ipsa ipsae ipsarum ipsis ipsas ipsis",
        "ipsum ipsius ipsi ipsum ipso ipsa ipsorum ipsis ipsa ipsis");
    row("idem, eadem, idem",
        "idem eiusdem eidem eundem eodem eidem/iidem eorundem eisdem/iisdem eosdem eisdem/iisdem",
        "eadem eiusdem eidem eandem eadem eaedem earundem eisdem/iisdem easdem eisdem/iisdem",
        "idem eiusdem eidem idem eodem eadem eorundem eisdem/iisdem eadem eisdem/iisdem");
    row("qui, quae, quod", "qui cuius cui quem quo qui quorum quibus quos quibus",
        "quae cuius cui quam qua quae quarum quibus quas quibus",
        "quod cuius cui quod quo quae quorum quibus quae quibus");
    // The feminine singular is expected empty here, yet the feminine plural is filled.
    row("quis, quid", "quis cuius cui quem quo qui quorum quibus quos quibus",
        "— — — — — quae quarum quibus quas quibus",
        "quid cuius cui quid quo quae quorum quibus quae quibus");
    row("aliquis, aliquid",
        "aliquis alicuius alicui aliquem aliquo aliqui aliquorum aliquibus aliquos aliquibus",
        "— — — — — aliquae aliquarum aliquibus aliquas aliquibus",
        "aliquid alicuius alicui aliquid aliquo aliqua aliquorum aliquibus aliqua aliquibus");
}

void TestAdjectives::pronouns() {
    QFETCH(QByteArray, name);
    const auto pronouns = Pronouns();
    // Pronouns are looked up by their name, so each row's name must equal the library's name
    // exactly.
    const auto pronoun = std::find_if(pronouns.begin(), pronouns.end(),
                                      [&](const TPronoun& p) { return p.Name == name.data(); });
    // This check ends the test before the pointer is used, so a missing pronoun cannot be
    // dereferenced.
    QVERIFY(pronoun != pronouns.end());
    QFETCH(QByteArray, m);
    QFETCH(QByteArray, f);
    QFETCH(QByteArray, n);
    const QByteArray columns[] = {m, f, n};
    // The cells are laid out by gender in blocks of ten: Cells[g * 10 + i]. For hic, feminine
    // genitive plural is g = 1, i = 6, so Cells[16], which must be "harum".
    for (int g = 0; g < 3; ++g) {
        const QByteArray& expected = columns[g];
        QByteArrayList forms;
        for (int i = 0; i < 10; ++i) {
            forms << QByteArray::fromStdString(pronoun->Cells[g * 10 + i]);
        }
        // An empty cell is expected to hold the string "—", since the ten forms are joined with
        // blanks and compared as a whole.
        QCOMPARE(forms.join(' '), expected);
    }
}

// Every adjective of the basic vocabulary reads as one, with its meaning,
// and builds a form in every cell of the positive.
void TestAdjectives::basicAdjectives() {
    // The size check keeps the loop from passing when the list is empty or much too short.
    QVERIFY(BasicAdjectiveEntries().size() >= 100);
    for (const TVocabularyEntry& entry : BasicAdjectiveEntries()) {
        // The entry's message is shown in the failure report, which tells why the line was not
        // read as an adjective.
        QVERIFY2(entry.Kind == TVocabularyKind::Adjective, entry.Message.c_str());
        QVERIFY(!entry.Meaning.empty());
        for (const std::string& form : AdjectiveCells(entry.Adjective, TDegree::Positive)) {
            // The headword is shown when a cell is empty, so the report names the word that has
            // the gap.
            QVERIFY2(!form.empty(), entry.Headword.c_str());
        }
    }
}

// The test runs with no GUI application; the .moc include is needed because the Q_OBJECT class is
// declared in this file.
QTEST_GUILESS_MAIN(TestAdjectives)
#include "tst_adjectives.moc"
