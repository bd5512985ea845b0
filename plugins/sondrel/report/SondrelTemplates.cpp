#include "SondrelTemplates.h"

#include "records/TarvolaError.h"
#include "workbook/WorkbookReader.h"

#include <QFile>
#include <QFileInfo>

namespace {

// A placeholder that typing at its bookmark replaces (and so removes).
const QString kMark = QStringLiteral("□");

void Labelled(TWordDocument& d, const QString& label, const QString& name, const QString& tail = QString())
{
    d.TypeText(label);
    d.AddTextBookmark(name, kMark);
    d.TypeText(tail);
    d.TypeParagraph();
}

void Row(TWordDocument& d, int table, int row, const QStringList& texts)
{
    for (int c = 0; c < texts.size(); ++c)
        d.SetCellText(table, row, c, texts[c]);
}

int Table(TWordDocument& d, int rows, const QStringList& head)
{
    const int t = d.AddTable(rows, int(head.size()));
    Row(d, t, 0, head);
    return t;
}

// Labels the cells of column 0 from row 1 on.
void Column(TWordDocument& d, int table, const QStringList& texts)
{
    for (int r = 0; r < texts.size(); ++r)
        d.SetCellText(table, r + 1, 0, texts[r]);
}

// A passage of whole paragraphs under one bookmark, which deleting the
// bookmark's selection removes.
template <class F>
void Passage(TWordDocument& d, const QString& name, F&& body)
{
    const int first = int(d.Blocks().size()) - 1;
    body(d);
    d.AddBookmark(name, first, int(d.Blocks().size()) - 2);
}

// A beam layer: six picture places and the check table.
void BeamLayer(TWordDocument& d, const QString& title, const QString& prefix)
{
    d.AddHeading(title, 2);
    static const char* const kCaptions[] = {"计算模型", "弯矩图", "剪力图", "应力图", "变形图", "支反力"};
    for (int k = 0; k < 6; ++k) {
        d.AddParagraph(QString::fromUtf8(kCaptions[k]) + QStringLiteral("："));
        d.AddEmptyParagraphBookmark(prefix + QString::number(k + 1));
    }
    const int t = Table(
        d, 4, {QStringLiteral("验算项目"), QStringLiteral("计算值"), QStringLiteral("允许值"), QStringLiteral("结论")});
    d.SetCellText(t, 1, 0, QStringLiteral("正应力(MPa)"));
    d.SetCellText(t, 2, 0, QStringLiteral("剪应力(MPa)"));
    d.SetCellText(t, 3, 0, QStringLiteral("挠度"));
}

void Title(TWordDocument& d, const QString& title)
{
    d.ParagraphFormat.Alignment = 1;
    d.Font.Size = 22;
    d.Font.Bold = true;
    d.AddParagraph(title);
    d.Font = TWordFont();
    d.TypeText(QStringLiteral("编制日期："));
    d.AddTextBookmark(QStringLiteral("BTime"), kMark);
    d.TypeParagraph();
    d.ParagraphFormat = TWordParagraphFormat();
    d.AddField(QStringLiteral("TOC \\o \"1-3\" \\h \\z \\u"), QStringLiteral("目录"));
    d.TypeParagraph();
}

} // namespace

TWordDocument BuildManTangTemplate()
{
    TWordDocument d;
    Title(d, QStringLiteral("满堂支架计算书"));
    const int d0 = int(d.Blocks().size()) - 1;
    d.AddHeading(QStringLiteral("1 支架布置"), 1);
    for (int k = 1; k <= 5; ++k)
        Labelled(d, QString(), QStringLiteral("B2%1").arg(k));
    Labelled(d, QStringLiteral("立杆伸出顶层水平杆中心线至支撑点的长度a="), QStringLiteral("F1"), QStringLiteral("。"));
    Passage(d, QStringLiteral("F2"), [](TWordDocument& p) {
        p.AddParagraph(
            QStringLiteral("支架高度不小于4.8m，应在扫地杆的底层水平杆处及顶层水平杆处各设置一道水平剪刀撑。"));
    });
    d.AddParagraph(QStringLiteral("支架在梁截面上的布置如下图："));
    d.AddEmptyParagraphBookmark(QStringLiteral("B26"));
    d.AddHeading(QStringLiteral("2 材料及截面"), 1);
    // Table 1: the girder's unit weight and each member's unit weight and modulus.
    int t = Table(d, 6, {QStringLiteral("构件"), QStringLiteral("容重(kN/m³)"), QStringLiteral("弹性模量(kN/m²)")});
    Column(d, t,
           {QStringLiteral("梁体混凝土"), QStringLiteral("底模"), QStringLiteral("纵梁"), QStringLiteral("横梁"),
            QStringLiteral("立杆")});
    t = Table(d, 5,
              {QStringLiteral("构件"), QStringLiteral("面积A(mm²)"), QStringLiteral("惯性矩Ix(mm⁴)"),
               QStringLiteral("惯性矩Iy(mm⁴)"), QStringLiteral("截面模量W(cm³)"), QStringLiteral("回转半径i(mm)")});
    Column(d, t, {QStringLiteral("底模"), QStringLiteral("纵梁"), QStringLiteral("横梁"), QStringLiteral("立杆")});
    d.AddHeading(QStringLiteral("3 荷载"), 1);
    t = Table(d, 8, {QStringLiteral("荷载"), QStringLiteral("取值"), QStringLiteral("数值(kN/m²)")});
    Column(d, t,
           {QStringLiteral("施工人员及设备荷载"), QStringLiteral("施工人员及设备荷载"),
            QStringLiteral("施工人员及设备荷载"), QStringLiteral("振捣混凝土荷载(kN/m²)"),
            QStringLiteral("模板自重(kN/m²)"), QStringLiteral("恒载分项系数"), QStringLiteral("活载分项系数")});
    for (int r = 1; r <= 3; ++r)
        d.SetCellText(t, r, 1,
                      QStringList{QStringLiteral("计算底模时"), QStringLiteral("计算纵横梁时"),
                                  QStringLiteral("计算立杆时")}[r - 1]);
    Passage(d, QStringLiteral("B42"), [](TWordDocument& p) {
        p.AddParagraph(QStringLiteral("风荷载："));
        Passage(p, QStringLiteral("B41"), [](TWordDocument& q) {
            q.TypeText(QStringLiteral("基本风速v="));
            q.AddTextBookmark(QStringLiteral("B43"), kMark);
            q.TypeText(QStringLiteral("m/s，基本风压W0=v²/1600="));
            q.AddTextBookmark(QStringLiteral("B44"), kMark);
            q.TypeText(QStringLiteral("²/1600="));
            q.AddTextBookmark(QStringLiteral("B45"), kMark);
            q.TypeText(QStringLiteral("kN/m²。"));
            q.TypeParagraph();
        });
        Labelled(p, QStringLiteral("基本风压W0="), QStringLiteral("B46"), QStringLiteral("kN/m²"));
        Labelled(p, QStringLiteral("风压高度变化系数μz="), QStringLiteral("B47"));
        Labelled(p, QStringLiteral("风荷载体型系数μs="), QStringLiteral("B48"));
        Labelled(p, QStringLiteral("风振系数βz="), QStringLiteral("B49"));
        Labelled(p, QStringLiteral("重现期修正系数="), QStringLiteral("B410"));
        Labelled(p, QStringLiteral("风荷载标准值Wk="), QStringLiteral("B411"), QStringLiteral("kN/m²"));
    });
    Labelled(d, QStringLiteral("纵横梁自重P4="), QStringLiteral("B412"), QStringLiteral("kN/m²"));
    d.AddHeading(QStringLiteral("4 分配梁验算"), 1);
    BeamLayer(d, QStringLiteral("4.1 底模验算"), QStringLiteral("B5"));
    BeamLayer(d, QStringLiteral("4.2 纵向分配梁验算"), QStringLiteral("B6"));
    BeamLayer(d, QStringLiteral("4.3 横向分配梁验算"), QStringLiteral("B7"));

    d.AddHeading(QStringLiteral("5 立杆验算"), 1);
    // The block of one pole: repeated for every reported pole.
    const int b81 = int(d.Blocks().size()) - 1;
    d.TypeText(QStringLiteral("立杆"));
    d.AddTextBookmark(QStringLiteral("B82"), kMark);
    d.TypeText(QStringLiteral("号验算"));
    d.TypeParagraph();
    d.AddParagraph(QStringLiteral("荷载及内力计算"));
    const int b827 = int(d.Blocks().size()) - 2;
    d.AddBookmark(QStringLiteral("B827"), b827, b827);
    d.AddParagraph(QStringLiteral("立杆受荷范围："));
    Labelled(d, QString(), QStringLiteral("B83"));
    Labelled(d, QStringLiteral("施工人员及设备荷载NQ1=P13×L1×L2="), QStringLiteral("B84"), QStringLiteral("kN"));
    Labelled(d, QStringLiteral("振捣混凝土荷载NQ2=P2×L1×L2="), QStringLiteral("B85"), QStringLiteral("kN"));
    Labelled(d, QStringLiteral("钢筋混凝土自重NG1=A×L2×γ="), QStringLiteral("B86"), QStringLiteral("kN"));
    Labelled(d, QStringLiteral("模板自重NG2=P3×L1×L2="), QStringLiteral("B87"), QStringLiteral("kN"));
    Labelled(d, QStringLiteral("纵横梁自重NG3=P4×L1×L2="), QStringLiteral("B88"), QStringLiteral("kN"));
    Labelled(d, QStringLiteral("立杆及水平杆自重NG4="), QStringLiteral("B89"), QStringLiteral("kN"));
    Labelled(d, QStringLiteral("立杆轴力N0=(NG1+NG2+NG3+NG4)×K1+(NQ1+NQ2)×K2="), QStringLiteral("B810"),
             QStringLiteral("kN"));
    Labelled(d, QStringLiteral("立杆计算轴力N="), QStringLiteral("B811"), QStringLiteral("kN"));
    Labelled(d, QStringLiteral("强度验算：σ=N/A="), QStringLiteral("B812"));
    Labelled(d, QStringLiteral("强度验算结论："), QStringLiteral("B813"));
    Labelled(d, QStringLiteral("横杆水平步距h="), QStringLiteral("B814"), QStringLiteral("m"));
    Labelled(d, QStringLiteral("立杆伸出长度a="), QStringLiteral("B8141"), QStringLiteral("m"));
    Labelled(d, QStringLiteral("计算长度L0=h+2a="), QStringLiteral("B8142"));
    Labelled(d, QStringLiteral("长细比λ=L0/i="), QStringLiteral("B815"));
    Labelled(d, QStringLiteral("由λ查表得稳定系数φ1="), QStringLiteral("B816"));
    Labelled(d, QStringLiteral("折减系数LGK1="), QStringLiteral("B816_1"));
    Labelled(d, QStringLiteral("折减系数LGK2="), QStringLiteral("B816_2"));
    Labelled(d, QStringLiteral("稳定系数φ="), QStringLiteral("B816_3"));
    Labelled(d, QStringLiteral("稳定性验算：σ=N/(φA)="), QStringLiteral("B817"));
    Labelled(d, QStringLiteral("稳定性验算结论："), QStringLiteral("B818"));
    Labelled(d, QStringLiteral("立杆稳定承载能力设计值[N]=φAf="), QStringLiteral("B816_5"));
    Labelled(d, QStringLiteral("N="), QStringLiteral("B816_6"), QStringLiteral("[N]"));
    Labelled(d, QStringLiteral("承载能力验算结论："), QStringLiteral("B816_7"));
    Passage(d, QStringLiteral("B819"), [](TWordDocument& p) {
        p.AddParagraph(QStringLiteral("组合风荷载时立杆稳定性验算："));
        Labelled(p, QStringLiteral("Nw0=(NG1+NG2+NG3+NG4)×K1+(NQ1+NQ2)×K2×0.9="), QStringLiteral("B820"),
                 QStringLiteral("kN"));
        Labelled(p, QStringLiteral("风荷载弯矩Mw=1.4×Wk×L2×h²/10="), QStringLiteral("B821"));
        Labelled(p, QStringLiteral("σ=Nw/(φA)+Mw/W="), QStringLiteral("B822"));
        Labelled(p, QStringLiteral("组合风荷载稳定性验算结论："), QStringLiteral("B823"));
    });
    Passage(d, QStringLiteral("D1"), [](TWordDocument& p) {
        p.AddParagraph(QStringLiteral("地基承载力验算："));
        Labelled(p, QStringLiteral("Pd=N/(L1×L2)×Pk="), QStringLiteral("B824"), QStringLiteral("kPa"));
        Labelled(p, QStringLiteral("立杆底地基承载力Pd="), QStringLiteral("B825"), QStringLiteral("kPa"));
    });
    d.AddEmptyParagraphBookmark(QStringLiteral("B826"));
    const int b826 = d.Bookmarks()[d.BookmarkIndex(QStringLiteral("B826"))].FirstBlock;
    d.AddBookmark(QStringLiteral("B81"), b81, b826);

    d.AddHeading(QStringLiteral("5.1 立杆验算汇总"), 2);
    Table(d, 2, {QStringLiteral("立杆号"), QStringLiteral("受荷宽度L1(m)"), QStringLiteral("混凝土面积A(m²)")});
    Table(d, 2,
          {QStringLiteral("立杆号"), QStringLiteral("NQ1(kN)"), QStringLiteral("NQ2(kN)"), QStringLiteral("NG1(kN)"),
           QStringLiteral("NG2(kN)"), QStringLiteral("NG3(kN)"), QStringLiteral("NG4(kN)")});
    const int t9 = Table(d, 2,
                         {QStringLiteral("立杆号"), QStringLiteral("轴力N(kN)"), QStringLiteral("强度σ(MPa)"),
                          QStringLiteral("不组合风稳定性(MPa)"), QStringLiteral("组合风时稳定性(MPa)"),
                          QStringLiteral("是否符合要求"), QStringLiteral("地基承载力(kPa)")});
    d.AddCellBookmark(QStringLiteral("D2"), t9, 0, 6);
    Labelled(d, QString(), QStringLiteral("B816_8"));
    d.AddHeading(QStringLiteral("6 结论"), 1);
    Passage(d, QStringLiteral("B830"), [](TWordDocument& p) {
        p.TypeText(QStringLiteral("经计算，最不利立杆为"));
        p.AddTextBookmark(QStringLiteral("B831"), kMark);
        p.TypeText(QStringLiteral("号立杆，其轴力N="));
        p.AddTextBookmark(QStringLiteral("B832"), kMark);
        p.TypeText(QStringLiteral("kN。"));
        p.TypeParagraph();
        Labelled(p, QStringLiteral("强度：σ="), QStringLiteral("B833"));
        Labelled(p, QStringLiteral("不组合风荷载时稳定性：σ="), QStringLiteral("B834"));
        Passage(p, QStringLiteral("B840"), [](TWordDocument& q) {
            Labelled(q, QStringLiteral("组合风荷载时稳定性：σ="), QStringLiteral("B835"));
        });
        Passage(p, QStringLiteral("B836"),
                [](TWordDocument& q) { q.AddParagraph(QStringLiteral("立杆强度及稳定性均符合要求。")); });
        Passage(p, QStringLiteral("B837"), [](TWordDocument& q) {
            q.AddParagraph(QStringLiteral("立杆强度或稳定性不符合要求，请调整支架布置。"));
        });
        Passage(p, QStringLiteral("D3"), [](TWordDocument& q) {
            q.TypeText(QStringLiteral("立杆底最大地基承载力Pd="));
            q.AddTextBookmark(QStringLiteral("B838"), kMark);
            q.TypeText(QStringLiteral("kPa，地基承载力不得小于"));
            q.AddTextBookmark(QStringLiteral("B839"), kMark);
            q.TypeText(QStringLiteral("kPa。"));
            q.TypeParagraph();
        });
    });
    d.AddBookmark(QStringLiteral("D0"), d0, int(d.Blocks().size()) - 1);
    // The numbered step paragraph of the pole block.
    d.SetParagraphList(b827, 1);
    return d;
}

TWordDocument BuildGGBeiLeiTemplate()
{
    TWordDocument d;
    Title(d, QStringLiteral("钢管贝雷满堂支架计算书"));
    d.AddHeading(QStringLiteral("1 满堂支架计算"), 1);
    d.AddEmptyParagraphBookmark(QStringLiteral("D4"));
    d.AddHeading(QStringLiteral("2 钢管贝雷支架结构"), 1);
    Labelled(d, QStringLiteral("小横梁采用"), QStringLiteral("C21"));
    Labelled(d, QStringLiteral("主梁采用"), QStringLiteral("C22"), QStringLiteral("。"));
    Labelled(d, QStringLiteral("大横梁采用"), QStringLiteral("C23"));
    Labelled(d, QStringLiteral("钢管立柱采用"), QStringLiteral("C24"));
    for (const auto& [name, caption] :
         {std::pair{"C25", "支架横断面图："}, std::pair{"C26", "支架平面图："}, std::pair{"C27", "支架立面图："}}) {
        d.AddParagraph(QString::fromUtf8(caption));
        d.AddEmptyParagraphBookmark(QString::fromUtf8(name));
    }
    d.AddHeading(QStringLiteral("3 构件材料"), 1);
    const QStringList material{QStringLiteral("容重(kN/m³)"), QStringLiteral("弹性模量(kN/m²)"),
                               QStringLiteral("弯曲容许应力(MPa)"), QStringLiteral("剪切容许应力(MPa)"),
                               QStringLiteral("容许挠度")};
    // Table 10: the small cross beam; 11 to 14 the Bailey panels; 15 the big
    // cross beam; 16 the steel pipe.
    d.AddParagraph(QStringLiteral("小横梁截面："));
    Labelled(d, QString(), QStringLiteral("C31"));
    Table(d, 2, material);
    d.AddParagraph(QStringLiteral("贝雷片力学性能："));
    const QList<QStringList> bailey{
        {QStringLiteral("杆件"), QStringLiteral("材料"), QStringLiteral("截面型式"), QStringLiteral("容许轴力(kN)")},
        {QStringLiteral("几何特性"), QStringLiteral("单排单层"), QStringLiteral("双排单层"),
         QStringLiteral("单排双层")},
        {QStringLiteral("桁架容许内力"), QStringLiteral("单排单层"), QStringLiteral("双排单层"),
         QStringLiteral("单排双层")},
        {QStringLiteral("加强型"), QStringLiteral("单排单层"), QStringLiteral("双排单层"), QStringLiteral("单排双层")}};
    for (const QStringList& head : bailey)
        Table(d, 4, head);
    d.AddParagraph(QStringLiteral("大横梁截面："));
    Labelled(d, QString(), QStringLiteral("C32"));
    Table(d, 2, material);
    d.AddParagraph(QStringLiteral("钢管立柱截面："));
    Labelled(d, QString(), QStringLiteral("C33"));
    Table(d, 2, material);
    d.AddParagraph(QStringLiteral("梁体荷载分布："));
    Labelled(d, QString(), QStringLiteral("C41"));
    const QList<std::pair<QString, QString>> blocks{{QStringLiteral("C5"), QStringLiteral("4 小横梁验算")},
                                                    {QStringLiteral("C6"), QStringLiteral("5 贝雷梁验算")},
                                                    {QStringLiteral("C7"), QStringLiteral("6 大横梁验算")}};
    int list = 2;
    for (const auto& [prefix, title] : blocks) {
        d.AddHeading(title, 1);
        const int first = int(d.Blocks().size()) - 1;
        Labelled(d, QString(), prefix + QStringLiteral("4"));
        d.AddParagraph(QStringLiteral("内力及变形计算"));
        const int numbered = int(d.Blocks().size()) - 2;
        d.AddBookmark(prefix + QStringLiteral("3"), numbered, numbered);
        d.SetParagraphList(numbered, list++);
        for (int k = 5; k <= 10; ++k)
            d.AddEmptyParagraphBookmark(prefix + QString::number(k));
        const bool bailey = prefix == QLatin1String("C6");
        // The notes of the member-force form of a Bailey block; the
        // allowable-force form and section-steel main beams remove them.
        if (bailey)
            Passage(d, prefix + QStringLiteral("11"), [](TWordDocument& p) {
                p.AddParagraph(
                    QStringLiteral("说明：贝雷梁按桁架杆件计算，表中水平杆、竖杆、斜杆轴力为各类杆件的最大轴力。"));
            });
        const int t = Table(
            d, bailey ? 5 : 4,
            {QStringLiteral("验算项目"), QStringLiteral("计算值"), QStringLiteral("允许值"), QStringLiteral("结论")});
        const QStringList rows =
            bailey ? QStringList{QStringLiteral("水平杆轴力(kN)"), QStringLiteral("竖杆轴力(kN)"),
                                 QStringLiteral("斜杆轴力(kN)"), QStringLiteral("挠度")}
                   : QStringList{QStringLiteral("正应力(MPa)"), QStringLiteral("剪应力(MPa)"), QStringLiteral("挠度")};
        for (int r = 0; r < rows.size(); ++r)
            d.SetCellText(t, r + 1, 0, rows[r]);
        // The row of the third member force, removed in the allowable-force form.
        d.AddCellBookmark(prefix + QStringLiteral("12"), t, 3, 0);
        if (bailey)
            Passage(d, prefix + QStringLiteral("13"), [](TWordDocument& p) {
                p.AddParagraph(QStringLiteral("备注：挠度以计算跨径与最大挠度之比表示。"));
            });
        d.AddEmptyParagraphBookmark(prefix + QStringLiteral("2"));
        d.AddBookmark(prefix + QStringLiteral("1"), first,
                      d.Bookmarks()[d.BookmarkIndex(prefix + QStringLiteral("2"))].FirstBlock);
    }
    d.AddHeading(QStringLiteral("7 钢管立柱稳定验算"), 1);
    // "C80" holds the step-by-step check of the governing pipe.
    Passage(d, QStringLiteral("C80"), [](TWordDocument& p) {
        Labelled(p, QStringLiteral("最不利钢管立柱编号："), QStringLiteral("C81"));
        Labelled(p, QStringLiteral("轴力N="), QStringLiteral("C82"), QStringLiteral("kN"));
        Labelled(p, QStringLiteral("计算长度L="), QStringLiteral("C83"), QStringLiteral("m"));
        Labelled(p, QStringLiteral("ix=√(Ix/A)=√"), QStringLiteral("C84"));
        Labelled(p, QStringLiteral("ix="), QStringLiteral("C85"), QStringLiteral("mm"));
        Labelled(p, QStringLiteral("iy=√(Iy/A)=√"), QStringLiteral("C86"));
        Labelled(p, QStringLiteral("iy="), QStringLiteral("C87"), QStringLiteral("mm"));
        Labelled(p, QStringLiteral("i=min(ix,iy)="), QStringLiteral("C89"), QStringLiteral("mm"));
        Labelled(p, QStringLiteral("λ=L/i="), QStringLiteral("C810"));
        Labelled(p, QStringLiteral("λ="), QStringLiteral("C811"));
        Labelled(p, QStringLiteral("由λ查表得稳定系数φ="), QStringLiteral("C812"));
        Labelled(p, QStringLiteral("σ=N/(φA)="), QStringLiteral("C813"));
        Labelled(p, QStringLiteral("σ="), QStringLiteral("C814"));
        Labelled(p, QStringLiteral("结论："), QStringLiteral("C815"));
    });
    Table(d, 2,
          {QStringLiteral("钢管"), QStringLiteral("N"), QStringLiteral("L"), QStringLiteral("λ"), QStringLiteral("φ"),
           QStringLiteral("σ"), QStringLiteral("结论")});
    return d;
}

namespace {
// The body of a .docx package; empty for a file that is no such package.
QByteArray DocumentBody(const QByteArray& docx)
{
    try {
        return ReadZipPart(docx, QStringLiteral("word/document.xml"));
    } catch (const TarvolaError&) {
        return {};
    }
}
} // namespace

TWordDocument OpenReportTemplate(const QString& path)
{
    if (!QFileInfo::exists(path))
        throw TarvolaError(QStringLiteral("未找到报表模板：%1").arg(path));
    const QString name = QFileInfo(path).fileName();
    if (name.compare(QString::fromUtf8(kManTangTemplateName), Qt::CaseInsensitive) == 0)
        return BuildManTangTemplate();
    if (name.compare(QString::fromUtf8(kGGBeiLeiTemplateName), Qt::CaseInsensitive) == 0)
        return BuildGGBeiLeiTemplate();
    // A template under another name (a copy the user keeps elsewhere or
    // renamed) is the system's template whose body it carries.
    QFile file(path);
    const QByteArray body = file.open(QIODevice::ReadOnly) ? DocumentBody(file.readAll()) : QByteArray();
    if (!body.isEmpty())
        for (TWordDocument (*build)() : {&BuildManTangTemplate, &BuildGGBeiLeiTemplate}) {
            TWordDocument d = build();
            if (DocumentBody(d.ToDocx()) == body)
                return d;
        }
    throw TarvolaError(QStringLiteral("“%1”不是系统的报表模板").arg(name));
}
