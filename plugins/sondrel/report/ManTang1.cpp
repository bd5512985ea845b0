#include "ManTang1.h"

#include "SondrelTemplates.h"
#include "WordReportP.h"

#include "records/GEOUnit.h"
#include "records/NumberText.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"

#include <QDate>
#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace {

int KindOf(const TOLines& o) { return o.size() > 1 ? o[1].LineGroupUseType : o.isEmpty() ? 0 : o[0].LineGroupUseType; }

double NumberOf(const QString& text, const QString& key) { return ReportNumber(text, key); }

TOLines OneLineObject(const TLine& line) { return TOLines{TLine(), line}; }

void SetKeys(TOLinesSet& set, const QList<std::pair<QString, double>>& keys)
{
    for (int i = 1; i < set.size(); ++i) {
        if (KindOf(set[i]) != kEleObjectKind)
            continue;
        for (TLine& line : set[i])
            for (const auto& [key, value] : keys)
                SetLineValue(line, key, value);
    }
}

} // namespace

TManTangWordEx::TManTangWordEx() : TJwService() { ClearData(); }

void* TManTangWordEx::QueryInterface(const QUuid& iid)
{
    return iid == IManTangWord::IID ? static_cast<IManTangWord*>(this) : TJwService::QueryInterface(iid);
}

void TManTangWordEx::ClearData()
{
    FArgLine = TLineHelper::GetDefaultLine();
    FDMResultLine = TLineHelper::GetDefaultLine();
    FXLResultLine = TLineHelper::GetDefaultLine();
    FDLResultLine = TLineHelper::GetDefaultLine();
    for (TOLines* o : {&FDMSecOlines, &FXLSecOLines, &FDLSecOLines, &FLGSecOLines})
        o->clear();
    for (TOLinesSet* s : {&FLGVerOlinesSet, &FZFMVerOLinesSet, &FBZOLinesSet, &FDMResultOLinesSet, &FXLResultOLinesSet,
                          &FDLResultOLinesSet, &FLGResultOlinesSet})
        s->clear();
}

void TManTangWordEx::LoadResultOlinesSetSet(const TOlinesSetSet& r)
{
    auto set = [&](int i) { return i < r.size() ? r[i] : TOLinesSet(); };
    auto object = [&](int s, int o) { return o < set(s).size() ? set(s)[o] : TOLines(); };
    auto firstLine = [&](int s) {
        const TOLines o = object(s, 1);
        return o.size() > 1 ? o[1] : TLineHelper::GetDefaultLine();
    };
    FArgLine = firstLine(1);
    FDMSecOlines = object(1, 2);
    FXLSecOLines = object(1, 3);
    FDLSecOLines = object(1, 4);
    FLGSecOLines = object(1, 5);
    FLGVerOlinesSet = set(2);
    FZFMVerOLinesSet = set(3);
    FBZOLinesSet = set(4);
    FDMResultOLinesSet = set(5);
    FDMResultLine = firstLine(6);
    FXLResultOLinesSet = set(7);
    FXLResultLine = firstLine(8);
    FDLResultOLinesSet = set(9);
    FDLResultLine = firstLine(10);
    FLGResultOlinesSet = set(11);
}

void TManTangWordEx::BindHostServices()
{
    const QString common = QStringLiteral("/Services/CommonService");
    const QString graphics = QStringLiteral("/Services/GraphicsService");
    const QString element = QStringLiteral("/Services/Safe/Element");
    FComSrv = GetServiceByPathAndIID<ICommonService>(common);
    FGrpSrv = GetServiceByPathAndIID<IGraphicsService>(graphics);
    FEleSrv = GetServiceByPathAndIID<IElement>(element);
    // The sections use all three; a missing one stops the report before a
    // document is made.
    for (const auto& [ok, path] :
         {std::pair{bool(FComSrv), common}, std::pair{bool(FGrpSrv), graphics}, std::pair{bool(FEleSrv), element}})
        if (!ok)
            throw TarvolaError(QStringLiteral("未找到服务%1").arg(path));
}

void TManTangWordEx::ExportToWord(TLine& argLine, TOlinesSetSet& resultOlinesSetSet)
{
    LoadResultOlinesSetSet(resultOlinesSetSet);
    BindHostServices();
    const bool isFirstHeng = ReportBoolean(FArgLine.lineStr, QStringLiteral("IsFirstHeng="), false);
    const bool eleShow = std::trunc(NumberOf(argLine.lineStr, QStringLiteral("EleShow="))) == 1;
    const QString name =
        GetString(argLine.lineStr, QStringLiteral("MTFileName="), QString::fromUtf8(kManTangTemplateName));
    const QString templ = GetHostAppPath() + name;
    const bool openFile = ReportBoolean(argLine.lineStr, QStringLiteral("OpenFile="), true);
    if (openFile) {
        StartWordWithVersionCheck(WordApp, OpenReportTemplate(templ));
        WordGoToBookmark(WordApp, QStringLiteral("BTime"));
        WordTypeText(WordApp, GetChineseDateText(QDate::currentDate()));
    } else if (!WordApp.Document) {
        throw TarvolaError(QStringLiteral("没有打开的Word文档"));
    }
    WriteLayoutSection(WordApp);
    WriteMaterialSection(WordApp);
    WriteLoadSection(WordApp);
    WriteBeamCheckSection(WordApp, FDMResultOLinesSet, FDMResultLine, eleShow, QStringLiteral("B5"), 4, 1, 0);
    if (isFirstHeng) {
        WriteBeamCheckSection(WordApp, FDLResultOLinesSet, FDLResultLine, eleShow, QStringLiteral("B6"), 5, 1, 0);
        WriteBeamCheckSection(WordApp, FXLResultOLinesSet, FXLResultLine, eleShow, QStringLiteral("B7"), 6, 1, 0);
    } else {
        WriteBeamCheckSection(WordApp, FXLResultOLinesSet, FXLResultLine, eleShow, QStringLiteral("B6"), 5, 1, 0);
        WriteBeamCheckSection(WordApp, FDLResultOLinesSet, FDLResultLine, eleShow, QStringLiteral("B7"), 6, 1, 0);
    }
    WriteLiGanSection(WordApp, argLine);
    WordApp.Selection().UpdateTableOfContents();
    if (openFile)
        ShowWordDocument(WordApp);
    if (ReportBoolean(argLine.lineStr, QStringLiteral("ClearData="), true))
        ClearData();
}

TBeamPictureSize BeamPictureSize(const TOLinesSet& model)
{
    bool any = false;
    double left = 0, right = 0, bottom = 0, top = 0;
    for (int i = 1; i < model.size(); ++i) {
        if (KindOf(model[i]) != kEleObjectKind)
            continue;
        for (int k = 1; k < model[i].size(); ++k)
            for (const TUserDefPoint3D& p : model[i][k].Points) {
                if (!any) {
                    left = right = p.X;
                    bottom = top = p.Y;
                    any = true;
                }
                left = std::min(left, p.X);
                right = std::max(right, p.X);
                bottom = std::min(bottom, p.Y);
                top = std::max(top, p.Y);
            }
    }
    const double w = right - left, h = top - bottom;
    constexpr int kMaxHeight = 1800;
    TBeamPictureSize s;
    s.U = w / 900;
    if (w < 1e-9 && h > 0.01) {
        // Only vertical elements: the height sets the scale.
        s.W = 400;
        s.H = 900;
        s.U = h / 600;
    } else if (h > 0.01) {
        // h / u with u = w / 900, computed without the rounding of u, so that
        // a model 12 wide and 3 high gets its 225 pixels.
        s.H = int(std::trunc(h * 900 / w + 1e-9)) + 300;
        if (s.H > kMaxHeight) {
            // A tall model keeps a picture of bounded height.
            s.H = kMaxHeight;
            s.U = h / (kMaxHeight - 300);
        }
    } else if (s.U * 50 >= 0.2) {
        s.H = 300;
    } else {
        s.U = w / 400;
        s.W = 400;
        s.H = 250;
    }
    return s;
}

void TManTangWordEx::WriteBeamCheckSection(TWordApp& wordApp, const TOLinesSet& resultOlinesSet,
                                           const TLine& resultLine, bool eleShow, const QString& bookmarkPrefix,
                                           int tableIndex, int firstBookmarkNo, int mode)
{
    TOLinesSet s = resultOlinesSet;
    TOLines labels, rest;
    for (int kind : {kArrowKind, kTextLineKind})
        for (int i = 1; i < s.size(); ++i)
            if (KindOf(s[i]) == kind)
                for (int k = 1; k < s[i].size(); ++k)
                    (mode != 1 || s[i][k].tag1 == 4 ? labels : rest).append(s[i][k]);
    for (int i = int(s.size()) - 1; i >= 1; --i)
        if (const int kind = KindOf(s[i]); kind == kArrowKind || kind == kTextLineKind || kind == kDrawGridKind)
            s.removeAt(i);
    const TBeamPictureSize size = BeamPictureSize(s);
    const double u = size.U;
    int k = 0;
    auto picture = [&](TOLinesSet& set, const QList<std::pair<QString, double>>& keys, int top, int bottom,
                       bool sameBookmark = false) {
        if (!sameBookmark)
            WordGoToBookmark(wordApp, bookmarkPrefix + QString::number(firstBookmarkNo + k));
        SetKeys(set, keys);
        const QString file = GetTempBmpFileName();
        TLine view;
        try {
            FGrpSrv->GetBmpToFileEx(file, set, size.W, size.H, view, true, 1.1, 50, 50, top, bottom);
        } catch (...) {
            QFile::remove(file);
            throw;
        }
        WordAddPicture(wordApp, file);
    };
    QList<std::pair<QString, double>> keys0{{QStringLiteral("fdIndex="), 0}, {QStringLiteral("elementMark="), 0}};
    if (eleShow)
        keys0.prepend({QStringLiteral("fdMark="), 2});
    picture(s, keys0, 70, 20);
    ++k;
    for (int i = int(s.size()) - 1; i >= 1; --i)
        if (const int kind = KindOf(s[i]);
            kind == kDimensionKind || kind == kJointLoadKind || kind == kDistributedLoadKind)
            s.removeAt(i);
    picture(s,
            {{QStringLiteral("fdIndex="), 3},
             {QStringLiteral("Ofs="), 60 * u},
             {QStringLiteral("Ofsw="), 20 * u},
             {QStringLiteral("Ofsh="), 20 * u},
             {QStringLiteral("maxH="), 40 * u},
             {QStringLiteral("elementMark="), 5}},
            50, 90);
    ++k;
    picture(s, {{QStringLiteral("fdIndex="), 2}, {QStringLiteral("elementMark="), 4}}, 50, 90);
    ++k;
    if (mode != 1) {
        picture(s, {{QStringLiteral("fdIndex="), 3}, {QStringLiteral("elementMark="), 9}}, 50, 90);
    } else {
        picture(s, {{QStringLiteral("fdIndex="), 1}, {QStringLiteral("elementMark="), 3}}, 50, 90);
        TOLinesSet withRest = s;
        for (const TLine& l : rest)
            withRest.append(OneLineObject(l));
        picture(withRest, {{QStringLiteral("fdIndex="), 0}, {QStringLiteral("elementMark="), 0}}, 50, 20, true);
    }
    ++k;
    TOLinesSet withLabels = s;
    for (const TLine& l : labels)
        withLabels.append(OneLineObject(l));
    picture(withLabels, {{QStringLiteral("fdIndex="), 0}, {QStringLiteral("elementMark="), 6}}, 50, 20);
    ++k;
    TOLinesSet withReactions = s;
    const TOLines reactions = FEleSrv->ExtractVerSupReactionForceOlines(s, 70 * u);
    for (int i = 1; i < reactions.size(); ++i)
        withReactions.append(OneLineObject(reactions[i]));
    picture(withReactions, {{QStringLiteral("fdIndex="), 0}, {QStringLiteral("elementMark="), 0}}, 50, 90);

    TWordDocument& doc = wordApp.Selection();
    const QString& r = resultLine.lineStr;
    const int t = tableIndex - 1;
    auto cell = [&](int row, int col, const QString& text) { doc.SetCellText(t, row - 1, col - 1, text); };
    cell(2, 2, FormatFixed(std::abs(NumberOf(r, QStringLiteral("CigmaMax="))), 3));
    cell(2, 3, FormatFixed(NumberOf(r, QStringLiteral("RCigmaMax=")), 3));
    SetVerdictCell(wordApp, tableIndex, 2, 4, ReportBoolean(r, QStringLiteral("IsCheckCigma="), false));
    cell(3, 2, FormatFixed(std::abs(NumberOf(r, QStringLiteral("QtMax="))), 3));
    cell(3, 3, FormatFixed(NumberOf(r, QStringLiteral("RQtMax=")), 3));
    SetVerdictCell(wordApp, tableIndex, 3, 4, ReportBoolean(r, QStringLiteral("IsCheckQt="), false));
    cell(4, 2, QStringLiteral("1/") + FormatFixed(std::abs(NumberOf(r, QStringLiteral("VMax="))), 3));
    cell(4, 3, QStringLiteral("1/") + FormatFixed(NumberOf(r, QStringLiteral("RVMax=")), 3));
    SetVerdictCell(wordApp, tableIndex, 4, 4, ReportBoolean(r, QStringLiteral("IsCheckV="), false));
}

QList<int> TManTangWordEx::ReportedPoles(const QString& argText, int governing, int poleCount)
{
    QList<int> list;
    for (int i = 0;; ++i) {
        const QString v = GetString(argText, QStringLiteral("Ids.%1=").arg(i), QStringLiteral("AAA"));
        if (v == QLatin1String("AAA"))
            break;
        bool ok = false;
        const int n = v.trimmed().toInt(&ok);
        list.append(ok ? n : 0);
    }
    if (!list.contains(governing))
        list.append(governing);
    std::sort(list.begin(), list.end());
    // The list holds pole numbers only: the placeholder 0 some callers put
    // first, and numbers naming no pole, are passed over; the smallest
    // chosen pole is reported like the others.
    QList<int> poles;
    for (int n : list)
        if (n >= 1 && n <= poleCount)
            poles.append(n);
    return poles;
}

void TManTangWordEx::WriteLiGanSection(TWordApp& wordApp, const TLine& argLine)
{
    TWordDocument& doc = wordApp.Selection();
    const bool isJiChu = ReportBoolean(argLine.lineStr, QStringLiteral("IsJiChu="), true);
    FPoleArgText = argLine.lineStr;
    const int poleCount = std::max(0, int(FLGResultOlinesSet.size()) - 1);
    const TOLines pole1 = poleCount > 0 ? FLGResultOlinesSet[1] : TOLines();
    const int governing = pole1.size() > 1 ? int(std::trunc(NumberOf(pole1[1].pageName, QStringLiteral("MaxId=")))) : 0;
    const QList<int> poles = ReportedPoles(argLine.lineStr, governing, poleCount);

    WordGoToBookmark(wordApp, QStringLiteral("B81"));
    const TWordClip block = doc.Copy();
    const QString blockName = QStringLiteral("B81"), nextName = QStringLiteral("B826");
    for (int i = 0; i < poles.size(); ++i) {
        int first = 0, last = 0;
        if (i == 0) {
            const TWordBookmark& b = doc.Bookmarks()[doc.BookmarkIndex(blockName)];
            first = b.FirstBlock;
            last = b.LastBlock;
        } else {
            WordGoToBookmark(wordApp, nextName);
            doc.DeleteBookmark(nextName);
            first = doc.Paste(block);
            last = first + int(block.Blocks.size()) - 1;
            WordGoToBookmark(wordApp, QStringLiteral("B827"));
            doc.RestartNumbering();
            doc.SetCursorParagraphIndents(2, 1);
        }
        doc.DeleteBookmark(QStringLiteral("B827"));
        WritePoleText(wordApp, poles[i]);
        // The text removes passages of the block: it now ends at "B826".
        if (const int next = doc.BookmarkIndex(nextName); next >= 0)
            last = doc.Bookmarks()[next].FirstBlock;
        // Whatever the block's text left of its bookmarks goes, so that the
        // names of the next pasted copy reach that copy.
        QStringList stale;
        for (const TWordBookmark& m : doc.Bookmarks())
            if (m.FirstBlock >= first && m.LastBlock <= last && m.Name != blockName && m.Name != nextName)
                stale.append(m.Name);
        for (const QString& name : stale)
            doc.DeleteBookmark(name);
    }
    if (!isJiChu) {
        WordGoToBookmark(wordApp, QStringLiteral("D2"));
        doc.DeleteSelectedColumn();
    }
    WritePoleSummary(wordApp, isJiChu);
}
