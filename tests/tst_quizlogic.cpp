// SPDX-License-Identifier: GPL-3.0-or-later
// The quiz logic: the question chain of a run, the answer check (strict
// and lenient), the percentages, the school grade, the review and the
// repeat run, and both question generators.

#include "grammar/BasicVocabulary.h"
#include "grammar/WordList.h"
#include "quiz/AdjectiveQuestions.h"
#include "quiz/Grading.h"
#include "quiz/NounQuestions.h"
#include "quiz/Practice.h"
#include "quiz/Progress.h"
#include "quiz/QuizChain.h"
#include "quiz/TaskQuestions.h"
#include "quiz/VerbQuestions.h"
#include "quiz/WordQuestions.h"

#include <QtTest>

#include <set>

using namespace sermora;

namespace {

// Builds a QString from the view's pointer and its explicit size, so the bytes need not end in a
// null; they are read as UTF-8, which is how every std::string from the quiz code is turned back
// into text here.
QString Q(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Chain tests use questions "Q1", "Q2", ... that all expect "laudo"; the
// generator returns null for question number `failAt` and records the
// previous question it was handed each time.
struct TFakeGenerator {
    // The expected answer put on every question this generator makes; answerCheck overwrites it
    // before calling Function, so each row can test its own expected form.
    std::string Answer = "laudo";
    // Compared with the call count after it is incremented, so 1 refuses the first call; 0 never
    // matches because the count is already at least 1 by then, so 0 means the generator never
    // refuses.
    int FailAt = 0;
    // Non-owning pointers, one per call in call order, so Prevs[n - 1] is what the generator was
    // handed when asked for question n; chainAndNavigation checks them against the chain's own
    // Prev links.
    std::vector<const TQuizQuestion*> Prevs;

    // The lambda captures this, so the TFakeGenerator must outlive every run that still calls the
    // returned function.
    TQuestionGenerator Function() {
        return [this](TQuizQuestion* prev) -> std::unique_ptr<TQuizQuestion> {
            // Recorded before the refusal check, so a refused call is counted too and the next
            // question's number in its text moves on past it.
            Prevs.push_back(prev);
            // Example: with FailAt 3 the first two calls return "Q1" and "Q2", and the third
            // returns nullptr after Prevs has grown to three entries.
            if (static_cast<int>(Prevs.size()) == FailAt) {
                return nullptr;
            }
            // The text is "Q" followed by the call count, so as long as no call was refused the
            // n-th question reads "Qn" and its text matches its chain number.
            auto question = std::make_unique<TQuizQuestion>();
            // Not "Q" + std::to_string(...): at -O3, g++ 12 inlines that into
            // a copy it falsely warns about (-Wrestrict).
            question->QuestionText = QStringLiteral("Q%1").arg(Prevs.size()).toStdString();
            question->CorrectAnswer = Answer;
            return question;
        };
    }
};

// Starts a run of one question per mark and answers it: 'r' right, 'w'
// wrong, '-' skipped.
void StartAndAnswer(TQuizRun& run, TFakeGenerator& generator, const QString& pattern) {
    // The run gets one question per mark. On failure QVERIFY returns only from this helper; the
    // calling test is already marked failed but keeps running.
    QVERIFY(run.Start(static_cast<int>(pattern.size()), generator.Function()));
    for (QChar mark : pattern) {
        // A '-' skips CheckAnswer but still moves forward, which leaves that question unanswered.
        if (mark != '-') {
            // A wrong answer is the right one with "x" appended (for example "laudox"), which the
            // strict check refuses because the strings differ.
            run.CheckAnswer(run.CurrentQuestion()->CorrectAnswer + (mark == 'w' ? "x" : ""));
        }
        // Runs after the last mark too; ForwardOne on the last question does not wrap, so the run
        // ends up placed on its last question.
        run.ForwardOne();
    }
}

// Choices as digits, blanks ignored: six group boxes for the noun quiz
// ("000001"), or five class boxes then the tense grid row by row for the
// verb quiz ("11111 1111 1111 1111 1111 1010 1010").
TVerbQuizChoices VerbChoices(const QString& text) {
    // Works on a copy because remove() changes the string in place and the argument is const.
    const QString digits = QString(text).remove(' ');
    TVerbQuizChoices choices;
    // Reads digits by position, so the string must hold at least VerbClassCount + VerbTenseCount *
    // VerbCellCount digits once blanks are gone; the strings in this file carry five class digits
    // and six rows of four.
    for (std::size_t i = 0; i < VerbClassCount; ++i) {
        choices.Classes[i] = digits[static_cast<qsizetype>(i)] == '1';
    }
    for (std::size_t i = 0; i < VerbTenseCount * VerbCellCount; ++i) {
        // The flat index i, counted past the class digits, is split into row i / VerbCellCount and
        // cell i % VerbCellCount. With four cells, i = 9 is row 2, cell 1, read from digit
        // VerbClassCount + 9.
        const auto at = static_cast<qsizetype>(VerbClassCount + i);
        choices.Cells[i / VerbCellCount][i % VerbCellCount] = digits[at] == '1';
    }
    return choices;
}

// No blanks are removed here, so a noun choice string must be exactly one digit per group
// ("000001").
TNounQuizChoices NounChoices(const QString& digits) {
    TNounQuizChoices choices;
    for (std::size_t i = 0; i < NounGroupCount; ++i) {
        choices.Groups[i] = digits[static_cast<qsizetype>(i)] == '1';
    }
    return choices;
}

// The choice string's length decides the quiz: exactly NounGroupCount characters means noun
// groups, anything else is read as verb choices with blanks. random is passed by reference, so
// each question advances the caller's generator, and prev defaults to no question before.
std::unique_ptr<TQuizQuestion> Generate(const QString& choices, TRandom& random,
                                        TQuizQuestion* prev = nullptr) {
    if (choices.size() == static_cast<qsizetype>(NounGroupCount)) {
        return NewNounQuestion(prev, NounChoices(choices), random);
    }
    return NewVerbQuestion(prev, VerbChoices(choices), random);
}

// Ticks every class and every cell of the first four rows; the last two rows tick only cells 0 and
// 2, which are the rows the odds test counts as future boxes worth two cells each.
const QString AllVerbs = "11111 1111 1111 1111 1111 1010 1010";

// One part of a question text. Verb questions read "<n>. Person <box>
// <Singular|Plural> von <verb>", noun questions "<case> <number> von
// <noun>?"; "person" gives "<n> <Singular|Plural>", "case" the case title.
QString KeyOf(const TQuizQuestion& question, const QString& key) {
    // Static, so each pattern is compiled once per process. The greedy (.+) backtracks until the
    // last blank before Singular or Plural, so a multi-word box such as "Konjunktiv
    // Plusquamperfekt Passiv" lands whole in group 2.
    static const QRegularExpression verbShape(
        "^([1-3])\\. Person (.+) (Singular|Plural) von (\\w+)$");
    static const QRegularExpression nounShape("^(\\w+ (Singular|Plural)) von (\\w+)\\?$");
    const QString text = Q(question.QuestionText);
    if (const auto verb = verbShape.match(text); verb.hasMatch()) {
        // "box" gives the tense box, "person" gives the digit and the number (for example "2
        // Plural"), and any other key gives the verb.
        return key == "box"      ? verb.captured(2)
               : key == "person" ? verb.captured(1) + " " + verb.captured(3)
                                 : verb.captured(4);
    }
    // Any text that is not a verb question is matched as a noun question; if that match fails too,
    // captured() returns an empty string and the odds test sees an unexpected key.
    const auto noun = nounShape.match(text);
    // "case" yields case and number together ("Genitiv Singular"); any other key yields the noun.
    return key == "case" ? noun.captured(1) : noun.captured(3);
}

using TOdds = QMap<QString, double>;

// Vocabulary lines read as the list window reads them.
std::vector<TVocabularyEntry> Entries(const QStringList& lines) {
    // Lines go through ReadVocabularyLine one by one and in order, converted to UTF-8 std::string,
    // so a line it refuses still gets an entry here and the quiz classes must skip it themselves.
    std::vector<TVocabularyEntry> entries;
    for (const QString& line : lines) {
        entries.push_back(ReadVocabularyLine(line.toStdString()));
    }
    return entries;
}

// Verb choices with every tense box and the named classes ("a", "e", "il",
// "ik", "k", "irr").
TVerbQuizChoices VerbWordChoices(const QStringList& classes, bool passiveOnly = false) {
    TVerbQuizChoices choices;
    // The position in this list is the class box index, so "a" sets Classes[0] and "k" sets
    // Classes[4]; "irr" and "nf" set their own flags instead of a box.
    const QStringList names{"a", "e", "il", "ik", "k"};
    for (qsizetype verb = 0; verb < names.size(); ++verb) {
        choices.Classes[static_cast<std::size_t>(verb)] = classes.contains(names[verb]);
    }
    choices.Irregular = classes.contains("irr");
    choices.NominalForms = classes.contains("nf");
    // Every row gets all four cells, except that passiveOnly clears the first two cells of each
    // row and keeps the last two.
    for (auto& row : choices.Cells) {
        row = {!passiveOnly, !passiveOnly, true, true};
    }
    return choices;
}

// `count` questions of a question set, as question text -> expected answer
// pairs in the order drawn.
template <class TQuestions>
QList<QPair<QString, QString>> Drawn(TQuestions& questions, int count, std::uint32_t seed = 7) {
    // A fresh generator from the seed on every call, so the same seed and the same state of the
    // question set replay the same draws; the default seed is 7.
    TRandom random(seed);
    QList<QPair<QString, QString>> drawn;
    for (int n = 0; n < count; ++n) {
        // No previous question is passed; the loop stops at the first null, so the result can be
        // shorter than count, which wordRunsRepeatNothing checks against.
        const auto question = questions.Next(nullptr, random);
        if (!question) {
            break;
        }
        drawn.append({Q(question->QuestionText), Q(question->CorrectAnswer)});
    }
    return drawn;
}

// The words named in the question texts ("... von laudare", "... von mare?").
QStringList AskedWords(const QList<QPair<QString, QString>>& drawn) {
    QStringList words;
    for (const auto& [text, answer] : drawn) {
        // Takes the text after the last " von ": "Genitiv Plural von consul?" gives "consul?", and
        // removing '?' leaves "consul". Each word is kept once, and sorting makes the comparison
        // independent of draw order.
        QString word = text.section(QStringLiteral(" von "), -1);
        word.remove('?');
        if (!words.contains(word)) {
            words << word;
        }
    }
    words.sort();
    return words;
}

} // namespace

// A QtTest class: each slot named X_data adds rows, and QtTest runs the slot X once per row,
// reading the columns back with QFETCH.
class TestQuizLogic : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void countFromText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("count");
        // Leading zeros are read as part of the number, so "05" counts as 5.
        QTest::newRow("leading zero") << "05" << 5;
        // The '_' characters are input-mask placeholders: reading stops at the first one, so "5_"
        // gives 5 and "_5" gives 0.
        QTest::newRow("incomplete") << "5_" << 5;
        QTest::newRow("placeholder first") << "_5" << 0;
        QTest::newRow("empty field") << "__" << 0;
        QTest::newRow("00") << "00" << 0;
        // Leading blanks are skipped before the digits, and digits after the first letter are
        // ignored (" 12a3" gives 12).
        QTest::newRow("leading blanks") << "  7" << 7;
        QTest::newRow("three digits") << "100" << 100;
        QTest::newRow("stops at a letter") << " 12a3" << 12;
        // A minus sign is not a digit, so "-5" reads as 0 rather than a negative count.
        QTest::newRow("sign is no digit") << "-5" << 0;
    }

    void countFromText() {
        QFETCH(QString, text);
        QFETCH(int, count);
        QCOMPARE(QuestionCountFromText(text.toStdString()), count);
        // The parsed count and the start decision differ: "100" parses to 100 but, like "00", does
        // not start a run, because only counts from 1 to 99 do.
        QCOMPARE(StartsRun(text.toStdString()), count >= 1 && count <= 99);
    }

    // After each of these no run is left, every accessor is safe, and
    // choices that allow no question draw nothing instead of hanging.
    void noRunLeft_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("failAt");      // -1: the run is discarded instead
        QTest::addColumn<QString>("choices"); // the real generators' choices
        QTest::newRow("discarded") << 3 << -1 << "";
        // Counts of 0, below 0, 100 and 256 must all make Start refuse before a question is built.
        QTest::newRow("zero questions") << 0 << 0 << "";
        QTest::newRow("negative count") << -3 << 0 << "";
        QTest::newRow("above 99") << 100 << 0 << "";
        QTest::newRow("beyond 8 bits") << 256 << 0 << "";
        // failAt 1 refuses the new run's first question, failAt 5 its last; in both cases no
        // half-built run may be left over.
        QTest::newRow("first question refused") << 5 << 1 << "";
        QTest::newRow("last question refused") << 5 << 5 << "";
        // Choice strings that allow no question, for the noun quiz (no group) and the verb quiz
        // (no box, classes without cells, or cells without classes); CanAsk must report each one
        // as unaskable.
        QTest::newRow("no group") << 10 << 0 << "000000";
        QTest::newRow("nothing ticked") << 10 << 0 << "00000 0000 0000 0000 0000 0000 0000";
        QTest::newRow("classes only") << 10 << 0 << "11111 0000 0000 0000 0000 0000 0000";
        QTest::newRow("tenses only") << 10 << 0 << "00000 1111 1111 1111 1111 1010 1010";
        QTest::newRow("future subjunctive") << 10 << 0 << "11111 0000 0000 0000 0000 0101 0101";
    }

    void noRunLeft() {
        QFETCH(int, count);
        QFETCH(int, failAt);
        QFETCH(QString, choices);
        TQuizRun run;
        TFakeGenerator generator;
        // An earlier run with a right, a wrong and an unanswered question is left in place first,
        // so the checks below show that a refused Start or Discard clears it.
        StartAndAnswer(run, generator, "rw-");
        // The earlier run used three generator calls, so failAt is shifted by three: failAt 1
        // refuses call 4, the new run's first question. Both 0 and -1 map to 0, which never
        // refuses.
        generator.FailAt = failAt < 0 ? 0 : failAt + 3;
        TRandom random(1u);
        // A copy of the generator before the run, so the later comparison proves that choices
        // which allow no question draw no random number at all.
        const TRandom untouched = random;
        // Captures choices and random by reference, so the real generators advance the same random
        // that is compared afterwards.
        const TQuestionGenerator real = [&](TQuizQuestion* prev) {
            return Generate(choices, random, prev);
        };
        if (failAt < 0) {
            run.Discard();
        } else {
            // Empty choices use the fake generator with its refusal point; any other choices use
            // the real generators, which must be refused as well.
            QVERIFY(!run.Start(count, choices.isEmpty() ? generator.Function() : real));
        }
        QVERIFY(random == untouched);
        if (!choices.isEmpty()) {
            QVERIFY(choices.size() == 6 ? !CanAsk(NounChoices(choices))
                                        : !CanAsk(VerbChoices(choices)));
        }
        // After a refused Start every accessor reports no run, so the earlier run is gone too and
        // not merely left untouched.
        QVERIFY(!run.HasRun() && !run.CurrentQuestion() && !run.FirstQuestion());
        // The comma operator runs all four moves in one statement; each must do nothing when there
        // is no run.
        run.ToBegin(), run.BackOne(), run.ForwardOne(), run.ToEnd();
        QVERIFY(!run.CheckAnswer("laudo") && !run.IsLastQuestion());
        QCOMPARE(run.QuestionCount() + run.AnsweredCount() + run.CorrectCount(), 0);
        QCOMPARE(run.AnsweredPercent() + run.CorrectPercent(), 0);
        const TEvaluation evaluation = Evaluate(run);
        QCOMPARE(evaluation.QuestionCount + evaluation.Answered + evaluation.Correct, 0);
        // Without a run there is no score and no grade, unlike a started run with nothing
        // answered, which scoring expects to get grade "6".
        QVERIFY(!evaluation.HasScore && evaluation.Grade.empty());
        // A fresh run keeps nothing of the old one.
        generator.FailAt = 0;
        // The refusal point is cleared, and the fresh two-question run must report 0 answered, not
        // the earlier run's 2.
        QVERIFY(run.Start(2, generator.Function()));
        QCOMPARE(run.AnsweredCount(), 0);
    }

    // Every run is a chain numbered 1..count, linked both ways, with the
    // generator handed the question before; the moves never wrap around.
    void chainAndNavigation_data() {
        QTest::addColumn<int>("count");
        // Any letter other than b, < or > means ToEnd.
        QTest::addColumn<QString>("moves"); // b ToBegin, < BackOne, > ForwardOne, e ToEnd
        QTest::addColumn<int>("number");
        // With one question every move lands on question 1, which is then also the last one.
        QTest::newRow("one question, every move") << 1 << "><eb" << 1;
        QTest::newRow("back on the first") << 3 << "<" << 1;
        QTest::newRow("forward") << 2 << ">" << 2;
        // Four forward moves on three questions stop at 3; nothing wraps around to the first.
        QTest::newRow("forward past the end") << 3 << ">>>>" << 3;
        QTest::newRow("forward on the last") << 10 << "e>" << 10;
        QTest::newRow("back from the end") << 10 << "e<" << 9;
        QTest::newRow("to begin from the middle") << 10 << ">>>>b" << 1;
        QTest::newRow("99 to end twice") << 99 << "ee" << 99;
    }

    void chainAndNavigation() {
        QFETCH(int, count);
        QFETCH(QString, moves);
        QFETCH(int, number);
        TFakeGenerator generator;
        TQuizRun run;
        QVERIFY(run.Start(count, generator.Function()));
        QCOMPARE(run.QuestionCount(), count);
        // Start places the run on the first question.
        QCOMPARE(run.CurrentQuestion(), run.FirstQuestion());
        const TQuizQuestion* previous = nullptr;
        int n = 0;
        // Walks the chain by Next pointers, remembering the question before in previous.
        for (const TQuizQuestion* q = run.FirstQuestion(); q != nullptr;
             previous = q, q = q->Next) {
            QCOMPARE(int(q->Number), ++n);
            // The chain's Prev link and the pointer the generator was handed are both the question
            // before, so Start builds the chain in order and feeds each new question its tail; the
            // first question's generator call received nullptr.
            QVERIFY(q->Prev == previous && generator.Prevs.at(std::size_t(n - 1)) == previous);
            // "Qn" at position n shows that no extra generator call happened between the
            // questions.
            QCOMPARE(Q(q->QuestionText), QString("Q%1").arg(n));
        }
        QCOMPARE(n, count);
        for (QChar move : moves) {
            // A nested conditional used as a statement: every branch is a void call, and any
            // letter that is not b, < or > runs ToEnd.
            move == 'b'   ? run.ToBegin()
            : move == '<' ? run.BackOne()
            : move == '>' ? run.ForwardOne()
                          : run.ToEnd();
        }
        QCOMPARE(int(run.CurrentQuestion()->Number), number);
        // IsLastQuestion must hold exactly when the run stands on question number count.
        QCOMPARE(run.IsLastQuestion(), number == count);
    }

    void answerCheck_data() {
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("given");
        QTest::addColumn<bool>("verdict");
        QTest::addColumn<QString>("stored");
        // 254 'a' then 'b': a cut after 255 characters keeps the 'b' and drops the added "zzz", so
        // the stored answer equals the expected one.
        const QString long255 = QString(254, 'a') + "b";
        // U+0101 takes two bytes in UTF-8, so 255 of them only match the expected answer if the
        // cut counts characters; a cut by bytes would split them.
        const QString macrons = QString(255, QChar(0x101));
        // "laud" followed by U+0101, a with a macron, which strictly differs from a plain "lauda".
        const QString lauda = QString("laud") + QChar(0x101);
        // clang-format off
        QTest::newRow("exact") << "captus sum" << "captus sum" << true << "captus sum";
        // Blanks at the ends, a tab and U+00A0 included, do not change the verdict, but the answer
        // is stored exactly as typed.
        QTest::newRow("trailing blank") << "laudo" << "laudo " << true << "laudo ";
        QTest::newRow("leading blank") << "laudo" << " laudo" << true << " laudo";
        QTest::newRow("tab and no-break space") << "laudo" << "\tlaudo\u00a0" << true << "\tlaudo\u00a0";
        // The strict check compares letter case, so a capital first letter is wrong.
        QTest::newRow("capital") << "laudo" << "Laudo" << false << "Laudo";
        // Blanks inside the answer are compared exactly; only the ends are forgiving.
        QTest::newRow("doubled blank") << "captus sum" << "captus  sum" << false << "captus  sum";
        QTest::newRow("prefix") << "laudo" << "laud" << false << "laud";
        QTest::newRow("macron differs") << "lauda" << lauda << false << lauda;
        QTest::newRow("same macron") << lauda << lauda << true << lauda;
        // The given answer of 258 characters is stored cut to 255 and then equals the expected
        // answer, so the cut comes before the comparison.
        QTest::newRow("cut to 255") << long255 << long255 + "zzz" << true << long255;
        QTest::newRow("cut by characters") << macrons << macrons + "a" << true << macrons;
        // clang-format on
    }

    void answerCheck() {
        QFETCH(QString, expected);
        QFETCH(QString, given);
        QFETCH(bool, verdict);
        QFETCH(QString, stored);
        TFakeGenerator generator;
        generator.Answer = expected.toStdString();
        TQuizRun run;
        QVERIFY(run.Start(1, generator.Function()));
        // The verdict CheckAnswer returns must match both the IsCorrect it stores and the text
        // shown for it.
        QCOMPARE(run.CheckAnswer(given.toStdString()), verdict);
        QCOMPARE(Q(run.CurrentQuestion()->GivenAnswer), stored);
        QCOMPARE(run.CurrentQuestion()->IsCorrect, verdict);
        // Both verdict texts begin with eight fixed characters, "Richtig!" or "Falsch, ", so
        // comparing left(8) tells them apart without the rest of the message.
        QCOMPARE(Q(VerdictText(*run.CurrentQuestion())).left(8), verdict ? "Richtig!" : "Falsch, ");
    }

    // The lenient check: every variant it accepts, and what it refuses.
    // Without leniency only the exact form is right (blanks at the ends
    // aside): 'r' right, 's' wrong with the word on length marks and case,
    // 'w' plainly wrong.
    void lenientCheck_data() {
        // The question text matters: the lenient rules below depend on person, number, tense, mood
        // and voice read from it.
        QTest::addColumn<QString>("asked"); // "2. Person ... von laudare" (…: Indikativ)
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("given");
        QTest::addColumn<bool>("right");
        QTest::addColumn<QString>("schoolForm"); // shown after "Richtig!", or none
        QTest::addColumn<char>("strict");
        const QString macron = QString(QChar(0x304));
        const QString breve = QString(QChar(0x306));
        // The school form column is filled with the expected answer only for rows marked as
        // variants; strict defaults to 'w', plainly wrong without leniency.
        const auto row = [](const char* name, const QString& asked, const char* expected,
                            const QString& given, bool right, bool variant, char strict = 'w') {
            QTest::newRow(name) << asked << expected << given << right
                                << (variant ? QString(expected) : QString()) << strict;
        };
        // person is two characters, a digit and 's' or 'p': verb("3p", "Indikativ Perfekt Aktiv",
        // "laudare") gives "3. Person Indikativ Perfekt Aktiv Plural von laudare", the shape
        // KeyOf's verb pattern reads.
        const auto verb = [](const char* person, const char* form, const char* verbName) {
            return QStringLiteral("%1. Person %2 %3 von %4")
                .arg(person[0])
                .arg(form)
                .arg(person[1] == 'p' ? "Plural" : "Singular")
                .arg(verbName);
        };
        // A noun question, which no verb rule may apply to; the last row checks that.
        const QString noun = "Genitiv Singular von servus?";
        // clang-format off
        // Spelling: length marks, case, blanks.
        row("precomposed macrons", verb("3p", "Indikativ Perfekt Aktiv", "laudare"), "laudaverunt", "laudāvērunt", true, false, 's');
        row("combining macron", verb("1s", "Indikativ Perfekt Aktiv", "laudare"), "laudavi", "lauda" + macron + "vi", true, false, 's');
        row("breves", verb("1s", "Indikativ Perfekt Aktiv", "audire"), "audivi", "audĭvi" + breve, true, false, 's');
        row("capitals with macron", verb("1s", "Indikativ Perfekt Aktiv", "laudare"), "laudavi", "LAUDĀVI", true, false, 's');
        row("correct length mark", verb("2s", "Konjunktiv Perfekt Aktiv", "afferre"), "attuleris", "attulerīs", true, false, 's');
        row("blanks at the ends", noun, "servi", "  Servi ", true, false, 's');
        // 'r' because tab, no-break space and blank sit only at the ends, which the strict check
        // already ignores.
        row("only blanks at the ends", noun, "servi", "\tservi\u00a0 ", true, false, 'r');
        // A doubled inner blank counts leniently but is plainly wrong under the strict check, with
        // no hint.
        row("doubled blank", verb("1s", "Indikativ Perfekt Passiv", "capere"), "captus sum", "captus  sum", true, false);
        row("blank missing", verb("1s", "Indikativ Perfekt Passiv", "capere"), "captus sum", "captussum", false, false);
        row("other letter", noun, "servi", "servo", false, false);
        // A circumflex is not treated as a length mark, so even the lenient check refuses it.
        row("circumflex is no length mark", noun, "servi", "servî", false, false);
        // -ere for -erunt in the perfect indicative active.
        row("laudavere", verb("3p", "Indikativ Perfekt Aktiv", "laudare"), "laudaverunt", "laudavere", true, true);
        row("terruere", verb("3p", "Indikativ Perfekt Aktiv", "terrere"), "terruerunt", "terruere", true, true);
        row("rexere with macron", verb("3p", "Indikativ Perfekt Aktiv", "regere"), "rexerunt", "rexēre", true, true);
        row("not in the pluperfect", verb("3p", "Indikativ Plusquamperfekt Aktiv", "laudare"), "laudaverant", "laudavere", false, false);
        // -re for -ris in the passive second singular.
        row("laudabare", verb("2s", "Indikativ Imperfekt Passiv", "laudare"), "laudabaris", "laudabare", true, true);
        row("laudere", verb("2s", "Konjunktiv Present Passiv", "laudare"), "lauderis", "laudere", true, true);
        row("laudarere", verb("2s", "Konjunktiv Imperfekt Passiv", "laudare"), "laudareris", "laudarere", true, true);
        row("regere in the future", verb("2s", "Futur I Passiv", "regere"), "regeris", "regere", true, true);
        row("not the infinitive", verb("2s", "Indikativ Present Passiv", "laudare"), "laudaris", "laudare", false, false);
        row("not in the active", verb("2s", "Konjunktiv Perfekt Aktiv", "capere"), "ceperis", "cepere", false, false);
        row("not in the plural", verb("2p", "Indikativ Imperfekt Passiv", "laudare"), "laudabamini", "laudabamine", false, false);
        // Short forms of the v-perfects.
        row("laudasti", verb("2s", "Indikativ Perfekt Aktiv", "laudare"), "laudavisti", "laudasti", true, true);
        row("laudastis", verb("2p", "Indikativ Perfekt Aktiv", "laudare"), "laudavistis", "laudastis", true, true);
        row("laudarunt", verb("3p", "Indikativ Perfekt Aktiv", "laudare"), "laudaverunt", "laudarunt", true, true);
        row("laudaram", verb("1s", "Indikativ Plusquamperfekt Aktiv", "laudare"), "laudaveram", "laudaram", true, true);
        row("laudarim", verb("1s", "Konjunktiv Perfekt Aktiv", "laudare"), "laudaverim", "laudarim", true, true);
        row("laudassem", verb("1s", "Konjunktiv Plusquamperfekt Aktiv", "laudare"), "laudavissem", "laudassem", true, true);
        row("laudaro", verb("1s", "Futur II Aktiv", "laudare"), "laudavero", "laudaro", true, true);
        row("laudaritis", verb("2p", "Futur II Aktiv", "laudare"), "laudaveritis", "Laudāritis", true, true);
        row("delesti", verb("2s", "Indikativ Perfekt Aktiv", "delere"), "delevisti", "delesti", true, true);
        row("audii", verb("1s", "Indikativ Perfekt Aktiv", "audire"), "audivi", "audii", true, true);
        row("audiit", verb("3s", "Indikativ Perfekt Aktiv", "audire"), "audivit", "audiit", true, true);
        row("audisti", verb("2s", "Indikativ Perfekt Aktiv", "audire"), "audivisti", "audisti", true, true);
        row("audiisti", verb("2s", "Indikativ Perfekt Aktiv", "audire"), "audivisti", "audiisti", true, true);
        row("audistis", verb("2p", "Indikativ Perfekt Aktiv", "audire"), "audivistis", "audistis", true, true);
        row("audierunt", verb("3p", "Indikativ Perfekt Aktiv", "audire"), "audiverunt", "audierunt", true, true);
        row("audieram", verb("1s", "Indikativ Plusquamperfekt Aktiv", "audire"), "audiveram", "audieram", true, true);
        row("audissem", verb("1s", "Konjunktiv Plusquamperfekt Aktiv", "audire"), "audivissem", "audissem", true, true);
        row("audieris", verb("2s", "Futur II Aktiv", "audire"), "audiveris", "audieris", true, true);
        row("petisti", verb("2s", "Indikativ Perfekt Aktiv", "petere"), "petivisti", "petisti", true, true);
        // A perfect in -ii before s: contracted in the compounds of ire,
        // uncontracted when a word list gives the perfect in -ii.
        row("rediisti", verb("2s", "Indikativ Perfekt Aktiv", "redire"), "redisti", "rediisti", true, true);
        row("rediistis", verb("2p", "Indikativ Perfekt Aktiv", "redire"), "redistis", "rediistis", true, true);
        row("rediissem", verb("1s", "Konjunktiv Plusquamperfekt Aktiv", "redire"), "redissem", "rediissem", true, true);
        row("transiisses", verb("2s", "Konjunktiv Plusquamperfekt Aktiv", "transire"), "transisses", "transīisses", true, true);
        row("audisti of audii", verb("2s", "Indikativ Perfekt Aktiv", "audire"), "audiisti", "audisti", true, true);
        row("audissem of audii", verb("1s", "Konjunktiv Plusquamperfekt Aktiv", "audire"), "audiissem", "audissem", true, true);
        row("petisti of petii", verb("2s", "Indikativ Perfekt Aktiv", "petere"), "petiisti", "petisti", true, true);
        // Only verbs whose perfect is built with v get the contracted forms; veniisti, movi's and
        // cavi's short forms, and plain present-like shortenings are refused.
        row("no veniisti", verb("2s", "Indikativ Perfekt Aktiv", "venire"), "venisti", "veniisti", false, false);
        row("no rediit for redit", verb("3s", "Indikativ Perfekt Aktiv", "redire"), "rediit", "redit", false, false);
        row("no rediieris", verb("2s", "Futur II Aktiv", "redire"), "redieris", "rediieris", false, false);
        row("no laudamus", verb("1p", "Indikativ Perfekt Aktiv", "laudare"), "laudavimus", "laudamus", false, false);
        row("no audiimus", verb("1p", "Indikativ Perfekt Aktiv", "audire"), "audivimus", "audiimus", false, false);
        row("no laudat", verb("3s", "Indikativ Perfekt Aktiv", "laudare"), "laudavit", "laudat", false, false);
        row("no laudai", verb("1s", "Indikativ Perfekt Aktiv", "laudare"), "laudavi", "laudai", false, false);
        row("movi is no v-perfect", verb("2s", "Indikativ Perfekt Aktiv", "movere"), "movisti", "mosti", false, false);
        row("cavi is no v-perfect", verb("3p", "Indikativ Perfekt Aktiv", "cavere"), "caverunt", "carunt", false, false);
        row("not in the passive", verb("1s", "Indikativ Plusquamperfekt Passiv", "laudare"), "laudatus eram", "laudatus ram", false, false);
        // Two rules at once (v-loss plus -ere) are not combined, so "audiere" is wrong.
        row("one rule at a time", verb("3p", "Indikativ Perfekt Aktiv", "audire"), "audiverunt", "audiere", false, false);
        row("not for a noun", noun, "servi", "serve", false, false);
        // clang-format on
    }

    void lenientCheck() {
        QFETCH(QString, asked);
        QFETCH(QString, expected);
        QFETCH(QString, given);
        QFETCH(bool, right);
        QFETCH(QString, schoolForm);
        QFETCH(char, strict);
        // Each row runs twice, leniently and strictly, each time on a fresh one-question run.
        for (const bool lenient : {true, false}) {
            TQuizRun run;
            // Start takes leniency as its third argument; the generator ignores prev and returns
            // this row's question.
            QVERIFY(run.Start(
                1,
                [&](TQuizQuestion*) {
                    auto question = std::make_unique<TQuizQuestion>();
                    question->QuestionText = asked.toStdString();
                    question->CorrectAnswer = expected.toStdString();
                    return question;
                },
                lenient));
            const bool verdict = run.CheckAnswer(given.toStdString());
            // Leniently the row's right column decides; strictly only 'r' rows are right.
            QCOMPARE(verdict, lenient ? right : strict == 'r');
            // The two-argument VerdictText also uses the last verdict, which carries the school
            // form and the hint.
            const QString text = Q(VerdictText(*run.CurrentQuestion(), run.LastVerdict()));
            if (verdict) {
                // "(Schulform: …)" appears only for variant rows and only in the lenient run; a
                // strict right answer is plain "Richtig!".
                QCOMPARE(text, schoolForm.isEmpty() || !lenient
                                   ? QString("Richtig!")
                                   : "Richtig! (Schulform: " + schoolForm + ")");
            } else if (!lenient && strict == 's') {
                QCOMPARE(text, "Falsch, die richtige Antwort lautet: " + expected +
                                   ". Nur Längenzeichen oder Groß-/Kleinschreibung weichen ab – "
                                   "mit „Schreibweise großzügig prüfen“ zählt das als richtig.");
            } else {
                QCOMPARE(text, "Falsch, die richtige Antwort lautet: " + expected);
            }
        }
    }

    // The first submission on a question is stored and counts; later ones
    // are judged for the pupil to see but change nothing.
    void firstAnswerCounts_data() {
        QTest::addColumn<QString>("submissions"); // r right, w wrong, one per Enter
        QTest::newRow("wrong, then right") << "wr";
        QTest::newRow("right, then wrong") << "rw";
        QTest::newRow("wrong three times, then right") << "wwwr";
        QTest::newRow("right twice") << "rr";
    }

    void firstAnswerCounts() {
        QFETCH(QString, submissions);
        TFakeGenerator generator;
        TQuizRun run;
        QVERIFY(run.Start(2, generator.Function()));
        int n = 0;
        for (QChar mark : submissions) {
            // Each wrong answer differs from the ones before.
            const std::string given =
                "laudo" + std::string(mark == 'w' ? static_cast<std::size_t>(++n) : 0u, 'x');
            // Every submission is judged, and LastVerdict follows the latest one even though it
            // does not count.
            QCOMPARE(run.CheckAnswer(given), mark == 'r');
            QCOMPARE(run.LastVerdict().Right, mark == 'r');
        }
        const bool firstRight = submissions[0] == 'r';
        // The stored answer stays that of the first submission: "laudox" when the first was wrong,
        // "laudo" when it was right.
        QCOMPARE(Q(run.CurrentQuestion()->GivenAnswer), firstRight ? "laudo" : "laudox");
        QCOMPARE(run.CurrentQuestion()->IsCorrect, firstRight);
        // Two questions, only the first answered, however often; one right first answer is 1 of 2,
        // so 50 percent.
        QCOMPARE(run.AnsweredCount(), 1);
        QCOMPARE(run.CorrectPercent(), firstRight ? 50 : 0);
        QCOMPARE(Evaluate(run).Correct, firstRight ? 1 : 0);
    }

    // The review lists every question; a repeat run holds exactly the wrong
    // and unanswered ones, renumbered, and can be repeated in turn.
    void reviewAndRepeat_data() {
        QTest::addColumn<QString>("pattern");   // r right, w wrong, - unanswered
        QTest::addColumn<QString>("repeated");  // question texts of the repeat run
        QTest::addColumn<QString>("pattern2");  // answers in the repeat run
        QTest::addColumn<QString>("repeated2"); // and what its repeat holds
        // Worked through: "rw-r-w" repeats Q2 (wrong), Q3 and Q5 (unanswered) and Q6 (wrong);
        // answering those "r-wr" leaves Q3 unanswered and Q5 wrong, so the next repeat holds Q3
        // Q5.
        QTest::newRow("mixed") << "rw-r-w"
                               << "Q2 Q3 Q5 Q6"
                               << "r-wr"
                               << "Q3 Q5";
        QTest::newRow("all right") << "rrr"
                                   << ""
                                   << ""
                                   << "";
        // With nothing answered all three come back, and all right in the repeat leaves nothing
        // for the next one.
        QTest::newRow("nothing answered") << "---"
                                          << "Q1 Q2 Q3"
                                          << "rrr"
                                          << "";
        QTest::newRow("only the last") << "rrrrw"
                                       << "Q5"
                                       << "w"
                                       << "Q5";
        QStringList all99;
        for (int i = 1; i <= 99; ++i) {
            all99 << QString("Q%1").arg(i);
        }
        // An empty second pattern leaves every repeated question unanswered, so all 99 come back
        // again.
        QTest::newRow("99, all wrong")
            << QString(99, 'w') << all99.join(' ') << "" << all99.join(' ');
    }

    void reviewAndRepeat() {
        QFETCH(QString, pattern);
        QFETCH(QString, repeated);
        QFETCH(QString, pattern2);
        QFETCH(QString, repeated2);
        TFakeGenerator generator;
        TQuizRun run;
        StartAndAnswer(run, generator, pattern);
        // One review row per question, in chain order, with the stored answer and a verdict.
        const std::vector<TReviewRow> rows = ReviewRows(run);
        QCOMPARE(rows.size(), static_cast<std::size_t>(pattern.size()));
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const QChar mark = pattern[static_cast<qsizetype>(i)];
            QCOMPARE(rows[i].Number, static_cast<int>(i + 1));
            QCOMPARE(Q(rows[i].Question), QString("Q%1").arg(i + 1));
            QCOMPARE(Q(rows[i].Expected), "laudo");
            // An unanswered question has an empty given answer in its review row.
            QCOMPARE(Q(rows[i].Given), mark == '-' ? "" : mark == 'r' ? "laudo" : "laudox");
            QCOMPARE(Q(ReviewVerdictText(rows[i].Verdict)), mark == '-'   ? "nicht beantwortet"
                                                            : mark == 'r' ? "richtig"
                                                                          : "falsch");
        }

        const QStringList expected = repeated.split(' ', Qt::SkipEmptyParts);
        TQuizRun repeat;
        // StartWith refuses an empty list; true makes the repeat run lenient, which is checked
        // further down.
        QCOMPARE(repeat.StartWith(QuestionsToRepeat(run), true), !expected.isEmpty());
        QCOMPARE(repeat.QuestionCount(), expected.size());
        QStringList texts;
        for (const TQuizQuestion* q = repeat.FirstQuestion(); q != nullptr; q = q->Next) {
            QCOMPARE(int(q->Number), texts.size() + 1);
            // Numbers restart at 1 in the repeat, and only question 1 lacks a Prev link.
            QCOMPARE(q->Prev == nullptr, q->Number == 1);
            // Repeated questions come back unanswered and not correct, with their original text
            // and expected answer.
            QVERIFY(q->GivenAnswer.empty() && !q->IsCorrect);
            QCOMPARE(Q(q->CorrectAnswer), "laudo");
            texts << Q(q->QuestionText);
        }
        QCOMPARE(texts, expected);
        // The run's own repeat holds the same questions, and a copy of the
        // run is a run of its own, at the same place; a moved one leaves none.
        const TQuizRun wrongOnes = run.WrongOnes();
        QCOMPARE(wrongOnes.QuestionCount(), expected.size());
        QCOMPARE(wrongOnes.AnsweredCount() + int(wrongOnes.Lenient()), 0);
        if (!expected.isEmpty()) {
            QCOMPARE(wrongOnes.FirstQuestion()->QuestionText, repeat.FirstQuestion()->QuestionText);
        }
        // Copying copies the chain: the copy's first question is a different object, yet it stands
        // at the same number and counts the same.
        TQuizRun copy = run;
        QVERIFY(copy.FirstQuestion() != run.FirstQuestion());
        QCOMPARE(copy.CurrentQuestion()->Number, run.CurrentQuestion()->Number);
        QCOMPARE(ReviewRows(copy).size(), rows.size());
        QCOMPARE(copy.CorrectCount(), run.CorrectCount());
        // The copy is read on purpose after being moved from: it must report no run and no
        // questions.
        TQuizRun moved = std::move(copy);
        QVERIFY(!copy.HasRun() && copy.QuestionCount() == 0);
        QCOMPARE(moved.AnsweredCount(), run.AnsweredCount());
        if (expected.isEmpty()) {
            // With nothing to repeat the refused StartWith leaves the run empty.
            QVERIFY(!repeat.HasRun() && repeat.CurrentQuestion() == nullptr);
            return;
        }
        QVERIFY(repeat.Lenient());
        QCOMPARE(int(repeat.CurrentQuestion()->Number), 1);

        // The repeat run is answered and repeated like any other.
        for (QChar mark : pattern2) {
            if (mark != '-') {
                // The right answer is given as " Laudo ", with blanks and a capital, which counts
                // only because this repeat run is lenient.
                repeat.CheckAnswer(mark == 'w' ? "laudox" : " Laudo ");
            }
            repeat.ForwardOne();
        }
        TQuizRun again;
        // Without the second argument StartWith makes a strict run, as the last check requires.
        again.StartWith(QuestionsToRepeat(repeat));
        QStringList texts2;
        for (const TQuizQuestion* q = again.FirstQuestion(); q != nullptr; q = q->Next) {
            texts2 << Q(q->QuestionText);
        }
        QCOMPARE(texts2, repeated2.split(' ', Qt::SkipEmptyParts));
        QVERIFY(!again.Lenient());
    }

    // Progress percentages and the evaluation of the same answers.
    void scoring_data() {
        QTest::addColumn<QString>("pattern"); // one mark per question: r, w or -
        QTest::addColumn<int>("answeredPercent");
        QTest::addColumn<int>("correctPercent");
        QTest::addColumn<QString>("grade");
        // Percentages are cut down, not rounded: 1 of 3 is 33.3, so 33, grade 5; 2 of 3 is 66.7,
        // so 66, grade 3.
        QTest::newRow("1 of 3") << "r--" << 33 << 33 << "5";
        QTest::newRow("2 of 3") << "rr-" << 66 << 66 << "3";
        QTest::newRow("3 of 3") << "rrr" << 100 << 100 << "1";
        // The correct share is taken over all questions, not over the answered ones: 1 right of 10
        // gives 10 while 2 answered of 10 gives 20.
        QTest::newRow("1 right 1 wrong of 10") << "rw--------" << 20 << 10 << "6";
        QTest::newRow("10, 9 right") << "rrrrrrrrrw" << 100 << 90 << "1";
        QTest::newRow("10, 8 right") << "rrrrrrrrww" << 100 << 80 << "3";
        // 7 of 8 is 87.5, cut to 87, which falls in grade 2's band from 85 to 89.
        QTest::newRow("8, 7 right") << "rrrrrrrw" << 100 << 87 << "2";
        QTest::newRow("3, 2 right") << "rrw" << 100 << 66 << "3";
        // 9 of 20 is exactly 45, the lowest percentage still graded 4.
        QTest::newRow("20, 9 right") << QString(9, 'r') + QString(11, 'w') << 100 << 45 << "4";
        QTest::newRow("4, 1 right") << "rwww" << 100 << 25 << "5";
        QTest::newRow("4, 0 right") << "wwww" << 100 << 0 << "6";
        QTest::newRow("10, 5 answered right") << "rrrrr-----" << 50 << 50 << "4";
        // A started run with nothing answered still has a score: 0 percent and grade 6.
        QTest::newRow("nothing answered") << "----" << 0 << 0 << "6";
    }

    void scoring() {
        QFETCH(QString, pattern);
        QFETCH(int, answeredPercent);
        QFETCH(int, correctPercent);
        QFETCH(QString, grade);
        TFakeGenerator generator;
        TQuizRun run;
        StartAndAnswer(run, generator, pattern);
        // Answered is every question without a '-' mark, wrong ones included.
        const int answered = static_cast<int>(pattern.size() - pattern.count('-'));
        const int correct = static_cast<int>(pattern.count('r'));
        QCOMPARE(run.AnsweredPercent(), answeredPercent);
        QCOMPARE(run.CorrectPercent(), correctPercent);
        const TEvaluation evaluation = Evaluate(run);
        QCOMPARE(evaluation.QuestionCount, static_cast<int>(pattern.size()));
        QCOMPARE(evaluation.Answered, answered);
        QCOMPARE(evaluation.Correct, correct);
        QVERIFY(evaluation.HasScore);
        QCOMPARE(evaluation.Percent, correctPercent);
        QCOMPARE(Q(evaluation.Grade), grade);

        // Revisiting re-checks each stored answer: same verdicts, same counts.
        for (run.ToBegin(); run.CurrentQuestion() != nullptr;) {
            const TQuizQuestion& question = *run.CurrentQuestion();
            const bool before = question.IsCorrect;
            // Unanswered questions are skipped, so re-checking only touches answers that already
            // count.
            if (!question.GivenAnswer.empty()) {
                QCOMPARE(run.CheckAnswer(std::string(question.GivenAnswer)), before);
            }
            if (run.IsLastQuestion()) {
                break;
            }
            run.ForwardOne();
        }
        // The counts match those before the revisit, so re-checking a stored answer does not count
        // it a second time.
        QCOMPARE(run.AnsweredCount(), answered);
        QCOMPARE(run.CorrectCount(), correct);
    }

    void gradeBands_data() {
        QTest::addColumn<int>("percent");
        QTest::addColumn<QString>("grade");
        // Each pair of rows holds both ends of one band: 90–100 gives 1, 85–89 gives 2, 65–84
        // gives 3, 45–64 gives 4, 25–44 gives 5 and 0–24 gives 6.
        const QList<QPair<int, QString>> bands = {{100, "1"}, {90, "1"}, {89, "2"}, {85, "2"},
                                                  {84, "3"},  {65, "3"}, {64, "4"}, {45, "4"},
                                                  {44, "5"},  {25, "5"}, {24, "6"}, {0, "6"}};
        for (const auto& [percent, grade] : bands) {
            // The row is named after the percentage.
            QTest::addRow("%d", percent) << percent << grade;
        }
    }

    void gradeBands() {
        QFETCH(int, percent);
        QFETCH(QString, grade);
        QCOMPARE(Q(SchoolGrade(percent)), grade);
    }

    // Shares of one part of the question text over many seeded draws: each
    // within 0.01 of its expected share, and no other value at all.
    void odds_data() {
        QTest::addColumn<QString>("choices");
        QTest::addColumn<QString>("key");
        QTest::addColumn<TOdds>("odds");
        // Eight non-future tense boxes in two voices take one cell each, 16/24, and four future
        // boxes take two cells each, 8/24, so the shares add up to 1.
        TOdds boxes; // each future box answers to two of the 24 cells
        for (const char* mood : {"Indikativ", "Konjunktiv"}) {
            for (const char* tense : {"Present", "Imperfekt", "Perfekt", "Plusquamperfekt"}) {
                boxes[QString("%1 %2 Aktiv").arg(mood, tense)] = 1.0 / 24;
                boxes[QString("%1 %2 Passiv").arg(mood, tense)] = 1.0 / 24;
            }
        }
        for (const char* future : {"Futur I", "Futur II"}) {
            // The chained assignment gives both voices of a future box the same share.
            boxes[QString(future) + " Aktiv"] = boxes[QString(future) + " Passiv"] = 2.0 / 24;
        }
        TOdds persons, cases;
        for (const char* number : {"Singular", "Plural"}) {
            for (const char* person : {"1", "2", "3"}) {
                // Six persons at 1/6 and ten case and number pairs at 0.1, each set adding up to
                // 1.
                persons[QString("%1 %2").arg(person, number)] = 1.0 / 6;
            }
            for (const char* name : {"Nominativ", "Genitiv", "Dativ", "Akkusativ", "Ablativ"}) {
                cases[QString("%1 %2").arg(name, number)] = 0.1;
            }
        }
        // The multipliers add up to 17 (ten nouns with 1, res and gens with 3, fructus with 2), so
        // each unit share is 1/17 and all of them sum to 1.
        const double c = 1.0 / 17; // a filled cell with all groups ticked
        const TOdds nouns = {{"servus", c}, {"serva", c},       {"tectum", c}, {"res", 3 * c},
                             {"genu", c},   {"fructus", 2 * c}, {"consul", c}, {"vox", c},
                             {"nomen", c},  {"gens", 3 * c},    {"turris", c}, {"mare", c}};
        const double third = 1.0 / 3;
        // One ticked cell in the first row and one in the fifth; the fifth row's cell is expected
        // twice as often, 1/3 against 2/3.
        const TOdds futureTwice = {{"Indikativ Present Aktiv", third},
                                   {"Futur I Passiv", 2 * third}};
        const TOdds passiveSubjunctive = {{"Konjunktiv Present Passiv", 0.25},
                                          {"Konjunktiv Imperfekt Passiv", 0.25},
                                          {"Konjunktiv Perfekt Passiv", 0.25},
                                          {"Konjunktiv Plusquamperfekt Passiv", 0.25}};
        // Class boxes 0, 2 and 4 ("10101") choose laudare, audire and regere, a third each.
        const TOdds threeVerbs = {{"laudare", third}, {"audire", third}, {"regere", third}};
        // Only class box 4 and one cell of the last row: the verb is always regere, while the
        // persons still spread evenly.
        const QString futur2Passiv = "00001 0000 0000 0000 0000 0000 0010";
        // clang-format off
        QTest::newRow("all boxes")           << AllVerbs << "box" << boxes;
        QTest::newRow("future twice")        << "11111 1000 0000 0000 0000 0010 0000" << "box" << futureTwice;
        QTest::newRow("passive subjunctive") << "11111 0001 0001 0001 0001 0000 0000" << "box" << passiveSubjunctive;
        QTest::newRow("persons")             << AllVerbs << "person" << persons;
        QTest::newRow("persons of one cell") << futur2Passiv << "person" << persons;
        QTest::newRow("one class")           << futur2Passiv << "verb" << TOdds{{"regere", 1}};
        QTest::newRow("three classes")       << "10101 1111 1111 1111 1111 1010 1010" << "verb" << threeVerbs;
        // Noun groups by position: only the last group gives turris and mare, half each.
        QTest::newRow("only i")              << "000001" << "noun" << TOdds{{"turris", 0.5}, {"mare", 0.5}};
        QTest::newRow("only u")              << "001000" << "noun" << TOdds{{"fructus", 2 * third}, {"genu", third}};
        QTest::newRow("only e")              << "010000" << "noun" << TOdds{{"res", 1}};
        QTest::newRow("only m")              << "000010" << "noun" << TOdds{{"gens", 1}};
        QTest::newRow("all groups")          << "111111" << "noun" << nouns;
        // Every case and number appears at 0.1 whether all groups or only one are ticked.
        QTest::newRow("cases")               << "111111" << "case" << cases;
        QTest::newRow("cases of one group")  << "000100" << "case" << cases;
        // clang-format on
    }

    void odds() {
        QFETCH(QString, choices);
        QFETCH(QString, key);
        QFETCH(TOdds, odds);
        // At 24000 draws a 1/24 share is about 1000 hits, so the allowed deviation of 0.01 is 240
        // draws.
        constexpr int draws = 24000;
        // A fixed seed makes every draw, and so any failure, repeat exactly.
        TRandom random(20240611u);
        QMap<QString, int> seen;
        for (int i = 0; i < draws; ++i) {
            // Each generated question is a temporary and is freed after its key is counted.
            ++seen[KeyOf(*Generate(choices, random), key)];
        }
        // Equal key lists mean every expected value occurred and no value outside them did.
        QCOMPARE(seen.keys(), odds.keys());
        for (auto it = odds.begin(); it != odds.end(); ++it) {
            // value() gives 0 for a key that was never seen.
            const double share = double(seen.value(it.key())) / draws;
            QVERIFY2(
                std::abs(share - it.value()) < 0.01,
                qPrintable(QString("%1: %2, not %3").arg(it.key()).arg(share).arg(it.value())));
        }
    }

    // The expected answer of the first question that reads `text`.
    void expectedAnswers_data() {
        QTest::addColumn<QString>("choices");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("answer");
        // Each choice string ticks one class and a few cells, so the sought text turns up within
        // the draw limit.
        const QString audire = "00100 0000 0000 1010 0000 0000 0000";
        const QString capere = "00010 0000 0000 1010 0000 0000 0000";
        const QString laudare = "10000 0000 0001 0000 0000 0000 0000";
        const QString regere = "00001 0000 0000 0000 0000 0000 0010";
        const QString terrere = "01000 0000 0000 0000 0000 1000 0000";
        // clang-format off
        QTest::newRow("audivi")       << audire << "1. Person Indikativ Perfekt Aktiv Singular von audire" << "audivi";
        QTest::newRow("captus sum")   << capere << "1. Person Indikativ Perfekt Passiv Singular von capere" << "captus sum";
        QTest::newRow("person 6")     << laudare << "3. Person Konjunktiv Imperfekt Passiv Plural von laudare" << "laudarentur";
        QTest::newRow("futur II")     << regere << "3. Person Futur II Passiv Plural von regere" << "recti erunt";
        QTest::newRow("futur I")      << terrere << "1. Person Futur I Aktiv Singular von terrere" << "terrebo";
        QTest::newRow("own genitive") << "100000" << "Genitiv Singular von servus?" << "servi";
        QTest::newRow("tecti")        << "100000" << "Genitiv Singular von tectum?" << "tecti";
        QTest::newRow("consulum")     << "000100" << "Genitiv Plural von consul?" << "consulum";
        QTest::newRow("turribus")     << "000001" << "Dativ Plural von turris?" << "turribus";
        QTest::newRow("maria")        << "000001" << "Nominativ Plural von mare?" << "maria";
        QTest::newRow("mare")         << "000001" << "Akkusativ Singular von mare?" << "mare";
        // clang-format on
    }

    void expectedAnswers() {
        QFETCH(QString, choices);
        QFETCH(QString, text);
        QFETCH(QString, answer);
        TRandom random(7u);
        QString found = "(never asked)";
        // Stops at the first match, when found no longer begins with '(', or after 20000 draws; a
        // text never drawn fails the comparison with "(never asked)".
        for (int i = 0; i < 20000 && found.startsWith('('); ++i) {
            const auto question = Generate(choices, random);
            if (Q(question->QuestionText) == text) {
                found = Q(question->CorrectAnswer);
            }
        }
        QCOMPARE(found, answer);
        // The lenient check reads the asked form from the same text.
        QCOMPARE(AskedVerbForm(text.toStdString()).IsVerbForm, !text.endsWith('?'));
    }

    void drawOrder_data() {
        QTest::addColumn<quint32>("seed");
        // Five seeds, each its own row.
        for (quint32 seed : {1u, 2u, 42u, 4711u, 99999u}) {
            QTest::addRow("seed %u", seed) << seed;
        }
    }

    // A seed replays a run exactly: the verb until ticked, then tense, cell
    // and person together until ticked; for nouns variant then group until
    // a ticked, filled cell, then the case. The record comes back fresh.
    void drawOrder() {
        QFETCH(quint32, seed);
        TRandom random(seed);
        TRandom replay(seed);
        // A local question the new questions must point back to as their Prev.
        TQuizQuestion previous;

        // Only regere, with Perfekt Aktiv Indikativ and Futur I Passiv.
        const auto verb = Generate("00001 0000 0000 1000 0000 0010 0000", random, &previous);
        // The replay draws a class out of five until it gets 4, the only ticked one, just as the
        // generator must.
        while (Draw(replay, 5) != 4) {
        }
        std::uint32_t tense = 0, cell = 0, person = 0;
        // Tense, cell and person are drawn together on each try and redrawn together until the
        // pair is allowed; person comes out from 1 to 6.
        do {
            tense = Draw(replay, 6);
            cell = Draw(replay, 4);
            person = Draw(replay, 6) + 1;
        } while (!(tense == 2 && cell == 0) && !(tense == 4 && cell >= 2));
        QCOMPARE(KeyOf(*verb, "box"), tense == 2 ? "Indikativ Perfekt Aktiv" : "Futur I Passiv");
        QCOMPARE(
            KeyOf(*verb, "person"),
            QString("%1 %2").arg((person - 1) % 3 + 1).arg(person > 3 ? "Plural" : "Singular"));
        // Equal generators show that the verb generator drew exactly this sequence and nothing
        // more.
        QVERIFY(random == replay);

        // Only the i-group: turris (variant 1) and mare (variant 2).
        const auto noun = Generate("000001", random, &previous);
        // Variant out of three and group out of six are drawn as a pair until the group is 5 and
        // the variant is not 0; variant 1 is turris and 2 is mare.
        std::uint32_t variant = 0;
        do {
            variant = Draw(replay, 3);
        } while (Draw(replay, 6) != 5 || variant == 0);
        // Then one draw out of ten: 5 or more gives a plural case, matching the ten even case
        // shares.
        const bool plural = Draw(replay, 10) >= 5;
        QCOMPARE(KeyOf(*noun, "noun"), variant == 1 ? "turris" : "mare");
        QCOMPARE(KeyOf(*noun, "case").endsWith("Plural"), plural);
        QVERIFY(random == replay);

        // New questions point back to prev but have no Next, number 0 and no answer, so a run
        // numbers and links them itself.
        for (const TQuizQuestion* question : {verb.get(), noun.get()}) {
            QCOMPARE(question->Prev, &previous);
            QVERIFY(!question->Next && question->Number == 0);
            QVERIFY(question->GivenAnswer.empty() && !question->IsCorrect);
        }
    }

    // The basic vocabulary and own lists: no question twice before every
    // possible one was asked, then all of them again.
    // The nominal forms a verb has, each once, answered by the first word
    // group of its cell; none that Latin does not have.
    void nominalQuestions_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("possible");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("answer");
        auto row = [](const char* name, const char* line, int possible, const char* question,
                      const char* answer) {
            QTest::newRow(name) << QString::fromUtf8(line) << possible
                                << QString::fromUtf8(question) << QString::fromUtf8(answer);
        };
        const char* laudare = "laudare, laudo, laudavi, laudatum";
        // 120 finite forms and 12 nominal forms: no "Partizip Perfekt (Deponens)".
        row("perfect passive infinitive", laudare, 132, "Infinitiv Perfekt Passiv von laudare",
            "laudatum esse");
        row("PPP", laudare, 132, "Partizip Perfekt Passiv von laudare", "laudatus");
        row("PPA", laudare, 132, "Partizip Präsens Aktiv von laudare", "laudans");
        row("imperative", laudare, 132, "Imperativ Plural von laudare", "laudate");
        row("gerund", laudare, 132, "Gerundium von laudare", "laudandi");
        row("gerundive", laudare, 132, "Gerundivum von laudare", "laudandus");
        // 60 finite forms, 10 nominal: no passive infinitives, no PPP.
        row("deponent", "conari, conor, conatus sum", 70, "Partizip Perfekt (Deponens) von conari",
            "conatus");
        // 60 finite forms; two infinitives, the PPA and the two imperatives.
        row("nolle", "nolle, nolo, nolui", 65, "Imperativ Singular von nolle", "noli");
    }

    void nominalQuestions() {
        QFETCH(QString, line);
        QFETCH(int, possible);
        QFETCH(QString, question);
        QFETCH(QString, answer);
        // One vocabulary line is the whole question set.
        const std::vector<TVocabularyEntry> own = Entries({line});
        // All five classes plus irregular and nominal forms are ticked, so every form the verb has
        // can be asked.
        TVerbWordQuestions questions(own,
                                     VerbWordChoices({"a", "e", "il", "ik", "k", "irr", "nf"}));
        QCOMPARE(questions.QuestionCount(), static_cast<std::size_t>(possible));
        // Draws exactly one round of possible questions, so the row's question must appear
        // somewhere in it.
        const QList<QPair<QString, QString>> drawn = Drawn(questions, possible);
        // With "Schreibweise großzügig prüfen" the whole cell counts too.
        TRandom random(3u);
        for (int draw = 0; draw < possible; ++draw) {
            const std::unique_ptr<TQuizQuestion> asked = questions.Next(nullptr, random);
            if (QString::fromStdString(asked->QuestionText) != question ||
                asked->AlsoRight.empty()) {
                continue;
            }
            // The also-right answer begins with the same four characters as the expected answer.
            QVERIFY(asked->AlsoRight.starts_with(asked->CorrectAnswer.substr(0, 4)));
            for (const bool lenient : {true, false}) {
                TQuizRun run;
                // A one-question run built from a copy of the drawn question, once lenient and
                // once strict.
                QVERIFY(run.StartWith({*asked}, lenient));
                // The whole cell counts only in the lenient run.
                QCOMPARE(run.CheckAnswer(asked->AlsoRight), lenient);
            }
        }
        bool found = false;
        for (const auto& [text, expected] : drawn) {
            // No expected answer may keep a dash or comma from a cell, so each answer is a single
            // form.
            QVERIFY2(!expected.contains(u'\u2014') && !expected.contains(','), qPrintable(text));
            if (text == question) {
                QCOMPARE(expected, answer);
                found = true;
            }
        }
        // Fails with the question text when the question never came up in the round.
        QVERIFY2(found, qPrintable(question));
    }

    // A noun and an adjective in one case: one pair for each declension
    // and gender; the adjective may stand first in the lenient check.
    void agreement_data() {
        QTest::addColumn<QString>("noun");
        QTest::addColumn<QString>("adjective");
        QTest::addColumn<int>("caseNumber");
        QTest::addColumn<QString>("question"); // empty: no pair
        QTest::addColumn<QString>("answer");
        auto row = [](const char* noun, const char* adjective, int caseNumber, const char* question,
                      const char* answer) {
            // Each row is named after noun, adjective and case index.
            QTest::addRow("%s + %s, %d", noun, adjective, caseNumber)
                << noun << adjective << caseNumber << question << answer;
        };
        // The case index counts Nominativ to Ablativ in the singular as 0 to 4 and in the plural
        // as 5 to 9, so 7 is Dativ Plural.
        row("urbs, urbis f.", "magnus, -a, -um", 7, "Dativ Plural von urbs magna?",
            "urbibus magnis");
        row("rosa, rosae f.", "pulcher, pulchra, pulchrum", 7, "Dativ Plural von rosa pulchra?",
            "rosis pulchris");
        row("agricola, agricolae m.", "bonus, -a, -um", 1, "Genitiv Singular von agricola bonus?",
            "agricolae boni");
        row("servus, servi m.", "miser, misera, miserum", 2, "Dativ Singular von servus miser?",
            "servo misero");
        row("templum, templi n.", "magnus, -a, -um", 5, "Nominativ Plural von templum magnum?",
            "templa magna");
        row("res, rei f.", "novus, -a, -um", 3, "Akkusativ Singular von res nova?", "rem novam");
        row("exercitus, exercitus m.", "fortis, forte", 9, "Ablativ Plural von exercitus fortis?",
            "exercitibus fortibus");
        row("consul, consulis m.", "felix, felicis", 4, "Ablativ Singular von consul felix?",
            "consule felici");
        row("corpus, corporis n.", "acer, acris, acre", 5, "Nominativ Plural von corpus acre?",
            "corpora acria");
        row("mare, maris n.", "vetus, veteris", 8, "Akkusativ Plural von mare vetus?",
            "maria vetera");
        row("castra, castrorum n. Pl.", "magnus, -a, -um", 7, "Dativ Plural von castra magna?",
            "castris magnis");
        // No pair for "ille", nor for mare with dives.
        row("nox, noctis f.", "ille", 0, "", "");
        row("mare, maris n.", "dives, divitis", 5, "", "");
    }

    void agreement() {
        QFETCH(QString, noun);
        QFETCH(QString, adjective);
        QFETCH(int, caseNumber);
        QFETCH(QString, question);
        QFETCH(QString, answer);
        const TVocabularyEntry nounEntry = ReadVocabularyLine(noun.toStdString());
        const TVocabularyEntry adjectiveEntry = ReadVocabularyLine(adjective.toStdString());
        // An empty optional means no agreement question exists for this pair and case.
        const auto pair =
            AgreementQuestion(nounEntry, static_cast<std::size_t>(caseNumber), adjectiveEntry);
        QCOMPARE(pair.has_value(), !question.isEmpty());
        if (!pair) {
            return;
        }
        QCOMPARE(Q(pair->QuestionText), question);
        QCOMPARE(Q(pair->CorrectAnswer), answer);
        const QStringList words = answer.split(u' ');
        // The also-right answer is the two words swapped: "urbibus magnis" gives "magnis urbibus".
        QCOMPARE(Q(pair->AlsoRight), words[1] + u' ' + words[0]);
        // The run takes the adjective first only in the lenient check.
        for (const bool lenient : {false, true}) {
            TQuizQuestion asked;
            asked.QuestionText = pair->QuestionText;
            asked.CorrectAnswer = pair->CorrectAnswer;
            asked.AlsoRight = pair->AlsoRight;
            TQuizRun run;
            std::vector<TQuizQuestion> questions;
            questions.push_back(asked);
            QVERIFY(run.StartWith(std::move(questions), lenient));
            // The swapped answer counts only in the lenient run.
            QCOMPARE(run.CheckAnswer((words[1] + u' ' + words[0]).toStdString()), lenient);
        }
    }

    void comparisonQuestions_data() {
        QTest::addColumn<QString>("adjective");
        // "question -> answer" each.
        QTest::addColumn<QStringList>("asked");
        // Questions come in the order comparative, superlative, adverb.
        QTest::newRow("acer") << "acer, acris, acre"
                              << QStringList{"Komparativ von acer? -> acrior",
                                             "Superlativ von acer? -> acerrimus",
                                             "Adverb von acer? -> acriter"};
        QTest::newRow("multus") << "multus, -a, -um"
                                << QStringList{"Komparativ von multus? -> plus",
                                               "Superlativ von multus? -> plurimus",
                                               "Adverb von multus? -> multum"};
        // ingens gets no superlative question, and solus gets no question at all.
        QTest::newRow("ingens") << "ingens, ingentis"
                                << QStringList{"Komparativ von ingens? -> ingentior",
                                               "Adverb von ingens? -> ingenter"};
        QTest::newRow("solus") << "solus, sola, solum" << QStringList();
    }

    void comparisonQuestions() {
        QFETCH(QString, adjective);
        QFETCH(QStringList, asked);
        QStringList made;
        for (const TAdjectiveQuestion& q :
             ComparisonQuestions(ReadVocabularyLine(adjective.toStdString()))) {
            // Each question is joined with its answer as "question -> answer" to match the data.
            made << Q(q.QuestionText) + " -> " + Q(q.CorrectAnswer);
        }
        QCOMPARE(made, asked);
    }

    void wordRunsRepeatNothing_data() {
        QTest::addColumn<QString>("quiz");
        QTest::addColumn<QStringList>("lines"); // empty: the basic vocabulary
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("possible");
        const QStringList one{"laudare, laudo, laudavi, laudatum: loben"};
        // 360 draws of 120 questions are three full rounds.
        QTest::newRow("one verb, three rounds") << "verb" << one << 360 << 120;
        // 10 active cells: esse is never asked a passive form.
        QTest::newRow("esse, no passive")
            << "verb" << QStringList{"esse, sum, fui, —"} << 130 << 60;
        QTest::newRow("no supine")
            << "verb" << QStringList{"timere, timeo, timui, —: fürchten"} << 99 << 90;
        // The same line twice still yields 120 questions, so duplicate words count once.
        QTest::newRow("verbs, the same word twice") << "verb" << (one + one) << 240 << 120;
        // Deponents, semi-deponents and fieri: the ten cells of the active
        // table; an intransitive verb: no passive; no supine: no perfect passive.
        QTest::newRow("deponent") << "verb" << QStringList{"conari, conor, conatus sum: versuchen"}
                                  << 60 << 60;
        QTest::newRow("semi-deponent")
            << "verb" << QStringList{"audere, audeo, ausus sum: wagen"} << 60 << 60;
        QTest::newRow("fieri") << "verb" << QStringList{"fieri, fio, factus sum"} << 60 << 60;
        QTest::newRow("intransitive")
            << "verb" << QStringList{"venire, venio, veni, ventum"} << 60 << 60;
        QTest::newRow("future participle only")
            << "verb" << QStringList{"fugere, fugio, fugi, fugiturus"} << 90 << 90;
        // A possible value of -1 leaves the number of questions of the basic vocabulary unchecked.
        QTest::newRow("basic verbs") << "verb" << QStringList() << 99 << -1;
        // Nine cases: the nominative singular stands in the question.
        QTest::newRow("one noun, many rounds")
            << "noun" << QStringList{"mare, maris n.: Meer"} << 500 << 9;
        QTest::newRow("basic nouns") << "noun" << QStringList() << 99 << -1;
        // Of a noun used only in the plural: genitive to ablative plural.
        QTest::newRow("one plural-only noun")
            << "noun" << QStringList{"castra, castrorum n. Pl.: Lager"} << 12 << 4;
        // Nine pairs, then comparative, superlative and adverb.
        QTest::newRow("noun with adjective")
            << "noun+adjective" << QStringList{"urbs, urbis f.", "magnus, -a, -um"} << 24 << 12;
        QTest::newRow("basic nouns with adjectives")
            << "noun+adjective" << QStringList() << 99 << -1;
    }

    void wordRunsRepeatNothing() {
        QFETCH(QString, quiz);
        QFETCH(QStringList, lines);
        QFETCH(int, count);
        QFETCH(int, possible);
        const std::vector<TVocabularyEntry> own = Entries(lines);
        QList<QPair<QString, QString>> drawn;
        std::size_t questionCount = 0;
        if (quiz == "verb") {
            // An empty line list stands for the basic vocabulary.
            TVerbWordQuestions questions(lines.isEmpty() ? BasicVerbEntries() : own,
                                         VerbWordChoices({"a", "e", "il", "ik", "k", "irr"}));
            questionCount = questions.QuestionCount();
            drawn = Drawn(questions, count);
        } else {
            TNounQuizChoices choices;
            // Every noun group is ticked.
            choices.Groups.fill(true);
            // Pairs with adjectives, and their comparison, are asked alike.
            const bool adjectives = quiz == "noun+adjective";
            // The chained assignment switches adjective pairs and comparison on together or off
            // together.
            choices.WithAdjective = choices.Comparison = adjectives;
            const auto& basic = adjectives ? BasicNounAndAdjectiveEntries() : BasicNounEntries();
            TNounWordQuestions questions(lines.isEmpty() ? basic : own, choices);
            questionCount = questions.QuestionCount();
            drawn = Drawn(questions, count);
        }
        if (possible >= 0) {
            QCOMPARE(questionCount, static_cast<std::size_t>(possible));
        }
        QCOMPARE(drawn.size(), count);
        // The draws are cut into rounds of n; the last round may be shorter.
        const auto n = static_cast<qsizetype>(questionCount);
        for (qsizetype round = 0; round * n < drawn.size(); ++round) {
            QSet<QString> seen;
            for (qsizetype at = round * n; at < std::min(drawn.size(), (round + 1) * n); ++at) {
                // No question text may occur twice within one round.
                QVERIFY2(!seen.contains(drawn[at].first), qPrintable(drawn[at].first));
                // Nor across the end of a round.
                QVERIFY(at == 0 || n == 1 || drawn[at].first != drawn[at - 1].first);
                seen.insert(drawn[at].first);
                // A deponent's or semi-deponent's question names no voice.
                QVERIFY2(!lines.join(' ').contains("us sum") ||
                             !drawn[at].first.contains(QRegularExpression("Aktiv|Passiv")),
                         qPrintable(drawn[at].first));
                // The nominative singular stands in the noun question itself, so it is never
                // asked.
                QVERIFY2(!drawn[at].first.startsWith("Nominativ Singular"),
                         qPrintable(drawn[at].first));
                const QString& answer = drawn[at].second;
                // An answer may be neither empty nor hold any of the marker texts, '*' or a dash.
                QVERIFY2(!answer.isEmpty() && !answer.contains("gibt's nicht") &&
                             !answer.contains("wrong") && !answer.contains('*') &&
                             !answer.contains("Deklination?") && !answer.contains(u'\u2014'),
                         qPrintable(drawn[at].first + " -> " + answer));
            }
            // Each full round holds n different texts, and a shorter last round as many as it has
            // draws.
            QCOMPARE(seen.size(), std::min(n, drawn.size() - round * n));
        }
    }

    // The class and group boxes choose the words; a choice with no word
    // says why.
    void wordFilters_data() {
        QTest::addColumn<QString>("quiz");
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<bool>("saysWhy");
        QTest::newRow("a") << "verb" << QStringList{"a"} << QStringList{"conari", "laudare"}
                           << false;
        QTest::newRow("e, k") << "verb" << QStringList{"e", "k"} << QStringList{"monere", "regere"}
                              << false;
        QTest::newRow("i long, i short")
            << "verb" << QStringList{"il", "ik"} << QStringList{"audire", "capere"} << false;
        QTest::newRow("irregular only")
            << "verb" << QStringList{"irr"} << QStringList{"esse", "ferre", "fieri"} << false;
        QTest::newRow("no class") << "verb" << QStringList() << QStringList() << true;
        QTest::newRow("ao") << "noun" << QStringList{"ao"}
                            << QStringList{"puer", "rosa", "servus", "templum"} << false;
        QTest::newRow("e") << "noun" << QStringList{"e"} << QStringList{"res"} << false;
        QTest::newRow("u") << "noun" << QStringList{"u"} << QStringList{"cornu", "fructus"}
                           << false;
        QTest::newRow("k") << "noun" << QStringList{"k"} << QStringList{"consul", "nomen", "pater"}
                           << false;
        QTest::newRow("m") << "noun" << QStringList{"m"} << QStringList{"urbs"} << false;
        QTest::newRow("i") << "noun" << QStringList{"i"} << QStringList{"mare", "turris"} << false;
        QTest::newRow("no group") << "noun" << QStringList() << QStringList() << true;
    }

    void wordFilters() {
        QFETCH(QString, quiz);
        QFETCH(QStringList, boxes);
        QFETCH(QStringList, words);
        QFETCH(bool, saysWhy);
        // Each list also holds a line of the other kind, which never counts.
        const std::vector<TVocabularyEntry> verbs =
            Entries({"laudare, laudo, laudavi, laudatum", "monere, moneo, monui, monitum",
                     "audire, audio, audivi, auditum", "capere, capio, cepi, captum",
                     "regere, rego, rexi, rectum", "esse, sum, fui, —", "ferre, fero, tuli, latum",
                     "fieri, fio, factus sum", "conari, conor, conatus sum", "urbs, urbis f."});
        // Likewise the verb line in the noun list.
        const std::vector<TVocabularyEntry> nouns = Entries(
            {"rosa, rosae f.", "servus, servi m.", "puer, pueri m.", "templum, templi n.",
             "res, rei f.", "fructus, fructus m.", "cornu, cornus n.", "consul, consulis m.",
             "nomen, nominis n.", "pater, patris m.", "urbs, urbis f.", "turris, turris f.",
             "mare, maris n.", "laudare, laudo, laudavi, laudatum"});
        QList<QPair<QString, QString>> drawn;
        std::string shortage;
        if (quiz == "verb") {
            TVerbWordQuestions questions(verbs, VerbWordChoices(boxes));
            // Draws as many questions as the set holds, so every chosen word turns up at least
            // once.
            drawn = Drawn(questions, static_cast<int>(questions.QuestionCount()));
            shortage = questions.Shortage();
        } else {
            TNounQuizChoices choices;
            // Group names by box position, as in the noun choice strings.
            const QStringList names{"ao", "e", "u", "k", "m", "i"};
            for (qsizetype group = 0; group < names.size(); ++group) {
                choices.Groups[static_cast<std::size_t>(group)] = boxes.contains(names[group]);
            }
            TNounWordQuestions questions(nouns, choices);
            drawn = Drawn(questions, static_cast<int>(questions.QuestionCount()));
            shortage = questions.Shortage();
        }
        QCOMPARE(AskedWords(drawn), words);
        // Shortage gives a reason exactly when the ticked boxes leave no word.
        QCOMPARE(!shortage.empty(), saysWhy);
    }

    // The list window's hint: usable lines counted, every other line named
    // with its reason.
    void ownListHint_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("verbList");
        QTest::addColumn<int>("usable");
        QTest::addColumn<QString>("hint");
        QTest::newRow("empty") << "" << true << 0 << "0 Zeilen verwendbar.";
        // Blank lines and CR LF line ends are skipped; the one verb line with macrons counts.
        QTest::newRow("blank lines skipped") << "\n  laudāre, laudō, laudāvī, laudātum: loben\r\n\n"
                                             << true << 1 << "1 Zeile verwendbar.";
        QTest::newRow("noun in the verb list")
            << "laudare, laudo, laudavi, laudatum\nurbs, urbis f." << true << 1
            << "1 Zeile verwendbar.\nZeile 2 (urbs, urbis f.): Das ist ein Substantiv; "
               "diese Liste ist für Verben.";
        // A refused line shows the reader's own message for it.
        QTest::newRow("refused, with the reader's message")
            << "laud" << true << 0
            << "0 Zeilen verwendbar.\nZeile 1 (laud): " +
                   Q(ReadVocabularyLine("laud", TVocabularyKind::Verb).Message);
        QTest::newRow("verb in the noun list")
            << "urbs, urbis f.\nmare, maris n.\nesse, sum, fui" << false << 2
            << "2 Zeilen verwendbar.\nZeile 3 (esse, sum, fui): Das ist ein Verb; diese "
               "Liste ist für Substantive.";
        // An adjective is usable in the noun list and gets no complaint there.
        QTest::newRow("adjective in the noun list, not in the verb list")
            << "urbs, urbis f.\nācer, ācris, ācre: scharf" << false << 2 << "2 Zeilen verwendbar.";
        QTest::newRow("adjective in the verb list")
            << "fortis, forte" << true << 0
            << "0 Zeilen verwendbar.\nZeile 1 (fortis, forte): Das ist ein Adjektiv; diese "
               "Liste ist für Verben.";
    }

    void ownListHint() {
        QFETCH(QString, text);
        QFETCH(bool, verbList);
        QFETCH(int, usable);
        QFETCH(QString, hint);
        // The list kind decides which kind of line counts as usable.
        const TWordList list = ReadWordList(text.toStdString(), verbList ? TVocabularyKind::Verb
                                                                         : TVocabularyKind::Noun);
        QCOMPARE(static_cast<int>(list.Usable.size()), usable);
        QCOMPARE(Q(list.Hint), hint);
    }

    // "Formen bestimmen" and "Grundform nennen": every right answer of a
    // form among the run's words, and the check of one answer against them.
    void taskAnswers_data() {
        QTest::addColumn<bool>("determine"); // else: name the headword
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("given");
        QTest::addColumn<bool>("lenient");
        QTest::addColumn<bool>("right");
        const QStringList laudare{"laudare, laudo, laudavi, laudatum: loben"};
        const QStringList res{"res, rei f.: Sache"};
        const QStringList both{"rex, regis m.: König", "regere, rego, rexi, rectum: lenken"};
        // clang-format off
        QTest::newRow("two cells") << true << laudare << "laudaveris"
            << "2. Person Singular Konjunktiv Perfekt Aktiv oder 2. Person Singular Indikativ Futur II Aktiv"
            << "2. Person Singular Indikativ Futur II Aktiv" << false << true;
        QTest::newRow("wrong cell") << true << res << "rebus" << "Dativ Plural oder Ablativ Plural"
            << "Genitiv Plural" << false << false;
        // The deponent's expected answer names no voice, yet an answer that adds "Aktiv" still
        // counts.
        QTest::newRow("deponent, a voice chosen") << true
            << QStringList{"conari, conor, conatus sum: versuchen"} << "conabamini"
            << "2. Person Plural Indikativ Imperfekt" << "2. Person Plural Indikativ Imperfekt Aktiv"
            << false << true;
        // For a verb with both voices the voice is required.
        QTest::newRow("voice missing") << true << laudare << "laudabatis"
            << "2. Person Plural Indikativ Imperfekt Aktiv" << "2. Person Plural Indikativ Imperfekt"
            << false << false;
        // The lenient check does not forgive a missing mood.
        QTest::newRow("future without mood") << true << laudare << "laudabo"
            << "1. Person Singular Indikativ Futur I Aktiv" << "1. Person Singular Futur I Aktiv"
            << true << false;
        // A form with no finite cell has nothing to determine: the expected answer is empty and an
        // empty answer is not right.
        QTest::newRow("no finite form: nothing to determine") << true << laudare << "laudatus"
            << "" << "" << false << false;
        QTest::newRow("headword") << false << res << "rerum" << "res" << "res" << false << true;
        // Strictly "Res" is wrong; leniently "Rēs" with a capital and a macron counts.
        QTest::newRow("headword, strict capital") << false << res << "rerum" << "res" << "Res"
            << false << false;
        QTest::newRow("headword, lenient capital") << false << res << "rerum" << "res" << "Rēs"
            << true << true;
        // A form of two words lists both headwords, and naming one of them is right.
        QTest::newRow("form of two words") << false << both << "regis" << "rex oder regere"
            << "regere" << false << true;
        QTest::newRow("perfect passive") << false << laudare << "laudati sunt" << "laudare"
            << "laudare" << false << true;
        const QStringList magnus{"magnus, magna, magnum: groß"};
        QTest::newRow("noun with adjective") << true << QStringList{"urbs, urbis f.: Stadt"} + magnus
            << "urbibus magnis" << "Dativ Plural feminin oder Ablativ Plural feminin"
            << "Ablativ Plural feminin" << false << true;
        QTest::newRow("noun with adjective, wrong gender") << true
            << QStringList{"agricola, agricolae m.: Bauer", "bonus, bona, bonum: gut"}
            << "agricolae boni" << "Genitiv Singular maskulin oder Nominativ Plural maskulin"
            << "Genitiv Singular feminin" << false << false;
        QTest::newRow("headword of a noun with adjective") << false
            << QStringList{"urbs, urbis f.: Stadt"} + magnus << "urbibus magnis" << "urbs magna"
            << "urbs magna" << false << true;
        QTest::newRow("headword of a comparative") << false
            << QStringList{"acer, acris, acre: scharf"} << "acrior" << "acer" << "acer" << false
            << true;
        QTest::newRow("comparative: nothing to determine") << true
            << QStringList{"acer, acris, acre: scharf"} << "acrior" << "" << "" << false << false;
        QTest::newRow("headword of a plural-only noun with adjective") << false
            << QStringList{"castra, castrorum n. Pl.: Lager"} + magnus << "castris magnis"
            << "castra magna" << "castra magna" << false << true;
        // clang-format on
    }

    void taskAnswers() {
        QFETCH(bool, determine);
        QFETCH(QStringList, lines);
        QFETCH(QString, form);
        QFETCH(QString, expected);
        QFETCH(QString, given);
        QFETCH(bool, lenient);
        QFETCH(bool, right);
        const TQuizTask task = determine ? TQuizTask::DetermineForm : TQuizTask::NameHeadword;
        // An index of the forms of every entry, which TaskAnswer searches.
        const TFormIndex words(Entries(lines));
        TQuizQuestion question;
        question.Task = task;
        // The expected answer is computed from the form alone; no generator is involved.
        question.CorrectAnswer = TaskAnswer(task, form.toStdString(), words);
        QCOMPARE(Q(question.CorrectAnswer), expected);
        QCOMPARE(CheckTaskAnswer(question, given.toStdString(), lenient).Right, right);
    }

    // A form that stands in several cells is asked once a round: mare's nine
    // case questions are six forms.
    void taskRounds_data() {
        QTest::addColumn<bool>("determine");
        QTest::addColumn<int>("forms");
        QTest::newRow("determine") << true << 6;
        QTest::newRow("headword") << false << 6;
    }

    void taskRounds() {
        QFETCH(bool, determine);
        QFETCH(int, forms);
        const std::vector<TVocabularyEntry> own = Entries({"mare, maris n.: Meer"});
        TNounQuizChoices choices;
        choices.Groups.fill(true);
        TNounWordQuestions build(own, choices);
        const TQuizTask task = determine ? TQuizTask::DetermineForm : TQuizTask::NameHeadword;
        // Gets the builder's number of questions, nine for mare, while the check below expects six
        // distinct forms per round.
        TTaskQuestions questions(own, task, build.QuestionCount());
        TRandom random(3);
        QStringList asked;
        for (int n = 0; n < 5 * forms; ++n) {
            // Next gets a callback that draws from the builder with the shared random.
            const auto question = questions.Next(
                nullptr, [&](TQuizQuestion* prev) { return build.Next(prev, random); });
            QVERIFY(question != nullptr);
            QCOMPARE(question->Task, task);
            asked << Q(question->QuestionText);
        }
        // Thirty draws are five rounds of six, each round with six different texts.
        for (qsizetype round = 0; round < 5; ++round) {
            const QStringList one = asked.mid(round * forms, forms);
            QCOMPARE(QSet<QString>(one.begin(), one.end()).size(), forms);
        }
    }

    // The Leitner boxes from a fixed record: answers given as
    // "quiz|word|form|verdict" (R right, W wrong, U unanswered), one run
    // each, oldest first; the box the word and the form of the verb quiz
    // are in afterwards.
    void LeitnerBoxesFromRecord_data() {
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<int>("wordBox");
        QTest::addColumn<int>("formBox");
        // The verb quiz prefix for laudare and one form; only the verdict letter is appended.
        const QString v = QStringLiteral("Verben-Quiz|laudare|Perfekt, Indikativ, Aktiv|");
        // An unseen word and form start in box 2; each right answer moves up one box, and box 5 is
        // the top.
        QTest::newRow("never asked") << QStringList{} << 2 << 2;
        QTest::newRow("right once") << QStringList{v + "R"} << 3 << 3;
        QTest::newRow("right three times") << QStringList{v + "R", v + "R", v + "R"} << 5 << 5;
        QTest::newRow("box 5 is the last")
            << QStringList{v + "R", v + "R", v + "R", v + "R", v + "R"} << 5 << 5;
        // A wrong or unanswered answer sends both back to box 1 however high they stood; a right
        // one after that moves them to 2.
        QTest::newRow("wrong after rights") << QStringList{v + "R", v + "R", v + "W"} << 1 << 1;
        QTest::newRow("unanswered counts as wrong") << QStringList{v + "R", v + "U"} << 1 << 1;
        QTest::newRow("right after wrong") << QStringList{v + "W", v + "R"} << 2 << 2;
        // monere's right answer lifts the shared form to box 2, while laudare's word box stays at
        // 1.
        QTest::newRow("another word, same form")
            << QStringList{v + "W", "Verben-Quiz|monere|Perfekt, Indikativ, Aktiv|R"} << 1 << 2;
        // Runs of another quiz are ignored, so everything stays in the starting box.
        QTest::newRow("the noun quiz does not count")
            << QStringList{"Substantiv-Quiz|laudare|Perfekt, Indikativ, Aktiv|W"} << 2 << 2;
    }

    void LeitnerBoxesFromRecord() {
        QFETCH(QStringList, answers);
        QFETCH(int, wordBox);
        QFETCH(int, formBox);
        std::vector<TStoredRun> runs;
        for (const QString& answer : answers) {
            const QStringList part = answer.split(u'|');
            // One stored run per answer, oldest first, each holding one question.
            TStoredRun run;
            run.Quiz = part[0].toStdString();
            TStoredQuestion question;
            question.Word = part[1].toStdString();
            question.Form = part[2].toStdString();
            question.Verdict = part[3] == "R"   ? TStoredVerdict::Right
                               : part[3] == "W" ? TStoredVerdict::Wrong
                                                : TStoredVerdict::Unanswered;
            run.Questions.push_back(question);
            runs.push_back(run);
        }
        // Only runs whose quiz is "Verben-Quiz" go into the boxes.
        const TLeitnerBoxes boxes = TLeitnerBoxes::From(runs, "Verben-Quiz");
        QCOMPARE(boxes.WordBox("laudare"), wordBox);
        QCOMPARE(boxes.FormBox("Perfekt, Indikativ, Aktiv"), formBox);
    }

    // The weighted draw: which number it favours as the first of a run,
    // over many seeds, and never a number twice until all are drawn.
    void WeightedDrawFavours_data() {
        QTest::addColumn<QList<quint64>>("weights");
        QTest::addColumn<int>("minPercent"); // first draws of number 0
        QTest::addColumn<int>("maxPercent");
        // Weights of box 1, of the box for new words and of box 5.
        const quint64 wrong = TLeitnerBoxes::BoxWeight(1);
        const quint64 fresh = TLeitnerBoxes::BoxWeight(LeitnerNewBox);
        const quint64 known = TLeitnerBoxes::BoxWeight(5);
        // A wrong one among three new ones must come first in 75 to 92 percent of seeds.
        QTest::newRow("a wrong one among new ones")
            << QList<quint64>{wrong, fresh, fresh, fresh} << 75 << 92;
        QTest::newRow("a new one among learnt ones")
            << QList<quint64>{fresh, known, known, known, known} << 98 << 100;
        // Equal weights give each of four numbers about a quarter of first draws.
        QTest::newRow("all alike") << QList<quint64>{fresh, fresh, fresh, fresh} << 18 << 32;
        QTest::newRow("a learnt one among wrong ones")
            << QList<quint64>{known, wrong, wrong} << 0 << 1;
    }

    void WeightedDrawFavours() {
        QFETCH(QList<quint64>, weights);
        QFETCH(int, minPercent);
        QFETCH(int, maxPercent);
        constexpr int tries = 2000;
        int first = 0;
        // Two thousand seeds, each with its own generator.
        for (int seed = 0; seed < tries; ++seed) {
            TRandom random(static_cast<std::uint32_t>(seed));
            TWeightedDraw draw(std::vector<std::uint64_t>(weights.begin(), weights.end()));
            std::set<std::size_t> drawn;
            // As many draws as weights must give that many different numbers, so nothing repeats
            // before all are drawn.
            for (qsizetype n = 0; n < weights.size(); ++n) {
                drawn.insert(draw.Next(random));
            }
            QCOMPARE(drawn.size(), static_cast<std::size_t>(weights.size()));
            // Counts a hit only if Count() is positive and a fresh draw over the same weights, fed
            // by the already advanced random, yields 0 first; the && skips the fresh draw
            // otherwise.
            first += draw.Count() > 0 &&
                     TWeightedDraw(std::vector<std::uint64_t>(weights.begin(), weights.end()))
                             .Next(random) == 0;
        }
        // Integer division cuts down: 1650 of 2000 gives 82.
        const int percent = first * 100 / tries;
        QVERIFY2(percent >= minPercent && percent <= maxPercent,
                 qPrintable(QString::number(percent)));
    }

    // A scored run as the record keeps it: the label, the grade and every
    // question with what it counts by; a repeat keeps the label.
    void StoredRunOfARun() {
        TQuizRun run;
        TRandom random(7);
        TNounQuizChoices choices;
        // Only the i-group is ticked.
        choices.Groups[groupI] = true;
        QVERIFY(run.Start(
            4, [&](TQuizQuestion* prev) { return NewNounQuestion(prev, choices, random); }));
        // The label's second field is the task text, which the stored run keeps as its task.
        run.Label = {"Substantiv-Quiz", NounTaskText(choices), "4 Fragen", "Beispielwörter"};
        // The first question right, the second wrong, the last two unanswered.
        run.CheckAnswer(run.CurrentQuestion()->CorrectAnswer);
        run.ForwardOne();
        run.CheckAnswer("falsch");
        const TStoredRun stored = StoredRunOf(run, "2026-12-09T10:00:00");
        QCOMPARE(stored.Task, "i-Deklination");
        QCOMPARE(stored.Correct, 1);
        // 1 right of 4 is 25 percent, the lowest value of grade 5's band.
        QCOMPARE(stored.Grade, std::string("5"));
        QCOMPARE(stored.Questions.size(), 4U);
        QCOMPARE(stored.Questions[0].Verdict, TStoredVerdict::Right);
        QCOMPARE(stored.Questions[1].Verdict, TStoredVerdict::Wrong);
        QCOMPARE(stored.Questions[2].Verdict, TStoredVerdict::Unanswered);
        QCOMPARE(stored.Questions[0].Group, "i-Deklination");
        // The stored form lists its parts separated by ", ".
        QVERIFY(stored.Questions[0].Form.find(", ") != std::string::npos);
        QCOMPARE(ReviewRowsOf(stored).size(), 4U);
        // Repeating a repeat adds "(Wiederholung)" to the task only once.
        QCOMPARE(run.WrongOnes().WrongOnes().Label.Task, "i-Deklination (Wiederholung)");
    }
    // The share right per part of a form: which questions count for a
    // part (form "kind|verdict" per question of one run).
    void FormSharesCount_data() {
        QTest::addColumn<QStringList>("questions");
        QTest::addColumn<QString>("part");
        QTest::addColumn<int>("asked");
        QTest::addColumn<int>("right");
        const QStringList mixed = {"Perfekt, Konjunktiv, Passiv|R", "Perfekt, Indikativ, Aktiv|W",
                                   "Futur I, Indikativ, Passiv|U", "Dativ, Plural|R",
                                   "Infinitiv Perfekt Passiv|R"};
        // "Perfekt" counts the two finite Perfekt questions, one right; the Infinitiv Perfekt
        // Passiv does not count, since only comma-separated parts are matched.
        QTest::newRow("a tense") << mixed << "Perfekt" << 2 << 1;
        QTest::newRow("a tense of two words") << mixed << "Futur I" << 1 << 0;
        QTest::newRow("Futur I is not Futur II") << mixed << "Futur II" << 0 << 0;
        QTest::newRow("a mood") << mixed << "Indikativ" << 2 << 0;
        // Passiv counts the two finite passive forms, one right and one unanswered, and not the
        // passive infinitive.
        QTest::newRow("a voice, not inside a nominal form") << mixed << "Passiv" << 2 << 1;
        QTest::newRow("a case") << mixed << "Dativ" << 1 << 1;
        QTest::newRow("a number") << mixed << "Plural" << 1 << 1;
    }

    void FormSharesCount() {
        QFETCH(QStringList, questions);
        QFETCH(QString, part);
        QFETCH(int, asked);
        QFETCH(int, right);
        TStoredRun run;
        for (const QString& question : questions) {
            TStoredQuestion stored;
            // The form is everything before the first '|', the verdict everything after it.
            stored.Form = question.section(u'|', 0, 0).toStdString();
            const QString verdict = question.section(u'|', 1);
            stored.Verdict = verdict == "R"   ? TStoredVerdict::Right
                             : verdict == "W" ? TStoredVerdict::Wrong
                                              : TStoredVerdict::Unanswered;
            run.Questions.push_back(stored);
        }
        const std::vector<TStoredRun> runs{run};
        // Looks for the share named like the part; a part missing from the chart fails.
        for (const TFormShare& share : FormShares(runs)) {
            if (share.Name == part.toStdString()) {
                QCOMPARE(share.Asked, asked);
                QCOMPARE(share.Right, right);
                return;
            }
        }
        QFAIL("part not in the chart");
    }

    // The teacher's table: a header, one row per question, fields quoted
    // only where they must be.
    void RecordCsvRows_data() {
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("field");
        // Semicolons mark neighbouring columns; a plain answer is written unquoted.
        QTest::newRow("plain") << "laudavi"
                               << ";laudavi;";
        QTest::newRow("semicolon quoted") << "a;b"
                                          << ";\"a;b\";";
        // A field with a quote is quoted and each inner quote doubled.
        QTest::newRow("quote doubled") << "say \"x\""
                                       << ";\"say \"\"x\"\"\";";
        QTest::newRow("umlaut as UTF-8") << "Schwächen"
                                         << ";Schwächen;";
    }

    void RecordCsvRows() {
        QFETCH(QString, given);
        QFETCH(QString, field);
        TStoredRun run;
        run.When = "2026-12-09T10:00:00";
        run.Quiz = "Verben-Quiz";
        run.Grade = "2";
        // Question 1 has the row's answer as given, expected "laudavi" and verdict wrong; question
        // 2 is unanswered.
        run.Questions.push_back(
            {1, "Frage", given.toStdString(), "laudavi", TStoredVerdict::Wrong, "", "", ""});
        run.Questions.push_back({2, "Frage", "", "laudas", TStoredVerdict::Unanswered, "", "", ""});
        const std::vector<TStoredRun> runs{run};
        const QString csv = QString::fromStdString(RecordCsv(runs));
        // Rows end in CR LF; a header plus one row per question makes three lines.
        const QStringList lines = csv.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 3);
        QVERIFY(lines[0].startsWith(QStringLiteral("Datum;Quiz;Aufgabe")));
        QVERIFY2(lines[1].contains(field), qPrintable(lines[1]));
        // The verdict is the last column, written as the German word.
        QVERIFY(lines[1].endsWith(QStringLiteral(";falsch")));
        QVERIFY(lines[2].endsWith(QStringLiteral(";nicht beantwortet")));
    }
};

// Builds main without a QApplication; since the Q_OBJECT class is declared in this .cpp, its moc
// output is included at the end.
QTEST_APPLESS_MAIN(TestQuizLogic)
#include "tst_quizlogic.moc"
