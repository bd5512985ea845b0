// Section values written into element lines from definitions, section
// objects, other elements and leader lines.
#include "ProjectFixture.h"

#include "sections/EleSecProperty.h"
#include "sections/SectionData.h"
#include "sections/SteelSections.h"

#include "kernel/LineConstruct.h"
#include "objects/GeoPrimitives.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreUpdates.h"
#include "records/CalcWarnings.h"
#include "records/MessageBox.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"

#include <gtest/gtest.h>

namespace {

// The page store empty for the test and after it.
struct ClearedPageStore
{
    ClearedPageStore() { ClearMylinesStore(); }
    ~ClearedPageStore() { ClearMylinesStore(); }
};

double Key(const TLine& l, const char* k) { return GetLineValue(l, QString::fromLatin1(k)); }

TLine Def(std::initializer_list<std::pair<const char*, double>> keys)
{
    TLine l;
    for (const auto& [k, v] : keys)
        SetLineValue(l, QString::fromLatin1(k), v);
    return l;
}

TOLines Elements(std::initializer_list<int> codes)
{
    TOLines o{TLine()};
    double x = 0;
    for (int c : codes) {
        TLine l = GetLineFromTwoPoint({x, 0}, {x + 1, 0});
        l.LineGroupUseType = kEleObjectKind;
        SetLineValue(l, QStringLiteral("!="), c);
        o.append(l);
        x += 1;
    }
    return o;
}

} // namespace

TEST(EleSecProperty, DefinitionLines)
{
    ProgramProjectScope project;
    // Two "[10" back to back, 80 mm apart, without modulus and unit weight.
    TOLines e = Elements({2, 2});
    ApplySecDefinitionToEleOlines(e, Def({{"xgLx=", 2}, {"xgGg=", 4}, {"nSec=", 2}, {"JianJu=", 0.08}}));
    TOLines one;
    CreateChannelSecOlines({0, 0}, 4, 1, 0, one);
    const double a1 = GetSectionDataOfSecOlines(one).Area;
    for (int i = 1; i <= 2; ++i) {
        EXPECT_NEAR(Key(e[i], "a="), 2 * a1, 1e-8);
        EXPECT_EQ(Key(e[i], "JianJu="), 0.08);
        EXPECT_EQ(Key(e[i], "em="), 206000000);
        EXPECT_EQ(Key(e[i], "r="), 78.5);
        EXPECT_EQ(Key(e[i], "xgLx="), 2);
        EXPECT_GT(Key(e[i], "uQ="), 0);
    }

    TOLines r = Elements({2});
    ApplySecDefinitionToEleOlines(r, Def({{"xgLx=", 502}, {"W1=", 0.3}, {"H1=", 0.5}, {"em=", 3e7}, {"r=", 25}}));
    EXPECT_EQ(Key(r[1], "a="), 0.15);
    EXPECT_EQ(Key(r[1], "iy="), 0.003125);
    EXPECT_EQ(Key(r[1], "ix="), 0.001125);
    EXPECT_EQ(Key(r[1], "ys="), 0.25);
    EXPECT_EQ(Key(r[1], "yx="), 0.25);
    EXPECT_EQ(Key(r[1], "H="), 0.5);
    EXPECT_EQ(Key(r[1], "B="), 0.3);
    EXPECT_EQ(Key(r[1], "em="), 3e7);
    EXPECT_EQ(Key(r[1], "uQ="), 10);

    // A combined H-beam (code 3 with plates) keeps its plates: it is not an
    // equal angle of the shape numbering.
    TOLines h = Elements({2});
    ApplySecDefinitionToEleOlines(
        h, Def({{"xgLx=", 3}, {"xgGg=", 1}, {"nSec=", 1}, {"W1=", 0.2}, {"H1=", 0.01}, {"W2=", 0.2}, {"H2=", 0.01}}));
    const TOLines hc = CreateCombinedSteelSecOlines(3, 1, 1, 0, 0.01, 0.2, 0.01, 0.2, 0);
    EXPECT_NEAR(Key(h[1], "a="), GetSectionDataOfSecOlines(hc).Area, 1e-8);
    EXPECT_EQ(Key(h[1], "B="), 0.2);
    EXPECT_EQ(Key(h[1], "W2="), 0.2);

    // Nothing to build: the elements stay as they were.
    TOLines n = Elements({2});
    const TOLines before = n;
    ApplySecDefinitionToEleOlines(n, Def({{"xgLx=", 1}, {"xgGg=", 99}}));
    EXPECT_EQ(n[1].lineStr, before[1].lineStr);
}

TEST(EleSecProperty, SectionObjectsAndCopies)
{
    TOLines sec = CreateRectangleSecOlines(0.4, 0.2);
    SetLineValue(sec[1], QStringLiteral("DuiQ="), 1);
    TOLines e = Elements({0, 2, 8});
    SetSecPropertyToEleOlines(sec, e);
    const double I = 0.2 * 0.064 / 12;
    // Truss bars carry no bending; code 8 is rigid in the solver and keeps it.
    EXPECT_EQ(Key(e[1], "iy="), 0);
    EXPECT_NEAR(Key(e[1], "iy1="), I, 5e-9); // 8 stored decimals
    EXPECT_NEAR(Key(e[2], "iy="), I, 5e-9);
    EXPECT_NEAR(Key(e[3], "iy="), I, 5e-9);
    EXPECT_EQ(Key(e[2], "DuiQ="), 1);
    EXPECT_EQ(Key(e[2], "xgLx="), 502);

    // Small steel sections keep their significance in the stored text.
    TOLines c5;
    CreateChannelSecOlines({0, 0}, 1, 1, 0, c5);
    TLine one = Elements({2})[1];
    SetSecPropertyToEleLine(c5, one);
    const TSectionData d = GetSectionDataOfSecOlines(c5);
    EXPECT_NEAR(Key(one, "ix="), d.Ixc, 1e-7 * d.Ixc);
    EXPECT_NEAR(Key(one, "iy="), d.Iyc, 1e-7 * d.Iyc);
    EXPECT_LT(d.Ixc, 1e-7);

    // Copying from an element: the listed keys and the name; missing keys as 0.
    TLine src = one;
    SetLineValue(src, QStringLiteral("em="), 3.5e7);
    SetLineAngleBracketText(src, QStringLiteral("[5"));
    TOLines target = Elements({2, 2});
    SetLineValue(target[1], QStringLiteral("top="), 9);
    CopyEleSecProperty(src, target);
    EXPECT_EQ(Key(target[2], "em="), 3.5e7);
    EXPECT_EQ(Key(target[1], "top="), 0);
    EXPECT_EQ(Key(target[2], "a="), Key(one, "a="));
    EXPECT_EQ(GetLineAngleBracketText(target[1]), QStringLiteral("[5"));
}

TEST(EleSecProperty, LeaderTransfer)
{
    ProgramProjectScope project;
    const ClearedPageStore store;
    MessageRecorder rec;
    TOLines sec = CreateRectangleSecOlines(0.4, 0.2); // at (0, 0) .. (0.2, 0.4)
    AppendOlinesToMylines(sec);
    TOLines ele = Elements({2, 2});
    ele = MoveOlinesByOffset(ele, 5, 5);
    SetLineValue(ele[1], QStringLiteral("a1="), 7);
    SetLineValue(ele[1], QStringLiteral("ys="), 7);
    AppendOlinesToMylines(ele);

    // The leader runs from the section's edge to the middle of element 1.
    TransferSecPropertyToEleByLeader(TOLines{TLine(), GetLineFromTwoPoint({0.2, 0.2}, {5.5, 5})});
    const auto elements = [] { return GetMylinesOlinesSetOfUseType(kEleObjectKind)[1]; };
    const TOLines after = elements();
    ASSERT_EQ(after.size(), 3);
    const TLine& e1 = after[1];
    EXPECT_EQ(Key(e1, "a="), 0.08);
    EXPECT_NEAR(Key(e1, "iy="), 0.2 * 0.064 / 12, 5e-9);
    // Both ends and the fibre distances follow the new section.
    EXPECT_EQ(Key(e1, "a1="), 0.08);
    EXPECT_EQ(Key(e1, "ys="), 0.2);
    EXPECT_EQ(Key(e1, "yc="), 0.2);
    EXPECT_EQ(Key(after[2], "a="), 0);
    EXPECT_TRUE(rec.entries().isEmpty());

    // A leader starting on nothing; a leader ending on the joint of two elements.
    const QString before = NumericText(after[2]);
    const auto transfer = [](const TOLines& leader) {
        return RunShowingMessages([&] { TransferSecPropertyToEleByLeader(leader); });
    };
    EXPECT_FALSE(transfer(TOLines{TLine(), GetLineFromTwoPoint({3, 3}, {6.5, 5})}));
    EXPECT_EQ(rec.lastText(), QStringLiteral("指引线的起点没有截面对象，不能完成将截面对象特性向单元截面特性转换！"));
    EXPECT_FALSE(
        transfer(TOLines{TLine(), GetLineFromTwoPoint({0.2, 0.1}, {6.5, 5}), GetLineFromTwoPoint({6.5, 5}, {6, 5})}));
    EXPECT_EQ(rec.lastText(), QStringLiteral("指引线指向的点提取了两个以上的单元，有限元模型有误！"));
    EXPECT_EQ(NumericText(elements()[2]), before);
    EXPECT_FALSE(transfer(TOLines()));
    EXPECT_EQ(rec.lastText(), QStringLiteral("没有指引线，不能完成将截面对象特性向单元截面特性转换！"));
    EXPECT_EQ(rec.entries().last().flags, MB_OKCANCEL | MB_ICONWARNING);
    EXPECT_TRUE(rec.entries().last().caption.isEmpty());
}
