#include "GGBeiLei1.h"

#include "SondrelTemplates.h"
#include "WordReportP.h"

#include "records/GEOUnit.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"

#include <QDate>

#include <algorithm>
#include <cmath>

namespace {

double NumberOf(const QString& text, const QString& key) { return ReportNumber(text, key); }

int IntOf(const QString& text, const QString& key) { return int(std::trunc(NumberOf(text, key))); }

QString F3(double v) { return FormatFixed(v, 3); }

// x rounded to three decimals, shortest text.
QString R3(const QString& text, const QString& key) { return ReportDisplayValue(text, key, 3); }

// The integers of a comma-separated text, placeholder 0 first; parts that
// are not integers are skipped.
QList<int> MemberList(const QString& text)
{
    QList<int> list;
    for (const QString& part : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int n = part.trimmed().toInt(&ok);
        if (ok)
            list.append(n);
    }
    if (!list.isEmpty())
        list.prepend(0);
    return list;
}

// Beam numbers ("Id=" of the check lines) to their positions in the list;
// a number that was not calculated is skipped.
QList<int> PositionsOfBeams(const QList<int>& numbers, const TOLines& checkLines)
{
    QList<int> list;
    for (qsizetype i = 1; i < numbers.size(); ++i)
        for (qsizetype k = 1; k < checkLines.size(); ++k)
            if (IntOf(checkLines[k].lineStr, QStringLiteral("Id=")) == numbers[i] && !list.contains(int(k)))
                list.append(int(k));
    if (!list.isEmpty())
        list.prepend(0);
    return list;
}

} // namespace

void* TGGBeiLeiWordEx::QueryInterface(const QUuid& iid)
{
    return iid == IGGBeiLeiWord::IID ? static_cast<IGGBeiLeiWord*>(this) : TManTangWordEx::QueryInterface(iid);
}

void TGGBeiLeiWordEx::ClearData()
{
    TManTangWordEx::ClearData();
    FGGArgLine = TLineHelper::GetDefaultLine();
    FPoleArgText.clear();
    for (TOLines* o : {&FXHLSecOlines, &FDHLSecOLines, &FGGSecOLines, &FBeamLoadOlines, &FXHLVerOlines,
                       &FBLHorVerOlines, &FBLPMHorOlines, &FBLPMHorOLines1, &FDHLOLines})
        o->clear();
    for (TOLinesSet* s : {&FHorOLinesSet, &FPMOLinesSet, &FZDMOlinesSet, &FGGResultOLinesSet, &FResultOLinesSet})
        s->clear();
    for (TOlinesSetSet* s : {&FXHLResultOLinesSetSet, &FZLResultOLinesSetSet, &FDHLResultOLinesSetSet})
        s->clear();
}

void TGGBeiLeiWordEx::LoadReportData(const TOlinesSetSet& draw, const TOlinesSetSet& result)
{
    const TOLinesSet props = draw.value(1);
    auto object = [&](int i) { return props.value(i); };
    const TOLines argObject = object(1);
    FGGArgLine = argObject.size() > 1 ? argObject[1] : TLineHelper::GetDefaultLine();
    FXHLSecOlines = object(2);
    FDHLSecOLines = object(3);
    FGGSecOLines = object(4);
    FXHLVerOlines = object(5);
    FBLHorVerOlines = object(6);
    FBLPMHorOlines = object(7);
    FBLPMHorOLines1 = object(8);
    FDHLOLines = object(9);
    FBeamLoadOlines = object(10);
    FHorOLinesSet = draw.value(2);
    FPMOLinesSet = draw.value(3);
    FZDMOlinesSet = draw.value(4);
    FResultOLinesSet = result.value(1);
    const TOLines head = FResultOLinesSet.value(1);
    const QString h = head.size() > 1 ? head[1].lineStr : QString();
    const int x = std::max(0, IntOf(h, QStringLiteral("XHLCount="))),
              z = std::max(0, IntOf(h, QStringLiteral("ZLCount="))),
              d = std::max(0, IntOf(h, QStringLiteral("DHLCount=")));
    auto range = [&](int from, int count) {
        TOlinesSetSet s{TOLinesSet()};
        for (int i = from; i < from + count; ++i)
            s.append(result.value(i));
        return s;
    };
    FXHLResultOLinesSetSet = range(2, x);
    FZLResultOLinesSetSet = range(2 + x, z);
    FDHLResultOLinesSetSet = range(2 + x + z, d);
    FGGResultOLinesSet = result.size() > 1 ? result.last() : TOLinesSet();
}

void TGGBeiLeiWordEx::AddMemberIndex(QList<int>& list, int index)
{
    if (list.isEmpty())
        list = {0, index};
    else if (!list.contains(index))
        list.append(index);
    std::sort(list.begin(), list.end());
}

void TGGBeiLeiWordEx::ExportToWordOfGGBL(TLine& argLine, TOlinesSetSet& drawOlinesSetSet,
                                         TOlinesSetSet& manTangOlinesSetSet, TOlinesSetSet& resultOlinesSetSet)
{
    Parse(argLine.lineStr, QStringLiteral("IsJiChu="), QStringLiteral("0"));
    Parse(argLine.lineStr, QStringLiteral("OpenFile="), QStringLiteral("0"));
    Parse(argLine.lineStr, QStringLiteral("MTFileName="), QString::fromUtf8(kGGBeiLeiTemplateName));
    // Both templates and the host's services are checked before a document is made.
    BindHostServices();
    const QString folder = GetHostAppPath();
    const TWordDocument base = OpenReportTemplate(folder + QString::fromUtf8(kGGBeiLeiTemplateName));
    TWordDocument scaffold = OpenReportTemplate(folder + QString::fromUtf8(kManTangTemplateName));
    StartWordWithVersionCheck(WordApp, base);
    WordGoToBookmark(WordApp, QStringLiteral("BTime"));
    WordTypeText(WordApp, GetChineseDateText(QDate::currentDate()));
    scaffold.GoToBookmark(QStringLiteral("D0"));
    const TWordClip passage = scaffold.Copy();
    WordGoToBookmark(WordApp, QStringLiteral("D4"));
    WordApp.Selection().Paste(passage);
    ExportToWord(argLine, manTangOlinesSetSet);
    LoadReportData(drawOlinesSetSet, resultOlinesSetSet);
    WriteStructureDescription(WordApp);
    WriteMemberMaterials(WordApp);

    const TOLines head = FResultOLinesSet.value(1);
    const QString h = head.size() > 1 ? head[1].lineStr : QString();
    const TOLines xhlLines = FResultOLinesSet.value(2), zlLines = FResultOLinesSet.value(3),
                  dhlLines = FResultOLinesSet.value(4);
    int t = 16;
    // "XHLIds=" holds small cross beam numbers; the governing "MaxXHLId=" is
    // a position in the list.
    QList<int> xhl =
        PositionsOfBeams(MemberList(GetString(argLine.lineStr, QStringLiteral("XHLIds="), QString())), xhlLines);
    AddMemberIndex(xhl, IntOf(h, QStringLiteral("MaxXHLId=")));
    t += WriteMemberBlocks(WordApp, QStringLiteral("小横梁"), 0, FXHLResultOLinesSetSet, xhl, xhlLines, false,
                           QStringLiteral("C5"), t, 1);
    QList<int> zl = MemberList(GetString(argLine.lineStr, QStringLiteral("ZLIds="), QString()));
    const bool isBL = ReportBoolean(h, QStringLiteral("IsBL="), true);
    const bool isXDL = ReportBoolean(h, QStringLiteral("IsXDL="), false);
    AddMemberIndex(zl, IntOf(h, QStringLiteral("MaxZLId1=")));
    if (isBL) {
        AddMemberIndex(zl, IntOf(h, QStringLiteral("MaxZLId2=")));
        if (!isXDL)
            AddMemberIndex(zl, IntOf(h, QStringLiteral("MaxZLId3=")));
    }
    // Main beams of section steel are reported as plain beams.
    t += WriteMemberBlocks(WordApp, isBL ? QStringLiteral("贝雷梁") : QStringLiteral("型钢纵梁"), isBL ? 1 : 0,
                           FZLResultOLinesSetSet, zl, zlLines, false, QStringLiteral("C6"), t, 1);
    QList<int> dhl = MemberList(GetString(argLine.lineStr, QStringLiteral("DHLIds="), QString()));
    AddMemberIndex(dhl, IntOf(h, QStringLiteral("MaxDHLId=")));
    t += WriteMemberBlocks(WordApp, QStringLiteral("大横梁"), 0, FDHLResultOLinesSetSet, dhl, dhlLines, false,
                           QStringLiteral("C7"), t, 1);
    WriteSteelPipeCheck(WordApp, t + 1);
    WordApp.Selection().UpdateTableOfContents();
    ShowWordDocument(WordApp);
}

int TGGBeiLeiWordEx::WriteMemberBlocks(TWordApp& wordApp, const QString& memberName, int mode,
                                       const TOlinesSetSet& memberSets, const QList<int>& memberList,
                                       const TOLines& resultLines, bool eleShow, const QString& prefix, int tableBase,
                                       int b)
{
    TWordDocument& doc = wordApp.Selection();
    auto name = [&](int n) { return prefix + QString::number(n); };
    WordGoToBookmark(wordApp, name(b));
    const TWordClip block = doc.Copy();
    int k = 0;
    const int models = std::max(0, int(memberSets.size()) - 1);
    for (int i = 1; i < memberList.size(); ++i) {
        const int index = memberList[i];
        if (index < 1 || index > models)
            continue;
        int first = 0, last = 0;
        if (k > 0) {
            WordGoToBookmark(wordApp, name(b + 1));
            doc.DeleteBookmark(name(b + 1));
            first = doc.Paste(block);
            last = first + int(block.Blocks.size()) - 1;
            WordGoToBookmark(wordApp, name(b + 2));
            doc.RestartNumbering();
        } else {
            const TWordBookmark& m = doc.Bookmarks()[doc.BookmarkIndex(name(b))];
            first = m.FirstBlock;
            last = m.LastBlock;
        }
        // Whatever the block's text leaves of its bookmarks goes at the end
        // of the block, so that the next pasted copy brings its own.
        struct TStale
        {
            TWordDocument& Doc;
            int First, Last;
            QStringList Keep;
            ~TStale()
            {
                QStringList stale;
                for (const TWordBookmark& m : Doc.Bookmarks())
                    if (m.FirstBlock >= First && m.LastBlock <= Last && !Keep.contains(m.Name))
                        stale.append(m.Name);
                for (const QString& n : stale)
                    Doc.DeleteBookmark(n);
            }
        } stale{doc, first, last, {name(b), name(b + 1)}};
        doc.DeleteBookmark(name(b + 2));
        const TLine line = index < resultLines.size() ? resultLines[index] : TLineHelper::GetDefaultLine();
        const QString& r = line.lineStr;
        WordGoToBookmark(wordApp, name(b + 3));
        WordTypeText(wordApp, QStringLiteral("第%1根%2计算").arg(IntOf(r, QStringLiteral("Id="))).arg(memberName));
        if (doc.BookmarkIndex(name(b + 3)) >= 0)
            doc.DeleteBookmark(name(b + 3));
        ++k;
        const int table = tableBase + k;
        WriteBeamCheckSection(wordApp, memberSets[index], line, eleShow, prefix, table, b + 4, mode);
        auto cell = [&](int row, int col, const QString& text) { doc.SetCellText(table - 1, row - 1, col - 1, text); };
        auto deleteAt = [&](int n) {
            WordGoToBookmark(wordApp, name(n));
            doc.DeleteSelection();
        };
        if (mode != 1) {
            if (prefix == QLatin1String("C6")) {
                // A section-steel main beam in the Bailey block: its stress,
                // shear and deflection rows, without the Bailey texts.
                cell(2, 1, QStringLiteral("正应力(MPa)"));
                cell(3, 1, QStringLiteral("剪应力(MPa)"));
                cell(4, 1, QStringLiteral("挠度"));
                deleteAt(b + 10);
                deleteAt(b + 12);
                doc.DeleteRow(table - 1, 4);
            }
            continue;
        }
        if (ReportBoolean(r, QStringLiteral("IsXDL="), false)) {
            deleteAt(b + 10);
            deleteAt(b + 12);
            cell(2, 1, QStringLiteral("最大弯矩(kN·m)"));
            cell(3, 1, QStringLiteral("最大剪力(kN)"));
            WordGoToBookmark(wordApp, name(b + 11));
            const int row = doc.SelectedCell(nullptr).first;
            doc.DeleteRow(table - 1, row);
            cell(2, 2, F3(std::abs(NumberOf(r, QStringLiteral("MMax=")))));
            cell(2, 3, F3(NumberOf(r, QStringLiteral("RMMax="))));
            SetVerdictCell(wordApp, table, 2, 4, ReportBoolean(r, QStringLiteral("IsCheckM="), false));
            cell(3, 2, F3(std::abs(NumberOf(r, QStringLiteral("QMax=")))));
            cell(3, 3, F3(NumberOf(r, QStringLiteral("RQMax="))));
            SetVerdictCell(wordApp, table, 3, 4, ReportBoolean(r, QStringLiteral("IsCheckQ="), false));
            // The deflection row keeps its label and gets the member's
            // deflection check where one was made; the equivalent beam's
            // check of moment and shear alone has none, and the row goes.
            if (GetString(r, QStringLiteral("VMax=")).isEmpty()) {
                doc.DeleteRow(table - 1, 3);
            } else {
                cell(4, 2, QStringLiteral("1/") + F3(std::abs(NumberOf(r, QStringLiteral("VMax=")))));
                cell(4, 3, QStringLiteral("1/") + F3(NumberOf(r, QStringLiteral("RVMax="))));
                SetVerdictCell(wordApp, table, 4, 4, ReportBoolean(r, QStringLiteral("IsCheckV="), false));
            }
        } else {
            for (int n = 1; n <= 3; ++n) {
                cell(n + 1, 2, F3(std::abs(NumberOf(r, QStringLiteral("NMax%1=").arg(n)))));
                cell(n + 1, 3, F3(NumberOf(r, QStringLiteral("RNMax%1=").arg(n))));
                SetVerdictCell(wordApp, table, n + 1, 4, ReportBoolean(r, QStringLiteral("IsCheckN%1=").arg(n), false));
            }
            cell(5, 2, QStringLiteral("1/") + F3(std::abs(NumberOf(r, QStringLiteral("VMax=")))));
            cell(5, 3, QStringLiteral("1/") + F3(NumberOf(r, QStringLiteral("RVMax="))));
            SetVerdictCell(wordApp, table, 5, 4, ReportBoolean(r, QStringLiteral("IsCheckV="), false));
        }
    }
    return k;
}

void TGGBeiLeiWordEx::WriteSteelPipeCheck(TWordApp& wordApp, int tableIndex)
{
    PipeTableIndex = tableIndex;
    TWordDocument& doc = wordApp.Selection();
    const TOLines head = FResultOLinesSet.value(1);
    const QString h = head.size() > 1 ? head[1].lineStr : QString();
    const int g1 = IntOf(h, QStringLiteral("MaxGGId1=")), g2 = IntOf(h, QStringLiteral("MaxGGId2="));
    // The governing pipe is written when it names a pipe of the results;
    // else the passage says which numbers name none.
    if (g1 < 1 || g1 >= FGGResultOLinesSet.size() || g2 < 1 || g2 >= FGGResultOLinesSet[g1].size()) {
        WordGoToBookmark(wordApp, QStringLiteral("C80"));
        doc.DeleteSelection();
        WordTypeText(
            wordApp,
            QStringLiteral("最不利钢管立柱编号%1-%2超出钢管立柱计算结果范围（共%3组），无法列出其稳定验算过程。\r\n")
                .arg(g1)
                .arg(g2)
                .arg(std::max(0, int(FGGResultOLinesSet.size()) - 1)));
    } else {
        const TLine& p = FGGResultOLinesSet[g1][g2];
        const QString& in = p.lineStr;
        const QString& out = p.pageName;
        auto type = [&](const char* bookmark, const QString& text) {
            WordGoToBookmark(wordApp, QString::fromUtf8(bookmark));
            WordTypeText(wordApp, text);
        };
        auto fraction = [&](const char* bookmark, const QString& num, const QString& den) {
            WordGoToBookmark(wordApp, QString::fromUtf8(bookmark));
            doc.DeleteSelection();
            WordAddMathZone(wordApp);
            WordAddFraction(wordApp, num, den);
        };
        type("C81", QStringLiteral("%1-%2").arg(g1).arg(g2));
        type("C82", F3(NumberOf(in, QStringLiteral("N="))));
        type("C83", F3(NumberOf(in, QStringLiteral("L="))));
        fraction("C84", R3(in, QStringLiteral("SecIx=")), R3(in, QStringLiteral("SecA=")));
        type("C85", R3(in, QStringLiteral("SecRx=")));
        fraction("C86", R3(in, QStringLiteral("SecIy=")), R3(in, QStringLiteral("SecA=")));
        type("C87", R3(in, QStringLiteral("SecRy=")));
        type("C89", R3(in, QStringLiteral("SecR=")));
        fraction("C810", R3(in, QStringLiteral("L=")) + QStringLiteral("×1000"), R3(in, QStringLiteral("SecR=")));
        type("C811", R3(out, QStringLiteral("Lmd=")));
        type("C812", R3(out, QStringLiteral("Fai=")));
        fraction("C813", R3(in, QStringLiteral("N=")) + QStringLiteral("×1000"),
                 R3(out, QStringLiteral("Fai=")) + QStringLiteral("×") + R3(in, QStringLiteral("SecA=")));
        const bool pass = ReportBoolean(out, QStringLiteral("IsCheckXgm="), false);
        type("C814", R3(out, QStringLiteral("Xgm=")) + QStringLiteral("MPa") +
                         (pass ? QStringLiteral(" <") : QStringLiteral(" >")) + R3(in, QStringLiteral("RXgm=")) +
                         QStringLiteral("MPa"));
        WordGoToBookmark(wordApp, QStringLiteral("C815"));
        doc.Font.Color = WordColorOfIndex(pass ? 11 : 6);
        doc.Font.Bold = !doc.Font.Bold;
        doc.Font.Italic = !doc.Font.Italic;
        WordTypeText(wordApp, pass ? QStringLiteral("符合要求") : QStringLiteral("不符合要求"));
    }
    TOLines pipes;
    for (int i = 1; i < FGGResultOLinesSet.size(); ++i)
        for (int k = 1; k < FGGResultOLinesSet[i].size(); ++k)
            pipes.append(FGGResultOLinesSet[i][k]);
    const int t = tableIndex - 1;
    if (pipes.size() > 1)
        doc.InsertRowsBelow(t, 1, int(pipes.size()) - 1);
    for (int k = 0; k < pipes.size(); ++k) {
        const QString& in = pipes[k].lineStr;
        const QString& out = pipes[k].pageName;
        const int row = k + 1;
        doc.SetCellText(
            t, row, 0,
            QStringLiteral("%1-%2").arg(IntOf(in, QStringLiteral("Id1="))).arg(IntOf(in, QStringLiteral("Id2="))));
        doc.SetCellText(t, row, 1, F3(NumberOf(in, QStringLiteral("N="))));
        doc.SetCellText(t, row, 2, F3(NumberOf(in, QStringLiteral("L="))));
        doc.SetCellText(t, row, 3, F3(NumberOf(out, QStringLiteral("Lmd="))));
        doc.SetCellText(t, row, 4, F3(NumberOf(out, QStringLiteral("Fai="))));
        doc.SetCellText(t, row, 5, F3(NumberOf(out, QStringLiteral("Xgm="))));
        SetVerdictCell(wordApp, tableIndex, row + 1, 7, ReportBoolean(out, QStringLiteral("IsCheckXgm="), false));
    }
}
