// The Dutch number words: the table as it is spelled, and every three-digit number read back from its
// two words by a reader that knows only the basic words and the joining rule.
#include "common/getalwoorden.h"

#include <QMap>
#include <QTest>
#include <optional>

using common::getalwoorden::honderdtal;
using common::getalwoorden::woord;

namespace {

// Each basic word sits at the index equal to its value, from nul at 0 to negentien at 19, so
// leesTE and leesHonderdtal read a value with indexOf.
const QStringList basis = {"nul",      "een",      "twee",    "drie",      "vier",     "vijf",     "zes",
                           "zeven",    "acht",     "negen",   "tien",      "elf",      "twaalf",   "dertien",
                           "veertien", "vijftien", "zestien", "zeventien", "achttien", "negentien"};
const QMap<QString, int> tientallen = {{"twintig", 20}, {"dertig", 30},   {"veertig", 40}, {"vijftig", 50},
                                       {"zestig", 60},  {"zeventig", 70}, {"tachtig", 80}, {"negentig", 90}};

// The value of a tens-and-units word: a basic word, a tens word, or units + "en" (after twee and
// drie "ën") + tens, all in one word.
std::optional<int> leesTE(const QString& w)
{
    // Words up to 19 read as their index, e.g. "twaalf" gives 12. An unknown word makes indexOf
    // give -1, which the checks below turn away.
    if (basis.contains(w))
        return int(basis.indexOf(w));
    if (tientallen.contains(w))
        return tientallen.value(w);
    // The only word above 99 that is read, so that woord(100) can be read back too.
    if (w == "honderd")
        return 100;
    // Each tens word is tried as the ending. For "vierentwintig" the ending "twintig" leaves
    // "vieren", the joining "en" then leaves "vier" = 4, and the result is 20 + 4 = 24.
    for (auto it = tientallen.begin(); it != tientallen.end(); ++it) {
        if (!w.endsWith(it.key()))
            continue;
        const QString voor = w.left(w.size() - it.key().size());
        // The trema must match the units word: for "tweeëntwintig", "ën" leaves "twee", trema is
        // true, so 22 is returned. "tweeentwintig" is turned away, as is "vierëntwintig".
        for (const QString& verbinding : {QStringLiteral("ën"), QStringLiteral("en")}) {
            if (!voor.endsWith(verbinding))
                continue;
            const QString eenheid = voor.left(voor.size() - verbinding.size());
            const int e = int(basis.indexOf(eenheid));
            const bool trema = eenheid == "twee" || eenheid == "drie";
            // Only units 1 to 9 may stand before a tens word, so "nulentwintig" and
            // "tienentwintig" give no value.
            if (e >= 1 && e <= 9 && trema == (verbinding == QStringLiteral("ën")))
                return it.value() + e;
        }
    }
    // Any word not read above gives nullopt, which makes the check in
    // elkDriecijferigGetalLeestTerug fail for that number.
    return std::nullopt;
}

std::optional<int> leesHonderdtal(const QString& w)
{
    if (!w.endsWith("honderd"))
        return std::nullopt;
    // 7 is the length of "honderd", so only the part before it is kept, e.g. "zevenhonderd" leaves
    // "zeven".
    const QString cijfer = w.left(w.size() - 7);
    // A bare "honderd" counts as one hundred, as honderdtal(1) spells it.
    if (cijfer.isEmpty())
        return 1;
    const int c = int(basis.indexOf(cijfer));
    // Only 2 to 9 may stand before "honderd", so "eenhonderd" and "nulhonderd" are turned away.
    return c >= 2 && c <= 9 ? std::optional<int>(c) : std::nullopt;
}

} // namespace

class TestGetalwoorden : public QObject {
    Q_OBJECT

private slots:
    void woorden_data()
    {
        QTest::addColumn<int>("getal");
        QTest::addColumn<QString>("verwacht");
        QTest::newRow("0") << 0 << "nul";
        QTest::newRow("1") << 1 << "een";
        QTest::newRow("12") << 12 << "twaalf";
        QTest::newRow("15") << 15 << "vijftien";
        QTest::newRow("21") << 21 << "eenentwintig";
        QTest::newRow("22") << 22 << QString::fromUtf8("tweeëntwintig");
        QTest::newRow("33") << 33 << QString::fromUtf8("drieëndertig");
        QTest::newRow("24") << 24 << "vierentwintig";
        QTest::newRow("45") << 45 << "vijfenveertig";
        QTest::newRow("80") << 80 << "tachtig";
        QTest::newRow("99") << 99 << "negenennegentig";
        QTest::newRow("100") << 100 << "honderd";
        // Numbers outside 0 to 100 give an empty word.
        QTest::newRow("below") << -1 << "";
        QTest::newRow("above") << 101 << "";
    }
    void woorden()
    {
        QFETCH(int, getal);
        QFETCH(QString, verwacht);
        QCOMPARE(woord(getal), verwacht);
    }

    void trema()
    {
        // The ë is one character, not an e with a separate diaeresis.
        QCOMPARE(woord(22).size(), 13);
        QCOMPARE(woord(22).at(4), QChar(0x00EB));
    }

    void honderdtallen_data()
    {
        QTest::addColumn<int>("cijfer");
        QTest::addColumn<QString>("verwacht");
        QTest::newRow("1") << 1 << "honderd";
        QTest::newRow("2") << 2 << "tweehonderd";
        QTest::newRow("7") << 7 << "zevenhonderd";
        QTest::newRow("9") << 9 << "negenhonderd";
        // Digits outside 1 to 9 give an empty word.
        QTest::newRow("0") << 0 << "";
        QTest::newRow("10") << 10 << "";
    }
    void honderdtallen()
    {
        QFETCH(int, cijfer);
        QFETCH(QString, verwacht);
        QCOMPARE(honderdtal(cijfer), verwacht);
    }

    void elkDriecijferigGetalLeestTerug()
    {
        // n / 100 gives the hundreds digit 1 to 9 and n % 100 the rest 0 to 99. For example, 305
        // splits into "driehonderd" and "vijf", read back as 3 and 5, so 100 * 3 + 5 = 305. A
        // round number such as 200 reads its rest "nul" as 0.
        for (int n = 101; n <= 999; ++n) {
            const auto h = leesHonderdtal(honderdtal(n / 100));
            const auto te = leesTE(woord(n % 100));
            // The message names n, so a failure tells which number could not be read back.
            QVERIFY2(h && te, qPrintable(QString::number(n)));
            QCOMPARE(100 * *h + *te, n);
        }
    }
};

QTEST_MAIN(TestGetalwoorden)
#include "tst_getalwoorden.moc"
