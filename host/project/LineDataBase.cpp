#include "LineDataBase.h"

#include "services/HostVersion.h"
#include "persist/ColorText.h"
#include "persist/OlinesStream.h"
#include "records/ParallelFor.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"

#include <QFileInfo>
#include <QHash>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <atomic>
#include <cmath>
#include <cstring>
#include <sqlite3.h>
#include <string_view>

namespace {

const QString kFormatError = QStringLiteral("工程文件格式错误，请重新选择文件");

const char* const kPersistentLineColumns =
    "ID Integer PRIMARY KEY, LineColor Integer, LineStyle Integer, LineWidth Integer, ControlValue Integer, "
    "StartPointX float, StartPointY float, StartPointZ float, EndPointX float, EndPointY float, EndPointZ float, "
    "CertenPointX float, CertenPointY float, CertenPointZ float, R float, LineGroupXh Integer, LineType Integer, "
    "LineGroupUseType Integer, LineGroupTag Integer, tag1 Integer, tag2 Integer, tagD float, lsSelected Boolean, "
    "lsDeleted Boolean, lsCopied Boolean, LineStr Text, MinX float, MinY float, MaxX float, MaxY float";

const char* const kPersistentLineNames =
    "LineColor, LineStyle, LineWidth, ControlValue, StartPointX, StartPointY, StartPointZ, EndPointX, EndPointY, "
    "EndPointZ, CertenPointX, CertenPointY, CertenPointZ, R, LineGroupXh, LineType, LineGroupUseType, LineGroupTag, "
    "tag1, tag2, tagD, lsSelected, lsDeleted, lsCopied, LineStr";

const char* const kPageColumns =
    "LineNumber Integer PRIMARY KEY, Pagename string, Color string, LineStyle string, LineWidth Integer, "
    "Dotsize Integer, Point1X float, Point1Y float, Point1Pr float, Point2X float, Point2Y float, Point2Pr float, "
    "PointOX float, PointOY float, ArcR float, LineGroupXh Integer, LineGroupUseType Integer, LineGroupTag Integer, "
    "LineTag1 Integer, LineTag2 Integer, LineTagD Float, LineString string, lsSelected Boolean, lsDeleted Boolean, "
    "lsCopied Boolean";

const char* const kPageInsert =
    "(Pagename, Color, LineStyle, LineWidth, Dotsize, Point1X, Point1Y, Point1Pr, Point2X, Point2Y, Point2Pr, "
    "PointOX, PointOY, ArcR, LineGroupXh, LineGroupUseType, LineGroupTag, LineTag1, LineTag2, LineTagD, LineString, "
    "lsSelected, lsDeleted, lsCopied) VALUES (:pagename, :color, :linestyle, :linewidth, :dotsize, :point1x, "
    ":point1y, :point1pr, :point2x, :point2y, :point2pr, :pointox, :pointoy, :arcr, :linegroupxh, "
    ":linegroupusetype, :linegrouptag, :linetag1, :linetag2, :linetagd, :linestring, :lsselected, :lsdeleted, "
    ":lscopied)";

// Columns read back, in the order the readers take them: the statement names
// them, so a table whose columns are stored in another order reads the same.
const char* const kPersistentLineSelect =
    "ID, LineColor, LineStyle, LineWidth, ControlValue, StartPointX, StartPointY, StartPointZ, EndPointX, EndPointY, "
    "EndPointZ, CertenPointX, CertenPointY, CertenPointZ, R, LineGroupXh, LineType, LineGroupUseType, LineGroupTag, "
    "tag1, tag2, tagD, lsSelected, lsDeleted, lsCopied, LineStr";

const char* const kPageSelect =
    "LineNumber, Pagename, Color, LineStyle, LineWidth, Dotsize, Point1X, Point1Y, Point1Pr, Point2X, Point2Y, "
    "Point2Pr, PointOX, PointOY, ArcR, LineGroupXh, LineGroupUseType, LineGroupTag, LineTag1, LineTag2, LineTagD, "
    "LineString, lsSelected, lsDeleted, lsCopied";

const QString kSuffix = QStringLiteral("[?]");

// Virtual-machine steps one statement may take before it is given up: far
// more than reading or writing any real project needs.
constexpr int64_t kDefaultOperationBudget = 2'000'000'000;
constexpr int kProgressInterval = 1000;
std::atomic<int64_t> g_operationBudget{kDefaultOperationBudget};
// Steps of the statement running on this thread (a connection is used by
// one thread at a time).
thread_local int64_t t_operations = 0;

int progressHandler(void*)
{
    t_operations += kProgressInterval;
    return t_operations > g_operationBudget.load(std::memory_order_relaxed) ? 1 : 0;
}

void startBudget() { t_operations = 0; }

QString quoteIdent(const QString& name)
{
    QString n = name;
    n.replace(QChar('"'), QStringLiteral("\"\""));
    return QChar('"') + n + QChar('"');
}

QString pageTable(int n) { return QStringLiteral("Page%1").arg(n); }

[[noreturn]] void raiseDb(sqlite3* db, int rc)
{
    const int code = rc & 0xFF;
    // An interrupted statement ran out of its budget: only a hostile or
    // damaged file makes a statement run that long.
    if (code == SQLITE_NOTADB || code == SQLITE_CORRUPT || code == SQLITE_INTERRUPT)
        throw TarvolaError(kFormatError);
    throw TarvolaError(
        QStringLiteral("数据库错误：%1").arg(QString::fromUtf8(db ? sqlite3_errmsg(db) : sqlite3_errstr(rc))));
}

double finite(double v)
{
    if (!std::isfinite(v))
        throw TarvolaError(QStringLiteral("数据中含有无效数值（非数或无穷大），无法保存"));
    return v;
}

// One prepared statement; binds by position from 1, reads columns from 0.
class Stmt
{
public:
    Stmt(sqlite3* db, const QString& sql) : m_db(db)
    {
        const QByteArray s = sql.toUtf8();
        const int rc = sqlite3_prepare_v2(db, s.constData(), int(s.size()), &m_st, nullptr);
        if (rc != SQLITE_OK)
            raiseDb(db, rc);
        startBudget();
    }
    ~Stmt() { sqlite3_finalize(m_st); }
    Stmt(const Stmt&) = delete;
    Stmt& operator=(const Stmt&) = delete;

    void bind(int i, int64_t v) { sqlite3_bind_int64(m_st, i, v); }
    void bind(int i, int v) { sqlite3_bind_int64(m_st, i, v); }
    void bind(int i, bool v) { sqlite3_bind_int(m_st, i, v ? 1 : 0); }
    void bind(int i, double v) { sqlite3_bind_double(m_st, i, finite(v)); }
    // The text must outlive the step.
    void bind(int i, const QString& v)
    {
        const void* p = v.isNull() ? static_cast<const void*>(u"") : static_cast<const void*>(v.utf16());
        sqlite3_bind_text16(m_st, i, p, int(v.size() * 2), SQLITE_STATIC);
    }
    // UTF-8 text; the bytes must outlive the step.
    void bindUtf8(int i, const QByteArray& b)
    {
        sqlite3_bind_text(m_st, i, b.constData(), int(b.size()), SQLITE_STATIC);
    }
    void bindUtf8(int i, const char* text) { sqlite3_bind_text(m_st, i, text, -1, SQLITE_STATIC); }
    void bindBlob(int i, const QByteArray& b)
    {
        sqlite3_bind_blob(m_st, i, b.isNull() ? "" : b.constData(), int(b.size()), SQLITE_STATIC);
    }
    // True while a row is available.
    bool step()
    {
        const int rc = sqlite3_step(m_st);
        if (rc == SQLITE_ROW)
            return true;
        if (rc == SQLITE_DONE)
            return false;
        raiseDb(m_db, rc);
    }
    void run()
    {
        step();
        reset();
    }
    // Runs a statement whose every parameter is bound again before the
    // next run.
    void insert()
    {
        step();
        sqlite3_reset(m_st);
        startBudget();
    }
    void reset()
    {
        sqlite3_reset(m_st);
        sqlite3_clear_bindings(m_st);
        startBudget();
    }
    int64_t i64(int c) const { return sqlite3_column_int64(m_st, c); }
    int i32(int c) const { return int(sqlite3_column_int64(m_st, c)); }
    bool b(int c) const { return sqlite3_column_int64(m_st, c) != 0; }
    double d(int c) const
    {
        const double v = sqlite3_column_double(m_st, c);
        if (!std::isfinite(v))
            throw TarvolaError(kFormatError);
        return v;
    }
    QString text(int c) const
    {
        const void* p = sqlite3_column_text16(m_st, c);
        if (!p)
            return {};
        return QString::fromUtf16(static_cast<const char16_t*>(p), sqlite3_column_bytes16(m_st, c) / 2);
    }
    // The column's UTF-8 bytes (null for a null column), valid until the next step.
    const char* utf8(int c, int& bytes) const
    {
        const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(m_st, c));
        bytes = p ? sqlite3_column_bytes(m_st, c) : 0;
        return p;
    }
    QByteArray blob(int c) const
    {
        const void* p = sqlite3_column_blob(m_st, c);
        return p ? QByteArray(static_cast<const char*>(p), sqlite3_column_bytes(m_st, c)) : QByteArray();
    }

private:
    sqlite3* m_db;
    sqlite3_stmt* m_st = nullptr;
};

// A transaction that rolls back unless committed.
class Transaction
{
public:
    explicit Transaction(sqlite3* db) : m_db(db)
    {
        const int rc = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK)
            raiseDb(db, rc);
    }
    ~Transaction()
    {
        if (!m_done)
            sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    void commit()
    {
        const int rc = sqlite3_exec(m_db, "COMMIT", nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK)
            raiseDb(m_db, rc);
        m_done = true;
    }

private:
    sqlite3* m_db;
    bool m_done = false;
};

// ---- persistent line rows (WindowData layout) ------------------------------

void bindPersistentLine(Stmt& st, const TMyLine& l)
{
    const auto& s = l.StartPoint();
    const auto& e = l.EndPoint();
    const auto& c = l.CertenPoint();
    int i = 1;
    st.bind(i++, int(l.LineColor));
    st.bind(i++, int(l.LineStyle <= psCircle1 ? l.LineStyle : psSolid));
    st.bind(i++, int(l.LineWidth));
    st.bind(i++, int(l.ControlValue));
    for (double v : {s.X, s.Y, s.Z, e.X, e.Y, e.Z, c.X, c.Y, c.Z, l.R})
        st.bind(i++, v);
    st.bind(i++, int(l.LineGroupXh));
    st.bind(i++, int(l.LineType));
    st.bind(i++, int(l.LineGroupUseType));
    st.bind(i++, int(l.LineGroupTag));
    st.bind(i++, int(l.Tag1));
    st.bind(i++, int(l.Tag2));
    st.bind(i++, l.TagD);
    st.bind(i++, l.lsSelected);
    st.bind(i++, l.lsDeleted);
    st.bind(i++, l.lsCopied);
}

// Reads columns 2..26 (0-based 1..25) of a row.
TMyLine readPersistentLine(const Stmt& st)
{
    TMyLine l;
    l.LineColor = st.i32(1);
    const int style = st.i32(2);
    l.LineStyle = style >= 0 && style <= psCircle1 ? TLineStyle(style) : psSolid;
    l.LineWidth = st.i32(3);
    l.ControlValue = st.i32(4);
    l.SetStartPoint({st.d(5), st.d(6), st.d(7)});
    l.SetEndPoint({st.d(8), st.d(9), st.d(10)});
    l.SetCertenPoint({st.d(11), st.d(12), st.d(13)});
    l.R = st.d(14);
    l.LineGroupXh = st.i32(15);
    l.LineType = st.i32(16);
    l.LineGroupUseType = st.i32(17);
    l.LineGroupTag = st.i32(18);
    l.Tag1 = st.i32(19);
    l.Tag2 = st.i32(20);
    l.TagD = st.d(21);
    l.lsSelected = st.b(22);
    l.lsDeleted = st.b(23);
    l.lsCopied = st.b(24);
    l.LineStr = st.text(25);
    l.LineStr.chop(1); // the stored ">"
    return l;
}

// ---- page rows -------------------------------------------------------------

const char* const kStyleNames[] = {"psSolid", "psDash",   "psDot",         "psDashDot", "psDashDotDot",
                                   "psSolid", "psClear",  "psInsideFrame", "psXing",    "psPlus",
                                   "psS",     "psCircle", "psCircle1"};

// Colour texts repeat on almost every row: remember the ones read.
class ColorCache
{
public:
    TColor value(const QString& t)
    {
        auto it = m_value.find(t);
        if (it == m_value.end()) {
            TColor c = 0;
            if (!TryStringToColor(t, c))
                throw TarvolaError(kFormatError);
            it = m_value.insert(t, c);
        }
        return *it;
    }

private:
    QHash<QString, TColor> m_value;
};

// The texts of a page row's columns as they were read last: rows repeat the
// same page name, colour, style and (mostly empty) line text, so a text the
// same as the row before is taken from it without being decoded again.
class PageRowReader
{
public:
    TLine read(const Stmt& st)
    {
        TLine l;
        l.pageName = m_name.get(st, 1, [](const char* p, int n) { return textBeforeSuffix(p, n); });
        l.LineColor = m_color.get(st, 2, [this](const char* p, int n) { return m_colors.value(utf8(p, n)); });
        l.LineStyle = m_style.get(st, 3, [](const char* p, int n) { return LineStyleFromName(utf8(p, n)); });
        l.ControlValue = st.i32(4);
        l.LineWidth = st.i32(5);
        l.Points[0] = {st.d(6), st.d(7), st.d(8)};
        l.Points[1] = {st.d(9), st.d(10), st.d(11)};
        l.po = {st.d(12), st.d(13)};
        l.r = st.d(14);
        l.LineGroupXh = st.i32(15);
        l.LineGroupUseType = st.i32(16);
        l.LineGroupTag = st.i32(17);
        l.tag1 = st.i32(18);
        l.tag2 = st.i32(19);
        l.tagD = st.d(20);
        l.lineStr = m_str.get(st, 21, [](const char* p, int n) { return textBeforeSuffix(p, n); });
        l.lsSelected = st.b(22);
        l.lsDeleted = st.b(23);
        l.lsCopied = st.b(24);
        return l;
    }

private:
    // A null column reads as a null text.
    static QString utf8(const char* p, int n) { return p ? QString::fromUtf8(p, n) : QString(); }
    // The text up to the stored suffix: "[?]" is ASCII, so its first place in
    // the bytes is its first place in the text.
    static QString textBeforeSuffix(const char* p, int n)
    {
        if (!p)
            return {};
        const std::string_view bytes(p, size_t(n));
        const size_t at = bytes.find("[?]");
        return QString::fromUtf8(p, at == std::string_view::npos ? n : qsizetype(at));
    }

    template <class T>
    class Last
    {
    public:
        template <class Make>
        const T& get(const Stmt& st, int c, Make make)
        {
            int n = 0;
            const char* p = st.utf8(c, n);
            const bool same = m_valid && (p == nullptr) == m_null && n == m_bytes.size() &&
                              (n == 0 || std::memcmp(p, m_bytes.constData(), size_t(n)) == 0);
            if (!same) {
                m_value = make(p, n);
                m_bytes = QByteArray(p ? p : "", n);
                m_null = p == nullptr;
                m_valid = true;
            }
            return m_value;
        }

    private:
        T m_value{};
        QByteArray m_bytes;
        bool m_null = false, m_valid = false;
    };

    ColorCache m_colors;
    Last<QString> m_name, m_str;
    Last<TColor> m_color;
    Last<TLineStyle> m_style;
};

// ---- window data -------------------------------------------------------------

TLine TWindowData::*const kWindowLines[] = {
    &TWindowData::virtualline,
    &TWindowData::ActiveDimLine,
    &TWindowData::activeTextLine,
    &TWindowData::initialApplicationLine,
    &TWindowData::CopyRightLine,
    &TWindowData::activeLine,
    &TWindowData::workLine,
    &TWindowData::BrigeDesignLine1,
    &TWindowData::BrigeDesignLine2,
    &TWindowData::RoadCalculationLine,
    &TWindowData::Line2,
    &TWindowData::FileMimaLine,
    &TWindowData::Line12,
    &TWindowData::Line13,
    &TWindowData::Line14,
    &TWindowData::measureLine,
    &TWindowData::Line16,
    &TWindowData::Line17,
    &TWindowData::Line18,
    &TWindowData::Line19,
    &TWindowData::Line20,
    &TWindowData::Line21,
    &TWindowData::Line22,
    &TWindowData::Line23,
    &TWindowData::Line24,
    &TWindowData::Line25,
    &TWindowData::Line26,
    &TWindowData::Line27,
    &TWindowData::Line28,
    &TWindowData::Line29,
    &TWindowData::Line30,
};
static_assert(std::size(kWindowLines) == kWindowDataLines - 1);

constexpr QChar kSep5(0x0005);
constexpr QChar kTerm6(0x0006);

TMyLine windowLineToMyLine(const TLine& t)
{
    TMyLine l;
    l.LineColor = t.LineColor;
    l.LineWidth = t.LineWidth;
    l.ControlValue = t.ControlValue;
    l.SetStartPoint({t.Points[0].X, t.Points[0].Y, t.Points[0].Z});
    l.SetEndPoint({t.Points[1].X, t.Points[1].Y, t.Points[1].Z});
    l.SetCertenPoint({t.po.X, t.po.Y, 0});
    l.R = t.r;
    l.LineGroupXh = t.LineGroupXh;
    l.LineGroupUseType = t.LineGroupUseType;
    l.LineGroupTag = t.LineGroupTag;
    l.Tag1 = t.tag1;
    l.Tag2 = t.tag2;
    l.TagD = t.tagD;
    l.lsSelected = t.lsSelected;
    l.lsDeleted = t.lsDeleted;
    l.lsCopied = t.lsCopied;
    l.SetLineValue(QStringLiteral("LineStr="), t.lineStr, kSep5, kTerm6);
    l.SetLineValue(QStringLiteral("PageName="), t.pageName, kSep5, kTerm6);
    l.SetLineValue(QStringLiteral("LineStyle="), LineStyleToName(t.LineStyle), kSep5, kTerm6);
    return l;
}

TLine myLineToWindowLine(const TMyLine& l)
{
    TLine t;
    t.LineColor = l.LineColor;
    t.LineWidth = l.LineWidth;
    t.ControlValue = l.ControlValue;
    t.Points[0] = {l.StartPoint().X, l.StartPoint().Y, l.StartPoint().Z};
    t.Points[1] = {l.EndPoint().X, l.EndPoint().Y, l.EndPoint().Z};
    t.po = {l.CertenPoint().X, l.CertenPoint().Y};
    t.r = l.R;
    t.LineGroupXh = l.LineGroupXh;
    t.LineGroupUseType = l.LineGroupUseType;
    t.LineGroupTag = l.LineGroupTag;
    t.tag1 = l.Tag1;
    t.tag2 = l.Tag2;
    t.tagD = l.TagD;
    t.lsSelected = l.lsSelected;
    t.lsDeleted = l.lsDeleted;
    t.lsCopied = l.lsCopied;
    t.lineStr = l.GetLineString(QStringLiteral("LineStr="), QString(), kSep5, kTerm6);
    t.pageName = l.GetLineString(QStringLiteral("PageName="), QString(), kSep5, kTerm6);
    t.LineStyle =
        LineStyleFromName(l.GetLineString(QStringLiteral("LineStyle="), QStringLiteral("psSolid"), kSep5, kTerm6));
    return t;
}

} // namespace

QString LineStyleToName(TLineStyle style)
{
    return QString::fromLatin1(style <= psCircle1 ? kStyleNames[style] : "psSolid");
}

TLineStyle LineStyleFromName(const QString& name)
{
    static const QHash<QString, TLineStyle> names = [] {
        QHash<QString, TLineStyle> h;
        for (int i = psCircle1; i >= 0; --i)
            if (i != psDashDotDotations)
                h.insert(QString::fromLatin1(kStyleNames[i]).toLower(), TLineStyle(i));
        return h;
    }();
    return names.value(name.toLower(), psSolid);
}

TMyOLines WindowDataToOLines(const TWindowData& w)
{
    TMyOLines o;
    o.Clear();
    TMyLine& p = *o.PropertyLine();
    p.SetStartPoint({0, 0, 0});
    p.SetEndPoint({w.movePt.X, w.movePt.Y, 0});
    p.SetCertenPoint({0, 0, 0});
    auto s = [&](const char* k, const QString& v) { p.SetLineValue(QString::fromLatin1(k), v); };
    auto i = [&](const char* k, int v) { p.SetLineValue(QString::fromLatin1(k), v); };
    auto b = [&](const char* k, bool v) { p.SetLineValue(QString::fromLatin1(k), v); };
    auto f = [&](const char* k, double v) { p.SetLineValue(QString::fromLatin1(k), v, 15); };
    s("pageName=", w.pageName);
    for (const char* k :
         {"uwWidth=", "uwHeight=", "uwXmin=", "uwXMax=", "uwYmin=", "uwYmax=", "vwWidth=", "vwHeight=", "ScaleXY="})
        i(k, 0);
    i("ScaleX=", 1);
    i("ScaleY=", 2);
    for (const char* k : {"magnifyType=", "uwGridWidth=", "uwGridHeight=", "vwGridWidth=", "vwGridHeight="})
        i(k, 0);
    b("AxisVisibled=", false);
    b("GridSnapOn=", w.GridSnapOn);
    b("CharacteristicPointSnaped=", w.CharacteristicPointSnaped);
    b("isShowLineWheight=", w.isShowLineWheight);
    b("isGridPointSnapOn=", w.isGridPointSnapOn);
    b("isEndPointSnaped=", w.isEndPointSnaped);
    b("isMidPointSnaped=", w.isMidPointSnaped);
    b("isPerticularPointSnaped=", w.isPerticularPointSnaped);
    b("isTangentPointSnaped=", w.isTangentPointSnaped);
    b("isCenterPointSnaped=", w.isCenterPointSnaped);
    b("isIntersectionPointSnaped=", w.isIntersectionPointSnaped);
    b("isOrthoMode=", w.isOrthoMode);
    b("isHuanHeArclineChraterriticPointSnaped=", w.isHuanHeArclineChraterriticPointSnaped);
    f("du=", w.du);
    f("fen=", w.fen);
    f("miao=", w.miao);
    b("isVirtulIntersectionPointSnaped=", w.isVirtulIntersectionPointSnaped);
    b("isNeedClearVirtualLine=", w.isNeedClearVirtualLine);
    b("isShowDotAtLineEnd=", w.isShowDotAtLineEnd);
    b("GridVisibled=", w.GridVisibled);
    f("CopyWidth=", w.CopyWidth);
    f("CopyHeight=", w.CopyHeight);
    i("PageType=", w.PageType);
    i("Orintation=", w.Orintation);
    for (const char* k :
         {"CanvasHeight=", "CanvasWidth=", "canvasSize=", "worldOrgInCanvasX=", "worldOrgInCanvasY=", "centerX=",
          "centerY=", "MscrollBoxHorzScrollBarPosition=", "MscrollBoxVertScrollBarPosition="})
        i(k, 0);
    b("isShowLineWeight=", w.isShowLineWeight);
    f("fontSize=", w.fontSize);
    f("arrowSize=", w.arrowSize);
    f("jrSize=", w.jrSize);
    f("surpportSize=", w.surpportSize);
    f("loadShowSize=", w.loadShowSize);
    f("orthSnapedSpace=", w.orthSnapedSpace);
    i("enviromentStyleType=", w.enviromentStyleType);
    i("selectedOlinesUseType=", w.selectedOlinesUseType);
    f("steelBundleCrossSize=", w.steelBundleCrossSize);
    i("backColor=", w.backColor);
    for (TLine TWindowData::*m : kWindowLines)
        o.Add(windowLineToMyLine(w.*m));
    return o;
}

TWindowData OLinesToWindowData(const TMyOLines& o)
{
    TWindowData w;
    for (int k = 1; k < kWindowDataLines; ++k)
        if (k <= o.Count() && o.GetLine(k))
            w.*kWindowLines[k - 1] = myLineToWindowLine(*o.GetLine(k));
    const TMyLine* p = o.GetLine(0);
    if (!p)
        return w;
    auto s = [&](const char* k) { return p->GetLineString(QString::fromLatin1(k)); };
    auto i = [&](const char* k) { return p->GetLineInteger(QString::fromLatin1(k)); };
    auto b = [&](const char* k) { return p->GetLineBoolean(QString::fromLatin1(k)); };
    auto f = [&](const char* k) { return p->GetLineDouble(QString::fromLatin1(k)); };
    // The first missing or unreadable entry ends the reading: that field and
    // all later ones keep their defaults.
    try {
        w.pageName = s("pageName=");
        w.GridSnapOn = b("GridSnapOn=");
        w.CharacteristicPointSnaped = b("CharacteristicPointSnaped=");
        w.isShowLineWheight = b("isShowLineWheight=");
        w.isGridPointSnapOn = b("isGridPointSnapOn=");
        w.isEndPointSnaped = b("isEndPointSnaped=");
        w.isMidPointSnaped = b("isMidPointSnaped=");
        w.isPerticularPointSnaped = b("isPerticularPointSnaped=");
        w.isTangentPointSnaped = b("isTangentPointSnaped=");
        w.isCenterPointSnaped = b("isCenterPointSnaped=");
        w.isIntersectionPointSnaped = b("isIntersectionPointSnaped=");
        w.isOrthoMode = b("isOrthoMode=");
        w.isHuanHeArclineChraterriticPointSnaped = b("isHuanHeArclineChraterriticPointSnaped=");
        w.du = f("du=");
        w.fen = f("fen=");
        w.miao = f("miao=");
        w.isVirtulIntersectionPointSnaped = b("isVirtulIntersectionPointSnaped=");
        w.isNeedClearVirtualLine = b("isNeedClearVirtualLine=");
        w.movePt = {p->EndPoint().X, p->EndPoint().Y};
        w.isShowDotAtLineEnd = b("isShowDotAtLineEnd=");
        w.GridVisibled = b("GridVisibled=");
        w.CopyWidth = f("CopyWidth=");
        w.CopyHeight = f("CopyHeight=");
        w.PageType = i("PageType=");
        w.Orintation = i("Orintation=");
        w.isShowLineWeight = b("isShowLineWeight=");
        w.fontSize = f("fontSize=");
        w.arrowSize = f("arrowSize=");
        w.jrSize = f("jrSize=");
        w.surpportSize = f("surpportSize=");
        w.loadShowSize = f("loadShowSize=");
        w.orthSnapedSpace = f("orthSnapedSpace=");
        w.enviromentStyleType = i("enviromentStyleType=");
        w.selectedOlinesUseType = i("selectedOlinesUseType=");
        w.steelBundleCrossSize = f("steelBundleCrossSize=");
        w.backColor = i("backColor=");
    } catch (const TarvolaError&) {}
    return w;
}

// ---- TLineFDBase -----------------------------------------------------------------

// Opening changes nothing in the file: the tables a project needs are made
// by the operations that write them, so a foreign database stays untouched.
TLineFDBase::TLineFDBase(const QString& fileName, bool readOnly) : m_readOnly(readOnly) { open(fileName); }

TLineFDBase::~TLineFDBase() { CloseDataBase(); }

void TLineFDBase::open(const QString& fileName)
{
    CloseDataBase();
    m_fileName = fileName;
    const QByteArray path = fileName.toUtf8();
    // The connection is used by one thread at a time (the store lives for
    // one open, save or read): it takes no lock of its own on every call.
    const int rc = sqlite3_open_v2(path.constData(), &m_db,
                                   (m_readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE) |
                                       SQLITE_OPEN_NOMUTEX,
                                   nullptr);
    if (rc != SQLITE_OK) {
        CloseDataBase();
        throw TarvolaError(kFormatError);
    }
    // A project file comes from outside: nothing stored in it may run code
    // (triggers, views, functions in the schema) or change the schema behind
    // the program's back, and no statement may run without end.
    sqlite3_db_config(m_db, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, static_cast<int*>(nullptr));
    sqlite3_db_config(m_db, SQLITE_DBCONFIG_ENABLE_VIEW, 0, static_cast<int*>(nullptr));
    sqlite3_db_config(m_db, SQLITE_DBCONFIG_DEFENSIVE, 1, static_cast<int*>(nullptr));
    sqlite3_db_config(m_db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, static_cast<int*>(nullptr));
    sqlite3_progress_handler(m_db, kProgressInterval, progressHandler, nullptr);
    sqlite3_busy_timeout(m_db, 5000);
    try {
        startBudget();
        // A file that is not a database shows itself at the first read.
        if (sqlite3_exec(m_db, "PRAGMA trusted_schema = OFF; SELECT count(*) FROM sqlite_master", nullptr, nullptr,
                         nullptr) != SQLITE_OK)
            throw TarvolaError(kFormatError);
        checkSchema();
    } catch (...) {
        CloseDataBase();
        throw;
    }
}

namespace {

QSet<QString> columnSet(const char* columns)
{
    QSet<QString> set;
    for (const QString& c : QString::fromLatin1(columns).split(QLatin1Char(',')))
        set.insert(c.trimmed().section(QLatin1Char(' '), 0, 0).toLower());
    return set;
}

} // namespace

// Only what this program writes is accepted: tables, and indexes on them.
// A table the program reads (window data, file information, attachments,
// object kinds, pages) must have exactly its columns, all of them stored;
// other tables are never read and may stay.
void TLineFDBase::checkSchema()
{
    static const QSet<QString> persistent = columnSet(kPersistentLineColumns);
    static const QSet<QString> page = columnSet(kPageColumns);
    static const QHash<QString, QSet<QString>> fixed = {
        {QStringLiteral("windowdata"), persistent},
        {QStringLiteral("fileinfo"), columnSet("ID, Name, PropertyStr, PropertyData")},
        {QStringLiteral("linestreamtable"), columnSet("ID, IsPicture, LineStream")},
        {QStringLiteral("objecttype"), columnSet("ID, ObjType, ObjClass")},
    };
    static const QRegularExpression pageName(QStringLiteral("^page[0-9]+$"));
    struct Entry
    {
        QString type, name, sql;
    };
    QList<Entry> entries;
    {
        Stmt st(m_db, QStringLiteral("SELECT type, name, sql FROM sqlite_master"));
        while (st.step())
            entries.append({st.text(0), st.text(1), st.text(2)});
    }
    for (const Entry& e : entries) {
        if (e.type == QLatin1String("index"))
            continue;
        if (e.type != QLatin1String("table") ||
            e.sql.simplified().startsWith(QLatin1String("CREATE VIRTUAL"), Qt::CaseInsensitive))
            throw TarvolaError(kFormatError);
        const QString name = e.name.toLower();
        const bool isPage = pageName.match(name).hasMatch();
        if (!isPage && !fixed.contains(name))
            continue;
        QSet<QString> columns;
        Stmt info(m_db, QStringLiteral("PRAGMA table_xinfo(%1)").arg(quoteIdent(e.name)));
        while (info.step()) {
            if (info.i64(6) != 0) // generated or hidden column
                throw TarvolaError(kFormatError);
            columns.insert(info.text(1).toLower());
        }
        const bool ok = isPage ? columns == page || columns == persistent : columns == fixed.value(name);
        if (!ok)
            throw TarvolaError(kFormatError);
    }
}

void TLineFDBase::CheckFile()
{
    Stmt st(m_db, QStringLiteral("PRAGMA quick_check"));
    while (st.step())
        if (st.text(0) != QLatin1String("ok"))
            throw TarvolaError(kFormatError);
}

int64_t TLineFDBase::SetOperationBudget(int64_t steps) { return g_operationBudget.exchange(steps); }

void TLineFDBase::CloseDataBase()
{
    if (m_db) {
        sqlite3_close_v2(m_db);
        m_db = nullptr;
    }
}

void TLineFDBase::OpenDataBase(const QString& fileName) { open(fileName); }

void TLineFDBase::SetFileName(const QString& value) { open(value); }

void TLineFDBase::exec(const QString& sql)
{
    if (!m_db)
        throw TarvolaError(QStringLiteral("数据库未打开"));
    const QByteArray s = sql.toUtf8();
    startBudget();
    const int rc = sqlite3_exec(m_db, s.constData(), nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK)
        raiseDb(m_db, rc);
}

void TLineFDBase::ensureWindowTables()
{
    exec(QStringLiteral("CREATE TABLE IF NOT EXISTS WindowData (%1)").arg(QLatin1String(kPersistentLineColumns)));
    exec(QStringLiteral("CREATE TABLE IF NOT EXISTS FileInfo (ID Integer PRIMARY KEY, Name Text, PropertyStr Text, "
                        "PropertyData BLOB)"));
}

void TLineFDBase::ensureObjectType()
{
    exec(QStringLiteral("CREATE TABLE IF NOT EXISTS ObjectType (ID Integer PRIMARY KEY, ObjType Integer, "
                        "ObjClass Integer)"));
}

QStringList TLineFDBase::PageNames()
{
    QStringList names;
    Stmt st(m_db, QStringLiteral("SELECT name FROM sqlite_master WHERE type IN ('table', 'view') ORDER BY rowid"));
    while (st.step())
        names.append(st.text(0));
    return names;
}

bool TLineFDBase::PageExists(int pageID) { return PageExists(pageTable(pageID)); }

bool TLineFDBase::PageExists(const QString& pageName) { return PageNames().contains(pageName, Qt::CaseInsensitive); }

// ---- project store ---------------------------------------------------------------

int TLineFDBase::ReadFileVer()
{
    if (!PageExists(QStringLiteral("FileInfo")))
        return 0;
    Stmt st(m_db, QStringLiteral("SELECT PropertyStr FROM FileInfo WHERE Name = 'FileVer' ORDER BY ID LIMIT 1"));
    if (!st.step())
        return 0;
    bool ok = false;
    const int v = st.text(0).trimmed().toInt(&ok);
    if (!ok)
        throw TarvolaError(kFormatError);
    return v;
}

void TLineFDBase::SaveFileVer(int fileVer)
{
    ensureWindowTables();
    exec(QStringLiteral("DELETE FROM FileInfo WHERE Name = 'FileVer'"));
    Stmt st(m_db, QStringLiteral("INSERT INTO FileInfo (Name, PropertyStr) VALUES ('FileVer', ?)"));
    const QString v = QString::number(fileVer);
    st.bind(1, v);
    st.run();
}

TOLines TLineFDBase::ReadOlines(const QString& pageName)
{
    TOLines lines;
    if (!PageExists(pageName))
        return lines;
    // The whole result is fetched before the rows are used.
    Stmt st(
        m_db,
        QStringLiteral("SELECT %1 FROM %2 ORDER BY LineNumber").arg(QLatin1String(kPageSelect), quoteIdent(pageName)));
    PageRowReader reader;
    lines.append(TLine());
    while (st.step())
        lines.append(reader.read(st));
    if (lines.size() == 1)
        lines.clear();
    return lines;
}

// Every stored line comes back, zero-length ones included, so that no
// object is lost between saving and opening. The objects are ordered by
// their stored index; those of index 0 come first when the first line is
// one of them, other indexes below 1 are not objects.
TOLinesSet TLineFDBase::ReadOLinesSet(const QString& pageName)
{
    TOLinesSet set;
    set.append(TOLines());
    if (!PageExists(pageName))
        return set;
    Stmt st(
        m_db,
        QStringLiteral("SELECT %1 FROM %2 ORDER BY LineNumber").arg(QLatin1String(kPageSelect), quoteIdent(pageName)));
    PageRowReader reader;
    // A saved page holds its objects one after another in the order of
    // their index: each line joins the object before it or starts the next.
    // Rows in any other order are grouped through a map.
    QList<TOLines> objects;
    QList<int> indexes;
    QMap<int, TOLines> grouped;
    bool inOrder = true, any = false;
    int first = 0;
    while (st.step()) {
        TLine l = reader.read(st);
        const int index = l.LineGroupXh;
        if (!any) {
            first = index;
            any = true;
        }
        if (inOrder && (indexes.isEmpty() || index > indexes.last())) {
            objects.append(TOLines{TLine()});
            indexes.append(index);
        } else if (inOrder && index < indexes.last()) {
            inOrder = false;
            for (qsizetype k = 0; k < objects.size(); ++k)
                grouped.insert(indexes[k], std::move(objects[k]));
            objects.clear();
            indexes.clear();
        }
        if (inOrder) {
            objects.last().append(std::move(l));
        } else {
            TOLines& o = grouped[index];
            if (o.isEmpty())
                o.append(TLine());
            o.append(std::move(l));
        }
    }
    if (!inOrder) {
        for (auto it = grouped.begin(); it != grouped.end(); ++it) {
            objects.append(std::move(it.value()));
            indexes.append(it.key());
        }
    }
    for (qsizetype k = 0; k < objects.size(); ++k)
        if (indexes[k] >= 1 || (indexes[k] == 0 && first == 0))
            set.append(std::move(objects[k]));
    return set;
}

void TLineFDBase::ReadPageOlinesSetData(TPageOlinesSetData& result)
{
    if (!PageExists(QStringLiteral("WindowData")))
        return;
    QMap<int, TMyOLines> objects;
    {
        Stmt st(m_db, QStringLiteral("SELECT %1 FROM WindowData WHERE LineGroupUseType = %2 ORDER BY ID")
                          .arg(QLatin1String(kPersistentLineSelect))
                          .arg(kWindowDataKind));
        while (st.step()) {
            const TMyLine l = readPersistentLine(st);
            auto it = objects.find(l.LineGroupXh);
            if (it == objects.end()) {
                it = objects.insert(l.LineGroupXh, TMyOLines());
                it->Clear();
                it->SetPropertyLine(l);
            } else {
                it->Add(l);
            }
        }
    }
    TWindowDataSet windows;
    windows.append(TWindowData());
    for (int n = 1; objects.contains(n); ++n)
        windows.append(OLinesToWindowData(objects[n]));
    TPageOlinesSet pages(windows.size());
    if (pages.size() > 1)
        pages[1] = ReadOLinesSet(pageTable(1));
    TLineStreamList streams = ReadLineStreamList();
    result.WindowDataSet = windows;
    result.pageOlinesSet = pages;
    if (result.LineStreamList.isEmpty())
        result.LineStreamList.append(TLineStreamItem());
    for (qsizetype k = 1; k < streams.size(); ++k)
        result.LineStreamList.append(streams[k]);
}

void TLineFDBase::writeObjectRows(const QString& table, int kind, int number, const TMyOLines& o)
{
    const QString t = quoteIdent(table);
    QList<int64_t> ids;
    {
        Stmt st(m_db,
                QStringLiteral("SELECT ID FROM %1 WHERE LineGroupUseType = ? AND LineGroupXh = ? ORDER BY ID").arg(t));
        st.bind(1, kind);
        st.bind(2, number);
        while (st.step())
            ids.append(st.i64(0));
    }
    const QString names = QLatin1String(kPersistentLineNames);
    Stmt update(m_db, QStringLiteral("UPDATE %1 SET (%2) = (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?) "
                                     "WHERE ID = ?")
                          .arg(t, names));
    Stmt insert(
        m_db,
        QStringLiteral("INSERT INTO %1 (%2) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)").arg(t, names));
    const TMyLine empty;
    for (int k = 0; k <= o.Count(); ++k) {
        const TMyLine* l = o.GetLine(k) ? o.GetLine(k) : &empty;
        const QString str = l->LineStr + QChar('>');
        if (k < ids.size()) {
            bindPersistentLine(update, *l);
            update.bind(25, str);
            update.bind(26, ids[k]);
            update.run();
        } else {
            bindPersistentLine(insert, *l);
            insert.bind(25, str);
            insert.run();
        }
    }
    if (ids.size() > o.Count() + 1) {
        Stmt del(m_db, QStringLiteral("DELETE FROM %1 WHERE ID = ?").arg(t));
        for (qsizetype k = o.Count() + 1; k < ids.size(); ++k) {
            del.bind(1, ids[k]);
            del.run();
        }
    }
}

namespace {

// The checksum of a page row from its integer columns; the same sum over a
// table is kPageCheckSql.
int64_t PageRowCheck(const TLine& l, int object)
{
    // The columns as they are bound: as int.
    const auto v = [](auto x) { return int64_t(int(x)); };
    return v(object) + 3 * v(l.LineGroupUseType) + 5 * v(l.LineGroupTag) + 7 * v(l.tag1) + 11 * v(l.tag2) +
           13 * v(l.ControlValue) + 17 * v(l.LineWidth);
}

const char* const kPageCheckSql = "SELECT count(*), ifnull(sum(LineGroupXh + 3 * LineGroupUseType + 5 * LineGroupTag + "
                                  "7 * LineTag1 + 11 * LineTag2 + 13 * LineWidth + 17 * Dotsize), 0) FROM %1";

} // namespace

namespace {

// A text followed by the stored suffix, in UTF-8, kept while the next text
// is the same.
class TextWithSuffix
{
public:
    const QByteArray& of(const QString& text)
    {
        if (!m_valid || text != m_text) {
            m_text = text;
            m_bytes = text.toUtf8();
            m_bytes += "[?]";
            m_valid = true;
        }
        return m_bytes;
    }

private:
    QString m_text;
    QByteArray m_bytes;
    bool m_valid = false;
};

} // namespace

TLineFDBase::PageSum TLineFDBase::writePage(int n, const TOLinesSet& page)
{
    // Page tables are named from numbers only, so the name needs no quoting.
    const QString t = pageTable(n);
    exec(QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (%2)").arg(t, QLatin1String(kPageColumns)));
    exec(QStringLiteral("DELETE FROM %1").arg(t));
    Stmt insert(m_db, QStringLiteral("INSERT INTO %1 %2").arg(t, QLatin1String(kPageInsert)));
    // The texts go in as UTF-8, the file's own encoding; a row's text the
    // same as the row before's is not encoded again.
    QHash<TColor, QByteArray> colors;
    PageSum sum;
    TextWithSuffix name, str;
    for (qsizetype i = 1; i < page.size(); ++i) {
        const TOLines& o = page[i];
        for (qsizetype j = 1; j < o.size(); ++j) {
            const TLine& l = o[j];
            insert.bindUtf8(1, name.of(l.pageName));
            auto color = colors.constFind(l.LineColor);
            if (color == colors.constEnd())
                color = colors.insert(l.LineColor, ColorToString(l.LineColor).toUtf8());
            insert.bindUtf8(2, *color);
            insert.bindUtf8(3, kStyleNames[l.LineStyle <= psCircle1 ? l.LineStyle : psSolid]);
            insert.bind(4, int(l.ControlValue));
            insert.bind(5, int(l.LineWidth));
            int c = 6;
            for (double v : {l.Points[0].X, l.Points[0].Y, l.Points[0].Z, l.Points[1].X, l.Points[1].Y, l.Points[1].Z,
                             l.po.X, l.po.Y, l.r})
                insert.bind(c++, v);
            insert.bind(15, int(i));
            insert.bind(16, int(l.LineGroupUseType));
            insert.bind(17, int(l.LineGroupTag));
            insert.bind(18, int(l.tag1));
            insert.bind(19, int(l.tag2));
            insert.bind(20, l.tagD);
            insert.bindUtf8(21, str.of(l.lineStr));
            insert.bind(22, l.lsSelected);
            insert.bind(23, l.lsDeleted);
            insert.bind(24, l.lsCopied);
            insert.insert();
            // A constraint of the file may drop a row without an error.
            if (sqlite3_changes(m_db) != 1)
                throw TarvolaError(QStringLiteral("工程文件中的数据与保存的数据不符"));
            ++sum.rows;
            sum.check += PageRowCheck(l, int(i));
        }
    }
    return sum;
}

namespace {

// Attachment numbers of lines of pages 1..pageCount.
QSet<int> attachmentsInUse(const TPageOlinesSetData& data, int pageCount)
{
    QSet<int> inUse;
    for (int n = 1; n <= pageCount && n < data.pageOlinesSet.size(); ++n)
        for (const TOLines& o : data.pageOlinesSet[n])
            for (qsizetype j = 1; j < o.size(); ++j) {
                const TLine& l = o[j];
                const double id = std::trunc(l.tagD);
                if (l.LineGroupTag == kAttachmentLineTag && id >= 1 && id <= INT32_MAX)
                    inUse.insert(int(id));
            }
    return inUse;
}

} // namespace

void TLineFDBase::SavePageOlinesSetData(const TPageOlinesSetData& data, const TProgress& progress, int fileVer)
{
    const int pageCount = int(std::max<qsizetype>(data.WindowDataSet.size() - 1, 0));
    if (progress)
        progress(0, pageCount);
    SavedProject saved;
    try {
        // Writing into a damaged file could make it unreadable as a whole.
        try {
            CheckFile();
        } catch (const TarvolaError&) {
            throw TarvolaError(QStringLiteral("工程文件已损坏，不能在原文件上保存，请另存为新的文件"));
        }
        Transaction tr(m_db);
        ensureWindowTables();
        if (fileVer > 0)
            SaveFileVer(fileVer);
        const TOLinesSet emptyPage;
        const QSet<int> inUse = attachmentsInUse(data, pageCount);
        saved.pages.resize(pageCount + 1);
        for (int n = 1; n <= pageCount; ++n) {
            TMyOLines window = WindowDataToOLines(data.WindowDataSet[n]);
            window.SetLineGroupUseType(kWindowDataKind);
            window.SetLineGroupXh(n);
            writeObjectRows(QStringLiteral("WindowData"), kWindowDataKind, n, window);
            const TOLinesSet& page = n < data.pageOlinesSet.size() ? data.pageOlinesSet[n] : emptyPage;
            saved.pages[n] = writePage(n, page);
            // What the database took must be what was written (a constraint
            // of the file could have dropped or replaced rows silently),
            // counted while the table's pages are still in the cache.
            if (!holdsPage(saved, n, false))
                throw TarvolaError(QStringLiteral("工程文件中的数据与保存的数据不符"));
            if (progress)
                progress(n, pageCount);
        }
        // Pages beyond the project's last one are dropped with the rest of the save.
        for (int n = pageCount + 1; PageExists(n); ++n) {
            exec(QStringLiteral("DROP TABLE %1").arg(quoteIdent(pageTable(n))));
            exec(QStringLiteral("DELETE FROM WindowData WHERE LineGroupUseType = %1 AND LineGroupXh = %2")
                     .arg(kWindowDataKind)
                     .arg(n));
        }
        const bool hasStreamTable = PageExists(QStringLiteral("LineStreamTable"));
        for (qsizetype k = 1; k < data.LineStreamList.size(); ++k) {
            const TLineStreamItem& item = data.LineStreamList[k];
            if (inUse.contains(item.ID)) {
                if (item.IsHas) {
                    PutStream(item);
                    saved.attachments.append(item.ID);
                }
            } else if (hasStreamTable) {
                exec(QStringLiteral("DELETE FROM LineStreamTable WHERE ID = %1").arg(item.ID));
            }
        }
        if (!holdsFrame(saved))
            throw TarvolaError(QStringLiteral("工程文件中的数据与保存的数据不符"));
        tr.commit();
    } catch (const TarvolaError& e) {
        if (progress)
            progress(0, pageCount);
        throw TarvolaError(QStringLiteral("保存工程文件失败，文件未作改动：%1").arg(e.message()));
    }
    // Compact only when deleted rows left free pages; a failure is retried once
    // and otherwise ignored (the data are already safe).
    int64_t freePages = 0;
    {
        Stmt st(m_db, QStringLiteral("PRAGMA freelist_count"));
        if (st.step())
            freePages = st.i64(0);
    }
    startBudget();
    if (freePages > 0 && sqlite3_exec(m_db, "VACUUM", nullptr, nullptr, nullptr) != SQLITE_OK) {
        startBudget();
        sqlite3_exec(m_db, "VACUUM", nullptr, nullptr, nullptr);
    }
    if (progress)
        progress(0, pageCount);
    verifySaved(saved, fileVer);
}

// The saved file, read through connections of its own, must hold what was
// saved: every page table is read through to its rows' checksum, which
// reaches every page of it, instead of checking the whole file page by page.
// A few read-only connections on worker threads share the pages out (more
// gain nothing: their opens wait on each other inside SQLite).
void TLineFDBase::verifySaved(const SavedProject& saved, int fileVer)
{
    constexpr int kReaders = 4;
    const QString failed = QStringLiteral("保存工程文件失败：保存后的文件不能完整读回");
    try {
        TLineFDBase back(m_fileName);
        if ((fileVer > 0 && back.ReadFileVer() != fileVer) || !back.holdsFrame(saved))
            throw TarvolaError(failed);
        const int pageCount = int(std::max<qsizetype>(saved.pages.size() - 1, 0));
        std::atomic<int> next{1};
        std::atomic<bool> holds{true};
        ParallelFor(pageCount > 0 ? std::min(kReaders, ParallelWorkers(pageCount)) : 0, [&](int, int) {
            TLineFDBase reader(m_fileName, true);
            for (int n = next++; n <= pageCount && holds.load(std::memory_order_relaxed); n = next++)
                if (!reader.holdsPage(saved, n, true))
                    holds = false;
        });
        if (!holds)
            throw TarvolaError(failed);
    } catch (const TarvolaError& e) {
        throw TarvolaError(e.message() == failed ? failed : failed + QStringLiteral("：") + e.message());
    }
}

// One pass over the window data counts the rows of every page's object.
bool TLineFDBase::holdsFrame(const SavedProject& saved)
{
    const int pageCount = int(std::max<qsizetype>(saved.pages.size() - 1, 0));
    if (PageExists(pageCount + 1))
        return false;
    Stmt window(m_db, QStringLiteral("SELECT LineGroupXh, count(*) FROM WindowData WHERE LineGroupUseType = ? AND "
                                     "LineGroupXh BETWEEN 1 AND ? GROUP BY LineGroupXh"));
    window.bind(1, kWindowDataKind);
    window.bind(2, pageCount);
    int pages = 0;
    while (window.step()) {
        if (window.i64(1) != kWindowDataLines)
            return false;
        ++pages;
    }
    if (pages != pageCount)
        return false;
    for (const int id : saved.attachments)
        if (!StreamExists(id))
            return false;
    return true;
}

bool TLineFDBase::holdsPage(const SavedProject& saved, int n, bool withChecksum)
{
    const PageSum& want = saved.pages[n];
    Stmt rows(m_db, withChecksum ? QString::fromLatin1(kPageCheckSql).arg(pageTable(n))
                                 : QStringLiteral("SELECT count(*) FROM %1").arg(pageTable(n)));
    return rows.step() && rows.i64(0) == want.rows && (!withChecksum || rows.i64(1) == want.check);
}

TLineStreamList TLineFDBase::ReadLineStreamList()
{
    TLineStreamList list;
    list.append(TLineStreamItem());
    if (!PageExists(QStringLiteral("LineStreamTable")))
        return list;
    // Only pictures are loaded; other attachments are fetched when asked for.
    Stmt st(m_db, QStringLiteral("SELECT ID, IsPicture, CASE WHEN IsPicture THEN LineStream END FROM LineStreamTable "
                                 "ORDER BY ID"));
    while (st.step()) {
        TLineStreamItem item;
        item.ID = st.i32(0);
        item.IsPicture = st.b(1);
        if (item.IsPicture) {
            item.LineStream = st.blob(2);
            item.IsHas = true;
        }
        list.append(item);
    }
    return list;
}

bool TLineFDBase::GetSream(int id, TLineStreamItem& item)
{
    if (!PageExists(QStringLiteral("LineStreamTable")))
        return false;
    Stmt st(m_db, QStringLiteral("SELECT IsPicture, LineStream FROM LineStreamTable WHERE ID = ?"));
    st.bind(1, id);
    if (!st.step())
        return false;
    item.ID = id;
    item.IsPicture = st.b(0);
    item.LineStream = st.blob(1);
    item.IsHas = true;
    return true;
}

int TLineFDBase::PutStream(const TLineStreamItem& item)
{
    exec(QStringLiteral("CREATE TABLE IF NOT EXISTS LineStreamTable (ID Integer PRIMARY KEY, IsPicture Boolean, "
                        "LineStream Blob)"));
    Stmt update(m_db, QStringLiteral("UPDATE LineStreamTable SET IsPicture = ?, LineStream = ? WHERE ID = ?"));
    update.bind(1, item.IsPicture);
    update.bindBlob(2, item.LineStream);
    update.bind(3, int(item.ID));
    update.run();
    if (sqlite3_changes(m_db) == 0) {
        Stmt insert(m_db, QStringLiteral("INSERT INTO LineStreamTable (ID, IsPicture, LineStream) VALUES (?, ?, ?)"));
        insert.bind(1, int(item.ID));
        insert.bind(2, item.IsPicture);
        insert.bindBlob(3, item.LineStream);
        insert.run();
    }
    return item.ID;
}

bool TLineFDBase::StreamExists(int id)
{
    if (!PageExists(QStringLiteral("LineStreamTable")))
        return false;
    Stmt st(m_db, QStringLiteral("SELECT 1 FROM LineStreamTable WHERE ID = ?"));
    st.bind(1, id);
    return st.step();
}

// ---- object store -------------------------------------------------------------------

int TLineFDBase::AddPage()
{
    int n = 1;
    for (const QString& name : PageNames())
        if (name.contains(QStringLiteral("Page"), Qt::CaseSensitive))
            ++n;
    // After a page in the middle was deleted the count names an existing
    // table: take the next number that is free.
    while (PageExists(n))
        ++n;
    exec(QStringLiteral("CREATE TABLE %1 (%2)").arg(pageTable(n), QLatin1String(kPersistentLineColumns)));
    return n;
}

int TLineFDBase::GetPageID()
{
    const QStringList names = PageNames();
    int n = 1;
    while (names.contains(pageTable(n), Qt::CaseInsensitive))
        ++n;
    return n;
}

void TLineFDBase::checkPage(int pageID)
{
    if (!PageExists(pageID))
        throw TarvolaError(QStringLiteral("不存在页面%1").arg(pageID));
}

QList<TMyLine> TLineFDBase::SelectObject(int objType, int pageID, int objNumber)
{
    checkPage(pageID);
    QList<TMyLine> rows;
    Stmt st(m_db, QStringLiteral("SELECT %1 FROM %2 WHERE LineGroupUseType = ? AND LineGroupXh = ? ORDER BY ID")
                      .arg(QLatin1String(kPersistentLineSelect), quoteIdent(pageTable(pageID))));
    st.bind(1, objType);
    st.bind(2, objNumber);
    while (st.step())
        rows.append(readPersistentLine(st));
    return rows;
}

bool TLineFDBase::ObjectExists(int objType, int pageID, int objNumber)
{
    return !SelectObject(objType, pageID, objNumber).isEmpty();
}

bool TLineFDBase::ObjectExists(int objType, int objNumber)
{
    if (!PageExists(QStringLiteral("WindowData")))
        return false;
    Stmt st(m_db, QStringLiteral("SELECT 1 FROM WindowData WHERE LineGroupUseType = ? AND LineGroupXh = ?"));
    st.bind(1, objType);
    st.bind(2, objNumber);
    return st.step();
}

int TLineFDBase::GetObjectNumber(int objType, int pageID)
{
    checkPage(pageID);
    QSet<int> used;
    Stmt st(m_db, QStringLiteral("SELECT DISTINCT LineGroupXh FROM %1 WHERE LineGroupUseType = ?")
                      .arg(quoteIdent(pageTable(pageID))));
    st.bind(1, objType);
    while (st.step())
        used.insert(st.i32(0));
    int n = 1;
    while (used.contains(n))
        ++n;
    return n;
}

bool TLineFDBase::checkClass(int objType, int classCode)
{
    ensureObjectType();
    Stmt st(m_db, QStringLiteral("SELECT ObjClass FROM ObjectType WHERE ObjType = ? ORDER BY ID LIMIT 1"));
    st.bind(1, objType);
    if (st.step())
        return st.i32(0) == classCode;
    Stmt insert(m_db, QStringLiteral("INSERT INTO ObjectType (ObjType, ObjClass) VALUES (?, ?)"));
    insert.bind(1, objType);
    insert.bind(2, classCode);
    insert.run();
    return true;
}

bool TLineFDBase::CheckObjectType(const TMyLine&, int objType) { return checkClass(objType, 1); }
bool TLineFDBase::CheckObjectType(const TMyOLines&, int objType) { return checkClass(objType, 2); }
bool TLineFDBase::CheckObjectType(const TMyOLinesSet&, int objType) { return checkClass(objType, 3); }

namespace {
[[noreturn]] void raiseClass(int objType, const char* className)
{
    throw TarvolaError(QStringLiteral("%1在数据库中不是%2类").arg(objType).arg(QLatin1String(className)));
}
} // namespace

int TLineFDBase::putRows(TMyOLines& flat, int objType, int objNumber, int pageID)
{
    Transaction tr(m_db);
    const int number = ObjectExists(objType, pageID, objNumber) ? objNumber : GetObjectNumber(objType, pageID);
    flat.SetLineGroupXh(number);
    writeObjectRows(pageTable(pageID), objType, number, flat);
    tr.commit();
    return number;
}

int TLineFDBase::PutObject(TMyLine& obj, int objType, int objNumber, int pageID)
{
    checkPage(pageID);
    if (!CheckObjectType(obj, objType))
        raiseClass(objType, "TMyLine");
    obj.LineGroupUseType = objType;
    TMyOLines flat;
    flat.Clear();
    flat.SetPropertyLine(obj);
    return putRows(flat, objType, objNumber, pageID);
}

int TLineFDBase::PutObject(TMyOLines& obj, int objType, int objNumber, int pageID)
{
    checkPage(pageID);
    obj.SetLineGroupUseType(objType);
    TMyOLines flat(obj);
    return putRows(flat, objType, objNumber, pageID);
}

int TLineFDBase::PutObject(TMyOLinesSet& obj, int objType, int objNumber, int pageID)
{
    checkPage(pageID);
    if (!CheckObjectType(obj, objType))
        raiseClass(objType, "TMyOLinesSet");
    obj.SetLineGroupUseType(objType);
    TMyOLines flat;
    flat.Clear();
    bool first = true;
    for (int k = 0; k <= obj.Count(); ++k) {
        const TMyOLines* member = obj.GetOLines(k);
        if (!member)
            continue;
        for (int j = 0; j <= member->Count(); ++j) {
            const TMyLine* l = member->GetLine(j);
            if (!l)
                continue;
            TMyLine c;
            c.Assign(l);
            c.ControlValue = k;
            if (first)
                flat.SetPropertyLine(c);
            else
                flat.Add(c);
            first = false;
        }
    }
    return putRows(flat, objType, objNumber, pageID);
}

bool TLineFDBase::GetObject(TMyLine& obj, int objType, int objNumber, int pageID)
{
    checkPage(pageID);
    if (!CheckObjectType(obj, objType))
        raiseClass(objType, "TMyLine");
    const QList<TMyLine> rows = SelectObject(objType, pageID, objNumber);
    if (rows.isEmpty())
        return false;
    obj.Assign(&rows[0]);
    return true;
}

bool TLineFDBase::GetObject(TMyOLines& obj, int objType, int objNumber, int pageID)
{
    checkPage(pageID);
    if (!CheckObjectType(obj, objType))
        raiseClass(objType, "TMyOLines");
    const QList<TMyLine> rows = SelectObject(objType, pageID, objNumber);
    if (rows.isEmpty())
        return false;
    TMyOLines o;
    o.Clear();
    o.SetPropertyLine(rows[0]);
    for (qsizetype k = 1; k < rows.size(); ++k)
        o.Add(rows[k]);
    obj = o;
    return true;
}

bool TLineFDBase::GetObject(TMyOLinesSet& obj, int objType, int objNumber, int pageID)
{
    checkPage(pageID);
    if (!CheckObjectType(obj, objType))
        raiseClass(objType, "TMyOLinesSet");
    const QList<TMyLine> rows = SelectObject(objType, pageID, objNumber);
    if (rows.isEmpty())
        return false;
    TMyOLinesSet set;
    set.Clear();
    TMyOLines member;
    int value = 0;
    bool have = false;
    auto flush = [&]() {
        if (value == 0)
            set.SetPropertyOLines(member);
        else
            set.Add(member);
    };
    // Consecutive rows of one ControlValue make one member; its first row is
    // the member's property line.
    for (const TMyLine& row : rows) {
        if (!have || row.ControlValue != value) {
            if (have)
                flush();
            member.Clear();
            member.SetPropertyLine(row);
            value = row.ControlValue;
            have = true;
        } else {
            member.Add(row);
        }
    }
    flush();
    obj = set;
    return true;
}

void TLineFDBase::DeleteObject(int objType, int pageID, int objNumber)
{
    DeleteObject(objType, pageTable(pageID), objNumber);
}

void TLineFDBase::DeleteObject(int objType, const QString& pageName, int objNumber)
{
    if (!PageExists(pageName))
        throw TarvolaError(QStringLiteral("不存在页面%1").arg(pageName));
    Stmt st(m_db,
            QStringLiteral("DELETE FROM %1 WHERE LineGroupUseType = ? AND LineGroupXh = ?").arg(quoteIdent(pageName)));
    st.bind(1, objType);
    st.bind(2, objNumber);
    st.run();
}

void TLineFDBase::DeleteAllObject(int pageID)
{
    checkPage(pageID);
    exec(QStringLiteral("DELETE FROM %1").arg(quoteIdent(pageTable(pageID))));
}

void TLineFDBase::DeletePage(int pageID)
{
    if (PageExists(pageID))
        sqlite3_exec(m_db, QStringLiteral("DROP TABLE %1").arg(quoteIdent(pageTable(pageID))).toUtf8().constData(),
                     nullptr, nullptr, nullptr);
}

void TLineFDBase::DeleteAllPage()
{
    for (const QString& name : PageNames())
        if (name.contains(QStringLiteral("Page"), Qt::CaseSensitive))
            exec(QStringLiteral("DROP TABLE IF EXISTS %1").arg(quoteIdent(name)));
}

int LoadProjectFile(const QString& fileName, TPageOlinesSetData& result)
{
    if (!QFileInfo::exists(fileName))
        throw TarvolaError(QStringLiteral("工程文件:\"%1\"，不存在").arg(fileName));
    TLineFDBase db(fileName);
    db.CheckFile();
    int version = db.ReadFileVer();
    if (version > kProjectFileVersion)
        throw TarvolaError(QStringLiteral("当前软件版本低于工程文件要求的版本，请更新软件后打开！"));
    TPageOlinesSetData data;
    db.ReadPageOlinesSetData(data);
    for (int n = 2; n < data.pageOlinesSet.size(); ++n)
        data.pageOlinesSet[n] = db.ReadOLinesSet(QStringLiteral("Page%1").arg(n));
    if (version == 0 && data.WindowDataSet.size() > 1) {
        const double v = std::trunc(GetDouble(data.WindowDataSet[1].Line24.lineStr, QStringLiteral("FileVer=")));
        version = v > 0 && v <= INT32_MAX ? int(v) : 0;
    }
    result = data;
    return version;
}
