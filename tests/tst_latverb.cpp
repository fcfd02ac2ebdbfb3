// SPDX-License-Identifier: GPL-3.0-or-later
// Conjugation engine: the worked paradigms, the answers that stand in for
// impossible forms, the 30-character cuts and the irregular-forms table.

#include "grammar/IrregularVerbs.h"
#include "grammar/LatVerb.h"
#include "grammar/NominalForms.h"
#include "grammar/Utf8.h"

#include <QtTest>

#include <algorithm>
#include <vector>

using namespace sermora;

namespace {

// Enumerator values index both Operations and OperationNames, and the loops in forms_data and
// irregularSlot walk them as plain ints from 0, so the order here must match both arrays.
enum TOperation { opPresent, opImperfect, opPerfect, opPluperfect, opFuture1, opFuture2 };
// Sizes both arrays below; it must equal the number of TOperation enumerators, or a loop up to it
// reads past the arrays.
constexpr int OperationCount = 6;

using TFormOperation = std::string (*)(const TVerb&, std::uint8_t, bool, bool);
// Each engine function takes the verb, the person as a byte, then passive and subjunctive flags,
// so a test can reach any tense through one index, e.g. Operations[opFuture1](verb, 2, false,
// false).
constexpr TFormOperation Operations[OperationCount] = {
    &PresentForm, &ImperfektForm, &PerfektForm, &PluperfektForm, &Futur1Form, &Futur2Form};
// Used only to build readable QTest row names and failure messages, in the same order as
// TOperation.
const char* const OperationNames[OperationCount] = {"present",    "imperfect", "perfect",
                                                    "pluperfect", "future1",   "future2"};

// The three stems and the class, in the order CreateVerb takes them, so one value describes a
// whole test verb.
struct TStems {
    const char* Present;
    const char* Perfect;
    const char* Supine;
    TConjugation Conjugation;
};

// The five verbs of the worked tables, one per class.
constexpr TStems Laud = {"laud", "laudav", "laudat", cjA};
constexpr TStems Terr = {"terr", "terru", "territ", cjE};
constexpr TStems Aud = {"aud", "audiv", "audit", cjILong};
constexpr TStems Cap = {"cap", "cep", "capt", cjIShort};
// Together with Laud, Terr, Aud and Cap, this is one verb per class; Cap and Reg have perfect
// stems that differ from the present stem, so those rows also check that the perfect forms read
// PerfectStem.
constexpr TStems Reg = {"reg", "rex", "rect", cjConsonant};

// One column of a worked table: the forms of persons 0 to 6, comma-separated.
struct TWorkedColumn {
    // Copied by value, so a column carries its stems and class with it.
    TStems Verb;
    TOperation Operation;
    bool Passive;
    bool Subjunctive;
    // Exactly seven forms joined by ", ", one per person from 0 to 6; forms_data checks the count.
    // Slot 0 is the infinitive where the tense has one, and otherwise the answer given for person
    // 0.
    const char* Forms;
};

// Names for the bool arguments, so table rows read as voice and mood and not as bare true/false.
constexpr bool Act = false, Pass = true, Ind = false, Subj = true;

// Each column expands into seven test rows, one per person; e.g. the first one gives "laudare" at
// person 0 and "laudant" at person 6.
const TWorkedColumn WorkedColumns[] = {
    // Present, all five classes.
    {Laud, opPresent, Act, Ind, "laudare, laudo, laudas, laudat, laudamus, laudatis, laudant"},
    {Laud, opPresent, Pass, Ind,
     "laudari, laudor, laudaris, laudatur, laudamur, laudamini, laudantur"},
    {Laud, opPresent, Act, Subj, "laudare, laudem, laudes, laudet, laudemus, laudetis, laudent"},
    {Laud, opPresent, Pass, Subj,
     "laudari, lauder, lauderis, laudetur, laudemur, laudemini, laudentur"},
    {Terr, opPresent, Act, Ind, "terrere, terreo, terres, terret, terremus, terretis, terrent"},
    {Terr, opPresent, Pass, Ind,
     "terreri, terreor, terreris, terretur, terremur, terremini, terrentur"},
    {Terr, opPresent, Act, Subj,
     "terrere, terream, terreas, terreat, terreamus, terreatis, terreant"},
    {Terr, opPresent, Pass, Subj,
     "terreri, terrear, terrearis, terreatur, terreamur, terreamini, terreantur"},
    {Aud, opPresent, Act, Ind, "audire, audio, audis, audit, audimus, auditis, audiunt"},
    {Aud, opPresent, Pass, Ind, "audiri, audior, audiris, auditur, audimur, audimini, audiuntur"},
    {Aud, opPresent, Act, Subj, "audire, audiam, audias, audiat, audiamus, audiatis, audiant"},
    {Aud, opPresent, Pass, Subj,
     "audiri, audiar, audiaris, audiatur, audiamur, audiamini, audiantur"},
    {Cap, opPresent, Act, Ind, "capere, capio, capis, capit, capimus, capitis, capiunt"},
    {Cap, opPresent, Pass, Ind, "capi, capior, caperis, capitur, capimur, capimini, capiuntur"},
    {Cap, opPresent, Act, Subj, "capere, capiam, capias, capiat, capiamus, capiatis, capiant"},
    {Cap, opPresent, Pass, Subj,
     "capi, capiar, capiaris, capiatur, capiamur, capiamini, capiantur"},
    {Reg, opPresent, Act, Ind, "regere, rego, regis, regit, regimus, regitis, regunt"},
    {Reg, opPresent, Pass, Ind, "regi, regor, regeris, regitur, regimur, regimini, reguntur"},
    {Reg, opPresent, Act, Subj, "regere, regam, regas, regat, regamus, regatis, regant"},
    {Reg, opPresent, Pass, Subj, "regi, regar, regaris, regatur, regamur, regamini, regantur"},
    // Perfect and pluperfect.
    {Laud, opPerfect, Act, Ind,
     "laudavisse, laudavi, laudavisti, laudavit, laudavimus, laudavistis, laudaverunt"},
    {Laud, opPerfect, Act, Subj,
     "laudavisse, laudaverim, laudaveris, laudaverit, laudaverimus, laudaveritis, laudaverint"},
    {Laud, opPerfect, Pass, Ind,
     "laudatus esse, laudatus sum, laudatus es, laudatus est, "
     "laudati sumus, laudati estis, laudati sunt"},
    {Laud, opPerfect, Pass, Subj,
     "laudatus esse, laudatus sim, laudatus sis, laudatus sit, "
     "laudati simus, laudati sitis, laudati sint"},
    {Laud, opPluperfect, Act, Ind,
     "wrong person, laudaveram, laudaveras, laudaverat, "
     "laudaveramus, laudaveratis, laudaverant"},
    {Laud, opPluperfect, Act, Subj,
     "wrong person, laudavissem, laudavisses, laudavisset, "
     "laudavissemus, laudavissetis, laudavissent"},
    {Laud, opPluperfect, Pass, Ind,
     "wrong person, laudatus eram, laudatus eras, laudatus erat, "
     "laudati eramus, laudati eratis, laudati erant"},
    {Laud, opPluperfect, Pass, Subj,
     "wrong person, laudatus essem, laudatus esses, "
     "laudatus esset, laudati essemus, laudati essetis, "
     "laudati essent"},
    // Future I, all five classes, and future II.
    {Laud, opFuture1, Act, Ind,
     "laudaturus esse, laudabo, laudabis, laudabit, laudabimus, laudabitis, laudabunt"},
    {Laud, opFuture1, Pass, Ind,
     "laudatus iri, laudabor, laudaberis, laudabitur, laudabimur, laudabimini, laudabuntur"},
    {Terr, opFuture1, Act, Ind,
     "territurus esse, terrebo, terrebis, terrebit, terrebimus, terrebitis, terrebunt"},
    {Terr, opFuture1, Pass, Ind,
     "territus iri, terrebor, terreberis, terrebitur, terrebimur, terrebimini, terrebuntur"},
    {Aud, opFuture1, Act, Ind,
     "auditurus esse, audiam, audies, audiet, audiemus, audietis, audient"},
    {Aud, opFuture1, Pass, Ind,
     "auditus iri, audiar, audieris, audietur, audiemur, audiemini, audientur"},
    {Cap, opFuture1, Act, Ind,
     "capturus esse, capiam, capies, capiet, capiemus, capietis, capient"},
    {Cap, opFuture1, Pass, Ind,
     "captus iri, capiar, capieris, capietur, capiemur, capiemini, capientur"},
    {Reg, opFuture1, Act, Ind, "recturus esse, regam, reges, reget, regemus, regetis, regent"},
    {Reg, opFuture1, Pass, Ind, "rectus iri, regar, regeris, regetur, regemur, regemini, regentur"},
    {Laud, opFuture2, Act, Ind,
     "wrong person, laudavero, laudaveris, laudaverit, laudaverimus, "
     "laudaveritis, laudaverint"},
    {Laud, opFuture2, Pass, Ind,
     "wrong person, laudatus ero, laudatus eris, laudatus erit, "
     "laudati erimus, laudati eritis, laudati erunt"},
};

// Single worked cells of the imperfect.
struct TWorkedCell {
    // Only the cells listed here are checked for the imperfect; the rest of its grid is covered
    // only by the person-0 and out-of-range rows in forms_data.
    TStems Verb;
    TOperation Operation;
    // A person from 0 to 6, as the operations take it.
    int Person;
    bool Passive;
    bool Subjunctive;
    const char* Form;
};

// Each entry becomes a row named "imperfect " followed by its expected form, so the form doubles
// as the row's label.
const TWorkedCell WorkedCells[] = {
    {Laud, opImperfect, 1, Act, Ind, "laudabam"},
    {Laud, opImperfect, 6, Act, Ind, "laudabant"},
    {Laud, opImperfect, 1, Act, Subj, "laudarem"},
    {Laud, opImperfect, 6, Pass, Subj, "laudarentur"},
    {Terr, opImperfect, 1, Act, Ind, "terrebam"},
    {Terr, opImperfect, 1, Act, Subj, "terrerem"},
    {Aud, opImperfect, 1, Act, Ind, "audiebam"},
    {Aud, opImperfect, 6, Act, Ind, "audiebant"},
    {Aud, opImperfect, 1, Act, Subj, "audirem"},
    {Cap, opImperfect, 1, Act, Ind, "capiebam"},
    {Cap, opImperfect, 1, Act, Subj, "caperem"},
    {Reg, opImperfect, 1, Act, Ind, "regebam"},
    {Reg, opImperfect, 1, Act, Subj, "regerem"},
    {Reg, opImperfect, 6, Pass, Ind, "regebantur"},
    {Laud, opImperfect, 1, Pass, Ind, "laudabar"},
    {Laud, opImperfect, 1, Pass, Subj, "laudarer"},
};

// One cell of the conjugation grid.
struct TCell {
    // Held as int so it can be compared directly with the loop counter op in irregularSlot.
    int Operation;
    bool Passive;
    bool Subjunctive;
    // Person 0 is the infinitive cell of the grid.
    int Person;
};
using TCells = std::vector<TCell>;

// Which cells slot 0 of an irregular-forms row stands in for.
enum TSlotZero {
    slotZeroInItsCell,   // the tense's infinitive cell of this mood and voice
    slotZeroInBothMoods, // the present infinitive, asked in either mood
    slotZeroNeverUsed,   // the cell is always composed
};

// The storage order of the irregular-forms rows, and what each replaces.
struct TRowUse {
    // Both the row index into a TIrregularForms table and its printed number in row names.
    TIrregularRow Row;
    TOperation Operation;
    bool Passive;
    bool Subjunctive;
    // Tells irregularSlot_data which cells a value in slot 0 must replace.
    TSlotZero SlotZero;
};

const TRowUse RowUses[] = {
    {rowPresentIndActive, opPresent, Act, Ind, slotZeroInBothMoods},
    {rowPresentIndPassive, opPresent, Pass, Ind, slotZeroInBothMoods},
    {rowPresentSubjActive, opPresent, Act, Subj, slotZeroNeverUsed},
    {rowPresentSubjPassive, opPresent, Pass, Subj, slotZeroNeverUsed},
    {rowImperfectIndActive, opImperfect, Act, Ind, slotZeroInItsCell},
    {rowImperfectIndPassive, opImperfect, Pass, Ind, slotZeroInItsCell},
    {rowImperfectSubjActive, opImperfect, Act, Subj, slotZeroInItsCell},
    {rowImperfectSubjPassive, opImperfect, Pass, Subj, slotZeroInItsCell},
    {rowPerfectIndActive, opPerfect, Act, Ind, slotZeroInItsCell},
    {rowPerfectIndPassive, opPerfect, Pass, Ind, slotZeroInItsCell},
    {rowPerfectSubjActive, opPerfect, Act, Subj, slotZeroInItsCell},
    {rowPerfectSubjPassive, opPerfect, Pass, Subj, slotZeroInItsCell},
    {rowPluperfectIndActive, opPluperfect, Act, Ind, slotZeroInItsCell},
    {rowPluperfectIndPassive, opPluperfect, Pass, Ind, slotZeroInItsCell},
    {rowPluperfectSubjActive, opPluperfect, Act, Subj, slotZeroInItsCell},
    {rowPluperfectSubjPassive, opPluperfect, Pass, Subj, slotZeroInItsCell},
    {rowFuture1Active, opFuture1, Act, Ind, slotZeroNeverUsed},
    {rowFuture1Passive, opFuture1, Pass, Ind, slotZeroNeverUsed},
    {rowFuture2Active, opFuture2, Act, Ind, slotZeroInItsCell},
    {rowFuture2Passive, opFuture2, Pass, Ind, slotZeroInItsCell},
};

// Turns engine output, read as UTF-8, into a QString, so that QCOMPARE prints both sides as text
// when a check fails.
QString Form(const std::string& text) {
    return QString::fromStdString(text);
}

// Builds multibyte input measured in characters; e.g. Repeated("ā", 29) has 29 characters but 58
// UTF-8 bytes.
QString Repeated(const char* text, int count) {
    return QString::fromUtf8(text).repeated(count);
}

// Every slot of every row gets the same text; with 20 rows of seven slots this gives the 140 slots
// named in forms_data. An empty text still builds a table, but forms() then passes no table at
// all.
TIrregularForms FilledTable(const std::string& text) {
    TIrregularForms table;
    for (auto& row : table) {
        row.fill(text);
    }
    return table;
}

} // namespace

// Needed so TCells can be a QTest column type, used by addColumn<TCells> and QFETCH in
// irregularSlot.
Q_DECLARE_METATYPE(TCells)

class TestLatVerb : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // QtTest calls each *_data slot first to build its rows, then runs the matching slot once per
    // row; each pair here shares its column names and types.
    void forms_data();
    void forms();
    void helpers_data();
    void helpers();
    void storedStems_data();
    void storedStems();
    void irregularSlot_data();
    void irregularSlot();
    void tableFlags_data();
    void tableFlags();
    // Has no data slot and runs once.
    void tableIsCopied();
    void verbKinds_data();
    void verbKinds();
    void nominalForms_data();
    void nominalForms();

private:
    // Takes the stems from a TStems value; the C strings become QStrings and the class becomes an
    // int, matching the column types.
    static void AddForm(const QByteArray& name, const TStems& verb, int operation, int person,
                        bool passive, bool subjunctive, const QString& expected,
                        const QString& irregular = {});
    // The rows with hand-made stems, such as over-long or multibyte ones, go through this overload
    // directly. An empty irregular text means no table.
    static void AddForm(const QByteArray& name, const QString& present, const QString& perfect,
                        const QString& supine, int conjugation, int operation, int person,
                        bool passive, bool subjunctive, const QString& expected,
                        const QString& irregular = {});
};

void TestLatVerb::AddForm(const QByteArray& name, const TStems& verb, int operation, int person,
                          bool passive, bool subjunctive, const QString& expected,
                          const QString& irregular) {
    // Forwards unchanged, so both overloads add identical rows.
    AddForm(name, verb.Present, verb.Perfect, verb.Supine, verb.Conjugation, operation, person,
            passive, subjunctive, expected, irregular);
}

void TestLatVerb::AddForm(const QByteArray& name, const QString& present, const QString& perfect,
                          const QString& supine, int conjugation, int operation, int person,
                          bool passive, bool subjunctive, const QString& expected,
                          const QString& irregular) {
    // The streaming order must follow the addColumn order in forms_data exactly; irregular comes
    // before expected there as well.
    QTest::newRow(name.constData()) << present << perfect << supine << conjugation << operation
                                    << person << passive << subjunctive << irregular << expected;
}

// Every cell of the worked tables, the stand-in answers and the cuts. A
// non-empty "irregular" column fills all 140 slots of a table with it.
void TestLatVerb::forms_data() {
    // Ten columns. AddForm fills them positionally, so adding or moving one means changing its
    // streaming chain too.
    QTest::addColumn<QString>("present");
    QTest::addColumn<QString>("perfect");
    QTest::addColumn<QString>("supine");
    QTest::addColumn<int>("conjugation");
    QTest::addColumn<int>("operation");
    QTest::addColumn<int>("person");
    QTest::addColumn<bool>("passive");
    QTest::addColumn<bool>("subjunctive");
    QTest::addColumn<QString>("irregular");
    QTest::addColumn<QString>("expected");

    for (const TWorkedColumn& column : WorkedColumns) {
        // Splitting on ", " keeps multiword forms such as "laudatus sum" whole, so a form itself
        // must never contain a comma followed by a space.
        const QStringList forms = QString::fromUtf8(column.Forms).split(QStringLiteral(", "));
        // A failing check here aborts the data slot, which catches a column with a missing or
        // extra form before any row is run.
        QCOMPARE(forms.size(), MaxPerson + 1);
        for (int person = 0; person <= MaxPerson; ++person) {
            // For example "laud perfect passive subj 3"; persons are appended as numbers so the
            // seven rows get distinct names.
            const QByteArray name =
                QByteArray(column.Verb.Present) + ' ' + OperationNames[column.Operation] +
                (column.Passive ? " passive" : " active") +
                (column.Subjunctive ? " subj " : " ind ") + QByteArray::number(person);
            // The expected form is the person's position in the split list.
            AddForm(name, column.Verb, column.Operation, person, column.Passive, column.Subjunctive,
                    forms[person]);
        }
    }
    // Imperfect cells are added one by one, not as full columns.
    for (const TWorkedCell& cell : WorkedCells) {
        AddForm(QByteArray("imperfect ") + cell.Form, cell.Verb, cell.Operation, cell.Person,
                cell.Passive, cell.Subjunctive, QString::fromUtf8(cell.Form));
    }

    // Persons above 6, with and without a table that has every slot filled.
    for (int op = 0; op < OperationCount; ++op) {
        // Bit 0 of voiceMood is passive and bit 1 is subjunctive: 0 is active indicative, 1
        // passive indicative, 2 active subjunctive, 3 passive subjunctive.
        for (int voiceMood = 0; voiceMood < 4; ++voiceMood) {
            const bool passive = voiceMood & 1, subjunctive = voiceMood & 2;
            const bool future = op == opFuture1 || op == opFuture2;
            // A missing mood outranks a bad person: a future subjunctive asked for person 7 still
            // answers "gibt's nicht", not "wrong person".
            const QString answer = (future && subjunctive) ? "gibt's nicht" : "wrong person";
            // 7 is the first person past 6, and 255 is the largest value the byte parameter can
            // hold.
            for (int person : {7, 255}) {
                for (const QString& table : {QString(), QStringLiteral("irr")}) {
                    AddForm(QByteArray(OperationNames[op]) + " vm" + QByteArray::number(voiceMood) +
                                " person " + QByteArray::number(person) +
                                (table.isEmpty() ? "" : " table"),
                            Laud, op, person, passive, subjunctive, answer, table);
                }
            }
            // These three tenses have no infinitive, so person 0 without a table answers "wrong
            // person". Future II subjunctive again answers "gibt's nicht" first.
            if (op == opImperfect || op == opPluperfect || op == opFuture2) {
                AddForm(QByteArray(OperationNames[op]) + " vm" + QByteArray::number(voiceMood) +
                            " person 0",
                        Laud, op, 0, passive, subjunctive,
                        (op == opFuture2 && subjunctive) ? "gibt's nicht" : "wrong person");
            }
        }
    }
    // The futures have no subjunctive, but future I keeps its infinitive.
    for (int person = 1; person <= MaxPerson; ++person) {
        // Persons 1 to 6 of both futures in the subjunctive, in either voice.
        const QByteArray p = QByteArray::number(person);
        AddForm("future1 subj active " + p, Laud, opFuture1, person, Act, Subj, "gibt's nicht");
        AddForm("future1 subj passive " + p, Laud, opFuture1, person, Pass, Subj, "gibt's nicht");
        AddForm("future2 subj active " + p, Laud, opFuture2, person, Act, Subj, "gibt's nicht");
        AddForm("future2 subj passive " + p, Laud, opFuture2, person, Pass, Subj, "gibt's nicht");
    }
    AddForm("future1 subj active 0", Laud, opFuture1, 0, Act, Subj, "laudaturus esse");
    AddForm("future1 subj passive 0", Laud, opFuture1, 0, Pass, Subj, "laudatus iri");

    // Empty stems: "*" for perfect and supine, nothing for the present stem.
    const TStems noPerfect = {"laud", "", "laudat", cjA};
    const TStems noSupine = {"laud", "laudav", "", cjA};
    const TStems noPresent = {"", "laudav", "laudat", cjA};
    // An empty perfect stem is replaced by "*", and the ending follows it: "*" + "isse".
    AddForm("empty perfect perfect 0", noPerfect, opPerfect, 0, Act, Ind, "*isse");
    AddForm("empty perfect perfect 2", noPerfect, opPerfect, 2, Act, Ind, "*isti");
    AddForm("empty perfect perfect subj 6", noPerfect, opPerfect, 6, Act, Subj, "*erint");
    AddForm("empty perfect pluperfect 1", noPerfect, opPluperfect, 1, Act, Subj, "*issem");
    AddForm("empty perfect future2 6", noPerfect, opFuture2, 6, Act, Ind, "*erint");
    // The passive perfect is built from the supine, so an empty perfect stem leaves it unchanged.
    AddForm("empty perfect passive unchanged", noPerfect, opPerfect, 1, Pass, Ind, "laudatus sum");
    // An empty supine gives the participle "*us" before the form of esse, and "*i" in the plural
    // cells below.
    AddForm("empty supine perfect 1", noSupine, opPerfect, 1, Pass, Ind, "*us sum");
    AddForm("empty supine perfect 6", noSupine, opPerfect, 6, Pass, Subj, "*i sint");
    AddForm("empty supine pluperfect 4", noSupine, opPluperfect, 4, Pass, Ind, "*i eramus");
    AddForm("empty supine future2 6", noSupine, opFuture2, 6, Pass, Ind, "*i erunt");
    AddForm("empty supine future1 active 0", noSupine, opFuture1, 0, Act, Ind, "*urus esse");
    AddForm("empty supine future1 passive 0", noSupine, opFuture1, 0, Pass, Ind, "*us iri");
    // An empty present stem gets no "*" at all, so only the bare first-class endings remain, one
    // per person from 0 to 6.
    const char* const bareEndings[] = {"are", "o", "as", "at", "amus", "atis", "ant"};
    for (int person = 0; person <= MaxPerson; ++person) {
        AddForm("empty present " + QByteArray::number(person), noPresent, opPresent, person, Act,
                Ind, bareEndings[person]);
    }
    AddForm("empty present future1", noPresent, opFuture1, 1, Act, Ind, "abo");

    // Cuts to 30 characters, counted in characters.
    const QString a35(35, 'a'), a30(30, 'a');
    // The stored stem is cut to 30 a's, and adding "o" would make 31, so the whole form is cut
    // back to 30 a's.
    AddForm("35-char present stem", a35, "", "", cjA, opPresent, 1, Act, Ind, a30);
    // 28 s + "i" + " essemus" has 37 characters; the cut keeps the first 30, 28 s + "i ",
    // including the trailing blank.
    AddForm("28-char supine pluperfect subj passive plural", "x", "y", QString(28, 's'), cjA,
            opPluperfect, 4, Pass, Subj, QString(28, 's') + "i ");
    // The participle 30 s + "us" is already cut to 30, so " sum" never appears.
    AddForm("30-char supine perfect passive", "x", "y", a30, cjA, opPerfect, 1, Pass, Ind, a30);
    AddForm("30-char supine future1 active 0", "x", "y", a30, cjA, opFuture1, 0, Act, Ind, a30);
    // 29 s + "us" is 31 characters and becomes 29 s + "u" before the auxiliary is added.
    AddForm("29-char supine participle cut", "x", "y", QString(29, 's'), cjA, opPerfect, 3, Pass,
            Ind, QString(29, 's') + "u");
    // 29 ā + "amus" is 33 characters and becomes 29 ā + "a". In bytes it would be 59, so the limit
    // counts characters, not bytes.
    AddForm("29 macrons + amus", Repeated("ā", 29), "", "", cjA, opPresent, 4, Act, Ind,
            Repeated("ā", 29) + "a");
    // 28 ā + "o" is 29 characters, under the limit, and stays whole.
    AddForm("28 macrons + o uncut", Repeated("ā", 28), "", "", cjA, opPresent, 1, Act, Ind,
            Repeated("ā", 28) + "o");
    // 29 three-byte euro signs + "isti" becomes 29 € + "i", 30 characters and 88 bytes.
    AddForm("29 euro signs + isti", "", Repeated("€", 29), "", cjA, opPerfect, 2, Act, Ind,
            Repeated("€", 29) + "i");
    // 28 four-byte characters + "i essemus" keeps 28 + "i ", 30 characters and 114 bytes; forms()
    // also checks that the cut split no sequence.
    AddForm("28 four-byte + i essemus", "", "", Repeated("𝔞", 28), cjA, opPluperfect, 4, Pass, Subj,
            Repeated("𝔞", 28) + "i ");
    // A two-byte character inside the stem does not disturb the ending: 11 characters, uncut.
    AddForm("macron inside stem", "lāud", "", "", cjA, opImperfect, 6, Pass, Subj, "lāudarentur");
    // A 35-character irregular slot is cut to 30 characters too, so table entries follow the same
    // limit as built forms.
    AddForm("35-char irregular slot", Laud, opPresent, 1, Act, Ind, a30, a35);

    // A class outside the five is read as the consonant class.
    AddForm("unknown class present", "reg", "rex", "rect", 9, opPresent, 6, Act, Ind, "regunt");
    AddForm("unknown class future1", "reg", "rex", "rect", 200, opFuture1, 2, Act, Ind, "reges");
}

void TestLatVerb::forms() {
    QFETCH(QString, present);
    QFETCH(QString, perfect);
    QFETCH(QString, supine);
    QFETCH(int, conjugation);
    QFETCH(int, operation);
    QFETCH(int, person);
    QFETCH(bool, passive);
    QFETCH(bool, subjunctive);
    QFETCH(QString, irregular);
    QFETCH(QString, expected);

    // Built for every row, but passed to CreateVerb only when the irregular column is non-empty.
    const TIrregularForms table = FilledTable(irregular.toStdString());
    const TVerb verb =
        CreateVerb(present.toStdString(), perfect.toStdString(), supine.toStdString(),
                   static_cast<TConjugation>(conjugation), irregular.isEmpty() ? nullptr : &table);
    const std::string form =
        Operations[operation](verb, static_cast<std::uint8_t>(person), passive, subjunctive);
    QCOMPARE(Form(form), expected);
    // The form must stay valid UTF-8 even after a cut in the middle of multibyte input.
    QVERIFY(IsValidUtf8(form));
}

void TestLatVerb::helpers_data() {
    QTest::addColumn<QString>("supine");
    QTest::addColumn<QString>("perfect");
    // The expected list holds, in order: perfect stem, supine stem, singular participle, plural
    // participle and future participle.
    QTest::addColumn<QStringList>("expected"); // perfect stem, supine stem, sg, pl, future

    QTest::newRow("laudare") << "laudat"
                             << "laudav"
                             << QStringList{"laudav", "laudat", "laudatus", "laudati",
                                            "laudaturus"};
    // Empty perfect and supine stems both become "*", and the participles are built on the "*".
    QTest::newRow("empty stems") << ""
                                 << "" << QStringList{"*", "*", "*us", "*i", "*urus"};
    // Every participle is cut to the 30 s of the supine, so "us", "i" and "urus" all vanish.
    QTest::newRow("30-char supine")
        << QString(30, 's') << "p"
        << QStringList{"p", QString(30, 's'), QString(30, 's'), QString(30, 's'), QString(30, 's')};
    // 27 ā + "us" (29) and 27 ā + "i" (28) stay whole, but 27 ā + "urus" is 31 characters and is
    // cut to 27 ā + "uru".
    QTest::newRow("27 macrons") << Repeated("ā", 27) << ""
                                << QStringList{"*", Repeated("ā", 27), Repeated("ā", 27) + "us",
                                               Repeated("ā", 27) + "i", Repeated("ā", 27) + "uru"};
}

void TestLatVerb::helpers() {
    QFETCH(QString, supine);
    QFETCH(QString, perfect);
    QFETCH(QStringList, expected);
    // The present stem "x" and the first class are fixed because none of the five helpers reads
    // them.
    const TVerb verb = CreateVerb("x", perfect.toStdString(), supine.toStdString(), cjA);
    const QStringList actual{Form(PerfectStemOf(verb)), Form(SupineStemOf(verb)),
                             Form(Participle(verb, false)), Form(Participle(verb, true)),
                             Form(FutureParticiple(verb))};
    QCOMPARE(actual, expected);
}

void TestLatVerb::storedStems_data() {
    QTest::addColumn<QString>("stem");
    QTest::addColumn<QString>("stored");
    QTest::newRow("short") << "laud"
                           << "laud";
    QTest::newRow("30 kept") << QString(30, 'b') << QString(30, 'b');
    // Only the first 30 characters are kept.
    QTest::newRow("35 ascii") << QString(35, 'b') << QString(35, 'b').left(30);
    QTest::newRow("35 macrons") << Repeated("ā", 35) << Repeated("ā", 30);
    // 4 characters of 1, 2, 3 and 4 bytes plus 30 x is 34 characters; keeping 30 leaves 26 x, 36
    // bytes in all.
    QTest::newRow("mixed widths") << "lā€𝔞" + QString(30, 'x') << "lā€𝔞" + QString(26, 'x');
    // Stored stems are not trimmed, and letter case is not changed.
    QTest::newRow("blanks and capitals kept") << " Laud 1 "
                                              << " Laud 1 ";
}

void TestLatVerb::storedStems() {
    QFETCH(QString, stem);
    QFETCH(QString, stored);
    const std::string text = stem.toStdString();
    // The same text goes into all three stems, so one row checks the cut on each of them.
    const TVerb verb = CreateVerb(text, text, text, cjE);
    QCOMPARE(Form(verb.PresentStem), stored);
    QCOMPARE(Form(verb.PerfectStem), stored);
    QCOMPARE(Form(verb.SupineStem), stored);
    QCOMPARE(verb.Conjugation, cjE);
    // Without a table argument, CreateVerb sets the flag false and leaves the pointer empty.
    QVERIFY(!verb.HasIrregularForms);
    QVERIFY(!verb.IrregularForms);
}

// One slot of one row is filled; exactly the cells it stands for change,
// every other cell of the grid (persons 0 to 6) stays as generated.
void TestLatVerb::irregularSlot_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("slot");
    QTest::addColumn<TCells>("replaced");

    for (const TRowUse& use : RowUses) {
        // Rows are named by their numeric index, e.g. "row 4 slot 2".
        const QByteArray rowName = "row " + QByteArray::number(use.Row);
        // Slot n of any row replaces exactly one cell: person n of that row's tense, voice and
        // mood.
        for (int slot = 1; slot <= MaxPerson; ++slot) {
            QTest::newRow((rowName + " slot " + QByteArray::number(slot)).constData())
                << int(use.Row) << slot
                << TCells{{use.Operation, use.Passive, use.Subjunctive, slot}};
        }
        // Left empty for slotZeroNeverUsed, so a value in that slot must change no cell at all.
        TCells zero;
        if (use.SlotZero == slotZeroInItsCell) {
            zero = {{use.Operation, use.Passive, use.Subjunctive, 0}};
        } else if (use.SlotZero == slotZeroInBothMoods) {
            // The present infinitive slot is read whether the indicative or the subjunctive
            // infinitive is asked for.
            zero = {{use.Operation, use.Passive, Ind, 0}, {use.Operation, use.Passive, Subj, 0}};
        }
        QTest::newRow((rowName + " slot 0").constData()) << int(use.Row) << 0 << zero;
    }
}

void TestLatVerb::irregularSlot() {
    QFETCH(int, row);
    QFETCH(int, slot);
    QFETCH(TCells, replaced);

    // Only one slot holds a value. The others keep their default, and the loop below expects the
    // cells under them to stay as generated, so a default slot must never replace a form.
    TIrregularForms table;
    table[row][slot] = "IRREGULAR";
    // Run for two classes; Cap has both a different perfect stem and i-short endings, so a
    // replacement that only works for one class is caught.
    for (const TStems& stems : {Laud, Cap}) {
        // The same verb without a table gives the expected form of every cell that is not
        // replaced.
        const TVerb plain =
            CreateVerb(stems.Present, stems.Perfect, stems.Supine, stems.Conjugation);
        const TVerb verb =
            CreateVerb(stems.Present, stems.Perfect, stems.Supine, stems.Conjugation, &table);
        int replacedCount = 0;
        // Walks the whole grid: 6 tenses × 4 voice/mood pairs × 7 persons = 168 cells for each
        // verb.
        for (int op = 0; op < OperationCount; ++op) {
            for (int voiceMood = 0; voiceMood < 4; ++voiceMood) {
                const bool passive = voiceMood & 1, subjunctive = voiceMood & 2;
                for (int person = 0; person <= MaxPerson; ++person) {
                    const bool isReplaced =
                        std::any_of(replaced.begin(), replaced.end(), [&](const TCell& cell) {
                            return cell.Operation == op && cell.Passive == passive &&
                                   cell.Subjunctive == subjunctive && cell.Person == person;
                        });
                    const auto p = static_cast<std::uint8_t>(person);
                    const std::string expected =
                        isReplaced ? "IRREGULAR" : Operations[op](plain, p, passive, subjunctive);
                    const std::string actual = Operations[op](verb, p, passive, subjunctive);
                    // QFAIL stops at the first wrong cell and names it together with the form that
                    // was actually produced.
                    if (actual != expected) {
                        QFAIL(qPrintable(QStringLiteral("%1 passive=%2 subj=%3 person=%4: %5")
                                             .arg(OperationNames[op])
                                             .arg(passive)
                                             .arg(subjunctive)
                                             .arg(person)
                                             .arg(Form(actual))));
                    }
                    replacedCount += isReplaced;
                }
            }
        }
        // Makes every listed cell reachable within the grid: a listed person above 6, or a
        // duplicate, would make the counts differ.
        QCOMPARE(replacedCount, int(replaced.size()));
    }
}

// Only a verb whose flag is set and which holds a table reads it.
void TestLatVerb::tableFlags_data() {
    QTest::addColumn<bool>("flag");
    QTest::addColumn<bool>("table");
    QTest::addColumn<QString>("expected");
    QTest::newRow("flag and table") << true << true << "IRR";
    QTest::newRow("table without flag") << false << true << "laudo";
    QTest::newRow("flag without table") << true << false << "laudo";
}

void TestLatVerb::tableFlags() {
    QFETCH(bool, flag);
    QFETCH(bool, table);
    QFETCH(QString, expected);
    // Every slot says "IRR", so reading the table at all shows up in the result.
    const TIrregularForms forms = FilledTable("IRR");
    TVerb verb = CreateVerb("laud", "laudav", "laudat", cjA, &forms);
    // CreateVerb sets the flag when it is given a table; the next lines then clear either the flag
    // or the table.
    QVERIFY(verb.HasIrregularForms);
    verb.HasIrregularForms = flag;
    if (!table) {
        verb.IrregularForms.reset();
    }
    // Person 1 of the active present indicative; "laudo" means the table was ignored.
    QCOMPARE(Form(PresentForm(verb, 1, false, false)), expected);
}

void TestLatVerb::tableIsCopied() {
    TIrregularForms forms;
    // Slot 1 of the present indicative active row replaces "laudo".
    forms[rowPresentIndActive][1] = "amo";
    // The last slot of the last row, and longer than 30 characters, to show that the copy is cut
    // as well.
    forms[rowFuture2Passive][6] = std::string(35, 'x');
    const TVerb verb = CreateVerb("laud", "laudav", "laudat", cjA, &forms);
    // Edited after CreateVerb; the verb must keep "amo" because it holds its own copy.
    forms[rowPresentIndActive][1] = "changed";
    forms[rowPresentIndActive][2] = "changed";
    QCOMPARE(Form(PresentForm(verb, 1, false, false)), QStringLiteral("amo"));
    // Slot 2 was empty when the copy was made, so the generated form remains even though the
    // caller's table has since changed.
    QCOMPARE(Form(PresentForm(verb, 2, false, false)), QStringLiteral("laudas"));
    QVERIFY(verb.IrregularForms.get() != &forms);
    // The stored copy holds the value cut to 30 characters, not the 35 that were given.
    QCOMPARE((*verb.IrregularForms)[rowFuture2Passive][6], std::string(30, 'x'));
}

// ---------------------------------------------------------------------------
// Deponents, semi-deponents, fieri, verbs without supine, intransitive verbs
// and the nominal forms, built as the vocabulary reader builds them.

namespace {

// Kind is empty for ordinary verbs and is passed to NominalFormsOf next to the verb.
struct TKindVerb {
    TVerb Verb;
    TVerbKind Kind;
};

// Looks the name up in three places: ordinary and deponent setups, then irregular bases, then
// facere. Any other name, including "oriri", falls through to the last setup.
TKindVerb KindVerb(const QString& name) {
    struct TSetup {
        const char* Name;
        TStems Stems;
        TVerbVoice Voice;
        bool Intransitive;
        bool NoSupine;
        // A separate stem for the future participle, used where it differs from the supine, e.g.
        // "morit" next to "mortu" gives "moriturus".
        const char* FutureStem;
    };
    using enum TVerbVoice;
    // Deponents have an empty perfect stem because their perfect is built from the supine, e.g.
    // "conatus est".
    static const TSetup Setups[] = {
        {"laudare", Laud, Ordinary, false, false, ""},
        {"capere", Cap, Ordinary, false, false, ""},
        {"regere", Reg, Ordinary, false, false, ""},
        {"audire", Aud, Ordinary, false, false, ""},
        {"dicere", {"dic", "dix", "dict", cjConsonant}, Ordinary, false, false, ""},
        {"adducere", {"adduc", "addux", "adduct", cjConsonant}, Ordinary, false, false, ""},
        {"conficere", {"confic", "confec", "confect", cjIShort}, Ordinary, false, false, ""},
        {"conari", {"con", "", "conat", cjA}, Deponent, false, false, ""},
        {"vereri", {"ver", "", "verit", cjE}, Deponent, false, false, ""},
        {"largiri", {"larg", "", "largit", cjILong}, Deponent, false, false, ""},
        {"pati", {"pat", "", "pass", cjIShort}, Deponent, false, false, ""},
        {"mori", {"mor", "", "mortu", cjIShort}, Deponent, true, false, "morit"},
        {"sequi", {"sequ", "", "secut", cjConsonant}, Deponent, false, false, ""},
        {"audere", {"aud", "", "aus", cjE}, SemiDeponent, false, false, ""},
        {"gaudere", {"gaud", "", "gavis", cjE}, SemiDeponent, true, false, ""},
        {"venire", {"ven", "ven", "vent", cjILong}, Ordinary, true, false, ""},
        {"fugere", {"fug", "fug", "fugit", cjIShort}, Ordinary, false, true, ""},
        {"timere", {"tim", "timu", "", cjE}, Ordinary, false, true, ""},
    };
    for (const TSetup& setup : Setups) {
        if (name == QLatin1String(setup.Name)) {
            // The stems go through CreateVerb, and the voice and flag fields are set directly on
            // the result afterwards, as the reader does.
            TKindVerb result{CreateVerb(setup.Stems.Present, setup.Stems.Perfect,
                                        setup.Stems.Supine, setup.Stems.Conjugation),
                             {}};
            result.Verb.Voice = setup.Voice;
            result.Verb.Intransitive = setup.Intransitive;
            result.Verb.NoSupine = setup.NoSupine;
            result.Verb.FutureStem = setup.FutureStem;
            return result;
        }
    }
    // The irregular verbs: base, prefix, stems as the reader sets them.
    struct TIrregularSetup {
        const char* Name;
        TIrregularBase Base;
        const char* Prefix;
        const char* Perfect;
        const char* Supine;
    };
    using enum TIrregularBase;
    static const TIrregularSetup Irregulars[] = {
        {"esse", Esse, "", "fu", "fut"},
        {"abesse", Esse, "ab", "afu", "afut"},
        {"prodesse", Esse, "prod", "profu", ""},
        {"posse", Posse, "", "potu", ""},
        {"ire", Ire, "", "i", "it"},
        {"abire", Ire, "ab", "abi", "abit"},
        {"ferre", Ferre, "", "tul", "lat"},
        {"afferre", Ferre, "af", "attul", "allat"},
        {"velle", Velle, "", "volu", ""},
        {"nolle", Nolle, "", "nolu", ""},
        {"malle", Malle, "", "malu", ""},
        {"fieri", Fieri, "", "", "fact"},
    };
    // Exact name match, case included, against each irregular base.
    for (const TIrregularSetup& setup : Irregulars) {
        if (name == QLatin1String(setup.Name)) {
            // CreateVerb copies the table, as tableIsCopied checks, so this local result may end
            // its life on return.
            const auto table = IrregularFormsOf(setup.Base, setup.Prefix, setup.Perfect);
            // The present stem and class come from the base and prefix; the Kind records base,
            // prefix and whether the base has a passive.
            TKindVerb result{CreateVerb(IrregularPresentStem(setup.Base, setup.Prefix),
                                        setup.Perfect, setup.Supine,
                                        IrregularConjugation(setup.Base), table.get()),
                             {setup.Base, setup.Prefix, IrregularHasPassive(setup.Base)}};
            result.Verb.Voice = IrregularVoice(setup.Base);
            return result;
        }
    }
    // facere with the passive of fieri; orior with its long-i infinitive.
    TIrregularForms table;
    if (name == QLatin1String("facere")) {
        // Fills the passive rows with forms of fieri under an empty prefix, giving "fieri", "fit",
        // "fierent" and "fiet" in verbKinds.
        AddFieriPassive(table, "");
        return {CreateVerb("fac", "fec", "fact", cjIShort, &table), {}};
    }
    // Only the present infinitive slot is set, which RowUses shows serves both moods; every other
    // form comes from the i-short class, e.g. "oreris" and "oritur".
    table[rowPresentIndPassive][0] = "oriri";
    TKindVerb orior{CreateVerb("or", "", "ort", cjIShort, &table), {}};
    orior.Verb.Voice = TVerbVoice::Deponent;
    // Gives the future infinitive "oriturus esse" rather than one built on "ort".
    orior.Verb.FutureStem = "orit";
    return orior;
}

} // namespace

// The cells that decide for each kind of verb: a deponent of every class,
// semi-deponents, fieri and facere, a verb without supine, an intransitive verb.
void TestLatVerb::verbKinds_data() {
    QTest::addColumn<QString>("verb");
    QTest::addColumn<int>("operation");
    QTest::addColumn<int>("person");
    QTest::addColumn<bool>("passive");
    QTest::addColumn<bool>("subjunctive");
    QTest::addColumn<QString>("expected");
    // Deponents and fieri are asked with passive false and return passive-looking forms; asked
    // with passive true, they return "—". Intransitive venire returns only the impersonal third
    // singular in the passive, and missing supines blank the cells built from it.
    const struct {
        const char* Verb;
        int Operation, Person;
        bool Passive, Subjunctive;
        const char* Expected;
    } rows[] = {
        {"conari", opPresent, 1, Act, Ind, "conor"},
        {"conari", opPresent, 0, Act, Ind, "conari"},
        {"conari", opPresent, 1, Pass, Ind, "—"},
        {"conari", opImperfect, 1, Act, Subj, "conarer"},
        {"conari", opFuture1, 2, Act, Ind, "conaberis"},
        {"conari", opFuture1, 0, Act, Ind, "conaturus esse"},
        {"conari", opPerfect, 3, Act, Ind, "conatus est"},
        {"conari", opPerfect, 0, Act, Ind, "conatus esse"},
        {"conari", opPluperfect, 6, Pass, Subj, "—"},
        {"vereri", opPresent, 2, Act, Ind, "vereris"},
        {"vereri", opPresent, 1, Act, Subj, "verear"},
        {"largiri", opPresent, 6, Act, Ind, "largiuntur"},
        {"largiri", opFuture1, 1, Act, Ind, "largiar"},
        {"pati", opPresent, 0, Act, Ind, "pati"},
        {"pati", opPresent, 2, Act, Ind, "pateris"},
        {"pati", opPresent, 6, Act, Ind, "patiuntur"},
        {"mori", opFuture1, 0, Act, Ind, "moriturus esse"},
        {"mori", opPerfect, 1, Act, Ind, "mortuus sum"},
        {"oriri", opPresent, 0, Act, Ind, "oriri"},
        {"oriri", opPresent, 2, Act, Ind, "oreris"},
        {"oriri", opPresent, 3, Act, Ind, "oritur"},
        {"oriri", opFuture1, 0, Act, Ind, "oriturus esse"},
        {"sequi", opPresent, 2, Act, Ind, "sequeris"},
        {"sequi", opFuture1, 1, Act, Ind, "sequar"},
        {"audere", opPresent, 1, Act, Ind, "audeo"},
        {"audere", opPresent, 1, Pass, Ind, "—"},
        {"audere", opImperfect, 3, Act, Subj, "auderet"},
        {"audere", opPerfect, 1, Act, Ind, "ausus sum"},
        {"audere", opPluperfect, 4, Act, Subj, "ausi essemus"},
        {"audere", opFuture2, 1, Act, Ind, "ausus ero"},
        {"audere", opFuture1, 0, Act, Ind, "ausurus esse"},
        {"audere", opPerfect, 1, Pass, Ind, "—"},
        {"fieri", opPresent, 0, Act, Ind, "fieri"},
        {"fieri", opPresent, 1, Act, Ind, "fio"},
        {"fieri", opPresent, 6, Act, Ind, "fiunt"},
        {"fieri", opPresent, 1, Act, Subj, "fiam"},
        {"fieri", opImperfect, 1, Act, Ind, "fiebam"},
        {"fieri", opImperfect, 1, Act, Subj, "fierem"},
        {"fieri", opFuture1, 2, Act, Ind, "fies"},
        {"fieri", opFuture1, 0, Act, Ind, "factum iri"},
        {"fieri", opPerfect, 1, Act, Ind, "factus sum"},
        {"fieri", opPresent, 1, Pass, Ind, "—"},
        {"facere", opPresent, 1, Act, Ind, "facio"},
        {"facere", opPresent, 0, Pass, Ind, "fieri"},
        {"facere", opPresent, 3, Pass, Ind, "fit"},
        {"facere", opImperfect, 6, Pass, Subj, "fierent"},
        {"facere", opFuture1, 3, Pass, Ind, "fiet"},
        {"facere", opPerfect, 1, Pass, Ind, "factus sum"},
        {"venire", opPresent, 1, Act, Ind, "venio"},
        {"venire", opPresent, 3, Pass, Ind, "venitur"},
        {"venire", opPresent, 1, Pass, Ind, "—"},
        {"venire", opPresent, 0, Pass, Ind, "—"},
        {"venire", opImperfect, 3, Pass, Ind, "veniebatur"},
        {"venire", opFuture1, 3, Pass, Ind, "venietur"},
        {"venire", opFuture1, 0, Pass, Ind, "—"},
        {"venire", opPerfect, 3, Pass, Ind, "ventum est"},
        {"venire", opPerfect, 6, Pass, Ind, "—"},
        {"venire", opPluperfect, 3, Pass, Subj, "ventum esset"},
        {"venire", opFuture2, 3, Pass, Ind, "ventum erit"},
        {"fugere", opPresent, 3, Pass, Ind, "fugitur"},
        {"fugere", opPerfect, 1, Pass, Ind, "—"},
        {"fugere", opFuture2, 3, Pass, Ind, "—"},
        {"fugere", opFuture1, 0, Act, Ind, "fugiturus esse"},
        {"fugere", opFuture1, 0, Pass, Ind, "—"},
        {"timere", opPerfect, 3, Pass, Subj, "—"},
        {"timere", opFuture1, 0, Act, Ind, "—"},
        {"timere", opPerfect, 1, Act, Ind, "timui"},
    };
    // Row names such as "conari perfect 3" or "audere pluperfect 4 subj" are formatted from the
    // row's fields.
    for (const auto& row : rows) {
        QTest::addRow("%s %s %d%s%s", row.Verb, OperationNames[row.Operation], row.Person,
                      row.Passive ? " pass" : "", row.Subjunctive ? " subj" : "")
            << QString::fromLatin1(row.Verb) << row.Operation << row.Person << row.Passive
            << row.Subjunctive << QString::fromUtf8(row.Expected);
    }
}

void TestLatVerb::verbKinds() {
    QFETCH(QString, verb);
    QFETCH(int, operation);
    QFETCH(int, person);
    QFETCH(bool, passive);
    QFETCH(bool, subjunctive);
    QFETCH(QString, expected);
    const TKindVerb kindVerb = KindVerb(verb);
    // Each row builds a fresh verb by name, then calls the chosen tense directly.
    QCOMPARE(Form(Operations[operation](kindVerb.Verb, static_cast<std::uint8_t>(person), passive,
                                        subjunctive)),
             expected);
}

// The nominal forms, with every exception school grammar lists.
void TestLatVerb::nominalForms_data() {
    QTest::addColumn<QString>("verb");
    QTest::addColumn<int>("cell");
    QTest::addColumn<QString>("expected");
    // Indexed by TNominalCell value, one entry for each of the NominalCellCount cells; the loop
    // below reads index NominalCellCount - 1, so both arrays need that many entries.
    const char* const laudare[] = {"laudare",
                                   "laudari",
                                   "laudavisse",
                                   "laudatum, -am, -um esse",
                                   "laudaturum, -am, -um esse",
                                   "laudans, laudantis",
                                   "laudatus, -a, -um",
                                   "—",
                                   "laudaturus, -a, -um",
                                   "lauda",
                                   "laudate",
                                   "laudandi, laudando, ad laudandum, laudando",
                                   "laudandus, -a, -um"};
    // The deponent counterpart: cells with no deponent form are "—", and the active perfect and
    // present infinitives are built on the supine and the passive ending.
    const char* const conari[] = {"conari",
                                  "—",
                                  "conatum, -am, -um esse",
                                  "—",
                                  "conaturum, -am, -um esse",
                                  "conans, conantis",
                                  "—",
                                  "conatus, -a, -um",
                                  "conaturus, -a, -um",
                                  "conare",
                                  "conamini",
                                  "conandi, conando, ad conandum, conando",
                                  "conandus, -a, -um"};
    // Every nominal cell is checked for one ordinary verb and one deponent, named by the engine's
    // own caption.
    for (std::size_t cell = 0; cell < NominalCellCount; ++cell) {
        const QByteArray caption(NominalCellCaption(static_cast<TNominalCell>(cell)).data());
        QTest::newRow(("laudare " + caption).constData())
            << "laudare" << int(cell) << QString::fromUtf8(laudare[cell]);
        QTest::newRow(("conari " + caption).constData())
            << "conari" << int(cell) << QString::fromUtf8(conari[cell]);
    }
    // Single cells that depart from the class pattern, such as short imperatives, missing
    // participles of the irregular bases and gerundives absent from intransitive verbs.
    const struct {
        const char* Verb;
        TNominalCell Cell;
        const char* Expected;
    } rows[] = {
        {"dicere", nfImpSg, "dic"},
        {"dicere", nfImpPl, "dicite"},
        {"adducere", nfImpSg, "adduc"},
        {"facere", nfImpSg, "fac"},
        {"facere", nfInfPraesPass, "fieri"},
        {"facere", nfGerundivum, "faciendus, -a, -um"},
        {"conficere", nfImpSg, "confice"},
        {"capere", nfPPA, "capiens, capientis"},
        {"capere", nfGerundivum, "capiendus, -a, -um"},
        {"audire", nfPPA, "audiens, audientis"},
        {"audire", nfGerundivum, "audiendus, -a, -um"},
        {"regere", nfGerundivum, "regendus, -a, -um"},
        {"regere", nfImpSg, "rege"},
        {"esse", nfPPA, "—"},
        {"esse", nfPPP, "—"},
        {"esse", nfPFA, "futurus, -a, -um"},
        {"esse", nfInfFutAkt, "futurum, -am, -um esse"},
        {"esse", nfImpSg, "es"},
        {"esse", nfImpPl, "este"},
        {"esse", nfGerundium, "—"},
        {"abesse", nfPPA, "absens, absentis"},
        {"abesse", nfImpSg, "abes"},
        {"prodesse", nfPFA, "profuturus, -a, -um"},
        {"prodesse", nfImpPl, "prodeste"},
        {"posse", nfPPA, "—"},
        {"posse", nfImpSg, "—"},
        {"posse", nfInfPerfAkt, "potuisse"},
        {"posse", nfInfFutAkt, "—"},
        {"ire", nfPPA, "iens, euntis"},
        {"ire", nfGerundium, "eundi, eundo, ad eundum, eundo"},
        {"ire", nfImpSg, "i"},
        {"ire", nfImpPl, "ite"},
        {"ire", nfInfPerfAkt, "isse"},
        {"ire", nfPFA, "iturus, -a, -um"},
        {"ire", nfInfPraesPass, "—"},
        {"ire", nfGerundivum, "—"},
        {"abire", nfImpSg, "abi"},
        {"abire", nfPPA, "abiens, abeuntis"},
        {"ferre", nfPPA, "ferens, ferentis"},
        {"ferre", nfPPP, "latus, -a, -um"},
        {"ferre", nfPFA, "laturus, -a, -um"},
        {"ferre", nfInfPraesPass, "ferri"},
        {"ferre", nfImpSg, "fer"},
        {"ferre", nfImpPl, "ferte"},
        {"afferre", nfImpSg, "affer"},
        {"velle", nfPPA, "volens, volentis"},
        {"velle", nfImpSg, "—"},
        {"velle", nfGerundium, "—"},
        {"nolle", nfPPA, "nolens, nolentis"},
        {"nolle", nfImpSg, "noli"},
        {"nolle", nfImpPl, "nolite"},
        {"malle", nfPPA, "—"},
        {"malle", nfImpPl, "—"},
        {"fieri", nfInfPraesAkt, "fieri"},
        {"fieri", nfPPA, "—"},
        {"fieri", nfPPerfDep, "factus, -a, -um"},
        {"fieri", nfImpSg, "fi"},
        {"fieri", nfGerundivum, "—"},
        {"vereri", nfImpSg, "verere"},
        {"largiri", nfImpSg, "largire"},
        {"pati", nfImpSg, "patere"},
        {"pati", nfPPA, "patiens, patientis"},
        {"sequi", nfImpSg, "sequere"},
        {"sequi", nfImpPl, "sequimini"},
        {"sequi", nfGerundivum, "sequendus, -a, -um"},
        {"mori", nfPFA, "moriturus, -a, -um"},
        {"mori", nfGerundivum, "—"},
        {"oriri", nfImpSg, "orere"},
        {"oriri", nfPPA, "oriens, orientis"},
        {"audere", nfInfPerfAkt, "ausum, -am, -um esse"},
        {"audere", nfPPerfDep, "ausus, -a, -um"},
        {"audere", nfPPP, "—"},
        {"audere", nfImpSg, "aude"},
        {"audere", nfGerundivum, "audendus, -a, -um"},
        {"gaudere", nfGerundivum, "—"},
        {"gaudere", nfPFA, "gavisurus, -a, -um"},
        {"venire", nfInfPraesPass, "—"},
        {"venire", nfPPP, "—"},
        {"venire", nfGerundivum, "—"},
        {"venire", nfPFA, "venturus, -a, -um"},
        {"fugere", nfPPP, "—"},
        {"fugere", nfInfPerfPass, "—"},
        {"fugere", nfPFA, "fugiturus, -a, -um"},
        {"timere", nfPFA, "—"},
        {"timere", nfInfFutAkt, "—"},
    };
    // Uses the same caption function as above, so names read like "esse" followed by the cell's
    // caption.
    for (const auto& row : rows) {
        QTest::addRow("%s %s", row.Verb, NominalCellCaption(row.Cell).data())
            << QString::fromLatin1(row.Verb) << int(row.Cell) << QString::fromUtf8(row.Expected);
    }
}

void TestLatVerb::nominalForms() {
    QFETCH(QString, verb);
    QFETCH(int, cell);
    QFETCH(QString, expected);
    const TKindVerb kindVerb = KindVerb(verb);
    // NominalFormsOf returns the whole set, which is indexed by the cell number of the row.
    QCOMPARE(Form(NominalFormsOf(kindVerb.Verb, kindVerb.Kind)[static_cast<std::size_t>(cell)]),
             expected);
}

// Runs the tests without creating an application object. The .moc include below is needed because
// the Q_OBJECT class is declared in this .cpp file.
QTEST_APPLESS_MAIN(TestLatVerb)
#include "tst_latverb.moc"
