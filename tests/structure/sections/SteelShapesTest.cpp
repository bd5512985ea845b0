// The steel catalogues walked entry by entry: every section outline gives the
// area and second moments its entry tabulates, and every entry agrees with
// itself (designation, dimensions, derived values).
#include "sections/SectionData.h"
#include "sections/ShearCoefficient.h"
#include "sections/SteelSections.h"
#include "sections/SteelShapes.h"

#include "kernel/KernelTypes.h"
#include "records/PropertyText.h"

#include <QRegularExpression>
#include <QStringList>
#include <gtest/gtest.h>

#include <cmath>

namespace {

double V(const QString& text, const char* key) { return GetSteelSpecValue(text, QString::fromLatin1(key)); }

// |a - b| within `rel` of b plus half a unit of the last tabulated digit.
bool Agrees(double computed, double tabulated, double lastDigit, double rel)
{
    return std::abs(computed - tabulated) <= lastDigit / 2 + rel * std::abs(tabulated);
}

// Unit of the last digit of a tabulated number as written ("8.3" -> 0.1).
double LastDigit(const QString& text, const char* key)
{
    const QRegularExpression re(QStringLiteral("(?:^| )") + QRegularExpression::escape(QString::fromLatin1(key)) +
                                QStringLiteral("([0-9.]+)"));
    const QString number = re.match(text).captured(1);
    const qsizetype dot = number.indexOf(QLatin1Char('.'));
    return dot < 0 ? 1 : std::pow(10.0, -double(number.size() - dot - 1));
}

QStringList Numbers(const QString& designation) { return designation.mid(1).split(QChar(0x00D7)); }

} // namespace

// The outline is the rolled shape with its fillets; the tables' values come
// from the standard's formulas, which replace the fillets by approximations.
// The allowances cover that (and nothing more): area 0.6 %, strong axis
// 1.5 %, weak axis 2.5 % (the fillets weigh most about the weak axis).
//
// Tabulated second moments of a few heavier variants exceed what their own
// dimensions give by 2.5 to 6.5 % while their areas agree: kept as tabulated
// (published values, nothing in the entry tells which is wrong) and held to
// 7 % here so that any further change shows.
const QStringList kKeptStrongAxis{QStringLiteral("[25b"), QStringLiteral("[25c")};
const QStringList kKeptWeakAxis{QStringLiteral("I25b"), QStringLiteral("I28b"), QStringLiteral("I32b"),
                                QStringLiteral("I32c"), QStringLiteral("I56b"), QStringLiteral("I56c"),
                                QStringLiteral("I63b"), QStringLiteral("I63c")};

TEST(SteelShapes, EveryChannelOutlineGivesItsTabulatedValues)
{
    ASSERT_EQ(ChannelSteelCount(), 41);
    for (int i = 1; i <= ChannelSteelCount(); ++i) {
        QString name, text;
        GetChannelSteelSpec(i, name, text);
        TOLines sec;
        CreateChannelSecOlines({0, 0}, i, 1, 0, sec);
        ASSERT_GT(sec.size(), 1) << name.toStdString();
        const TSectionData d = GetSectionDataOfSecOlines(sec);
        EXPECT_TRUE(Agrees(d.Area * 1e4, V(text, "a="), LastDigit(text, "a="), 0.006))
            << name.toStdString() << " a " << d.Area * 1e4 << " " << V(text, "a=");
        EXPECT_TRUE(
            Agrees(d.Iyc * 1e8, V(text, "ix="), LastDigit(text, "ix="), kKeptStrongAxis.contains(name) ? 0.07 : 0.015))
            << name.toStdString() << " ix " << d.Iyc * 1e8 << " " << V(text, "ix=");
        EXPECT_TRUE(Agrees(d.Ixc * 1e8, V(text, "iy="), LastDigit(text, "iy="), 0.025))
            << name.toStdString() << " iy " << d.Ixc * 1e8 << " " << V(text, "iy=");
        EXPECT_EQ(V(text, "h="), Numbers(name)[0].remove(QRegularExpression(QStringLiteral("[abc]$"))).toDouble() * 10)
            << name.toStdString();
    }
}

TEST(SteelShapes, EveryIBeamOutlineGivesItsTabulatedValues)
{
    ASSERT_EQ(IBeamCount(), 46);
    for (int i = 1; i <= 45; ++i) {
        QString name, text;
        GetIBeamSpec(i, name, text);
        TOLines sec;
        CreateIBeamSecOlines({0, 0}, i, 1, 0, sec);
        ASSERT_GT(sec.size(), 1) << name.toStdString();
        const TSectionData d = GetSectionDataOfSecOlines(sec);
        const double G = V(text, "G="), I = V(text, "I="), M = V(text, "M="), h = V(text, "A=") / 10;
        EXPECT_TRUE(Agrees(d.Area * 1e4, G, LastDigit(text, "G="), 0.006))
            << name.toStdString() << " G " << d.Area * 1e4 << " " << G;
        EXPECT_TRUE(Agrees(d.Iyc * 1e8, I, LastDigit(text, "I="), 0.015))
            << name.toStdString() << " I " << d.Iyc * 1e8 << " " << I;
        EXPECT_TRUE(Agrees(d.Ixc * 1e8, M, LastDigit(text, "M="), kKeptWeakAxis.contains(name) ? 0.07 : 0.025))
            << name.toStdString() << " M " << d.Ixc * 1e8 << " " << M;
        // The derived values of the entry agree with its own area and moments:
        // mass 0.785 kg/m per cm², Wx = Ix / (h/2), ix = sqrt(Ix / A), Wy, iy.
        EXPECT_TRUE(Agrees(0.785 * G, V(text, "H="), 0.002, 0)) << name.toStdString() << " H";
        EXPECT_TRUE(Agrees(I / (h / 2), V(text, "J="), LastDigit(text, "J="), 0.02)) << name.toStdString() << " J";
        EXPECT_TRUE(Agrees(std::sqrt(I / G), V(text, "K="), LastDigit(text, "K="), 0.01)) << name.toStdString() << " K";
        EXPECT_TRUE(Agrees(M / (V(text, "B=") / 20), V(text, "N="), LastDigit(text, "N="), 0.025))
            << name.toStdString() << " N";
        EXPECT_TRUE(Agrees(std::sqrt(M / G), V(text, "O="), LastDigit(text, "O="), 0.02)) << name.toStdString() << " O";
        // The shear coefficient at the centroid, 1 / (tw · Ix:Sx) with the
        // table's Ix:Sx ("L=", cm).
        SetOlinesQieYingLiK(sec);
        const double k = 1 / (V(text, "C=") / 1000 * V(text, "L=") / 100);
        EXPECT_NEAR(GetLineValue(sec[1], QStringLiteral("uQ=")), k, 0.03 * k) << name.toStdString() << " uQ";
    }
    // "I8" carries its dimensions only.
    QString name, text;
    GetIBeamSpec(46, name, text);
    EXPECT_EQ(name, QStringLiteral("I8"));
    EXPECT_EQ(V(text, "G="), 0);
    EXPECT_EQ(V(text, "A="), 80);
}

TEST(SteelShapes, EveryAngleAgreesWithItsDesignationAndItsOutline)
{
    ASSERT_EQ(EqualAngleCount(), 82);
    ASSERT_EQ(UnequalAngleCount(), 65);
    const auto check = [](const QString& name, double L, double S, double t, double r, const TOLines& sec) {
        const QStringList n = Numbers(name);
        EXPECT_EQ(L, n[0].toDouble()) << name.toStdString();
        EXPECT_EQ(S, n[1].toDouble()) << name.toStdString();
        EXPECT_EQ(t, n[2].toDouble()) << name.toStdString();
        ASSERT_GT(sec.size(), 1) << name.toStdString();
        // Legs, plus the root fillet, less the two toe roundings (r/3).
        const double area = (t * (L + S - t) + (1 - kPi / 4) * (r * r - 2 * (r / 3) * (r / 3))) * 1e-6;
        EXPECT_NEAR(GetSectionDataOfSecOlines(sec).Area, area, 5e-9) << name.toStdString(); // 8 stored decimals
    };
    for (int i = 1; i <= EqualAngleCount(); ++i) {
        QString name, text;
        GetEqualAngleSpec(i, name, text);
        TOLines sec;
        CreateEqualAngleSecOlines({0, 0}, i, 1, 0, sec);
        check(name, V(text, "A="), V(text, "A="), V(text, "B="), V(text, "C="), sec);
    }
    for (int i = 1; i <= UnequalAngleCount(); ++i) {
        QString name, text;
        GetUnequalAngleSpec(i, name, text);
        TOLines sec;
        CreateUnequalAngleSecOlines({0, 0}, i, 1, true, 0, sec);
        check(name, V(text, "A="), V(text, "B="), V(text, "C="), V(text, "D="), sec);
    }
    // The "∠75×50" entries have no root radius: sharp inner corners.
    QString name, text;
    GetUnequalAngleSpec(22, name, text);
    EXPECT_EQ(name, QStringLiteral("∠75×50×5"));
    EXPECT_TRUE(text.contains(QStringLiteral("D=")));
    EXPECT_EQ(V(text, "D="), 0);
}

TEST(SteelShapes, EveryHBeamOutlineGivesItsArea)
{
    ASSERT_EQ(HBeamCount(), 103);
    for (int i = 1; i <= HBeamCount(); ++i) {
        QString name, text;
        GetHBeamSpec(i, name, text);
        EXPECT_EQ(text, name);
        const QStringList n = Numbers(name);
        const double h = n[0].toDouble(), b = n[1].toDouble(), tw = n[2].toDouble(), tf = n[3].toDouble(),
                     r = n[4].toDouble();
        TOLines sec;
        CreateHBeamSecOlines({0, 0}, i, 1, 0, sec);
        ASSERT_GT(sec.size(), 1) << name.toStdString();
        const TSectionData d = GetSectionDataOfSecOlines(sec);
        const double area = 2 * b * tf + (h - 2 * tf) * tw + (4 - kPi) * r * r;
        EXPECT_NEAR(d.Area * 1e6, area, 1e-4 * area) << name.toStdString();
        // Strong axis: flanges and web as rectangles plus four fillets, each
        // an r × r square less a quarter disc (closed forms, parallel axes).
        const double y0 = h / 2, ys = tf + r / 2, yq = tf + r - 4 * r / (3 * kPi);
        const double qOwn = kPi * std::pow(r, 4) / 16 - kPi * r * r / 4 * std::pow(4 * r / (3 * kPi), 2);
        const double fillet =
            std::pow(r, 4) / 12 + r * r * (ys - y0) * (ys - y0) - (qOwn + kPi * r * r / 4 * (yq - y0) * (yq - y0));
        const double I = (b * h * h * h - (b - tw) * std::pow(h - 2 * tf, 3)) / 12 + 4 * fillet;
        EXPECT_NEAR(d.Iyc * 1e12, I, 1e-5 * I) << name.toStdString(); // 8 stored digits
    }
}

// Entries whose values contradicted their own dimensions or derived values
// carry the value those give (the area of "[28a" and "[24c" from their
// neighbours' pattern, "[6.5" from its dimensions, "I56b" and "I63c" from
// their mass, the Wx of "I20a" and "I50c" from Ix, the mass of "I32a" from
// its area, the flange of "I55a" from its area) and the "∠180×110" entries
// their short leg.
TEST(SteelShapes, ContradictionsAreMended)
{
    QString name, text;
    for (const auto& [index, key, value] :
         {std::tuple{19, "a=", 40.034}, std::tuple{39, "a=", 43.817}, std::tuple{41, "a=", 8.296}}) {
        GetChannelSteelSpec(index, name, text);
        EXPECT_EQ(V(text, key), value) << name.toStdString();
    }
    for (const auto& [index, key, value] :
         {std::tuple{7, "J=", 237.0}, std::tuple{22, "H=", 52.717}, std::tuple{36, "J=", 2020.0},
          std::tuple{37, "B=", 166.0}, std::tuple{41, "G=", 146.635}, std::tuple{45, "G=", 179.858}}) {
        GetIBeamSpec(index, name, text);
        EXPECT_EQ(V(text, key), value) << name.toStdString();
    }
    for (int i = 58; i <= 61; ++i) {
        GetUnequalAngleSpec(i, name, text);
        EXPECT_TRUE(name.startsWith(QStringLiteral("∠180×110×")));
        EXPECT_EQ(V(text, "B="), 110);
    }
}

TEST(SteelShapes, LookUps)
{
    EXPECT_EQ(GetSteelShapeIndex(QStringLiteral("[20a")), 12);
    EXPECT_EQ(GetSteelShapeIndex(QStringLiteral("I63c")), 45);
    EXPECT_EQ(GetSteelShapeIndex(QStringLiteral("H1008×302×21×40×18")), 103);
    EXPECT_EQ(GetSteelShapeIndex(QStringLiteral("I8")), 0);
    EXPECT_EQ(GetSteelShapeIndex(QStringLiteral("∠20×20×3")), 0);
    EXPECT_EQ(GetSteelShapeName(5, 1), QStringLiteral("∠25×16×3"));
    EXPECT_EQ(GetSteelShapeName(6, 1), QStringLiteral("∠25×16×3"));
    EXPECT_EQ(GetSteelShapeName(2, 31), QStringLiteral("[30a"));
    EXPECT_EQ(GetSteelShapeName(2, 30), QStringLiteral("[40c"));
    EXPECT_EQ(GetSteelShapeName(2, 41), QStringLiteral("[6.5"));
    EXPECT_EQ(GetSteelShapeName(9, 1), QString());
    QString name, text;
    GetIBeamSpec(16, name, text);
    EXPECT_EQ(V(text, "N="), 58.9);
    for (int bad : {0, -1, 104}) {
        QString n = QStringLiteral("x"), t = QStringLiteral("y");
        GetIBeamSpec(bad == 104 ? 47 : bad, n, t);
        EXPECT_EQ(n, QStringLiteral("x")); // nothing assigned
        GetHBeamSpec(bad, n, t);
        EXPECT_TRUE(n.isEmpty() && t.isEmpty());
    }
}
