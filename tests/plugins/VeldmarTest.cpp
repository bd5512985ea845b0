// The rail tool's record: its storage, the after-adjustment arithmetic, the
// configuration sets, the statistics, the grid, chart and workbook, and the
// deviation diagram.
#include "rail/Veldmar.h"
#include "rail/VeldmarOutput.h"
#include "rail/VeldmarSet.h"

#include "LibreOfficeSupport.h"
#include "forms/JwGridP.h"
#include "records/NumberText.h"
#include "records/ObjectKinds.h"
#include "records/TarvolaError.h"
#include "workbook/WorkbookReader.h"

#include <QBuffer>
#include <QChart>
#include <QCryptographicHash>
#include <QCheckBox>
#include <QLegend>
#include <QTest>
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QLineSeries>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <cmath>
#include <utility>
#include <gtest/gtest.h>

namespace {

QString ErrorOf(const std::function<void()>& f)
{
    try {
        f();
    } catch (const TarvolaError& e) {
        return e.message();
    }
    return QString();
}

struct RowSpec
{
    QString Name;
    double Chainage = 0;
    QString Side = QStringLiteral("1");
    double Before[4] = {0, 0, 0, 0}; // keys 4..7
    QString Partner5 = QStringLiteral("-");
    QString Chord5 = QStringLiteral("-"); // keys 9 and 13
    QString Partner150 = QStringLiteral("-");
    QString Chord150 = QStringLiteral("-"); // keys 11 and 15
    double Adjust[4] = {0, 0, 0, 0};        // keys 17..20
};

// A row as the trolley import leaves it: every key "0".."50".
TMyLine MakeRow(const RowSpec& s)
{
    TMyLine l;
    auto set = [&](int k, const QString& v) { l.SetLineValue(TVeldmar::Key(k), v); };
    set(0, s.Name);
    set(1, s.Name);
    set(2, QString());
    set(3, FormatFixed(s.Chainage, 15));
    for (int k = 0; k < 4; ++k)
        set(4 + k, FloatToStr(s.Before[k]));
    set(8, s.Partner5);
    set(9, s.Chord5);
    set(10, s.Partner150);
    set(11, s.Chord150);
    set(12, s.Partner5);
    set(13, s.Chord5);
    set(14, s.Partner150);
    set(15, s.Chord150);
    set(16, s.Side);
    for (int k = 0; k < 4; ++k)
        set(17 + k, FloatToStr(s.Adjust[k]));
    for (int k = 21; k <= 36; ++k)
        set(k, QStringLiteral("0"));
    set(37, QString());
    set(38, QString());
    for (int k = 39; k <= 50; ++k)
        set(k, QStringLiteral("0"));
    return l;
}

// n rows 0.625 m apart from chainage k0 with smooth deviations; the 5 m
// partner 8 rows ahead and the 150 m partner 240 rows ahead where the
// record still holds them.
TVeldmar Generated(int n, double k0 = 1000, quint32 seed = 7)
{
    QRandomGenerator rnd(seed);
    TVeldmar v;
    for (int i = 1; i <= n; ++i) {
        RowSpec s;
        s.Name = QStringLiteral("P%1").arg(i);
        s.Chainage = k0 + 0.625 * (i - 1);
        s.Side = i % 97 == 0 ? QStringLiteral("-1") : QStringLiteral("1");
        for (double& b : s.Before)
            b = std::round((rnd.generateDouble() * 4 - 2) * 10) / 10;
        if (i + 8 <= n) {
            s.Partner5 = QStringLiteral("P%1").arg(i + 8);
            s.Chord5 = FloatToStr(std::round((rnd.generateDouble() * 2 - 1) * 10) / 10);
        }
        if (i + 240 <= n) {
            s.Partner150 = QStringLiteral("P%1").arg(i + 240);
            s.Chord150 = FloatToStr(std::round((rnd.generateDouble() * 6 - 3) * 10) / 10);
        }
        v.Add(MakeRow(s));
    }
    v.CalculateAll();
    return v;
}

TVeldmar Rows(const QList<RowSpec>& specs)
{
    TVeldmar v;
    for (const RowSpec& s : specs)
        v.Add(MakeRow(s));
    return v;
}

double PopulationSd(const std::vector<double>& x)
{
    double mean = 0;
    for (double a : x)
        mean += a;
    mean /= double(x.size());
    double s = 0;
    for (double a : x)
        s += (a - mean) * (a - mean);
    return std::sqrt(s / double(x.size()));
}

QString ReviewFolder()
{
    const QString dir = QCoreApplication::applicationDirPath() + QStringLiteral("/review");
    QDir().mkpath(dir);
    return dir;
}

} // namespace

// ---- record ----------------------------------------------------------------

TEST(VeldmarRecord, NewRecordAndStorageInPersistentLines)
{
    TVeldmar empty;
    EXPECT_EQ(empty.Count(), 0);
    EXPECT_EQ(empty.TopRow(), 1);
    EXPECT_EQ(ErrorOf([&] { (void)empty.ShortID(); }), QStringLiteral("Not Exitst Tag1="));
    EXPECT_EQ(ErrorOf([&] { (void)empty.LongID(); }), QStringLiteral("Not Exitst Tag2="));

    TVeldmar v = Generated(300);
    v.SetTopRow(17);
    v.GetLine(5)->lsSelected = true;
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    v.SaveToStream(&buffer);
    buffer.seek(0);
    TVeldmar back;
    back.LoadFromStream(&buffer);
    ASSERT_EQ(back.Count(), 300);
    EXPECT_EQ(back.TopRow(), 17);
    EXPECT_EQ(back.ShortID(), 8);
    EXPECT_EQ(back.LongID(), 240);
    for (int i = 0; i <= 300; ++i) {
        EXPECT_EQ(back.GetLine(i)->LineStr, v.GetLine(i)->LineStr) << i;
        EXPECT_EQ(back.GetLine(i)->Tag1, v.GetLine(i)->Tag1) << i;
        EXPECT_EQ(back.GetLine(i)->Tag2, v.GetLine(i)->Tag2) << i;
    }
    EXPECT_TRUE(back.GetLine(5)->lsSelected);
    // Reals the tool writes carry 15 decimals; a chord without partner is "-".
    EXPECT_EQ(back.Text(3, 2), QStringLiteral("1000.625000000000000"));
    EXPECT_EQ(back.Text(9, 300), QStringLiteral("-"));
    EXPECT_EQ(TVeldmar::ColumnKey(51), 151);
    EXPECT_EQ(TVeldmar::ColumnKey(52), 152);
    EXPECT_EQ(TVeldmar::ColumnKey(50), 50);
}

// The recalculation keeps what it writes as numbers until a text is read:
// every reader of the lines, a plain list's too, sees each quantity as its
// 15-decimal text, and a row changed through the line handed out is read
// again.
TEST(VeldmarRecord, WrittenNumbersReachEveryReaderAndAChangedRowIsReadAgain)
{
    TVeldmar v = Generated(300);
    v.CalculateAll();
    const TMyOLines& plain = v;
    for (int i : {1, 150, 300}) {
        const double gauge = v.Value(7, i) + v.Value(19, i) - v.Value(20, i);
        EXPECT_EQ(plain.GetLine(i)->GetLineString(QStringLiteral("34")), FormatFixed(gauge, 15)) << i;
    }
    const TMyOLines copy(v);
    for (int i = 0; i <= 300; ++i)
        ASSERT_EQ(copy.GetLine(i)->LineStr, v.GetLine(i)->LineStr) << i;

    v.CalculateAll();
    v.GetLine(20)->SetLineValue(QStringLiteral("19"), QStringLiteral("0.5"));
    TMyOLines& base = v;
    base.GetLine(21)->SetLineValue(QStringLiteral("19"), QStringLiteral("1.5"));
    v.Update(20, 21);
    EXPECT_EQ(v.Value(34, 20), RoundFixed(v.Value(7, 20) + 0.5 - v.Value(20, 20), 15));
    EXPECT_EQ(v.Value(34, 21), RoundFixed(v.Value(7, 21) + 1.5 - v.Value(20, 21), 15));
    TVeldmar full = v;
    full.CalculateAll();
    for (int i = 1; i <= 300; ++i)
        ASSERT_EQ(v.GetLine(i)->LineStr, full.GetLine(i)->LineStr) << i;
    // Lines replaced or moved through the plain list are read again.
    v.CalculateAll();
    TMyLine changed = *std::as_const(v).GetLine(30);
    changed.SetLineValue(QStringLiteral("19"), QStringLiteral("2"));
    base.SetLine(30, changed);
    base.Delete(1);
    ASSERT_EQ(v.Count(), 299);
    v.Update(29, 29);
    EXPECT_EQ(v.Value(19, 29), 2);
    EXPECT_EQ(v.Value(34, 29), RoundFixed(v.Value(7, 29) + 2 - v.Value(20, 29), 15));
    TMyOLines other;
    other.Add(*v.GetLine(5));
    base = other;
    ASSERT_EQ(v.Count(), 1);
    EXPECT_EQ(v.Value(34, 1), full.Value(34, 6));
    v = full;
    // A quantity without a value reads as its "-" does.
    EXPECT_EQ(v.Text(24, 300), QStringLiteral("-"));
    EXPECT_EQ(ErrorOf([&] { (void)v.Value(24, 300); }), QStringLiteral("“-”不是一个有效的数值."));
}

// ---- arithmetic ------------------------------------------------------------

TEST(VeldmarArithmetic, AdjustmentsMoveTheRailsBySide)
{
    struct Case
    {
        const char* Side;
        double Elev21, Other52, Cross31; // change for +1 on key "17"
    };
    for (const Case c : {Case{"1", -1, 0, 1}, Case{"-1", 0, -1, -1}, Case{"0", -1, 0, 1}}) {
        RowSpec s;
        s.Name = QStringLiteral("A");
        s.Side = QString::fromLatin1(c.Side);
        s.Before[0] = 1.5;
        s.Before[1] = -0.7;
        s.Before[2] = 0.4;
        s.Before[3] = 0.9;
        TVeldmar v = Rows({s, s});
        v.CalculateAll();
        const double e21 = v.Value(21, 1), e52 = v.Value(52, 1), x31 = v.Value(31, 1);
        v.SetValue(17, 1, 1);
        v.Update(1, 1);
        EXPECT_DOUBLE_EQ(v.Value(21, 1) - e21, c.Elev21) << c.Side;
        EXPECT_DOUBLE_EQ(v.Value(52, 1) - e52, c.Other52) << c.Side;
        EXPECT_DOUBLE_EQ(v.Value(31, 1) - x31, c.Cross31) << c.Side;
        EXPECT_DOUBLE_EQ(v.Value(51, 1), 1.5 + 0.4);
        EXPECT_DOUBLE_EQ(v.Value(53, 1), -0.7 + 0.9);
        // The gauge after never depends on the guide rail.
        v.SetValue(19, 1, 0.3);
        v.SetValue(20, 1, -0.2);
        v.Update(1, 1);
        EXPECT_DOUBLE_EQ(v.Value(34, 1), 0.9 + 0.3 + 0.2) << c.Side;
    }
}

TEST(VeldmarArithmetic, LastRowsWindowsAndTwistBase)
{
    TVeldmar v = Generated(60);
    ASSERT_EQ(v.ShortID(), 8);
    const int n = v.Count();
    for (int key : {22, 27, 32, 35, 23, 28, 33, 36})
        EXPECT_EQ(v.Value(key, n), 0) << key;
    for (int key = 55; key <= 58; ++key)
        EXPECT_EQ(v.Text(key, n), QString::number(n)) << key;
    for (int i = 1; i <= n; ++i) {
        EXPECT_EQ(v.Text(151, i) == QStringLiteral("-"), i > n - 5) << i;
        EXPECT_EQ(v.Text(152, i) == QStringLiteral("-"), i > n - 5) << i; // S / 2 + 1 = 5
    }
    // Windows of 8 rows for elevation and plane, 4 for cross level and gauge;
    // the largest absolute difference, the later row on a tie.
    auto range = [&](int key, int i, int w, int& row) {
        double best = 0;
        row = 0;
        for (int j = i + 1; j <= std::min(n, i + w); ++j) {
            const double d = v.Value(key, i) - v.Value(key, j);
            if (row == 0 || std::abs(d) >= std::abs(best)) {
                best = d;
                row = j;
            }
        }
        return best;
    };
    for (int i = 1; i < n; ++i) {
        int row = 0;
        EXPECT_NEAR(v.Value(23, i), range(21, i, 8, row), 1e-12);
        EXPECT_EQ(v.Value(55, i), row - 1);
        EXPECT_NEAR(v.Value(33, i), range(31, i, 4, row), 1e-12);
        EXPECT_EQ(v.Value(57, i), row - 1);
        EXPECT_NEAR(v.Value(36, i), range(34, i, 4, row), 1e-12);
        if (i + 5 <= n) {
            EXPECT_NEAR(v.Value(152, i), v.Value(31, i) - v.Value(31, i + 5), 1e-12);
            EXPECT_NEAR(v.Value(151, i), (v.Value(34, i) - v.Value(34, i + 5)) / 3, 1e-12);
        }
        if (i + 8 <= n) { // 5 m chord: partner's adjustment added, own taken
            EXPECT_NEAR(v.Value(24, i), v.Value(9, i) + v.Value(17, i + 8) - v.Value(17, i), 1e-12);
        }
    }

    RowSpec a;
    a.Name = QStringLiteral("T");
    QList<RowSpec> tie{a, a, a};
    tie[1].Before[3] = 1; // gauge +1, then -1: equal absolute differences
    tie[2].Before[3] = -1;
    tie[0].Partner5 = QStringLiteral("T"); // the first later "T" is row 2
    tie[0].Chord5 = QStringLiteral("0");
    TVeldmar t = Rows(tie);
    t.CalculateAll();
    EXPECT_EQ(t.ShortID(), 1);
    t.GetLine(0)->SetLineValue(QStringLiteral("Tag1="), 4); // window of 2 for the gauge
    t.CalcGaugeRange(1);
    EXPECT_EQ(t.Value(36, 1), 1);
    EXPECT_EQ(t.Value(58, 1), 2); // row 3 minus one
}

TEST(VeldmarArithmetic, RowWithoutPartnerGetsDashAndTheRecalculationGoesOn)
{
    QList<RowSpec> specs;
    for (int i = 1; i <= 6; ++i) {
        RowSpec s;
        s.Name = QStringLiteral("Q%1").arg(i);
        s.Before[3] = i * 0.1;
        specs.append(s);
    }
    specs[0].Chord5 = QStringLiteral("0.8");  // a number, partner "-"
    specs[1].Partner5 = QStringLiteral("Q9"); // a name no later row carries
    specs[1].Chord5 = QStringLiteral("0.4");
    specs[1].Partner150 = QStringLiteral("Q1"); // an earlier row is no partner
    specs[1].Chord150 = QStringLiteral("0.3");
    specs[2].Partner5 = QStringLiteral("Q4");
    specs[2].Chord5 = QStringLiteral("0.5");
    specs[2].Adjust[0] = 0.2;
    specs[3].Adjust[0] = 0.7;
    TVeldmar v = Rows(specs);
    ASSERT_EQ(ErrorOf([&] { v.CalculateAll(); }), QString());
    EXPECT_EQ(v.Text(24, 1), QStringLiteral("-"));
    EXPECT_EQ(v.Text(29, 1), QStringLiteral("-"));
    EXPECT_EQ(v.Text(24, 2), QStringLiteral("-"));
    EXPECT_EQ(v.Text(25, 2), QStringLiteral("-"));
    EXPECT_EQ(v.GetLine(1)->Tag1, -1);
    EXPECT_DOUBLE_EQ(v.Value(24, 3), 0.5 + 0.7 - 0.2);
    EXPECT_DOUBLE_EQ(v.Value(34, 6), 0.6); // the last row is reached
    EXPECT_EQ(v.ShortID(), 1);
    EXPECT_EQ(v.LongID(), 0);
}

TEST(VeldmarArithmetic, UpdateAfterRandomAdjustmentsEqualsTheFullRecalculation)
{
    TVeldmar v = Generated(700);
    QRandomGenerator rnd(11);
    for (int step = 0; step < 40; ++step) {
        const int start = 1 + int(rnd.bounded(700));
        const int end = std::min(700, start + int(rnd.bounded(6)));
        for (int i = start; i <= end; ++i)
            v.SetValue(17 + int(rnd.bounded(4)), i, (int(rnd.bounded(9)) - 4) * 0.5);
        v.Update(start, end);
        TVeldmar full = v;
        full.CalculateAll();
        for (int i = 1; i <= 700; ++i)
            ASSERT_EQ(v.GetLine(i)->LineStr, full.GetLine(i)->LineStr) << "step " << step << " row " << i;
    }
}

// The text the record, its statistics and its quality index leave, held to
// the character: every row's keys in the order written, each real as its
// 15-decimal text, a change of adjustments recalculated by window and in
// full. Speed work on these paths must leave this text exactly as it is.
TEST(VeldmarArithmetic, RecordStatisticsAndQualityIndexTextStayTheSame)
{
    TVeldmar v = Generated(300);
    QString out;
    auto dump = [&](const TMyOLines& o) {
        for (int i = 0; i <= o.Count(); ++i) {
            const TMyLine* l = o.GetLine(i);
            out += QStringLiteral("%1|%2|%3|").arg(i).arg(l->Tag1).arg(l->Tag2) + l->LineStr + QLatin1Char('\n');
        }
    };
    dump(v);
    TVeldmarSet set;
    set.GetDefaultSet();
    TMyOLines value;
    v.StatisticAdjust(value);
    dump(value);
    v.StatisticParameter(value, set);
    dump(value);
    v.StatisticTQI(value);
    dump(value);
    dump(v);
    v.SetValue(19, 150, 0.7);
    v.SetValue(17, 100, -0.3);
    v.Update(100, 150);
    dump(v);
    v.CalculateAll();
    dump(v);
    v.StatisticAdjust(value);
    dump(value);
    v.StatisticTQI(value);
    dump(value);

    EXPECT_EQ(v.GetLine(1)->LineStr,
              QStringLiteral("0<P1>1<P1>2<>3<1000.000000000000000>4<0.5>5<-0.1>6<1.5>7<1.9>8<P9>9<-0.2>10<P241>11<-0.2>"
                             "12<P9>13<-0.2>14<P241>15<-0.2>16<1>17<0>18<0>19<0>20<0>21<0.500000000000000>"
                             "22<1.300000000000000>23<1.800000000000000>24<-0.200000000000000>25<-0.200000000000000>"
                             "26<-0.100000000000000>27<-0.200000000000000>28<-2.000000000000000>29<-0.200000000000000>"
                             "30<-0.200000000000000>31<1.500000000000000>32<3.500000000000000>33<3.500000000000000>"
                             "34<1.900000000000000>35<2.700000000000000>36<2.700000000000000>37<>38<>39<0>40<0>41<0>"
                             "42<0>43<0>44<0>45<0>46<0>47<0>48<0>49<0>50<0>51<2.000000000000000>52<2.000000000000000>"
                             "53<1.800000000000000>54<1.800000000000000>58<1>151<0.700000000000000>"
                             "152<3.200000000000000>55<7>56<7>57<1>252<3.200000000000000>"));
    EXPECT_EQ(QCryptographicHash::hash(out.toUtf8(), QCryptographicHash::Sha256).toHex(),
              QByteArray("21f16b6a317c35ef531c7763d631e7e363d591e877b4adeaa84fef2d09230cfb"));
}

// ---- sets ------------------------------------------------------------------

TEST(VeldmarSets, CreateDefaultSetAndShortcuts)
{
    TVeldmarSet plain;
    EXPECT_EQ(plain.Count(), 0);
    EXPECT_EQ(plain.HotKey_Left_Decrease(), 68);
    EXPECT_EQ(plain.Step(), 0.5);
    EXPECT_EQ(plain.POv(1), 0);
    EXPECT_EQ(plain.PTitle(), QStringLiteral("平面参数偏差"));

    TVeldmarSet set;
    set.GetDefaultSet();
    ASSERT_EQ(set.Count(), 53);
    EXPECT_EQ(set.SetName(), QStringLiteral("缺省配置"));
    EXPECT_EQ(set.POv(1), 5);
    EXPECT_EQ(set.HOv(3), -5);
    EXPECT_EQ(set.Mode(), 1);
    EXPECT_TRUE(set.AutoSave());
    EXPECT_TRUE(set.PropertyLine()->LineStr.startsWith(QStringLiteral("HotKey1=<16573>HotKey2=<16571>")));
    EXPECT_TRUE(set.PropertyLine()->LineStr.endsWith(QStringLiteral("SetName=<缺省配置>Id=<2>")));
    auto shown = [&](int col) { return set.Column(col)->GetLineInteger(QStringLiteral("Displayed=")) == 0; };
    for (int col : {19, 20, 26, 27, 28, 29, 30, 34})
        EXPECT_TRUE(shown(col)) << col;
    for (int col : {17, 18, 21, 22, 23, 24, 25, 31})
        EXPECT_FALSE(shown(col)) << col;
    EXPECT_EQ(set.Column(8)->LineStr, set.Column(14)->LineStr);
    EXPECT_EQ(set.Column(23)->LineStr,
              QStringLiteral("Name=<高程区间极差>DecimalPlaces=<1>Limited=<0>LimitIMin=<-1.50000000>"
                             "LimitIMax=<1.50000000>LimitIIMin=<-2.00000000>LimitIIMax=<2.00000000>Displayed=<1>"
                             "Export=<0>ColumnWidth=<40>"));
    EXPECT_EQ(set.Column(52)->GetLineString(QStringLiteral("Name=")), QStringLiteral("三角坑"));

    struct Key
    {
        int Code;
        QKeySequence Sequence;
    };
    for (const Key& k :
         {Key{16573, QKeySequence(Qt::CTRL | Qt::Key_Minus)}, Key{16571, QKeySequence(Qt::CTRL | Qt::Key_Equal)},
          Key{32957, QKeySequence(Qt::ALT | Qt::Key_Minus)}, Key{32955, QKeySequence(Qt::ALT | Qt::Key_Equal)},
          Key{68, QKeySequence(Qt::Key_D)}, Key{8192 + 16384 + 113, QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_F2)},
          Key{109, QKeySequence(Qt::KeypadModifier | Qt::Key_Minus)}}) {
        EXPECT_EQ(ShortCutToKeySequence(k.Code), k.Sequence) << k.Code;
        EXPECT_EQ(KeySequenceToShortCut(k.Sequence), k.Code) << k.Code;
    }
    EXPECT_TRUE(ShortCutToKeySequence(0).isEmpty());
}

TEST(VeldmarSets, RefusedStepsMissingSettingsAndTheListOfSets)
{
    TVeldmarSet set;
    set.GetDefaultSet();
    EXPECT_FALSE(ErrorOf([&] { set.SetPBv(2, 0); }).isEmpty());
    EXPECT_EQ(set.PBv(2), 1);

    TVeldmarSet copy;
    TMyOLines edited(set);
    edited.PropertyLine()->SetLineValue(QStringLiteral("HBv1="), QStringLiteral("0"));
    EXPECT_FALSE(ErrorOf([&] { copy.GetFormOlines(edited); }).isEmpty());
    TMyOLines lacking;
    EXPECT_EQ(ErrorOf([&] { copy.GetFormOlines(lacking); }), QStringLiteral("Not Exitst HotKey1="));
    EXPECT_EQ(copy.Count(), 0); // unchanged by the refused lists
    edited.PropertyLine()->SetLineValue(QStringLiteral("HBv1="), QStringLiteral("2"));
    copy.GetFormOlines(edited);
    EXPECT_EQ(copy.HBv(1), 2);
    EXPECT_EQ(copy.Count(), 53);
    EXPECT_EQ(copy.PropertyLine()->GetLineString(QStringLiteral("Step=")), QStringLiteral("1.000000000000000"));

    TVeldmarSets sets(&set);
    EXPECT_EQ(sets.Id(), 0);
    EXPECT_EQ(sets.GetOLines(1)->GetLine(3)->LineGroupUseType, kVeldmarSetsKind);
    EXPECT_EQ(sets.GetOLines(0)->GetLine(0)->LineGroupUseType, kVeldmarSetsKind);
    ASSERT_NE(sets.GetCurrentVeldmarSet(), nullptr);
    EXPECT_EQ(sets.GetCurrentVeldmarSet(), sets.Set(0));
    sets.SetId(1);
    sets.GetCurrentVeldmarSet()->SetStep(2.5); // the list's own set, not a copy
    EXPECT_EQ(sets.Set(1)->Step(), 2.5);

    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    sets.SaveToStream(&buffer);
    buffer.seek(0);
    TVeldmarSets back;
    back.LoadFromStream(&buffer);
    EXPECT_EQ(back.Count(), 1);
    EXPECT_EQ(back.Id(), 1);
    ASSERT_NE(back.GetCurrentVeldmarSet(), nullptr);
    EXPECT_EQ(back.GetCurrentVeldmarSet()->Step(), 2.5);
}

// ---- statistics ------------------------------------------------------------

TEST(VeldmarStatistics, AdjustmentAmountsAndLimitClasses)
{
    QList<RowSpec> specs(5);
    for (int i = 0; i < 5; ++i)
        specs[i].Name = QStringLiteral("S%1").arg(i);
    for (int i = 0; i < 3; ++i)
        specs[i].Adjust[0] = 0.5;
    specs[3].Adjust[3] = 0.5;
    specs[4].Adjust[1] = -1;
    TVeldmar v = Rows(specs);
    v.CalculateAll();
    TMyOLines amounts;
    v.StatisticAdjust(amounts);
    ASSERT_EQ(amounts.Count(), 2);
    EXPECT_EQ(amounts.GetLine(1)->GetLineDouble(QStringLiteral("SAT=")), -1);
    EXPECT_EQ(amounts.GetLine(1)->GetLineInteger(QStringLiteral("18")), 1);
    const TMyLine& half = *amounts.GetLine(2);
    EXPECT_EQ(half.GetLineDouble(QStringLiteral("SAT=")), 0.5);
    EXPECT_EQ(half.GetLineInteger(QStringLiteral("17")), 3);
    EXPECT_EQ(half.GetLineInteger(QStringLiteral("18")), 0);
    EXPECT_EQ(half.GetLineInteger(QStringLiteral("19")), 0);
    EXPECT_EQ(half.GetLineInteger(QStringLiteral("20")), 1);

    struct Case
    {
        double Value;
        int Class;
    };
    for (const Case c : {Case{1.5, 0}, Case{1.5000001, 1}, Case{-1.5, 0}, Case{-1.6, 1}, Case{2, 1}, Case{2.01, 2},
                         Case{-3, 2}, Case{0, 0}})
        EXPECT_EQ(TVeldmar::LimitClass(2, -2, 1.5, -1.5, c.Value), c.Class) << c.Value;

    // Limits of the after-columns judge before and after alike; chords only
    // where the before value is a number.
    TVeldmarSet set;
    set.GetDefaultSet();
    QList<RowSpec> lim(4);
    for (int i = 0; i < 4; ++i)
        lim[i].Name = QStringLiteral("L%1").arg(i);
    lim[0].Before[3] = 1.5; // gauge: limit I is ±1, II ±2
    lim[1].Before[3] = 2.5;
    lim[1].Adjust[2] = 1; // gauge after 3.5
    lim[2].Partner5 = QStringLiteral("L3");
    lim[2].Chord5 = QStringLiteral("1.8");
    TVeldmar w = Rows(lim);
    w.CalculateAll();
    TMyOLines counts;
    w.StatisticParameter(counts, set);
    ASSERT_EQ(counts.Count(), 8);
    auto counter = [&](int line, int k) { return counts.GetLine(line)->GetLineInteger(TVeldmar::Key(k)); };
    EXPECT_EQ(counts.GetLine(4)->GetLineString(QStringLiteral("Name=")), QStringLiteral("轨距"));
    EXPECT_EQ(counter(4, 1), 4);
    EXPECT_EQ(counter(4, 2), 1);
    EXPECT_EQ(counter(4, 4), 1);
    EXPECT_EQ(counter(4, 3), 1);
    EXPECT_EQ(counter(4, 5), 1);
    EXPECT_EQ(counter(5, 1), 1);
    EXPECT_EQ(counter(5, 2), 1); // 1.8 beyond ±1.5, within ±2
    EXPECT_EQ(counter(5, 3), 1);
}

TEST(VeldmarStatistics, TrackQualityIndexSections)
{
    // 1000.0 to 1399.4 in steps of 0.6: sections "K=" 1000 and 1200.
    QList<RowSpec> specs;
    for (int i = 0; i <= 666; ++i) {
        RowSpec s;
        s.Name = QStringLiteral("K%1").arg(i);
        s.Chainage = 1000 + 0.6 * i;
        s.Before[0] = std::sin(i * 0.1);
        s.Before[1] = std::cos(i * 0.07);
        s.Before[2] = 0.3 * std::sin(i * 0.05);
        s.Before[3] = 0.1 * (i % 7);
        s.Adjust[1] = i % 3 == 0 ? 0.5 : 0;
        s.Side = i % 50 == 0 ? QStringLiteral("0") : i % 5 == 0 ? QStringLiteral("-1") : QStringLiteral("1");
        specs.append(s);
    }
    TVeldmar v = Rows(specs);
    v.CalculateAll();
    TMyOLines tqi;
    v.StatisticTQI(tqi);
    ASSERT_EQ(tqi.Count(), 2);
    const TMyLine& s1 = *tqi.GetLine(1);
    const TMyLine& s2 = *tqi.GetLine(2);
    EXPECT_EQ(s1.GetLineString(QStringLiteral("K=")), QStringLiteral("1000"));
    EXPECT_EQ(s2.GetLineString(QStringLiteral("K=")), QStringLiteral("1200"));
    int firstOf1200 = 1;
    while (v.Value(3, firstOf1200) < 1200)
        ++firstOf1200;
    EXPECT_EQ(s1.Tag1, 1);
    EXPECT_EQ(s1.Tag2, firstOf1200 - 1);
    EXPECT_EQ(s2.Tag1, firstOf1200);
    EXPECT_EQ(s2.Tag2, v.Count());

    // Every deviation against the population standard deviation over the
    // rows that carry the quantity.
    for (const TMyLine* s : {&s1, &s2}) {
        std::vector<double> gauge, leftG, leftH, twist;
        for (int i = s->Tag1; i <= s->Tag2; ++i) {
            gauge.push_back(v.Value(34, i));
            const QString side = v.Text(16, i);
            if (side == QStringLiteral("1")) {
                leftG.push_back(v.Value(54, i));
                leftH.push_back(v.Value(21, i));
            } else if (side == QStringLiteral("-1")) {
                leftG.push_back(v.Value(26, i));
                leftH.push_back(v.Value(52, i));
            }
            if (v.Text(252, i) != QStringLiteral("-"))
                twist.push_back(v.Value(252, i));
        }
        EXPECT_NEAR(s->GetLineDouble(QStringLiteral("Gauges_3=")), PopulationSd(gauge), 1e-12);
        EXPECT_NEAR(s->GetLineDouble(QStringLiteral("LeftG_3=")), PopulationSd(leftG), 1e-12);
        EXPECT_NEAR(s->GetLineDouble(QStringLiteral("LeftH_3=")), PopulationSd(leftH), 1e-12);
        EXPECT_NEAR(s->GetLineDouble(QStringLiteral("Twist_2=")), PopulationSd(twist), 1e-12);
        double sum = 0;
        for (const char* k :
             {"LeftG_3=", "RightG_3=", "LeftH_3=", "RightH_3=", "Superelevation_3=", "Gauges_3=", "Twist_3="})
            sum += s->GetLineDouble(QString::fromLatin1(k));
        EXPECT_NEAR(s->GetLineDouble(QStringLiteral("TQI_3=")), sum, 1e-12);
    }

    // A first row at 1199.9 opens "K=" 1000; a gap of 500 m opens the next
    // section at the multiple below the row after it, not one per row.
    QList<RowSpec> gap;
    for (double k : {1199.9, 1200.5, 1201.1, 1701.0, 1701.6, 1702.2, 1802.0}) {
        RowSpec s;
        s.Name = QString::number(k);
        s.Chainage = k;
        gap.append(s);
    }
    TVeldmar g = Rows(gap);
    g.CalculateAll();
    g.StatisticTQI(tqi);
    ASSERT_EQ(tqi.Count(), 4);
    QStringList labels;
    for (int i = 1; i <= 4; ++i)
        labels << tqi.GetLine(i)->GetLineString(QStringLiteral("K=")) +
                      QStringLiteral("@%1-%2").arg(tqi.GetLine(i)->Tag1).arg(tqi.GetLine(i)->Tag2);
    EXPECT_EQ(labels, QStringList({"1000@1-1", "1200@2-3", "1600@4-6", "1800@7-7"}));

    TVeldmar none;
    none.StatisticTQI(tqi);
    EXPECT_EQ(tqi.Count(), 0);

    // A chainage whose whole metres no 64-bit label holds (a record kept
    // from before imports were checked) is refused naming its row.
    g.SetValue(3, 4, 1e19);
    EXPECT_EQ(ErrorOf([&] { g.StatisticTQI(tqi); }),
              QStringLiteral("第4行的里程“%1”超出里程的范围（绝对值须小于1E15米），无法统计。").arg(g.Text(3, 4)));
}

// ---- grid, chart, workbook -------------------------------------------------

TEST(VeldmarOutput, GridAndChart)
{
    TVeldmar v = Generated(30);
    TJwAdvGrid grid;
    v.SetGrid(1, 0, grid);
    EXPECT_EQ(grid.rowCount(), 0);
    v.SetGrid(1, 40, grid);
    ASSERT_EQ(grid.rowCount(), 31);
    ASSERT_EQ(grid.columnCount(), 53);
    EXPECT_EQ(grid.Cell(0, 3), QStringLiteral("P3"));
    EXPECT_EQ(grid.Cell(51, 2), v.Text(151, 2));
    EXPECT_EQ(grid.Cell(52, 30), QStringLiteral("-"));
    EXPECT_EQ(grid.Cell(34, 7), v.Text(34, 7));
    // A refresh clears what the rows no longer hold; other rows stay.
    grid.SetCell(37, 5, QStringLiteral("stale"));
    grid.SetCell(37, 9, QStringLiteral("kept"));
    const QString chainage6 = v.Text(3, 6);
    v.GetLine(6)->LineStr.remove(QStringLiteral("3<") + chainage6 + QStringLiteral(">"));
    v.SetGrid(5, 6, grid);
    EXPECT_EQ(grid.Cell(37, 5), QString());
    EXPECT_EQ(grid.Cell(3, 6), QString());
    EXPECT_EQ(grid.Cell(37, 9), QStringLiteral("kept"));
    v.SetText(3, 6, chainage6);

    QChart chart;
    AddVeldmarChartSeries(chart);
    ASSERT_EQ(chart.series().size(), 8);
    EXPECT_EQ(chart.series()[3]->name(), QStringLiteral("非基准轨调后高程"));
    TVeldmarChartLegend legend(chart);
    ASSERT_EQ(legend.Boxes().size(), 8);
    EXPECT_FALSE(chart.legend()->isVisible());
    EXPECT_EQ(legend.Boxes()[6]->text(), QStringLiteral("非基准轨原始平面"));
    QTest::mouseClick(legend.Boxes()[2], Qt::LeftButton);
    EXPECT_FALSE(chart.series()[2]->isVisible());
    EXPECT_TRUE(chart.series()[3]->isVisible());
    QTest::mouseClick(legend.Boxes()[2], Qt::LeftButton);
    EXPECT_TRUE(chart.series()[2]->isVisible());
    v.SetChart(1, 30, chart);
    auto* afterPlane = qobject_cast<QXYSeries*>(chart.series()[5]);
    ASSERT_EQ(afterPlane->count(), 30);
    EXPECT_DOUBLE_EQ(afterPlane->at(9).x(), v.Value(3, 10));
    EXPECT_DOUBLE_EQ(afterPlane->at(9).y(), -v.Value(26, 10));
    v.SetValue(20, 10, 1.25);
    v.Update(10, 10);
    v.SetChart(10, 10, chart);
    EXPECT_EQ(afterPlane->count(), 30);
    EXPECT_DOUBLE_EQ(afterPlane->at(9).y(), -v.Value(26, 10));

    v.SetText(21, 12, QStringLiteral("-"));
    EXPECT_FALSE(ErrorOf([&] { v.SetChart(11, 13, chart); }).isEmpty());
    EXPECT_DOUBLE_EQ(qobject_cast<QXYSeries*>(chart.series()[0])->at(10).y(), -v.Value(4, 11));
}

TEST(VeldmarOutput, WorkbookSheetsColumnsAndPrecision)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    TVeldmarSet set;
    set.GetDefaultSet();
    TVeldmar v = Generated(12, 131234.567);
    v.SetValue(19, 2, 0.5);
    v.SetValue(20, 3, 0.5);
    v.Update(2, 3);
    const QString file = dir.filePath(QStringLiteral("rail.xlsx"));
    v.ExportDataExcel(file, set);
    const TWorkbook book = ReadWorkbookFile(file);
    ASSERT_EQ(book.Sheets.size(), 3);
    EXPECT_EQ(book.Sheets[0].Name, QStringLiteral("轨道几何参数"));
    EXPECT_EQ(book.Sheets[1].Name, QStringLiteral("调整量统计表"));
    EXPECT_EQ(book.Sheets[2].Name, QStringLiteral("轨道几何参数统计表"));
    const TWorkSheet& data = book.Sheets[0];
    QStringList header;
    for (int c = 0; c < data.ColCount(); ++c)
        header << data.Text(0, c);
    QStringList expected;
    for (int col : {0, 1, 2, 3, 4, 5, 6, 7, 16, 17, 18, 19, 20})
        expected << set.Column(col)->GetLineString(QStringLiteral("Name="));
    for (int col = 21; col <= 38; ++col)
        expected << set.Column(col)->GetLineString(QStringLiteral("Name="));
    EXPECT_EQ(header, expected);
    // Chainages at 131 km keep their millimetres (double precision).
    ASSERT_NE(data.Find(2, 3), nullptr);
    EXPECT_EQ(data.Find(2, 3)->Number, 131234.567 + 0.625);
    EXPECT_EQ(data.Find(5, 3)->Number, v.Value(3, 5));
    EXPECT_EQ(data.Text(1, 0), QStringLiteral("P1"));
    const TWorkSheet& adjust = book.Sheets[1];
    EXPECT_EQ(adjust.Find(1, 0)->Number, 0.5);
    EXPECT_EQ(adjust.Find(1, 1)->Number, 24);
    EXPECT_DOUBLE_EQ(adjust.Find(1, 8)->Number, 2.0 / 24);
    EXPECT_EQ(adjust.Text(2, 3), QStringLiteral("总百分比"));
    EXPECT_EQ(book.Sheets[2].Text(4, 0), QStringLiteral("轨距"));
    EXPECT_EQ(book.Sheets[2].Find(4, 1)->Number, 12);

    // An empty record: three sheets with their headers, the totals in row 1,
    // no percentages beside zero counts.
    const QString emptyFile = dir.filePath(QStringLiteral("empty.xlsx"));
    TVeldmar().ExportDataExcel(emptyFile, set);
    const TWorkbook e = ReadWorkbookFile(emptyFile);
    ASSERT_EQ(e.Sheets.size(), 3);
    EXPECT_EQ(e.Sheets[0].RowCount(), 1);
    EXPECT_EQ(e.Sheets[1].Text(1, 3), QStringLiteral("总百分比"));
    EXPECT_EQ(e.Sheets[2].Text(0, 9), QStringLiteral("限值II调整后百分比"));
    EXPECT_EQ(e.Sheets[2].Find(1, 3), nullptr);

    if (LibreOfficeProgram().isEmpty())
        GTEST_SKIP() << "LibreOffice is not installed";
    const QString csv =
        ConvertWithLibreOffice(file, QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76"), dir.path());
    ASSERT_FALSE(csv.isEmpty());
    const QList<QStringList> rows = ReadCsvRows(csv);
    ASSERT_GE(rows.size(), 13);
    EXPECT_EQ(rows[0].value(3), QStringLiteral("里程"));
    EXPECT_TRUE(rows[2].value(3).startsWith(QStringLiteral("131235.192"))) << rows[2].value(3).toStdString();
}

// ---- deviation diagram -----------------------------------------------------

namespace {

// Rows whose reference plane deviations are given; everything else 0.
TVeldmar PlaneRows(const QList<double>& plane)
{
    QList<RowSpec> specs;
    for (int i = 0; i < plane.size(); ++i) {
        RowSpec s;
        s.Name = QStringLiteral("D%1").arg(i + 1);
        s.Chainage = 100 + i * 0.625;
        s.Before[1] = plane[i];
        specs.append(s);
    }
    TVeldmar v = Rows(specs);
    v.CalculateAll();
    return v;
}

// x of the marker square centred at row k of the panel area (a 6x6 filled
// square in the colour), searched on its middle line.
QList<int> MarkerXs(const QImage& img, int y, QRgb colour, int x0, int x1)
{
    QList<int> xs;
    for (int x = x0; x <= x1 - 5; ++x) {
        bool square = true;
        for (int dx = 0; dx < 6 && square; ++dx)
            square = img.pixel(x + dx, y) == colour && img.pixel(x + dx, y - 3) == colour &&
                     img.pixel(x + dx, y + 2) == colour;
        if (square && (x == x0 || img.pixel(x - 1, y) != colour)) {
            xs << x + 3;
            x += 5;
        }
    }
    return xs;
}

} // namespace

TEST(VeldmarDiagram, ScalesMarkersAndModes)
{
    TVeldmarSet set;
    set.GetDefaultSet();
    // Plane mode on 1000 x 400: panels of (941 - 80) / 3 = 287, d = 28,
    // centres 59 + 163, 59 + 470, 59 + 777.
    TVeldmar v = PlaneRows({-5, -6, -5, -4, -5});
    v.GetLine(3)->lsSelected = true;
    QImage img(1000, 400, QImage::Format_RGB32);
    img.fill(Qt::white);
    v.Draw(1, 5, 1, img, set);
    img.save(ReviewFolder() + QStringLiteral("/veldmar-plane.png"));
    const QRgb grey = QColor(Qt::gray).rgb();
    const QRgb blue = QColor(Qt::blue).rgb();
    const int c3 = 59 + 2 * 287 + 287 / 2 + 60;
    // Row 2 (y 76 + 24): reference -6 one tick right of the right panel's centre.
    const QList<int> row2 = MarkerXs(img, 76 + 24, grey, 59, 999);
    EXPECT_TRUE(row2.contains(c3 + 28)) << row2.size();
    const QList<int> row1 = MarkerXs(img, 76 + 4, grey, 59, 999); // row 1 stands at y 76, cut at the top
    (void)row1;
    const QList<int> row5 = MarkerXs(img, 76 + 96, grey, 59, 999);
    EXPECT_TRUE(row5.contains(c3)) << row5.size();
    // The selected row's markers are blue, the others grey.
    const QList<int> selected = MarkerXs(img, 76 + 48, blue, 59, 999);
    EXPECT_TRUE(selected.contains(c3)) << selected.size();
    EXPECT_TRUE(MarkerXs(img, 76 + 48, grey, 59, 999).isEmpty());
    EXPECT_TRUE(MarkerXs(img, 76 + 72, blue, 59, 999).isEmpty());

    // Mode 3: plane diagram 460 wide from x 59, elevation 471 from x 529;
    // each ends in a solid line down its right edge.
    QImage both(1000, 300, QImage::Format_RGB32);
    both.fill(Qt::white);
    v.Draw(1, 5, 3, both, set);
    both.save(ReviewFolder() + QStringLiteral("/veldmar-both.png"));
    const QRgb black = QColor(Qt::black).rgb();
    // The scales' long ticks stand over the panels' centre lines, also in
    // the elevation half (panels (471 - 80) / 3 = 130 wide from x 529).
    for (int x : {59 + 126 / 2 + 20, 59 + 126 + 126 / 2 + 40, 529 + 130 / 2 + 20, 529 + 2 * 130 + 130 / 2 + 60}) {
        EXPECT_EQ(both.pixel(x, 60), black) << x;
        int dots = 0; // the panel's dotted centre line below the rows
        for (int y = 200; y < 299; ++y)
            dots += both.pixel(x, y) == black;
        EXPECT_GT(dots, 20) << x;
    }
    EXPECT_EQ(img.pixel(c3, 60), black);
    for (int y : {200, 250, 299}) {
        EXPECT_EQ(both.pixel(59 + 460 - 1, y), black) << y;
        EXPECT_EQ(both.pixel(529 + 471 - 1, y), black) << y;
        EXPECT_EQ(both.pixel(59 + 460, y), QColor(Qt::white).rgb()) << y;
    }

    // A row that cannot be drawn is named once by the check and left out of
    // the picture; drawing never raises.
    EXPECT_EQ(v.DiagramKeyProblem(), QString());
    v.SetText(26, 4, QStringLiteral("-"));
    EXPECT_FALSE(v.DiagramKeyProblem().isEmpty());
    QImage bad(600, 300, QImage::Format_RGB32);
    bad.fill(Qt::white);
    EXPECT_EQ(ErrorOf([&] { v.Draw(1, 5, 2, bad, set); }), QString());
    EXPECT_EQ(ErrorOf([&] { v.Draw(1, 5, 1, bad, set); }), QString());
    bad.save(ReviewFolder() + QStringLiteral("/veldmar-badrow.png"));

    // No rows: the band, an empty name column and empty panels.
    QImage empty(600, 200, QImage::Format_RGB32);
    empty.fill(Qt::white);
    TVeldmar().Draw(1, 0, 1, empty, set);
    EXPECT_EQ(empty.pixel(300, 75), black);
    EXPECT_EQ(empty.pixel(58, 150), black);
}
