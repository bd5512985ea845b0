#include "monitoring/FormworkNotices.h"

#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "kernel/LineTests.h"
#include "records/GEOUnit.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace {

constexpr double kSameStake = 0.001;

// The outline's section verticals (start at the bottom chord), left to right.
QList<TLine> Verticals(const TOLines& outline)
{
    QList<TLine> v;
    for (qsizetype i = 1; i < outline.size(); ++i)
        if (!outline[i].lsDeleted && GetLineValue(outline[i], QStringLiteral("VERL=")) == 1)
            v.append(outline[i]);
    std::stable_sort(v.begin(), v.end(),
                     [](const TLine& a, const TLine& b) { return GetLineStartPoint(a).X < GetLineStartPoint(b).X; });
    return v;
}

int LinesThrough(const TOLines& outline, const TUserDefPoint& p)
{
    int n = 0;
    for (qsizetype i = 1; i < outline.size(); ++i)
        n += !outline[i].lsDeleted && IsPointOnLineOrArc(p, outline[i]);
    return n;
}

double Number(const TStringGridData& g, int col, int row, const QString& what)
{
    double v = 0;
    if (!TryStrToFloat(g.Cells(col, row).trimmed(), v) || !std::isfinite(v))
        throw TarvolaError(
            QStringLiteral("立模标高通知单第%1行的%2“%3”不是数值").arg(row).arg(what, g.Cells(col, row)));
    return v;
}

// The section of the outline at a stake: the last vertical starting there.
bool SectionAt(const QList<TLine>& verticals, double stake, TLine& section)
{
    bool found = false;
    for (const TLine& v : verticals)
        if (std::fabs(GetLineStartPoint(v).X - stake) < kSameStake) {
            section = v;
            found = true;
        }
    return found;
}

QString Round3(double v) { return FloatToStr(RoundToDigits(v, 3)); }

const QStringList& BookmarkNames()
{
    static const QStringList names{QStringLiteral("BridgeName"),
                                   QStringLiteral("DATE1"),
                                   QStringLiteral("DATE2"),
                                   QStringLiteral("Pier"),
                                   QStringLiteral("BeamNumber"),
                                   QStringLiteral("SecNum"),
                                   QStringLiteral("SecNum1"),
                                   QStringLiteral("LeftDirection"),
                                   QStringLiteral("RightDirection"),
                                   QStringLiteral("stakeNumber"),
                                   QStringLiteral("stakeNumber1"),
                                   QStringLiteral("designHeight"),
                                   QStringLiteral("designHeight1"),
                                   QStringLiteral("beamHeight"),
                                   QStringLiteral("beamHeight1"),
                                   QStringLiteral("Camber"),
                                   QStringLiteral("Camber1"),
                                   QStringLiteral("topControlHeight"),
                                   QStringLiteral("topControlHeight1"),
                                   QStringLiteral("btmHeight"),
                                   QStringLiteral("btmHeight1")};
    return names;
}

} // namespace

QList<TLine> NoticeSectionMarks(const TOLinesSet& arrows, const TOLines& outline, TOLinesSet* markObjects)
{
    QList<TLine> marks;
    if (markObjects)
        *markObjects = {TOLines()};
    for (qsizetype i = 1; i < arrows.size(); ++i) {
        if (arrows[i].size() < 2)
            continue;
        TLine l = arrows[i][1];
        TUserDefPoint a = GetLineStartPoint(l), b = GetLineEndPoint(l);
        if (std::fabs(a.X - b.X) > 1e-6)
            continue;
        if (LinesThrough(outline, a) != 3 && LinesThrough(outline, b) != 3)
            continue;
        if (a.Y > b.Y) {
            l.SetPoint(0, b);
            l.SetPoint(1, a);
        }
        marks.append(l);
        if (markObjects)
            markObjects->append(arrows[i]);
    }
    std::stable_sort(marks.begin(), marks.end(),
                     [](const TLine& a, const TLine& b) { return GetLineStartPoint(a).X < GetLineStartPoint(b).X; });
    QList<TLine> unique;
    for (const TLine& m : marks)
        if (unique.isEmpty() || GetLineStartPoint(unique.last()).X != GetLineStartPoint(m).X)
            unique.append(m);
    return unique;
}

void FillNoticeStakes(TStringGridData& notices, const QList<TLine>& marks)
{
    notices.SetRowCount(std::max<int>(2, int(marks.size()) + 1));
    for (int k = 1; k <= marks.size(); ++k) {
        notices.SetCells(0, k, QStringLiteral("     ") + QString::number(k));
        notices.SetCells(1, k, Round3(GetLineStartPoint(marks[k - 1]).X));
    }
}

QList<TLine> StepNoticeMarks(const QList<TLine>& marks, const TOLines& outline, bool next, TStringGridData& notices)
{
    const QList<TLine> verticals = Verticals(outline);
    QList<TLine> moved;
    QList<double> segments;
    for (int k = 1; k <= marks.size(); ++k) {
        const TLine& m = marks[k - 1];
        const double x = GetLineStartPoint(m).X;
        qsizetype at = -1;
        for (qsizetype v = 0; v < verticals.size(); ++v)
            if (std::fabs(GetLineEndPoint(verticals[v]).X - x) < kSameStake)
                at = v;
        if (at < 0)
            throw TarvolaError(
                QStringLiteral("第%1个截面标记（X=%2）不在主梁截面上，未移动截面标记").arg(k).arg(Round3(x)));
        const bool before = (k % 2 == 1) == next;
        const qsizetype to = before ? at - 1 : at + 1;
        if (to < 0 || to >= verticals.size())
            throw TarvolaError(
                QStringLiteral("第%1个截面标记（X=%2）已在主梁端部截面，没有可移动到的截面").arg(k).arg(Round3(x)));
        const TUserDefPoint bottom = GetLineStartPoint(verticals[to]);
        const double len = GetLineEndPoint(m).Y - GetLineStartPoint(m).Y;
        TLine l = m;
        l.SetPoint(0, {bottom.X, bottom.Y - len});
        l.SetPoint(1, {bottom.X, bottom.Y});
        moved.append(l);
        const QString seg = k < notices.RowCount() ? notices.Cells(3, k).trimmed() : QString();
        double s = 0;
        if (!seg.isEmpty() && !TryStrToFloat(seg, s))
            throw TarvolaError(QStringLiteral("立模标高通知单第%1行的节段号“%2”不是数值").arg(k).arg(seg));
        segments.append(s + (next ? 1 : -1));
    }
    if (notices.RowCount() < int(marks.size()) + 1)
        notices.SetRowCount(int(marks.size()) + 1);
    for (int k = 1; k <= moved.size(); ++k) {
        notices.SetCells(0, k, QStringLiteral("  ") + QString::number(k));
        notices.SetCells(1, k, Round3(GetLineStartPoint(moved[k - 1]).X));
        notices.SetCells(3, k, FloatToStr(segments[k - 1]));
    }
    return moved;
}

void FillNoticeCamber(TStringGridData& notices, const TStringGridData& design)
{
    QList<QString> cambers;
    for (int r = 1; r < notices.RowCount(); ++r) {
        const double stake = Number(notices, 1, r, QStringLiteral("截面桩号"));
        QString camber;
        bool found = false;
        for (int d = 1; d < design.RowCount(); ++d) {
            double k = 0;
            if (TryStrToFloat(design.Cells(1, d).trimmed(), k) && std::fabs(k - stake) < kSameStake) {
                const QString c6 = design.Cells(6, d).trimmed(), c7 = design.Cells(7, d).trimmed();
                camber = FloatToStr((c6.isEmpty() ? 0 : StrToFloat(c6)) + (c7.isEmpty() ? 0 : StrToFloat(c7)));
                found = true;
            }
        }
        if (!found)
            throw TarvolaError(QStringLiteral("立模标高通知单第%1行的截面桩号%2在设计数据表中没有对应截面")
                                   .arg(r)
                                   .arg(notices.Cells(1, r).trimmed()));
        cambers.append(camber);
    }
    for (int r = 1; r < notices.RowCount(); ++r)
        notices.SetCells(2, r, cambers[r - 1]);
}

QList<TNoticeValues> FormworkNoticeValues(const TStringGridData& notices, const TOLines& outline,
                                          const TNoticeNames& names, const QDate& today)
{
    const QList<TLine> verticals = Verticals(outline);
    const QString date = today.toString(QStringLiteral("yyyy/MM/dd"));
    QList<TNoticeValues> out;
    for (int i = 1; 2 * i < notices.RowCount(); ++i) {
        const int a = 2 * i - 1, b = 2 * i;
        const double stakeA = Number(notices, 1, a, QStringLiteral("截面桩号")),
                     stakeB = Number(notices, 1, b, QStringLiteral("截面桩号"));
        const double ca = RoundToDigits(Number(notices, 2, a, QStringLiteral("预拱度")) / 1000, 3),
                     cb = RoundToDigits(Number(notices, 2, b, QStringLiteral("预拱度")) / 1000, 3);
        TLine A, B;
        for (const auto& [row, stake, section] : {std::tuple{a, stakeA, &A}, std::tuple{b, stakeB, &B}})
            if (!SectionAt(verticals, stake, *section))
                throw TarvolaError(QStringLiteral("立模标高通知单第%1行的截面桩号%2不是主梁截面，未生成通知单")
                                       .arg(row)
                                       .arg(notices.Cells(1, row).trimmed()));
        const double topA = RoundToDigits(GetLineEndPoint(A).Y, 3), topB = RoundToDigits(GetLineEndPoint(B).Y, 3);
        const double btmA = RoundToDigits(GetLineStartPoint(A).Y, 3), btmB = RoundToDigits(GetLineStartPoint(B).Y, 3);
        const QString segment = notices.Cells(3, a);
        const QStringList texts{names.Bridge,
                                date,
                                date,
                                notices.Cells(4, a),
                                segment,
                                segment,
                                segment,
                                names.SmallSide,
                                names.LargeSide,
                                FloatToStr(stakeA),
                                FloatToStr(stakeB),
                                FloatToStr(topA),
                                FloatToStr(topB),
                                Round3(GetLineLength(A)),
                                Round3(GetLineLength(B)),
                                FloatToStr(ca),
                                FloatToStr(cb),
                                FloatToStr(topA + ca),
                                FloatToStr(topB + cb),
                                FloatToStr(btmA + ca),
                                FloatToStr(btmB + cb)};
        TNoticeValues v;
        for (qsizetype k = 0; k < texts.size(); ++k)
            v.append({BookmarkNames()[k], texts[k]});
        out.append(v);
    }
    return out;
}

TWordDocument FormworkNoticeTemplate()
{
    TWordDocument doc;
    doc.ParagraphFormat.Alignment = 1;
    doc.Font.Size = 16;
    doc.Font.Bold = true;
    doc.AddParagraph(QStringLiteral("立模标高通知单"));
    doc.Font.Size = 10.5;
    doc.Font.Bold = false;
    // Label and value cells; the value cells are the bookmarks.
    const QList<QStringList> rows{
        {"桥名", "BridgeName", "日期", "DATE1"},
        {"墩号", "Pier", "梁段号", "BeamNumber"},
        {"节段", "SecNum", "节段", "SecNum1"},
        {"方向", "LeftDirection", "方向", "RightDirection"},
        {"截面桩号", "stakeNumber", "截面桩号", "stakeNumber1"},
        {"设计标高(m)", "designHeight", "设计标高(m)", "designHeight1"},
        {"梁高(m)", "beamHeight", "梁高(m)", "beamHeight1"},
        {"预拱度(m)", "Camber", "预拱度(m)", "Camber1"},
        {"顶板立模标高(m)", "topControlHeight", "顶板立模标高(m)", "topControlHeight1"},
        {"底模立模标高(m)", "btmHeight", "底模立模标高(m)", "btmHeight1"},
        {"签发日期", "DATE2", "监控单位", ""},
    };
    const int t = doc.AddTable(int(rows.size()), 4);
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < 4; ++c) {
            if (c % 2 == 0)
                doc.SetCellText(t, r, c, rows[r][c]);
            else if (!rows[r][c].isEmpty())
                doc.AddCellBookmark(rows[r][c], t, r, c);
        }
    doc.ParagraphFormat.Alignment = 0;
    doc.AddParagraph(QStringLiteral("计算：            复核：            施工单位签收："));
    return doc;
}

TWordDocument FormworkNoticeDocument(const TNoticeValues& values)
{
    TWordDocument doc = FormworkNoticeTemplate();
    for (const auto& [name, text] : values) {
        doc.GoToBookmark(name);
        doc.TypeText(text);
    }
    doc.MoveToEnd();
    return doc;
}
