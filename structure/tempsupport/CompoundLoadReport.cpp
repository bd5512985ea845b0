#include "tempsupport/CompoundLoadReport.h"

#include "desktop/ExportFiles.h"
#include "docx/WordDocument.h"
#include "excel/ExcelOutput.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"

#include <QDir>
#include <QFileInfo>

namespace {

double Key(const TLine& l, const char* key) { return GetLineValue(l, QString::fromLatin1(key)); }

QString Num(double v, int digits) { return FloatToStr(RoundToDigits(v, digits)); }

} // namespace

TCompoundRegionLoad GetCompoundRegionLoad(const TLine& l)
{
    TCompoundRegionLoad r;
    const double length = Key(l, "ZongXiangL=");
    r.width = Key(l, "Width=");
    r.area = Key(l, "Area=");
    r.selfWeight = Key(l, "RongZhong=") * length * r.area;
    r.formwork = Key(l, "MuBan=") * length * r.width;
    r.live = (Key(l, "RenQun=") + Key(l, "ZhengDao=")) * length * r.width;
    r.design = (r.selfWeight + r.formwork) * Key(l, "U1=") + r.live * Key(l, "U2=");
    return r;
}

TWordDocument CreateCompoundLoadReport(const TOLines& report)
{
    if (report.size() < 2)
        throw TarvolaError(QStringLiteral("没有截面区域荷载计算数据，无法输出计算文档"));
    const TLine& first = report[1];
    TWordDocument doc;
    doc.AddHeading(QStringLiteral("截面区域荷载组合计算"), 1);
    doc.AddParagraph(QStringLiteral("一、计算参数"));
    doc.AddParagraph(QStringLiteral("节段长度 L = %1 m；混凝土容重 γ = %2 kN/m³；模板荷载 qf = %3 kN/m²；")
                         .arg(FloatToStr(Key(first, "ZongXiangL=")), FloatToStr(Key(first, "RongZhong=")),
                              FloatToStr(Key(first, "MuBan="))));
    doc.AddParagraph(
        QStringLiteral("人群荷载 qc = %1 kN/m²；振捣荷载 qv = %2 kN/m²；恒载系数 K1 = %3；活载系数 K2 = %4。")
            .arg(FloatToStr(Key(first, "RenQun=")), FloatToStr(Key(first, "ZhengDao=")), FloatToStr(Key(first, "U1=")),
                 FloatToStr(Key(first, "U2="))));
    doc.AddParagraph(QStringLiteral("二、区域荷载"));
    doc.AddParagraph(QStringLiteral("自重 G = γ·L·A，模板 F = qf·L·b，人群及振捣 Q = (qc + qv)·L·b，"
                                    "设计荷载 P = (G + F)·K1 + Q·K2。"));
    const int rows = int(report.size());
    const int t = doc.AddTable(rows, 8);
    const QStringList heads{QStringLiteral("区域"),          QStringLiteral("宽度b(m)"),
                            QStringLiteral("面积A(m2)"),     QStringLiteral("自重G(kN)"),
                            QStringLiteral("模板F(kN)"),     QStringLiteral("人群振捣Q(kN)"),
                            QStringLiteral("设计荷载P(kN)"), QStringLiteral("备注")};
    for (int c = 0; c < heads.size(); ++c)
        doc.SetCellText(t, 0, c, heads[c]);
    double total = 0;
    for (int i = 1; i < rows; ++i) {
        const TCompoundRegionLoad r = GetCompoundRegionLoad(report[i]);
        total += r.design;
        const QStringList cells{QString::number(i), Num(r.width, 4), Num(r.area, 4),   Num(r.selfWeight, 2),
                                Num(r.formwork, 2), Num(r.live, 2),  Num(r.design, 2), QString()};
        for (int c = 0; c < cells.size(); ++c)
            doc.SetCellText(t, i, c, cells[c]);
    }
    doc.AddParagraph(QStringLiteral("合计设计荷载 ΣP = %1 kN。").arg(Num(total, 2)));
    return doc;
}

QString CompoundLoadLineExportToWord(const TOLines& report)
{
    const TWordDocument doc = CreateCompoundLoadReport(report);
    const QString path = NewExportFilePath(QStringLiteral("截面区域荷载组合计算"), QStringLiteral("docx"));
    doc.SaveToFile(path);
    return path;
}
