// SPDX-License-Identifier: GPL-3.0-or-later
// The declension engine: record, stem rule, ending tables, class guess.

#include "grammar/LatNomen.h"
#include "grammar/Utf8.h"

#include <QtTest>

using namespace sermora;

// Every slot builds its own TNoun records; the slots share no state.
class TestLatNomen : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void workedDeclensions_data();
    void workedDeclensions();
    void emptyNominative_data();
    void emptyNominative();
    void secondCodes_data();
    void secondCodes();
    void withoutTable_data();
    void withoutTable();
    void formNumbers_data();
    void formNumbers();
    void storing_data();
    void storing();
    void builtFormsAreKept_data();
    void builtFormsAreKept();
    void undeterminedIsGuessedAgain();
    void createNoun_data();
    void createNoun();
    void genitiveStem_data();
    void genitiveStem();
    void cuts_data();
    void cuts();
    void guess_data();
    void guess();
    void pluralOnly_data();
    void pluralOnly();
};

// Texts travel as QByteArray so that multi-byte and stray bytes pass as is.
static std::string Bytes(const QByteArray& bytes) {
    // The size is passed explicitly, so zero bytes and invalid UTF-8 such as QByteArray(35,
    // '\xff') reach the engine unchanged.
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

static QByteArray Repeat(const char* text, int times) {
    // For example, Repeat("\xc4\x81", 31) gives 62 bytes, which are 31 copies of one two-byte
    // character; the cut tests count these as characters, not bytes.
    return QByteArray(text).repeated(times);
}

static TNoun Noun(const QByteArray& nominative, const QByteArray& genitive, int declClass,
                  int gender = genderUndetermined) {
    return CreateNoun(Bytes(nominative), Bytes(genitive), static_cast<TNounGender>(gender),
                      static_cast<TDeclClass>(declClass));
}

static std::string Form(TNoun& noun, int formNumber) {
    // The form number is narrowed to uint8_t, so the out-of-range numbers tested are 0, 11 and
    // 255.
    return GetNounForm(noun, static_cast<std::uint8_t>(formNumber));
}

// Slot of form number 1 to 10 (singular cases even, plural cases odd).
static std::size_t SlotOf(int formNumber) {
    // Worked numbers: form 1 goes to slot 0, form 3 to 4, form 5 to 8, form 6 to 1, form 7 to 3
    // and form 10 to 9.
    return formNumber <= 5 ? static_cast<std::size_t>(2 * (formNumber - 1))
                           : static_cast<std::size_t>(2 * (formNumber - 6) + 1);
}

// The whole form returned by GetNounForm where no ending table applies.
static const QByteArray Undeclined = "Deklination?";

// One worked noun: its class code, its nominative and genitive, and its expected forms.
struct TWorkedNoun {
    int DeclClass;
    const char* Nominative;
    const char* Genitive;
    // Listed in form-number order, not slot order; SlotOf maps between the two.
    std::array<const char*, 10> Forms;
};

// Worked declensions, forms 1 to 10 in form-number order.
static const TWorkedNoun WorkedNouns[] = {
    {1,
     "serva",
     "servae",
     {"serva", "servae", "servae", "servam", "serva", "servae", "servarum", "servis", "servas",
      "servis"}},
    {2,
     "servus",
     "servi",
     {"servus", "servi", "servo", "servum", "servo", "servi", "servorum", "servis", "servos",
      "servis"}},
    {4,
     "forum",
     "fori",
     {"forum", "fori", "foro", "forum", "foro", "fora", "fororum", "foris", "fora", "foris"}},
    {5, "res", "rei", {"res", "rei", "rei", "rem", "re", "res", "rerum", "rebus", "res", "rebus"}},
    {6,
     "fructus",
     "fructus",
     {"fructus", "fructus", "fructui", "fructum", "fructu", "fructus", "fructuum", "fructibus",
      "fructus", "fructibus"}},
    {7,
     "genu",
     "genus",
     {"genu", "genus", "genu", "genu", "genu", "genua", "genuum", "genibus", "genua", "genibus"}},
    {8,
     "consul",
     "consulis",
     {"consul", "consulis", "consuli", "consulem", "consule", "consules", "consulum", "consulibus",
      "consules", "consulibus"}},
    {9,
     "vox",
     "vocis",
     {"vox", "vocis", "voci", "vocem", "voce", "voces", "vocum", "vocibus", "voces", "vocibus"}},
    {10,
     "nomen",
     "nominis",
     {"nomen", "nominis", "nomini", "nomen", "nomine", "nomina", "nominum", "nominibus", "nomina",
      "nominibus"}},
    {11,
     "gens",
     "gentis",
     {"gens", "gentis", "genti", "gentem", "gente", "gentes", "gentium", "gentibus", "gentes",
      "gentibus"}},
    {12,
     "turris",
     "turris",
     {"turris", "turris", "turri", "turrim", "turri", "turres", "turrium", "turribus", "turris",
      "turribus"}},
    {13,
     "mare",
     "maris",
     {"mare", "maris", "mari", "mare", "mari", "maria", "marium", "maribus", "maria", "maribus"}},
};

void TestLatNomen::workedDeclensions_data() {
    QTest::addColumn<QByteArray>("nominative");
    QTest::addColumn<QByteArray>("genitive");
    QTest::addColumn<int>("declClass");
    QTest::addColumn<int>("form");
    QTest::addColumn<QByteArray>("expected");
    // There are 12 nouns with 10 forms each, giving 120 rows named like "serva 7".
    for (const TWorkedNoun& noun : WorkedNouns) {
        for (int form = 1; form <= 10; ++form) {
            QTest::addRow("%s %d", noun.Nominative, form)
                << QByteArray(noun.Nominative) << QByteArray(noun.Genitive) << noun.DeclClass
                << form << QByteArray(noun.Forms[static_cast<std::size_t>(form - 1)]);
        }
    }
}

void TestLatNomen::workedDeclensions() {
    QFETCH(QByteArray, nominative);
    QFETCH(QByteArray, genitive);
    QFETCH(int, declClass);
    QFETCH(int, form);
    QFETCH(QByteArray, expected);
    TNoun noun = Noun(nominative, genitive, declClass);
    // First built on a fresh record.
    QCOMPARE(Form(noun, form), Bytes(expected));
    // The same form after all the others were built on the same record.
    for (int other = 10; other >= 1; --other) {
        // All forms are built from 10 down to 1, so every slot is filled before the form is asked
        // for again.
        Form(noun, other);
    }
    QCOMPARE(Form(noun, form), Bytes(expected));
    // A code with its own table is not replaced by a guessed class.
    QCOMPARE(int(noun.DeclClass), declClass);
}

// With an empty nominative, form 1 is built from the genitive. Where the table gives no
// nominative, it is the genitive stem plus '*' (consulis gives consul*), and a neuter accusative
// equals that nominative (nomin* for both).
void TestLatNomen::emptyNominative_data() {
    QTest::addColumn<QByteArray>("genitive");
    QTest::addColumn<int>("declClass");
    QTest::addColumn<int>("form");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("a nominative") << QByteArray("servae") << 1 << 1 << QByteArray("serva");
    QTest::newRow("o nominative") << QByteArray("servi") << 2 << 1 << QByteArray("servus");
    QTest::newRow("o neuter nominative") << QByteArray("fori") << 4 << 1 << QByteArray("forum");
    QTest::newRow("e nominative") << QByteArray("rei") << 5 << 1 << QByteArray("res");
    QTest::newRow("u nominative") << QByteArray("fructus") << 6 << 1 << QByteArray("fructus");
    QTest::newRow("u neuter nominative") << QByteArray("genus") << 7 << 1 << QByteArray("genu");
    QTest::newRow("u neuter accusative") << QByteArray("genus") << 7 << 4 << QByteArray("genu");
    QTest::newRow("k nominative") << QByteArray("consulis") << 8 << 1 << QByteArray("consul*");
    QTest::newRow("k accusative") << QByteArray("consulis") << 8 << 4 << QByteArray("consulem");
    QTest::newRow("k2 nominative") << QByteArray("vocis") << 9 << 1 << QByteArray("voc*");
    QTest::newRow("k neuter nominative")
        << QByteArray("nominis") << 10 << 1 << QByteArray("nomin*");
    QTest::newRow("k neuter accusative")
        << QByteArray("nominis") << 10 << 4 << QByteArray("nomin*");
    QTest::newRow("mixed nominative") << QByteArray("gentis") << 11 << 1 << QByteArray("gent*");
    QTest::newRow("i nominative") << QByteArray("turris") << 12 << 1 << QByteArray("turris");
    QTest::newRow("i neuter nominative") << QByteArray("maris") << 13 << 1 << QByteArray("mare");
    QTest::newRow("i neuter accusative") << QByteArray("maris") << 13 << 4 << QByteArray("mare");
}

void TestLatNomen::emptyNominative() {
    QFETCH(QByteArray, genitive);
    QFETCH(int, declClass);
    QFETCH(int, form);
    QFETCH(QByteArray, expected);
    TNoun noun = Noun("", genitive, declClass);
    QCOMPARE(Form(noun, form), Bytes(expected));
    // The answer is stored in the form's own slot.
    QCOMPARE(noun.Forms[SlotOf(form)], Bytes(expected));
    // The second call is answered from that slot.
    QCOMPARE(Form(noun, form), Bytes(expected));
    // Form 1 and the accusative agree whichever is built first.
    TNoun other = Noun("", genitive, declClass);
    // The other record is built in the opposite order: rows for form 1 build form 4 first, and all
    // other rows build form 1 first.
    Form(other, form == 1 ? 4 : 1);
    QCOMPARE(Form(other, form), Bytes(expected));
}

// Codes 3 and 9 must give the same forms as 2 and 8 for all ten forms, which makes 20 rows.
void TestLatNomen::secondCodes_data() {
    QTest::addColumn<QByteArray>("genitive");
    QTest::addColumn<int>("secondCode");
    QTest::addColumn<int>("firstCode");
    QTest::addColumn<int>("form");
    for (int form = 1; form <= 10; ++form) {
        QTest::addRow("3 as 2, form %d", form) << QByteArray("servi") << 3 << 2 << form;
        QTest::addRow("9 as 8, form %d", form) << QByteArray("vocis") << 9 << 8 << form;
    }
}

void TestLatNomen::secondCodes() {
    QFETCH(QByteArray, genitive);
    QFETCH(int, secondCode);
    QFETCH(int, firstCode);
    QFETCH(int, form);
    // An empty nominative so that form 1 comes from the table as well.
    TNoun second = Noun("", genitive, secondCode);
    TNoun first = Noun("", genitive, firstCode);
    QCOMPARE(Form(second, form), Form(first, form));
    // The record still keeps the code it was given, not the code whose forms it shares.
    QCOMPARE(int(second.DeclClass), secondCode);
}

// Codes without a table, and codes of 20 or more that the guess replaces.
void TestLatNomen::withoutTable_data() {
    QTest::addColumn<QByteArray>("nominative");
    QTest::addColumn<QByteArray>("genitive");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("form");
    QTest::addColumn<QByteArray>("expected");
    QTest::addColumn<int>("codeAfter");
    // Codes 0 and 14 to 19 return the stored nominative and genitive, give Undeclined for forms 3
    // to 10, and leave the code as it is.
    for (int code : {0, 14, 15, 16, 17, 18, 19}) {
        QTest::addRow("code %d nominative", code) << QByteArray("servus") << QByteArray("servi")
                                                  << code << 1 << QByteArray("servus") << code;
        QTest::addRow("code %d genitive", code) << QByteArray("servus") << QByteArray("servi")
                                                << code << 2 << QByteArray("servi") << code;
        for (int form = 3; form <= 10; ++form) {
            QTest::addRow("code %d form %d", code, form)
                << QByteArray("servus") << QByteArray("servi") << code << form << Undeclined
                << code;
        }
    }
    // With code 0, an empty stored nominative yields Undeclined rather than an empty text; the
    // same holds for an empty genitive.
    QTest::newRow("code 0, no nominative")
        << QByteArray() << QByteArray("servi") << 0 << 1 << Undeclined << 0;
    QTest::newRow("code 0, no genitive")
        << QByteArray("servus") << QByteArray() << 0 << 2 << Undeclined << 0;
    for (int form = 1; form <= 10; ++form) {
        const QByteArray expected = form == 1 ? "xyz" : form == 2 ? "abc" : Undeclined;
        // xyz/abc cannot be guessed, so code 255 stays and only the stored forms 1 and 2 come
        // back.
        QTest::addRow("255 unguessable, form %d", form)
            << QByteArray("xyz") << QByteArray("abc") << 255 << form << expected << 255;
    }
    QTest::newRow("255 no genitive")
        << QByteArray("xyz") << QByteArray() << 255 << 3 << Undeclined << 255;
    // A code of 20 or more is replaced by the guess, and becomes 255 when the guess fails, as 200
    // does here.
    QTest::newRow("200 unguessable")
        << QByteArray("xyz") << QByteArray("abc") << 200 << 3 << Undeclined << 255;
    // servus/servi is guessed as class 2, so code 20 gives the dative servo and code 200 gives the
    // accusative plural servos.
    QTest::newRow("20 guessed") << QByteArray("servus") << QByteArray("servi") << 20 << 3
                                << QByteArray("servo") << 2;
    QTest::newRow("200 guessed") << QByteArray("servus") << QByteArray("servi") << 200 << 9
                                 << QByteArray("servos") << 2;
    QTest::newRow("255 res acc") << QByteArray("res") << QByteArray("rei") << 255 << 4
                                 << QByteArray("rem") << 5;
    QTest::newRow("255 res gen pl")
        << QByteArray("res") << QByteArray("rei") << 255 << 7 << QByteArray("rerum") << 5;
    // The guess runs even though the requested nominative is already stored, so the code becomes
    // 1.
    QTest::newRow("guessed for a stored form")
        << QByteArray("serva") << QByteArray("servae") << 255 << 1 << QByteArray("serva") << 1;
}

void TestLatNomen::withoutTable() {
    QFETCH(QByteArray, nominative);
    QFETCH(QByteArray, genitive);
    QFETCH(int, code);
    QFETCH(int, form);
    QFETCH(QByteArray, expected);
    QFETCH(int, codeAfter);
    TNoun noun = Noun(nominative, genitive, code);
    QCOMPARE(Form(noun, form), Bytes(expected));
    QCOMPARE(int(noun.DeclClass), codeAfter);
}

void TestLatNomen::formNumbers_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<QByteArray>("genitive");
    QTest::addColumn<int>("form");
    QTest::addColumn<QByteArray>("expected");
    // For form numbers 0, 11 and 255, classes 1 to 13 and a successful guess (servus/servi as
    // class 2) give "wrong form", while code 0, code 17 and the failed guess on abc give
    // Undeclined.
    for (int form : {0, 11, 255}) {
        for (int code = 1; code <= 13; ++code) {
            QTest::addRow("class %d, form %d", code, form)
                << code << QByteArray("servi") << form << QByteArray("wrong form");
        }
        QTest::addRow("code 0, form %d", form) << 0 << QByteArray("servi") << form << Undeclined;
        QTest::addRow("code 17, form %d", form) << 17 << QByteArray("servi") << form << Undeclined;
        QTest::addRow("unguessable, form %d", form)
            << 255 << QByteArray("abc") << form << Undeclined;
        QTest::addRow("guessed 2, form %d", form)
            << 255 << QByteArray("servi") << form << QByteArray("wrong form");
    }
}

void TestLatNomen::formNumbers() {
    QFETCH(int, code);
    QFETCH(QByteArray, genitive);
    QFETCH(int, form);
    QFETCH(QByteArray, expected);
    TNoun noun = Noun("servus", genitive, code);
    const TNounForms before = noun.Forms;
    QCOMPARE(Form(noun, form), Bytes(expected));
    // Nothing is stored for a form number outside 1 to 10.
    QVERIFY(noun.Forms == before);
}

// Which slot a call fills: the form's own slot, and no other.
void TestLatNomen::storing_data() {
    // In "nominative cell", class 13 answers the accusative with the nominative, as mare is for
    // form 4. "built nominative" derives serv* from the genitive servi.
    QTest::addColumn<QByteArray>("nominative");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("form");
    QTest::addColumn<QByteArray>("stored");
    QTest::newRow("built form") << QByteArray("servus") << 2 << 7 << QByteArray("servorum");
    QTest::newRow("built nominative") << QByteArray() << 8 << 1 << QByteArray("serv*");
    QTest::newRow("Deklination? code 0") << QByteArray("servus") << 0 << 5 << Undeclined;
    QTest::newRow("Deklination? code 18") << QByteArray("servus") << 18 << 10 << Undeclined;
    QTest::newRow("Deklination? nominative") << QByteArray() << 15 << 1 << Undeclined;
    QTest::newRow("nominative cell") << QByteArray("servus") << 13 << 4 << QByteArray("servus");
}

void TestLatNomen::storing() {
    QFETCH(QByteArray, nominative);
    QFETCH(int, code);
    QFETCH(int, form);
    QFETCH(QByteArray, stored);
    TNoun noun = Noun(nominative, "servi", code);
    // This is the record's table with only the requested slot changed; comparing whole tables
    // shows that no other slot was written.
    TNounForms expected = noun.Forms;
    expected[SlotOf(form)] = Bytes(stored);
    QCOMPARE(Form(noun, form), Bytes(stored));
    QVERIFY(noun.Forms == expected);
    // A stored answer stands even when the class is set afterwards.
    noun.DeclClass = aoFeminine;
    QCOMPARE(Form(noun, form), Bytes(stored));
}

// A built form is served from its slot: changing the genitive afterwards
// changes only the forms not yet built.
void TestLatNomen::builtFormsAreKept_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<QByteArray>("genitive");
    QTest::addColumn<int>("form");
    QTest::addColumn<QByteArray>("first");
    QTest::addColumn<QByteArray>("newGenitive");
    QTest::addColumn<int>("otherForm");
    QTest::addColumn<QByteArray>("other");
    QTest::newRow("o masc") << 2 << QByteArray("servi") << 3 << QByteArray("servo")
                            << QByteArray("lupi") << 4 << QByteArray("lupum");
    QTest::newRow("k neuter") << 10 << QByteArray("nominis") << 6 << QByteArray("nomina")
                              << QByteArray("corporis") << 7 << QByteArray("corporum");
    QTest::newRow("guessed e") << 255 << QByteArray("rei") << 5 << QByteArray("re")
                               << QByteArray("diei") << 10 << QByteArray("diebus");
}

void TestLatNomen::builtFormsAreKept() {
    QFETCH(int, code);
    QFETCH(QByteArray, genitive);
    QFETCH(int, form);
    QFETCH(QByteArray, first);
    QFETCH(QByteArray, newGenitive);
    QFETCH(int, otherForm);
    QFETCH(QByteArray, other);
    // The nominative "x" is never read by the forms asked for here.
    TNoun noun = Noun("x", genitive, code);
    QCOMPARE(Form(noun, form), Bytes(first));
    // The genitive is written straight into slot 2, bypassing CreateNoun.
    noun.Forms[SlotOf(2)] = Bytes(newGenitive);
    QCOMPARE(Form(noun, form), Bytes(first));
    // Forms not yet built come from the new genitive: lupi gives the stem lup and the accusative
    // lupum.
    QCOMPARE(Form(noun, otherForm), Bytes(other));
    QCOMPARE(Form(noun, 2), Bytes(newGenitive));
}

void TestLatNomen::undeterminedIsGuessedAgain() {
    TNoun noun = Noun("xyz", "abc", undeterminedClass);
    // The guess on abc fails, so the class stays undetermined.
    QCOMPARE(Form(noun, 3), Bytes(Undeclined));
    QCOMPARE(noun.DeclClass, undeterminedClass);
    // A genitive that can be judged now leads to a class on the next call.
    noun.Forms[SlotOf(2)] = "servae";
    QCOMPARE(Form(noun, 4), std::string("servam"));
    QCOMPARE(noun.DeclClass, aoFeminine);
    // Form 3 keeps the Undeclined stored by the first call, because stored answers stand once the
    // class is known.
    QCOMPARE(Form(noun, 3), Bytes(Undeclined));
}

// Each row gives an initial table in slot order (an empty list stands for no table), a nominative
// and a genitive, and the slots expected afterwards. The nominative goes to slot 0 and the
// genitive to slot 2 unless the table already fills them, and all other table slots are copied.
void TestLatNomen::createNoun_data() {
    QTest::addColumn<QByteArrayList>("initial");
    QTest::addColumn<QByteArray>("nominative");
    QTest::addColumn<QByteArray>("genitive");
    QTest::addColumn<QByteArrayList>("expectedSlots");
    // The empty array stands for an empty slot.
    const QByteArray e;
    QTest::newRow("no table") << QByteArrayList() << QByteArray("servus") << QByteArray("servi")
                              << QByteArrayList{"servus", e, "servi", e, e, e, e, e, e, e};
    QTest::newRow("nothing") << QByteArrayList() << e << e
                             << QByteArrayList{e, e, e, e, e, e, e, e, e, e};
    QTest::newRow("empty table") << QByteArrayList{e, e, e, e, e, e, e, e, e, e}
                                 << QByteArray("res") << QByteArray("rei")
                                 << QByteArrayList{"res", e, "rei", e, e, e, e, e, e, e};
    QTest::newRow("table nominative wins")
        << QByteArrayList{"deus", e, e, e, e, e, e, e, e, e} << QByteArray("servus")
        << QByteArray("dei") << QByteArrayList{"deus", e, "dei", e, e, e, e, e, e, e};
    QTest::newRow("table genitive wins")
        << QByteArrayList{e, e, "dei", e, e, e, e, e, e, e} << QByteArray("deus")
        << QByteArray("servi") << QByteArrayList{"deus", e, "dei", e, e, e, e, e, e, e};
    QTest::newRow("all slots copied")
        << QByteArrayList{"deus", "di", "dei", "deorum", "deo", "dis", "deum", "deos", "deo", "dis"}
        << QByteArray("x") << QByteArray("y")
        << QByteArrayList{"deus", "di",   "dei",  "deorum", "deo",
                          "dis",  "deum", "deos", "deo",    "dis"};
    // A table slot of 31 characters is cut to 30, counted in characters and not bytes.
    QTest::newRow("long table slot cut")
        << QByteArrayList{e, e, e, e, Repeat("\xc4\x81", 31), e, e, e, e, e} << QByteArray("a")
        << QByteArray("b") << QByteArrayList{"a", e, "b", e, Repeat("\xc4\x81", 30), e, e, e, e, e};
}

void TestLatNomen::createNoun() {
    QFETCH(QByteArrayList, initial);
    QFETCH(QByteArray, nominative);
    QFETCH(QByteArray, genitive);
    QFETCH(QByteArrayList, expectedSlots);
    TNounForms table;
    // The table is filled only as far as the list goes, and nullptr is passed when the list is
    // empty.
    for (qsizetype slot = 0; slot < initial.size(); ++slot) {
        table[static_cast<std::size_t>(slot)] = Bytes(initial[slot]);
    }
    // Gender and class are stored unchanged, even codes without a name.
    TNoun noun = CreateNoun(Bytes(nominative), Bytes(genitive), static_cast<TNounGender>(7),
                            static_cast<TDeclClass>(17), initial.isEmpty() ? nullptr : &table);
    QCOMPARE(int(noun.Gender), 7);
    QCOMPARE(int(noun.DeclClass), 17);
    for (int form = 1; form <= 10; ++form) {
        const QByteArray& slot = expectedSlots[static_cast<qsizetype>(SlotOf(form))];
        QCOMPARE(noun.Forms[SlotOf(form)], Bytes(slot));
        // Non-empty slots are served as stored by GetNounForm, even under code 17, which has no
        // table.
        if (!slot.isEmpty()) {
            QCOMPARE(Form(noun, form), Bytes(slot));
        }
    }
}

// From the rows: a final plain i is removed together with a plain e before it (rei gives r, diei
// gives di), or removed alone (servi gives serv). Any other word loses its last two characters
// (servae gives serv, servI gives ser), and a word that is only an ending gives an empty stem. A
// stray byte counts as one character.
void TestLatNomen::genitiveStem_data() {
    QTest::addColumn<QByteArray>("genitive");
    QTest::addColumn<QByteArray>("stem");
    QTest::newRow("rei") << QByteArray("rei") << QByteArray("r");
    QTest::newRow("diei") << QByteArray("diei") << QByteArray("di");
    QTest::newRow("servi") << QByteArray("servi") << QByteArray("serv");
    QTest::newRow("pueri") << QByteArray("pueri") << QByteArray("puer");
    QTest::newRow("servae") << QByteArray("servae") << QByteArray("serv");
    QTest::newRow("consulis") << QByteArray("consulis") << QByteArray("consul");
    QTest::newRow("fructus") << QByteArray("fructus") << QByteArray("fruct");
    QTest::newRow("genus") << QByteArray("genus") << QByteArray("gen");
    QTest::newRow("maris") << QByteArray("maris") << QByteArray("mar");
    QTest::newRow("gentis") << QByteArray("gentis") << QByteArray("gent");
    QTest::newRow("i") << QByteArray("i") << QByteArray();
    QTest::newRow("ei") << QByteArray("ei") << QByteArray();
    QTest::newRow("s") << QByteArray("s") << QByteArray();
    QTest::newRow("empty") << QByteArray() << QByteArray();
    QTest::newRow("capital I is no i") << QByteArray("servI") << QByteArray("ser");
    QTest::newRow("long e before i is no e") << QByteArray("r\xc4\x93i") << QByteArray("r\xc4\x93");
    QTest::newRow("macron i is no i") << QByteArray("serv\xc4\xab") << QByteArray("ser");
    QTest::newRow("multi-byte stem") << QByteArray("m\xc5\x8dris") << QByteArray("m\xc5\x8dr");
    QTest::newRow("e-acute before i") << QByteArray("\xc3\xa9i") << QByteArray("\xc3\xa9");
    QTest::newRow("stray byte before i") << QByteArray("ab\xc3i") << QByteArray("ab\xc3");
    QTest::newRow("stray byte last") << QByteArray("abc\xc3") << QByteArray("ab");
    // Judged on the first 30 characters: ...ae, not ...aei.
    QTest::newRow("31 characters") << QByteArray(29, 'a') + "ei" << QByteArray(28, 'a');
    // Counted in characters: 29 two-byte characters plus "ei" are cut to 29 characters plus e, and
    // dropping two characters leaves 28.
    QTest::newRow("31 multi-byte") << Repeat("\xc4\x81", 29) + "ei" << Repeat("\xc4\x81", 28);
}

void TestLatNomen::genitiveStem() {
    QFETCH(QByteArray, genitive);
    QFETCH(QByteArray, stem);
    QCOMPARE(GenitiveStem(Bytes(genitive)), Bytes(stem));
}

// Each result is cut to 30 characters. In "30 in ae, gen pl", the stem of 28 x plus "arum" would
// be 32 characters and is cut to 28 x plus "ar". The dative with "ae" is exactly 30 and fits.
void TestLatNomen::cuts_data() {
    QTest::addColumn<QByteArray>("nominative");
    QTest::addColumn<QByteArray>("genitive");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("form");
    QTest::addColumn<QByteArray>("expected");
    const QByteArray a = "\xc4\x81";
    QTest::newRow("nominative 35")
        << QByteArray(35, 'n') << QByteArray("servi") << 2 << 1 << QByteArray(30, 'n');
    QTest::newRow("genitive 35") << QByteArray("x") << QByteArray(35, 'g') << 2 << 2
                                 << QByteArray(30, 'g');
    QTest::newRow("30 in ae, gen pl")
        << QByteArray("x") << QByteArray(28, 'x') + "ae" << 1 << 7 << QByteArray(28, 'x') + "ar";
    QTest::newRow("30 in ae, dat sg")
        << QByteArray("x") << QByteArray(28, 'x') + "ae" << 1 << 3 << QByteArray(28, 'x') + "ae";
    QTest::newRow("30 in i, gen pl")
        << QByteArray("x") << QByteArray(29, 'x') + "i" << 2 << 7 << QByteArray(29, 'x') + "o";
    // Class 8: the genitive of 28 x plus "is" gives a 28-character stem, and the stem plus "ibus"
    // is cut to 28 x plus "ib".
    QTest::newRow("30 in is, abl pl")
        << QByteArray("x") << QByteArray(28, 'x') + "is" << 8 << 10 << QByteArray(28, 'x') + "ib";
    QTest::newRow("multi-byte 30 in ae, gen pl")
        << QByteArray("x") << Repeat(a, 28) + "ae" << 1 << 7 << Repeat(a, 28) + "ar";
    QTest::newRow("multi-byte nominative 31")
        << Repeat(a, 31) << QByteArray("servi") << 2 << 1 << Repeat(a, 30);
    // The genitive is first cut to 30 characters (30 ā), which does not end in i, so two
    // characters are dropped: a stem of 28, plus "ae".
    QTest::newRow("multi-byte genitive 32")
        << QByteArray("x") << Repeat(a, 30) + "ae" << 1 << 3 << Repeat(a, 28) + "ae";
    QTest::newRow("stray bytes 35")
        << QByteArray(35, '\xff') << QByteArray("servi") << 2 << 1 << QByteArray(30, '\xff');
    // The stem of 29 k plus '*' reaches exactly 30 characters.
    QTest::newRow("built nominative, longest stem")
        << QByteArray() << QByteArray(29, 'k') + "i" << 8 << 1 << QByteArray(29, 'k') + "*";
}

void TestLatNomen::cuts() {
    QFETCH(QByteArray, nominative);
    QFETCH(QByteArray, genitive);
    QFETCH(int, code);
    QFETCH(int, form);
    QFETCH(QByteArray, expected);
    TNoun noun = Noun(nominative, genitive, code);
    const std::string result = Form(noun, form);
    QCOMPARE(result, Bytes(expected));
    // The limit holds for every row, whatever its bytes.
    QVERIFY(CharCount(result) <= 30);
}

// From the rows: a genitive in ae (or e alone) gives 1 whatever the gender, and ei gives 5. A
// genitive in i uses the nominative's last character: s gives 2 and m gives 2 when masculine and 4
// otherwise; any other ending, or no nominative, follows the gender, with masculine giving 2,
// neuter 4 and otherwise 255. A genitive in us gives 7 when neuter and 6 otherwise, and a genitive
// in is gives 10 when neuter and 8 otherwise.
void TestLatNomen::guess_data() {
    QTest::addColumn<QByteArray>("nominative");
    QTest::addColumn<QByteArray>("genitive");
    QTest::addColumn<int>("gender");
    QTest::addColumn<int>("expected");
    const int m = genderMasculine, f = genderFeminine, n = genderNeuter, u = genderUndetermined;
    for (int gender : {m, f, n, u}) {
        QTest::addRow("servae, gender %d", gender)
            << QByteArray("servus") << QByteArray("servae") << gender << 1;
    }
    QTest::newRow("servi servus") << QByteArray("servus") << QByteArray("servi") << u << 2;
    QTest::newRow("fori forum") << QByteArray("forum") << QByteArray("fori") << u << 4;
    QTest::newRow("pueri puer") << QByteArray("puer") << QByteArray("pueri") << u << 255;
    QTest::newRow("pueri puer feminine") << QByteArray("puer") << QByteArray("pueri") << f << 255;
    QTest::newRow("pueri puer masculine") << QByteArray("puer") << QByteArray("pueri") << m << 2;
    QTest::newRow("pueri puer neuter") << QByteArray("puer") << QByteArray("pueri") << n << 4;
    QTest::newRow("templi templus neuter")
        << QByteArray("templus") << QByteArray("templi") << n << 2;
    QTest::newRow("servi servum masculine")
        << QByteArray("servum") << QByteArray("servi") << m << 2;
    QTest::newRow("servi servum feminine") << QByteArray("servum") << QByteArray("servi") << f << 4;
    QTest::newRow("i, no nominative") << QByteArray() << QByteArray("servi") << u << 255;
    QTest::newRow("rei") << QByteArray("res") << QByteArray("rei") << u << 5;
    QTest::newRow("rei neuter, nominative in m")
        << QByteArray("rem") << QByteArray("rei") << n << 5;
    QTest::newRow("ei") << QByteArray() << QByteArray("ei") << u << 5;
    QTest::newRow("genus neuter") << QByteArray("genu") << QByteArray("genus") << n << 7;
    QTest::newRow("genus masculine") << QByteArray("genu") << QByteArray("genus") << m << 6;
    QTest::newRow("fructus masculine") << QByteArray("fructus") << QByteArray("fructus") << m << 6;
    QTest::newRow("fructus no gender") << QByteArray("fructus") << QByteArray("fructus") << u << 6;
    QTest::newRow("nominis neuter") << QByteArray("nomen") << QByteArray("nominis") << n << 10;
    QTest::newRow("nominis no gender") << QByteArray("nomen") << QByteArray("nominis") << u << 8;
    QTest::newRow("turris") << QByteArray("turris") << QByteArray("turris") << f << 8;
    QTest::newRow("gentis") << QByteArray("gens") << QByteArray("gentis") << u << 8;
    QTest::newRow("maris neuter") << QByteArray("mare") << QByteArray("maris") << n << 10;
    QTest::newRow("empty") << QByteArray("servus") << QByteArray() << m << 255;
    QTest::newRow("all empty") << QByteArray() << QByteArray() << u << 255;
    // Only lower-case plain letters count as endings, so a trailing blank, capitals, a macron or a
    // stray byte at the end give 255.
    QTest::newRow("other last letter") << QByteArray("xyz") << QByteArray("abc") << m << 255;
    QTest::newRow("trailing blank") << QByteArray("serva") << QByteArray("servae ") << f << 255;
    QTest::newRow("capitals") << QByteArray("SERVA") << QByteArray("SERVAE") << f << 255;
    QTest::newRow("capital nominative") << QByteArray("SERVUS") << QByteArray("servi") << u << 255;
    QTest::newRow("one letter i") << QByteArray() << QByteArray("i") << u << 255;
    QTest::newRow("one letter i masculine") << QByteArray() << QByteArray("i") << m << 2;
    QTest::newRow("one letter s neuter") << QByteArray() << QByteArray("s") << n << 10;
    QTest::newRow("one letter s") << QByteArray() << QByteArray("s") << u << 8;
    QTest::newRow("one letter e") << QByteArray() << QByteArray("e") << u << 1;
    // Cut to 30 characters: ...xe, not ...xei.
    QTest::newRow("31 characters, 30th e") << QByteArray() << QByteArray(29, 'x') + "ei" << u << 1;
    // Cut to 30 x, which ends in none of the known letters.
    QTest::newRow("32 characters, 30th x")
        << QByteArray() << QByteArray(30, 'x') + "ae" << u << 255;
    QTest::newRow("31 multi-byte, 30th s")
        << QByteArray() << Repeat("\xc4\x81", 29) + "si" << n << 10;
    // The character before i is not a plain e, so the i rule applies, and with no nominative and
    // no gender it gives 255.
    QTest::newRow("long e before i") << QByteArray() << QByteArray("r\xc4\x93i") << u << 255;
    QTest::newRow("long e before i, nominative s")
        << QByteArray("r\xc4\x93s") << QByteArray("r\xc4\x93i") << u << 2;
    QTest::newRow("multi-byte before e") << QByteArray()
                                         << QByteArray("\xc4\x81\xc4\x81"
                                                       "e")
                                         << u << 1;
    QTest::newRow("multi-byte stem, e before i") << QByteArray()
                                                 << QByteArray("\xce\xb1"
                                                               "ei")
                                                 << u << 5;
    // Before s there is no plain u, so the is rule applies: neuter gives 10 and feminine gives 8.
    QTest::newRow("long u before s") << QByteArray() << QByteArray("fruct\xc5\xabs") << n << 10;
    QTest::newRow("long u before s, not neuter")
        << QByteArray() << QByteArray("fruct\xc5\xabs") << f << 8;
    QTest::newRow("multi-byte before u s") << QByteArray() << QByteArray("\xc4\x81us") << n << 7;
    QTest::newRow("macron e last") << QByteArray() << QByteArray("serva\xc4\x93") << f << 255;
    // Only the nominative's last character is judged, so forūm counts as ending in m.
    QTest::newRow("nominative ends in long m")
        << QByteArray("for\xc5\xabm") << QByteArray("fori") << u << 4;
    QTest::newRow("nominative ends in s-acute")
        << QByteArray("serv\xc5\x9b") << QByteArray("servi") << u << 255;
    // The character before i is the stray byte, not e.
    QTest::newRow("stray byte before i") << QByteArray() << QByteArray("e\xa9i") << u << 255;
    // The stray lead byte is a character of its own, so e still stands before i.
    QTest::newRow("stray lead before e i") << QByteArray()
                                           << QByteArray("\xc3"
                                                         "ei")
                                           << u << 5;
    QTest::newRow("stray byte last") << QByteArray() << QByteArray("servae\xc3") << f << 255;
}

void TestLatNomen::guess() {
    QFETCH(QByteArray, nominative);
    QFETCH(QByteArray, genitive);
    QFETCH(int, gender);
    QFETCH(int, expected);
    const TNoun noun = Noun(nominative, genitive, undeterminedClass, gender);
    QCOMPARE(int(GuessDeclClass(noun)), expected);
}

// Nouns used only in the plural: no singular form, and the plural from the
// genitive plural's stem and the class's table.
void TestLatNomen::pluralOnly_data() {
    QTest::addColumn<QByteArray>("nominative");
    QTest::addColumn<QByteArray>("genitive");
    QTest::addColumn<int>("declClass");
    QTest::addColumn<QByteArray>("forms"); // form numbers 1 to 10
    // Five dashes, each followed by a space, so that after them the join(' ') of all ten forms
    // lines up with the listed plural forms.
    const QByteArray none = "\u2014 \u2014 \u2014 \u2014 \u2014 ";
    // clang-format off
    QTest::newRow("a") << QByteArray("divitiae") << QByteArray("divitiarum") << 1 << none + "divitiae divitiarum divitiis divitias divitiis";
    QTest::newRow("o masculine") << QByteArray("liberi") << QByteArray("liberorum") << 2 << none + "liberi liberorum liberis liberos liberis";
    QTest::newRow("o neuter") << QByteArray("castra") << QByteArray("castrorum") << 4 << none + "castra castrorum castris castra castris";
    QTest::newRow("u") << QByteArray("Idus") << QByteArray("Iduum") << 6 << none + "Idus Iduum Idibus Idus Idibus";
    QTest::newRow("consonant") << QByteArray("maiores") << QByteArray("maiorum") << 8 << none + "maiores maiorum maioribus maiores maioribus";
    QTest::newRow("mixed") << QByteArray("manes") << QByteArray("manium") << 11 << none + "manes manium manibus manes manibus";
    QTest::newRow("i neuter") << QByteArray("moenia") << QByteArray("moenium") << 13 << none + "moenia moenium moenibus moenia moenibus";
    // The genitive plural castrarum does not give class 13 a stem, so forms 8 to 10 are
    // Undeclined, while forms 6 and 7 show the texts given.
    QTest::newRow("genitive of another class") << QByteArray("castra") << QByteArray("castrarum") << 13 << none + "castra castrarum Deklination? Deklination? Deklination?";
    // The stem keeps its capitals and the table's endings are added in lower case, as in IDUUM
    // giving IDibus.
    QTest::newRow("capitals") << QByteArray("IDUS") << QByteArray("IDUUM") << 6 << none + "IDUS IDUUM IDibus IDus IDibus";
    QTest::newRow("no class") << QByteArray("arma") << QByteArray("armorum") << 255 << none + "arma armorum Deklination? Deklination? Deklination?";
    // clang-format on
}

void TestLatNomen::pluralOnly() {
    QFETCH(QByteArray, nominative);
    QFETCH(QByteArray, genitive);
    QFETCH(int, declClass);
    QFETCH(QByteArray, forms);
    TNoun noun = CreatePluralOnlyNoun(Bytes(nominative), Bytes(genitive), genderNeuter,
                                      static_cast<TDeclClass>(declClass));
    QVERIFY(noun.PluralOnly);
    // The second round is answered from the slots filled by the first and must read the same.
    for (int round = 0; round < 2; ++round) {
        QByteArrayList built;
        for (int form = 1; form <= 10; ++form) {
            built << QByteArray::fromStdString(Form(noun, form));
        }
        QCOMPARE(built.join(' '), forms);
    }
}

// QTEST_APPLESS_MAIN creates no QApplication, since only the engine is tested here.
QTEST_APPLESS_MAIN(TestLatNomen)
#include "tst_latnomen.moc"
