// The structure description and the member materials of the steel-pipe and
// Bailey report.
#include "GGBeiLei1.h"

#include "WordReportP.h"

#include "records/GEOUnit.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"

#include <algorithm>
#include <cmath>

namespace {

void InsertPictureAt(TWordApp& app, const QString& bookmark, IGraphicsService& g, const TOLinesSet& set, int w, int h,
                     double scale, int left, int right, int top, int bottom, bool ex)
{
    WordGoToBookmark(app, bookmark);
    const QString file = GetTempBmpFileName();
    TLine view;
    if (ex)
        g.GetBmpToFileEx(file, set, w, h, view, true, scale, left, right, top, bottom);
    else
        g.GetBmpToFile(file, set, w, h, view, true, scale, left, right, top, bottom);
    WordAddPicture(app, file);
}

} // namespace

QString TGGBeiLeiWordEx::SpacingText(TOLines& lines, int* count)
{
    if (count)
        *count = std::max(0, int(lines.size()) - 1);
    if (lines.size() <= 1)
        return {};
    std::stable_sort(lines.begin() + 1, lines.end(),
                     [](const TLine& a, const TLine& b) { return a.Points[0].X < b.Points[0].X; });
    auto dis = [&](int k) {
        double v = 0;
        TryStrToFloat(GetString(lines[k].lineStr, QStringLiteral("Dis="), QStringLiteral("0")), v);
        return v;
    };
    for (int k = 2; k < lines.size(); ++k)
        Parse(lines[k].lineStr, QStringLiteral("Dis="),
              FormatFixed(lines[k].Points[0].X - lines[k - 1].Points[0].X, 15));
    // Groups of equal spacing: the line that starts a group sets its spacing.
    QList<std::pair<int, int>> groups; // first line, line count
    if (lines.size() == 2)
        groups.append({1, 1});
    for (int k = 2; k < lines.size(); ++k) {
        if (groups.isEmpty() || std::abs(dis(k) - dis(groups.last().first)) >= 0.001)
            groups.append({k, 1});
        else
            ++groups.last().second;
    }
    QStringList parts;
    for (const auto& [first, n] : groups)
        parts.append(
            QStringLiteral("%1×%2").arg(n).arg(ReportDisplayValue(lines[first].lineStr, QStringLiteral("Dis="), 3)));
    return parts.join(QLatin1Char('+'));
}

QString TGGBeiLeiWordEx::SectionText(const TOLines& member, const QString& ownKind, const QString& ending)
{
    const QString t = LastLineText(member);
    const QString kind = GetString(t, QStringLiteral("SecLX="));
    QList<double> a = FComSrv->GetFloatArrayBySplitStr(GetString(t, QStringLiteral("SecArg=")), QStringLiteral(","));
    while (a.size() < 2)
        a.append(0);
    if (kind == ownKind && kind == QStringLiteral("矩形截面"))
        // The member table stores a rectangle as width, height.
        return QStringLiteral(" 高 %1mm × 宽 %2mm方木").arg(FloatToStr(a[1]), FloatToStr(a[0])) + ending;
    if (kind == ownKind)
        return QStringLiteral("规格为 Φ%1 × %2mm 的钢管").arg(FloatToStr(a[0]), FloatToStr(a[1])) + ending;
    // The name service counts the dimensions from 1.
    a.prepend(0);
    return QStringLiteral(" ") + FEleSrv->GetXingGangName(FEleSrv->GetSecLxOfSecLxName(kind), a) + ending;
}

void TGGBeiLeiWordEx::WriteStructureDescription(TWordApp& app)
{
    const bool isDouble = ReportBoolean(FGGArgLine.lineStr, QStringLiteral("IsDoubleBeiLei="), false);
    const bool isReinforced = ReportBoolean(FGGArgLine.lineStr, QStringLiteral("IsJiaQiangBeiLei="), false);
    const QString rect = QStringLiteral("矩形截面"), ring = QStringLiteral("圆环截面");
    int count = 0;
    const QString spacing = SpacingText(FXHLVerOlines, &count);
    WordGoToBookmark(app, QStringLiteral("C21"));
    WordTypeText(app,
                 SectionText(FXHLSecOlines, rect, QStringLiteral("，")) +
                     QStringLiteral("布置与满堂纵向立杆布置相同，具体布置为（%1）共%2根。").arg(spacing).arg(count));
    WordGoToBookmark(app, QStringLiteral("C22"));
    WordTypeText(app, (isDouble ? QStringLiteral("双层") : QStringLiteral("单层")) +
                          (isReinforced ? QStringLiteral("加强型贝雷支架") : QStringLiteral("普通型贝雷支架")) +
                          QStringLiteral("，共%1排").arg(std::max(0, int(FBLPMHorOLines1.size()) - 1)));
    WordGoToBookmark(app, QStringLiteral("C23"));
    WordTypeText(app, SectionText(FDHLSecOLines, rect, QStringLiteral("。")));
    WordGoToBookmark(app, QStringLiteral("C24"));
    WordTypeText(app, SectionText(FGGSecOLines, ring, QStringLiteral("。")));
    for (const auto& [name, set, w, h] :
         {std::tuple{"C25", &FHorOLinesSet, 500, 700}, std::tuple{"C26", &FPMOLinesSet, 800, 450},
          std::tuple{"C27", &FZDMOlinesSet, 800, 450}}) {
        InsertPictureAt(app, QString::fromUtf8(name), *FGrpSrv, *set, w, h, 1.1, 0, 0, 0, 0, false);
        WordTypeText(app, QStringLiteral("\r\n"));
    }
}

void TGGBeiLeiWordEx::WriteMemberMaterials(TWordApp& app)
{
    TWordDocument& doc = app.Selection();
    for (const auto& [member, name, table] :
         {std::tuple{&FXHLSecOlines, "C31", 10}, std::tuple{&FDHLSecOLines, "C32", 15},
          std::tuple{&FGGSecOLines, "C33", 16}}) {
        // The section drawn as a section object.
        TOLines section = member->size() > 1 ? member->mid(0, member->size() - 1) : TOLines{TLine()};
        for (int k = 1; k < section.size(); ++k)
            section[k].LineGroupUseType = 153;
        if (section.size() > 1)
            SetLineValue(section[1], QStringLiteral("SH="), 1);
        const QString last = LastLineText(*member);
        QList<double> m =
            FComSrv->GetFloatArrayBySplitStr(GetString(last, QStringLiteral("MaterialArg=")), QStringLiteral(","));
        while (m.size() < 3)
            m.append(0);
        InsertPictureAt(app, QString::fromUtf8(name), *FGrpSrv, TOLinesSet{TOLines(), section}, 300, 170, 1.2, 10, 150,
                        20, 20, true);
        const int t = table - 1;
        doc.SetCellText(t, 1, 0, ReportDisplayValue(last, QStringLiteral("MaterialR="), 3));
        doc.SetCellText(t, 1, 1, ReportDisplayValue(last, QStringLiteral("MaterialE="), 3));
        doc.SetCellText(t, 1, 2, FloatToStr(m[0]));
        doc.SetCellText(t, 1, 3, FloatToStr(m[1]));
        doc.SetCellText(t, 1, 4, QStringLiteral("1/") + FloatToStr(m[2]));
    }
    InsertPictureAt(app, QStringLiteral("C41"), *FGrpSrv, TOLinesSet{TOLines(), FBeamLoadOlines}, 900, 900, 1.1, 0, 0,
                    100, 30, true);
}
