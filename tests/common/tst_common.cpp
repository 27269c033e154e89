// Shared helpers: the random source, the evaluation scale and the reading of typed answers.
#include "common/antwoordvak.h"
#include "common/beoordeling.h"
#include "common/random.h"
#include "scriptedrandom.h"

#include <QTest>
#include <cmath>
#include <limits>
#include <set>

// Each slot installs or scripts its own random source, or reads common::beoordeling and the answer
// parsers directly, with no window opened.
class TestCommon : public QObject {
    Q_OBJECT

private slots:
    // The clock is pinned at 42, so all three Randomize calls see the same reading; three distinct
    // six-digit values are required, meaning a reseed within one tick must not restart the
    // sequence it gave before.
    void reseedingWithinOneClockTickDoesNotReplay()
    {
        common::ClockRandom source([] { return std::uint64_t(42); });
        common::RandomSource* previous = common::setRandomSource(&source);
        std::set<int> digits;
        for (int place = 0; place < 3; ++place) {
            common::Randomize();
            digits.insert(common::Int(common::Rnd() * 1000000));
        }
        // The previous source goes back before the check, because a failing QCOMPARE returns early
        // and would leave the local source, about to go out of scope, installed.
        common::setRandomSource(previous);
        QCOMPARE(int(digits.size()), 3);
    }

    void aFixedClockRepeatsExactly()
    {
        // Each run builds a fresh source on clock 7 and records four reseeds of two draws each, so
        // equal lists show the eight values follow from the clock reading and the reseed count
        // alone.
        auto run = [] {
            common::ClockRandom source([] { return std::uint64_t(7); });
            common::RandomSource* previous = common::setRandomSource(&source);
            QList<double> values;
            for (int i = 0; i < 4; ++i) {
                common::Randomize();
                values << common::Rnd() << common::Rnd();
            }
            common::setRandomSource(previous);
            return values;
        };
        QCOMPARE(run(), run());
    }

    // The windows draw Int(Rnd * n) + 1 for the ranges 1 … n they need; the clock source's values never
    // reach 1, and the lowest and highest values it may give land on 1 and on n, never beyond.
    void drawsStayInRange_data()
    {
        QTest::addColumn<int>("n");
        for (int n : {3, 4, 5, 6, 7, 8, 9, 10, 99, 100, 999})
            QTest::addRow("1 to %d", n) << n;
    }
    void drawsStayInRange()
    {
        QFETCH(int, n);
        for (int i = 0; i < 200; ++i) {
            common::Randomize();
            const double r = common::Rnd();
            QVERIFY(r >= 0.0 && r < 1.0);
            const int digit = common::Int(r * n) + 1;
            QVERIFY(digit >= 1 && digit <= n);
        }
        // The scripted 0.0 and the largest double below 1 are the two extremes: for n = 999 they
        // give Int(0) + 1 = 1 and Int(just under 999) + 1 = 999.
        ScriptedRandom script{0.0, std::nextafter(1.0, 0.0)};
        QCOMPARE(common::Int(common::Rnd() * n) + 1, 1);
        QCOMPARE(common::Int(common::Rnd() * n) + 1, n);
    }

    void scriptedDrawsNameTheOutcome()
    {
        // draw(7, 9) is a value for which Int(Rnd * 9) + 1 gives 7; index(0, 8) one for which
        // Int(Rnd * 8) gives 0, a zero-based pick without the + 1.
        ScriptedRandom script{ScriptedRandom::draw(7, 9), ScriptedRandom::index(0, 8), ScriptedRandom::draw(9, 9)};
        common::Randomize();
        QCOMPARE(common::Int(common::Rnd() * 9) + 1, 7);
        QCOMPARE(common::Int(common::Rnd() * 8), 0);
        QCOMPARE(common::Int(common::Rnd() * 9) + 1, 9);
        // The single Randomize call gives one seed, and empty() shows all three scripted values
        // were used.
        QCOMPARE(script.seeds(), 1);
        QVERIFY(script.empty());
    }

    void evaluationScale_data()
    {
        QTest::addColumn<int>("score");
        QTest::addColumn<int>("outOf");
        QTest::addColumn<QString>("text");
        QTest::newRow("10/10") << 10 << 10 << "dat is super";
        QTest::newRow("9/10") << 9 << 10 << "dat is uitstekend";
        QTest::newRow("8/10") << 8 << 10 << "dat is prima";
        QTest::newRow("7/10") << 7 << 10 << "dat is goed";
        QTest::newRow("6/10") << 6 << 10 << "dat gaat al aardig";
        QTest::newRow("5/10") << 5 << 10 << "je moet nog wat oefenen ";
        QTest::newRow("4/10") << 4 << 10 << "vraag best even hulp ";
        QTest::newRow("0/10") << 0 << 10 << "vraag best even hulp ";
        QTest::newRow("9/9") << 9 << 9 << "dat is super";
        QTest::newRow("8/9") << 8 << 9 << "dat is uitstekend";
        // The same score of 4 lands differently: 4/9, about 0.44, still gets the practice text,
        // while 4/10 already asks for help, so the scale goes by the fraction and not by the raw
        // score.
        QTest::newRow("4/9") << 4 << 9 << "je moet nog wat oefenen ";
        QTest::newRow("3/9") << 3 << 9 << "vraag best even hulp ";
    }
    void evaluationScale()
    {
        QFETCH(int, score);
        QFETCH(int, outOf);
        QFETCH(QString, text);
        QCOMPARE(common::beoordeling(score, outOf), text);
    }

    void typedAnswers_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("numeric");
        QTest::addColumn<double>("value");
        QTest::newRow("plain") << "470" << true << 470.0;
        QTest::newRow("leading zero") << "0470" << true << 470.0;
        QTest::newRow("blanks") << " 470 " << true << 470.0;
        QTest::newRow("comma") << "470,0" << true << 470.0;
        QTest::newRow("point half") << "470.5" << true << 470.5;
        QTest::newRow("minus") << "-3" << true << -3.0;
        QTest::newRow("plus") << "+3" << true << 3.0;
        QTest::newRow("too big") << "99999999" << true << 99999999.0;
        // Four hundred nines still count as numeric, and the value is the largest finite double
        // rather than infinity.
        QTest::newRow("huge") << QString(400, '9') << true << std::numeric_limits<double>::max();
        QTest::newRow("empty") << "" << false << 0.0;
        QTest::newRow("letters") << "abc" << false << 0.0;
        QTest::newRow("question") << "?" << false << 0.0;
        QTest::newRow("inner blanks") << "3 4 5" << false << 0.0;
        QTest::newRow("lone sign") << "-" << false << 0.0;
        // A comma counts as the decimal mark only with digits after it: "470,0" is numeric, "47,"
        // is not.
        QTest::newRow("trailing comma") << "47," << false << 0.0;
    }
    void typedAnswers()
    {
        QFETCH(QString, typed);
        QFETCH(bool, numeric);
        QFETCH(double, value);
        const common::Antwoord a = common::leesAntwoord(typed);
        QCOMPARE(a.numeriek, numeric);
        QCOMPARE(a.waarde, value);
        // When the answer is numeric, numeriekOfNul gives back the typed text unchanged, blanks
        // and leading zero included; otherwise it gives "0".
        QCOMPARE(common::numeriekOfNul(typed), numeric ? typed : QString("0"));
    }

    void judgingNeverFails()
    {
        QVERIFY(common::isJuist("0470", 470));
        QVERIFY(!common::isJuist("470,5", 470));
        QVERIFY(!common::isJuist("99999999", 470));
        // Letters are not read as zero here, so "abc" against 0 is wrong.
        QVERIFY(!common::isJuist("abc", 0));
        QCOMPARE(common::alsGeheel("120").value(), std::int16_t(120));
        // 40000 lies beyond the 16-bit range of 32767, and "4,5" is not whole; both give an empty
        // optional rather than failing.
        QVERIFY(!common::alsGeheel("40000").has_value());
        QVERIFY(!common::alsGeheel("4,5").has_value());
    }
};

QTEST_MAIN(TestCommon)
#include "tst_common.moc"
