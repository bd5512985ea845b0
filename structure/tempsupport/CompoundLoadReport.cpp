// The compound-load report of section blocks, typed like Word's selection
// into the report of this run.
#include "tempsupport/BoxSectionLoad.h"

#include "docx/WordOMaths.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"

#include <cmath>

namespace {

struct TReportValues
{
    double rou = 0, q1 = 0, q2 = 0, q3 = 0, u1 = 0, u2 = 0, length = 0;
    bool blocks = false; // "OutCal=" 1: the boundary-line form's blocks
};

double Key(const TLine& l, const char* key) { return GetLineValue(l, QString::fromLatin1(key)); }

TReportValues ReadValues(const TLine& from, bool blocks)
{
    TReportValues v;
    v.rou = Key(from, "RongZhong=");
    v.q1 = Key(from, "MuBan=");
    v.q2 = Key(from, "RenQun=");
    v.q3 = Key(from, "ZhengDao=");
    v.u1 = Key(from, "U1=");
    v.u2 = Key(from, "U2=");
    v.length = Key(from, "ZongXiangL=");
    v.blocks = blocks;
    return v;
}

TReportValues CheckedValues(const TLine& orgDataLoadLine, const TOLines& blocks)
{
    if (blocks.size() < 2)
        throw TarvolaError(QStringLiteral("没有截面区域荷载计算数据，无法输出计算文档"));
    const bool fromBlocks = Key(blocks[1], "OutCal=") == 1;
    const TReportValues v = ReadValues(fromBlocks ? blocks[1] : orgDataLoadLine, fromBlocks);
    // Every load of the report is proportional to L: a length of 0 would
    // report zero loads for every block.
    if (!(std::abs(v.length) > 0) || !std::isfinite(v.length))
        throw TarvolaError(QStringLiteral("梁体纵向长度L为0，无法计算截面组合荷载，操作失败！"));
    return v;
}

QString N(double v) { return FloatToStr(v); }

void TypeReport(TWordApp& app, const TReportValues& v, const TOLines& blocks)
{
    static const QString crlf = QStringLiteral("\r\n");
    SetWordParagraphFormat(app, 0, 2, 0, 0, 1, 1);
    SetWordFont(app, QStringLiteral("宋体"), 0, 12, 0, 0);
    const auto line = [&](const QString& text) { WordTypeText(app, text + crlf); };
    line(QStringLiteral(" 截面组合荷载计算时，取梁体纵向长度L=") + N(v.length) + QStringLiteral("m."));
    line(QStringLiteral(" 混凝土容重:ρ=") + N(v.rou) + QStringLiteral("kN/m3."));
    line(QStringLiteral(" 模板荷载:q1=") + N(v.q1) + QStringLiteral("kN/m2."));
    line(QStringLiteral(" 人群荷载:q2=") + N(v.q2) + QStringLiteral("kN/m2."));
    line(QStringLiteral(" 混凝土振捣冲击荷载:q3=") + N(v.q3) + QStringLiteral("kN/m2."));
    line(QStringLiteral(" 恒载组合系数:U1=") + N(v.u1) + QStringLiteral("."));
    line(QStringLiteral(" 活载组合系数:U2=") + N(v.u2) + QStringLiteral("."));
    const double L = v.length;
    for (qsizetype i = 1; i < blocks.size(); ++i) {
        const double A = RoundToDigits(Key(blocks[i], "Area="), 3);
        const double W = RoundToDigits(Key(blocks[i], "Width="), 3);
        const double P = RoundToDigits((v.rou * A * L + v.q1 * W * L) * v.u1 + (v.q3 + v.q2) * W * L * v.u2, 1);
        const QString no = QString::number(i);
        line(v.blocks ? QStringLiteral("第（") + no + QStringLiteral("）块截面组合荷载计算结果：")
                      : no + QStringLiteral("、截面组合荷载计算结果："));
        line(QStringLiteral(" 截面面积:A=") + N(A) + QStringLiteral("m2；截面宽度:W=") + N(W) + QStringLiteral("m."));
        line(QStringLiteral(" 截面组合荷载:P=(混凝土自重+模板)×U1+(人群+振捣)×U2"));
        line(QStringLiteral("     =(ρ×A×L+q1×W×L)×U1+(q2+q3)×W×L×U2"));
        const QString x = QStringLiteral("×");
        line(QStringLiteral("    =(") + N(v.rou) + x + N(A) + x + N(L) + QStringLiteral("+") + N(v.q1) + x + N(W) + x +
             N(L) + QStringLiteral(")×") + N(v.u1) + QStringLiteral("+(") + N(v.q2) + QStringLiteral("+") + N(v.q3) +
             QStringLiteral(")×") + N(W) + x + N(L) + x + N(v.u2));
        line(QStringLiteral("    =") + N(P) + QStringLiteral("kN;"));
        line(QStringLiteral("   "));
    }
}

} // namespace

void TBoxSectionLoad::WriteCompoundLoadReport(TWordApp& wordApp, const TOLines& LoadOLines) const
{
    TypeReport(wordApp, CheckedValues(orgDataLoadLine, LoadOLines), LoadOLines);
}

void TBoxSectionLoad::CompoundLoadLineExportToWord(const TOLines& LoadOLines) const
{
    const TReportValues v = CheckedValues(orgDataLoadLine, LoadOLines);
    TWordApp app;
    StartWordDocument(app, false, QStringLiteral("组合荷载计算"));
    TypeReport(app, v, LoadOLines);
    ShowWordDocument(app);
}
