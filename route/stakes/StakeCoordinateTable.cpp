#include "stakes/StakeCoordinateTable.h"

#include "stakes/RouteEditModel.h"
#include "stakes/StakeLine.h"

#include "kernel/AngleText.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"

#include <algorithm>
#include <cmath>

namespace {

double V(const TLine& l, const char* key) { return GetLineValue(l, QString::fromLatin1(key)); }
bool IsLeft(const TLine& l) { return std::lround(V(l, "Left=")) == 1; }
bool IsCentreOnly(const TLine& l) { return std::lround(V(l, "ZHONG=")) == 1; }

QString Label(const TLine& l)
{
    QString text;
    GetStakeStrOfStakeLine(l, text);
    return text;
}

QString SideLabel(const TLine& l)
{
    return Label(l) + (IsLeft(l) ? QStringLiteral("左") : QStringLiteral("右")) +
           FloatToStr(RoundByFormat(GetLineLength(l), 4));
}

// Survey X and Y of a point: the drawing's Y and X.
QString Coord(double v, int decimals) { return FormatFixed(v, decimals); }

} // namespace

double GetHorizontalDiantanceOfSideStakeLine(int kind, double w1, double w2, double x, double e, double s)
{
    if (w1 == w2)
        return w1;
    const double L = e - s;
    if (L == 0)
        return w2;
    switch (kind) {
    case 1: {
        const double d = std::fabs(w2 - w1);
        const double k = w2 > w1 ? x / L : (L - x) / L;
        return (w2 > w1 ? w1 : w2) + (4 * k * k * k - 3 * k * k * k * k) * d;
    }
    case 2:
        if (w2 > w1)
            return w1 + (w2 - w1) * (3 * L - 2 * x) * x * x / (L * L * L);
        else {
            const double xp = L - x;
            return w2 + (w1 - w2) * (3 * L - 2 * xp) * xp * xp / (L * L * L);
        }
    default: return w1 + (w2 - w1) * x / L;
    }
}

QString TStakeList::Message() const
{
    switch (Status) {
    case TStakeListStatus::EndBeforeStart: return QStringLiteral("指定的起点桩号>终点桩号");
    case TStakeListStatus::TooLong: return QStringLiteral("指定的计算范围超过10页，建议分开计算");
    case TStakeListStatus::NothingListed: return QStringLiteral("选择桩号范围不在当前路线上，请修改桩号范围！");
    default: return QString();
    }
}

TStakeList ListCoordinateStakes(const TOLines& route, const TBrokenLink& br, double lenDis0, const TStakeTableInput& in,
                                const TOLinesSet& pageObjects)
{
    TStakeList out;
    out.Lines = TOLines{TLine()};
    const double s = br.GetNotBrokenLinkK(in.StartKm, in.StartM, 0);
    const double e = br.GetNotBrokenLinkK(in.EndKm, in.EndM, 0);
    const double d = in.Interval;
    if (e < s) {
        out.Status = TStakeListStatus::EndBeforeStart;
        return out;
    }
    if (e > s + kMaxStakeIntervals * d) {
        out.Status = TStakeListStatus::TooLong;
        br.GetWithBrokenLinkK(out.NewEndKm, out.NewEndM, 0, s + kMaxStakeIntervals * d - 0.01);
        return out;
    }
    TOLines stakes;
    CreateStakeLinesByInterval(route, true, stakes, s, e, d);
    if (stakes.isEmpty())
        stakes = TOLines{TLine()};
    if (in.IncludeStakes) {
        // Only the stakes of the asked range; a stake standing on the right
        // is taken from the left like every other one.
        const TOLinesSet onRoute = ExtractStakeObjectsOnRoute(route, pageObjects);
        for (qsizetype i = 1; i < onRoute.size(); ++i) {
            TLine l = onRoute[i][1];
            const double k = lenDis0 + V(l, "lenDis=");
            if (k < s - 0.001 || k > e + 0.001)
                continue;
            if (!IsLeft(l)) {
                TLine flipped;
                FlipLineToOtherSide(l, flipped);
                l = flipped;
            }
            stakes.append(l);
        }
        std::stable_sort(stakes.begin() + 1, stakes.end(),
                         [](const TLine& a, const TLine& b) { return V(a, "lenDis=") < V(b, "lenDis="); });
        TOLines unique{TLine()};
        for (qsizetype i = 1; i < stakes.size(); ++i) {
            const bool same = unique.size() > 1 && std::fabs(RoundToDigits(V(unique.last(), "lenDis="), 3) -
                                                             RoundToDigits(V(stakes[i], "lenDis="), 3)) <= 0.001;
            if (!same)
                unique.append(stakes[i]);
        }
        stakes = unique;
    }
    for (qsizetype i = 1; i < stakes.size(); ++i) {
        TLine l = stakes[i];
        const double x = lenDis0 + V(l, "lenDis=") - s;
        const double wl =
            RoundByFormat(GetHorizontalDiantanceOfSideStakeLine(in.WidthMode, in.LeftW1, in.LeftW2, x, e, s), 4);
        const double wr =
            RoundByFormat(GetHorizontalDiantanceOfSideStakeLine(in.WidthMode, in.RightW1, in.RightW2, x, e, s), 4);
        TLine left = l;
        if (wl <= 0.0001) {
            SetLineValue(left, QStringLiteral("ZHONG="), 1);
        } else {
            left = SetLineLengthAtStart(l, wl);
        }
        out.Lines.append(left);
        if (wr > 0.0001) {
            TLine right;
            FlipLineToOtherSide(l, right);
            out.Lines.append(SetLineLengthAtStart(right, wr));
        }
    }
    if (out.Lines.size() < 2)
        out.Status = TStakeListStatus::NothingListed;
    return out;
}

TWorkbook CreatePointXYTable(const TOLines& stakes, int tableKind)
{
    struct Entry
    {
        QString label;
        TUserDefPoint p;
    };
    QList<Entry> entries;
    for (qsizetype i = 1; i < stakes.size(); ++i) {
        const TLine& l = stakes[i];
        if (IsLeft(l) || IsCentreOnly(l))
            entries.append({Label(l), GetLineEndPoint(l)});
        if (tableKind == 1 && !IsCentreOnly(l))
            entries.append({SideLabel(l), GetLineStartPoint(l)});
    }
    TWorkbook book;
    book.Sheets.append(TWorkSheet(QStringLiteral("逐桩坐标表")));
    TWorkSheet& sheet = book.Sheets[0];
    // The four heading rows of the table.
    sheet.SetText(0, 0, QStringLiteral("逐桩坐标表"));
    sheet.MergeRange({0, 0, 0, 11});
    sheet.SetText(1, 0, QStringLiteral("工程名称："));
    for (int g = 0; g < 4; ++g) {
        sheet.SetText(2, 3 * g, QStringLiteral("桩号"));
        sheet.SetText(2, 3 * g + 1, QStringLiteral("坐标"));
        sheet.MergeRange({2, 3 * g + 1, 2, 3 * g + 2});
        sheet.MergeRange({2, 3 * g, 3, 3 * g});
        sheet.SetText(3, 3 * g + 1, QStringLiteral("X"));
        sheet.SetText(3, 3 * g + 2, QStringLiteral("Y"));
    }
    sheet.ForEachStyle({0, 0, 3, 11}, [](TCellStyle& s) { s.HorzAlign = THorzAlign::Center; });
    sheet.SetRangeBorders({2, 0, 3, 11}, true, true);
    const int pages = std::max(1, int((entries.size() + 103) / 104));
    for (int p = 1; p <= pages; ++p) {
        for (int i = 1; i <= 104; ++i) {
            const int g = (i - 1) / 26 + 1;
            const int row = 26 * (p - 1) + 4 + (i - 1) % 26 + 1; // 1-based
            const int n = 104 * (p - 1) + i - 1;
            if (n < entries.size()) {
                const Entry& en = entries[n];
                SetXlsCellStake(sheet, en.label, row, 3 * g - 2);
                sheet.SetNumber(row - 1, 3 * g - 2, RoundToDigits(en.p.Y, 5), QStringLiteral(".000"));
                sheet.SetNumber(row - 1, 3 * g - 1, RoundToDigits(en.p.X, 5), QStringLiteral(".000"));
            } else {
                for (int c = 0; c < 3; ++c)
                    sheet.SetText(row - 1, 3 * g - 3 + c, QString());
            }
            const TCellRange slot{row - 1, 3 * g - 3, row - 1, 3 * g - 1};
            sheet.ForEachStyle(slot, [](TCellStyle& s) { s.HorzAlign = THorzAlign::Center; });
            sheet.SetRangeBorders(slot, true, true);
        }
    }
    sheet.AutoFitColumns(0, 11);
    sheet.Page.PaperA3 = true;
    // 460 twentieths of a point on every data row.
    for (int row = 5; row <= 26 * pages + 4; ++row)
        sheet.RowHeights[row - 1] = 460 / 20.0;
    return book;
}

TStrTable CreateStakeSettingOutTable(const TOLines& stakes, int mode, int decimals)
{
    TStrTable t{QStringList(),
                {QString(), QStringLiteral(" 桩号"), QStringLiteral(" 坐标X  "), QStringLiteral(" 坐标Y  "),
                 QStringLiteral(" 切线方位"), QStringLiteral(" 放线角度"), QStringLiteral(" 放线距离")}};
    for (qsizetype i = 1; i < stakes.size(); ++i) {
        const TLine& l = stakes[i];
        const QString azimuth = RadianToDmsStr(V(l, "DirAngle="));
        if (IsLeft(l) || IsCentreOnly(l)) {
            const TUserDefPoint c = GetLineEndPoint(l);
            t.append({QString(), Label(l) + QStringLiteral(" 中"), Coord(c.Y, decimals), Coord(c.X, decimals), azimuth,
                      QString(), QString()});
        }
        if (mode == 0 && !IsCentreOnly(l)) {
            const TUserDefPoint p = GetLineStartPoint(l);
            t.append({QString(),
                      Label(l) + (IsLeft(l) ? QStringLiteral("边左") : QStringLiteral("边右")) +
                          FloatToStr(RoundByFormat(GetLineLength(l), 4)),
                      Coord(p.Y, decimals), Coord(p.X, decimals), azimuth, QString(), QString()});
        }
    }
    return t;
}

TStrTable CalculateCoordinateTableWithoutZhandian(const TOLines& stakes, int tableKind, bool englishMark, int decimals,
                                                  int& rows)
{
    const TStrTable all = CreateStakeSettingOutTable(stakes, tableKind == 3 ? 0 : 3, decimals);
    // Column 0 is the writer's serial column ("序号").
    TStrTable t{QStringList(),
                {QStringLiteral("序号"), QStringLiteral("点号"), QStringLiteral(" X"), QStringLiteral(" Y"),
                 QStringLiteral(" 方位")}};
    for (qsizetype r = 2; r < all.size(); ++r) {
        const QString label = all[r][1];
        if (!(label.contains(QStringLiteral("中")) || (tableKind == 3 && label.contains(QStringLiteral("边")))))
            continue;
        QStringList row{QString::number(t.size() - 1), label, all[r][2], all[r][3], all[r][4]};
        if (englishMark)
            for (QString& cell : row) {
                const qsizetype k = cell.indexOf(QStringLiteral("中"));
                if (k >= 1)
                    cell.remove(k - 1, 1);
            }
        t.append(row);
    }
    rows = int(t.size()) - 1;
    return t;
}

TStrTable CoordinateTextTable(const TOLines& stakes, int tableKind, int decimals)
{
    return CreateStakeSettingOutTable(stakes, tableKind == 3 ? 0 : 3, decimals);
}
