#include "SondrelTemplates.h"

#include "records/TarvolaError.h"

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
    d.AddHeading(QStringLiteral("1 工程概况"), 1);
    for (int k = 1; k <= 6; ++k)
        Labelled(d, QStringLiteral("支架布置%1：").arg(k), QStringLiteral("B2%1").arg(k));
    Labelled(d, QStringLiteral("支架布置图："), QStringLiteral("F1"));
    Labelled(d, QStringLiteral("立杆布置图："), QStringLiteral("F2"));
    Labelled(d, QStringLiteral("支架说明："), QStringLiteral("D1"));
    d.AddHeading(QStringLiteral("2 材料及截面"), 1);
    Table(d, 5,
          {QStringLiteral("构件"), QStringLiteral("材料"), QStringLiteral("容重"), QStringLiteral("弹性模量"),
           QStringLiteral("容许应力")});
    Table(d, 5,
          {QStringLiteral("构件"), QStringLiteral("截面"), QStringLiteral("面积"), QStringLiteral("惯性矩"),
           QStringLiteral("抵抗矩")});
    d.AddHeading(QStringLiteral("3 荷载"), 1);
    Table(d, 8, {QStringLiteral("荷载"), QStringLiteral("数值"), QStringLiteral("说明")});
    for (int k = 1; k <= 12; ++k)
        Labelled(d, QStringLiteral("风荷载%1：").arg(k), QStringLiteral("B4%1").arg(k));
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
    QStringList perPole;
    for (int k = 3; k <= 25; ++k)
        if (k != 26)
            perPole << QStringLiteral("B8%1").arg(k);
    perPole << QStringLiteral("B8141") << QStringLiteral("B8142");
    for (int k : {1, 2, 3, 5, 6, 7})
        perPole << QStringLiteral("B816_%1").arg(k);
    for (const QString& name : perPole)
        Labelled(d, name.mid(1) + QStringLiteral("："), name);
    d.AddEmptyParagraphBookmark(QStringLiteral("B826"));
    const int b826 = d.Bookmarks()[d.BookmarkIndex(QStringLiteral("B826"))].FirstBlock;
    d.AddBookmark(QStringLiteral("B81"), b81, b826);

    d.AddHeading(QStringLiteral("5.1 立杆验算汇总"), 2);
    Table(d, 2,
          {QStringLiteral("立杆号"), QStringLiteral("N0"), QStringLiteral("N"), QStringLiteral("强度"),
           QStringLiteral("结论"), QStringLiteral("备注")});
    Table(d, 2,
          {QStringLiteral("立杆号"), QStringLiteral("L0"), QStringLiteral("λ"), QStringLiteral("φ"),
           QStringLiteral("稳定"), QStringLiteral("结论")});
    const int t9 =
        Table(d, 2,
              {QStringLiteral("立杆号"), QStringLiteral("N"), QStringLiteral("承载力"), QStringLiteral("步距"),
               QStringLiteral("组合风荷载"), QStringLiteral("结论"), QStringLiteral("地基承载力")});
    d.AddCellBookmark(QStringLiteral("D2"), t9, 0, 6);
    Labelled(d, QStringLiteral("立杆承载力："), QStringLiteral("B816_8"));
    d.AddHeading(QStringLiteral("6 结论"), 1);
    for (int k = 31; k <= 40; ++k)
        Labelled(d, QStringLiteral("结论%1：").arg(k - 30), QStringLiteral("B8%1").arg(k));
    Labelled(d, QStringLiteral("地基："), QStringLiteral("D3"));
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
    for (int k = 1; k <= 7; ++k)
        Labelled(d, QStringLiteral("结构%1：").arg(k), QStringLiteral("C2%1").arg(k));
    for (int k = 1; k <= 3; ++k)
        Labelled(d, QStringLiteral("图%1：").arg(k), QStringLiteral("C3%1").arg(k));
    Labelled(d, QStringLiteral("荷载图："), QStringLiteral("C41"));
    d.AddHeading(QStringLiteral("3 构件材料"), 1);
    for (int t = 10; t <= 16; ++t)
        Table(d, 4,
              {QStringLiteral("构件"), QStringLiteral("截面"), QStringLiteral("面积"), QStringLiteral("惯性矩"),
               QStringLiteral("抵抗矩")});
    const QList<std::pair<QString, QString>> blocks{{QStringLiteral("C5"), QStringLiteral("4 小横梁验算")},
                                                    {QStringLiteral("C6"), QStringLiteral("5 贝雷梁验算")},
                                                    {QStringLiteral("C7"), QStringLiteral("6 大横梁验算")}};
    int list = 2;
    for (const auto& [prefix, title] : blocks) {
        d.AddHeading(title, 1);
        const int first = int(d.Blocks().size()) - 1;
        Labelled(d, QString(), prefix + QStringLiteral("4"), QStringLiteral("计算"));
        d.AddParagraph(QStringLiteral("内力及变形计算"));
        const int numbered = int(d.Blocks().size()) - 2;
        d.AddBookmark(prefix + QStringLiteral("3"), numbered, numbered);
        d.SetParagraphList(numbered, list++);
        for (int k = 5; k <= 10; ++k)
            d.AddEmptyParagraphBookmark(prefix + QString::number(k));
        Labelled(d, QStringLiteral("说明："), prefix + QStringLiteral("11"));
        const bool bailey = prefix == QLatin1String("C6");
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
        Labelled(d, QStringLiteral("备注："), prefix + QStringLiteral("13"));
        d.AddEmptyParagraphBookmark(prefix + QStringLiteral("2"));
        d.AddBookmark(prefix + QStringLiteral("1"), first,
                      d.Bookmarks()[d.BookmarkIndex(prefix + QStringLiteral("2"))].FirstBlock);
    }
    d.AddHeading(QStringLiteral("7 钢管立柱稳定验算"), 1);
    for (int k = 1; k <= 15; ++k)
        Labelled(d, QStringLiteral("钢管%1：").arg(k), QStringLiteral("C8%1").arg(k));
    Table(d, 2,
          {QStringLiteral("钢管"), QStringLiteral("N"), QStringLiteral("L"), QStringLiteral("λ"), QStringLiteral("φ"),
           QStringLiteral("σ"), QStringLiteral("结论")});
    return d;
}

TWordDocument OpenReportTemplate(const QString& path)
{
    if (!QFileInfo::exists(path))
        throw TarvolaError(QStringLiteral("未找到报表模板：%1").arg(path));
    const QString name = QFileInfo(path).fileName();
    if (name.compare(QString::fromUtf8(kManTangTemplateName), Qt::CaseInsensitive) == 0)
        return BuildManTangTemplate();
    if (name.compare(QString::fromUtf8(kGGBeiLeiTemplateName), Qt::CaseInsensitive) == 0)
        return BuildGGBeiLeiTemplate();
    throw TarvolaError(QStringLiteral("“%1”不是系统的报表模板").arg(name));
}
