// Binary records, flagged files and key<value> text files of the persistent
// line classes.
#include "AnsiTextFile.h"
#include "BinaryStream.h"
#include "ColorText.h"
#include "MyLines.h"

#include "records/NumberText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QSaveFile>

namespace {

// ---- binary layouts ---------------------------------------------------------

void writePoint(TBinaryWriter& w, const TMyUserDefPoint& p)
{
    w.WriteDouble(p.X);
    w.WriteDouble(p.Y);
    w.WriteDouble(p.Z);
}

TMyUserDefPoint readPoint(TBinaryReader& r)
{
    TMyUserDefPoint p;
    p.X = r.ReadDouble();
    p.Y = r.ReadDouble();
    p.Z = r.ReadDouble();
    return p;
}

TLineStyle styleOf(int ordinal) { return ordinal >= 0 && ordinal <= psCircle1 ? TLineStyle(ordinal) : psSolid; }

void writeLine(TBinaryWriter& w, const TMyLine& l)
{
    w.WriteInt32(l.PageID);
    w.WriteInt32(l.LineColor);
    w.WriteUInt8(uint8_t(l.LineStyle));
    w.WriteInt32(l.LineWidth);
    w.WriteInt32(l.ControlValue);
    writePoint(w, l.StartPoint());
    writePoint(w, l.EndPoint());
    writePoint(w, l.CertenPoint());
    w.WriteDouble(l.R);
    w.WriteInt32(l.LineGroupXh);
    w.WriteInt32(l.LineType);
    w.WriteInt32(l.LineGroupUseType);
    w.WriteInt32(l.LineGroupTag);
    w.WriteInt32(l.Tag1);
    w.WriteInt32(l.Tag2);
    w.WriteDouble(l.TagD);
    w.WriteText(l.LineStr);
    w.WriteBool(l.lsSelected);
    w.WriteBool(l.lsDeleted);
    w.WriteBool(l.lsCopied);
}

void readLine(TBinaryReader& r, TMyLine& l)
{
    l.PageID = r.ReadInt32();
    l.LineColor = r.ReadInt32();
    l.LineStyle = styleOf(r.ReadUInt8());
    l.LineWidth = r.ReadInt32();
    l.ControlValue = r.ReadInt32();
    l.SetStartPoint(readPoint(r));
    l.SetEndPoint(readPoint(r));
    l.SetCertenPoint(readPoint(r));
    l.R = r.ReadDouble();
    l.LineGroupXh = r.ReadInt32();
    l.LineType = r.ReadInt32();
    l.LineGroupUseType = r.ReadInt32();
    l.LineGroupTag = r.ReadInt32();
    l.Tag1 = r.ReadInt32();
    l.Tag2 = r.ReadInt32();
    l.TagD = r.ReadDouble();
    l.LineStr = r.ReadText();
    l.lsSelected = r.ReadBool();
    l.lsDeleted = r.ReadBool();
    l.lsCopied = r.ReadBool();
}

void writeOLines(TBinaryWriter& w, const TMyOLines& o)
{
    w.WriteInt32(o.Count());
    const TMyLine empty;
    for (int i = 0; i <= o.Count(); ++i) {
        const TMyLine* l = o.GetLine(i);
        writeLine(w, l ? *l : empty);
    }
}

void readOLines(TBinaryReader& r, TMyOLines& o)
{
    o.Clear();
    const int32_t count = r.ReadInt32();
    readLine(r, *o.PropertyLine());
    TMyLine scratch;
    for (int32_t i = 0; i < count; ++i) {
        readLine(r, scratch);
        o.Add(scratch);
    }
}

void writeSet(TBinaryWriter& w, const TMyOLinesSet& s)
{
    w.WriteInt32(s.Count());
    const TMyOLines empty;
    for (int i = 0; i <= s.Count(); ++i) {
        const TMyOLines* o = s.GetOLines(i);
        writeOLines(w, o ? *o : empty);
    }
}

void readSet(TBinaryReader& r, TMyOLinesSet& s)
{
    s.Clear();
    const int32_t count = r.ReadInt32();
    readOLines(r, *s.PropertyOLines());
    TMyOLines scratch;
    for (int32_t i = 0; i < count; ++i) {
        readOLines(r, scratch);
        s.Add(scratch);
    }
}

// Reads into a scratch copy and assigns only when the whole layout was read.
template <typename T, typename ReadFn>
void loadAll(QIODevice* stream, T& target, ReadFn read)
{
    if (!stream)
        return;
    TBinaryReader r(stream);
    T scratch;
    try {
        read(r, scratch);
    } catch (...) {
        r.Rewind();
        throw;
    }
    target = scratch;
}

// ---- flagged files ------------------------------------------------------------

template <typename T, typename WriteFn>
void saveFlagged(const QString& fileName, const QString& flg, const T& obj, WriteFn write)
{
    if (fileName.isEmpty())
        return;
    const QFileInfo fi(fileName);
    if (!QDir().mkpath(fi.absolutePath()))
        throw TarvolaError(QStringLiteral("无法创建文件夹“%1”").arg(fi.absolutePath()));
    TBinaryWriter w;
    w.WriteText(flg);
    write(w, obj);
    QSaveFile f(fileName);
    if (!f.open(QIODevice::WriteOnly) || f.write(w.Data()) != w.Data().size() || !f.commit())
        throw TarvolaError(QStringLiteral("无法写入文件“%1”：%2").arg(fileName, f.errorString()));
}

template <typename T, typename ReadFn>
bool loadFlagged(const QString& fileName, const QString& flg, T& obj, ReadFn read)
{
    if (fileName.isEmpty() || !QFileInfo::exists(fileName))
        return false;
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly))
        throw TarvolaError(QStringLiteral("无法打开文件“%1”：%2").arg(fileName, f.errorString()));
    try {
        TBinaryReader r(&f);
        if (r.ReadText() != flg)
            return false;
        T scratch;
        read(r, scratch);
        obj = scratch;
        return true;
    } catch (const EStreamFormatError&) {
        throw EStreamFormatError(QStringLiteral("文件格式错误或文件已损坏：%1").arg(fileName));
    }
}

// ---- text lines -------------------------------------------------------------

const QString kLineStrKey = QStringLiteral("LineStr=");

QString entry(const char* key, const QString& value)
{
    return QString::fromLatin1(key) + QChar('<') + value + QChar('>');
}

QString fixed15(double v)
{
    if (!std::isfinite(v))
        throw TarvolaError(QStringLiteral("数据中含有无效数值（非数或无穷大），无法保存"));
    return FormatFixed(v, 15);
}

QString boolText(bool b) { return b ? QStringLiteral("-1") : QStringLiteral("0"); }

// Where the LineStr entry of a text line starts (at the start or behind a
// '>'), or -1.
qsizetype lineStrEntry(const QString& text)
{
    if (text.startsWith(kLineStrKey + QChar(0x0003)))
        return 0;
    const qsizetype p = text.indexOf(QChar('>') + kLineStrKey + QChar(0x0003));
    return p < 0 ? -1 : p + 1;
}

// The entries before LineStr, as a scratch line whose getters read them.
TMyLine headOf(const QString& text)
{
    TMyLine head;
    const qsizetype p = lineStrEntry(text);
    head.LineStr = p < 0 ? text : text.left(p);
    return head;
}

struct TaggedLine
{
    int xh, useType, cv;
    QString text;
};

QList<TaggedLine> readTaggedLines(const QString& fileName)
{
    QList<TaggedLine> out;
    for (const QString& t : ReadTextFileLines(fileName)) {
        if (t.trimmed().isEmpty())
            continue;
        const TMyLine head = headOf(t);
        out.append({head.GetLineInteger(QStringLiteral("LineGroupXh=")),
                    head.GetLineInteger(QStringLiteral("LineGroupUseType=")),
                    head.GetLineInteger(QStringLiteral("ControlValue=")), t});
    }
    return out;
}

QStringList textLinesOf(const TMyOLines& o, int cv, int xh, int useType)
{
    QStringList lines;
    const TMyLine empty;
    for (int i = 0; i <= o.Count(); ++i) {
        const TMyLine* l = o.GetLine(i);
        lines.append(MyLineToTextLine(l ? *l : empty, cv, xh, useType));
    }
    return lines;
}

void appendTextLines(const QString& fileName, const QStringList& lines, bool overwrite)
{
    if (overwrite)
        WriteTextFileLines(fileName, lines);
    else
        AppendTextFileLines(fileName, lines);
}

} // namespace

QString MyLineToTextLine(const TMyLine& l, int controlValue, int lineGroupXh, int lineGroupUseType)
{
    if (l.LineStr.contains(QChar('\r')) || l.LineStr.contains(QChar('\n')))
        throw TarvolaError(QStringLiteral("属性文本中含有换行符，不能写入文本文件"));
    const auto& s = l.StartPoint();
    const auto& e = l.EndPoint();
    const auto& c = l.CertenPoint();
    QString t;
    t.reserve(640 + l.LineStr.size());
    t += entry("LineColor=", ColorToString(l.LineColor));
    t += entry("LineStyle=", QString::number(int(l.LineStyle)));
    t += entry("LineWidth=", QString::number(l.LineWidth));
    t += entry("ControlValue=", QString::number(controlValue));
    t += entry("StartPointX=", fixed15(s.X));
    t += entry("StartPointY=", fixed15(s.Y));
    t += entry("StartPointZ=", fixed15(s.Z));
    t += entry("EndPointX=", fixed15(e.X));
    t += entry("EndPointY=", fixed15(e.Y));
    t += entry("EndPointZ=", fixed15(e.Z));
    t += entry("CertenPointX=", fixed15(c.X));
    t += entry("CertenPointY=", fixed15(c.Y));
    t += entry("CertenPointZ=", fixed15(c.Z));
    t += entry("R=", fixed15(l.R));
    t += entry("LineGroupXh=", QString::number(lineGroupXh));
    t += entry("LineType=", QString::number(l.LineType));
    t += entry("LineGroupUseType=", QString::number(lineGroupUseType));
    t += entry("LineGroupTag=", QString::number(l.LineGroupTag));
    t += entry("tag1=", QString::number(l.Tag1));
    t += entry("tag2=", QString::number(l.Tag2));
    t += entry("tagD=", fixed15(l.TagD));
    t += entry("lsSelected=", boolText(l.lsSelected));
    t += entry("lsDeleted=", boolText(l.lsDeleted));
    t += entry("lsCopied=", boolText(l.lsCopied));
    t += kLineStrKey + QChar(0x0003) + l.LineStr + QChar(0x0004);
    return t;
}

TMyLine MyLineFromTextLine(const QString& text)
{
    const TMyLine h = headOf(text);
    auto d = [&](const char* k) { return h.GetLineDouble(QString::fromLatin1(k)); };
    auto i = [&](const char* k) { return h.GetLineInteger(QString::fromLatin1(k)); };
    auto b = [&](const char* k) { return h.GetLineBoolean(QString::fromLatin1(k)); };
    TMyLine l;
    l.LineColor = StringToColor(h.GetLineString(QStringLiteral("LineColor=")));
    l.LineStyle = styleOf(i("LineStyle="));
    l.LineWidth = i("LineWidth=");
    l.ControlValue = i("ControlValue=");
    l.SetStartPoint({d("StartPointX="), d("StartPointY="), d("StartPointZ=")});
    l.SetEndPoint({d("EndPointX="), d("EndPointY="), d("EndPointZ=")});
    l.SetCertenPoint({d("CertenPointX="), d("CertenPointY="), d("CertenPointZ=")});
    l.R = d("R=");
    l.LineGroupXh = i("LineGroupXh=");
    l.LineType = i("LineType=");
    l.LineGroupUseType = i("LineGroupUseType=");
    l.LineGroupTag = i("LineGroupTag=");
    l.Tag1 = i("tag1=");
    l.Tag2 = i("tag2=");
    l.TagD = d("tagD=");
    l.lsSelected = b("lsSelected=");
    l.lsDeleted = b("lsDeleted=");
    l.lsCopied = b("lsCopied=");
    // The value runs to the last #4 of the line, so a text holding #4 (every
    // delimited property text does) is kept whole.
    const qsizetype p = lineStrEntry(text);
    if (p < 0)
        throw TarvolaError(QStringLiteral("Not Exitst ") + kLineStrKey);
    const qsizetype v0 = p + kLineStrKey.size() + 1;
    const qsizetype end = text.lastIndexOf(QChar(0x0004));
    l.LineStr = end < v0 ? text.mid(v0) : text.mid(v0, end - v0);
    return l;
}

// ---- TMyUserDefPoint / TMyLine streams -----------------------------------------

void TMyUserDefPoint::SaveToStream(QIODevice* stream) const
{
    if (!stream)
        return;
    TBinaryWriter w;
    writePoint(w, *this);
    w.Flush(stream);
}

void TMyUserDefPoint::LoadFromStream(QIODevice* stream)
{
    loadAll(stream, *this, [](TBinaryReader& r, TMyUserDefPoint& p) { p = readPoint(r); });
}

void TMyLine::SaveToStream(QIODevice* stream) const
{
    if (!stream)
        return;
    TBinaryWriter w;
    writeLine(w, *this);
    w.Flush(stream);
}

void TMyLine::LoadFromStream(QIODevice* stream)
{
    if (!stream)
        return;
    TBinaryReader r(stream);
    TMyLine scratch;
    try {
        readLine(r, scratch);
    } catch (...) {
        r.Rewind();
        throw;
    }
    Assign(&scratch);
    PageID = scratch.PageID;
}

// ---- TMyOLines files ----------------------------------------------------------

void TMyOLines::SaveToStream(QIODevice* stream) const
{
    if (!stream)
        return;
    SettleLines();
    TBinaryWriter w;
    writeOLines(w, *this);
    w.Flush(stream);
}

void TMyOLines::LoadFromStream(QIODevice* stream) { loadAll(stream, *this, readOLines); }

void TMyOLines::SaveToFile(const QString& fileName, const QString& flg) const
{
    SettleLines();
    saveFlagged(fileName, flg, *this, writeOLines);
}

bool TMyOLines::LoadFromFile(const QString& fileName, const QString& flg)
{
    return loadFlagged(fileName, flg, *this, readOLines);
}

int TMyOLines::SaveToFile(const QString& fileName, int vControlValue, int vLineGroupXh, int vLineGroupUseType,
                          bool overwrite) const
{
    SettleLines();
    const QStringList lines = textLinesOf(*this, vControlValue, vLineGroupXh, vLineGroupUseType);
    appendTextLines(fileName, lines, overwrite);
    return int(lines.size());
}

int TMyOLines::LoadFormFile(const QString& fileName, int vControlValue, int vLineGroupXh, int vLineGroupUseType)
{
    TMyOLines scratch;
    scratch.Clear();
    int n = 0;
    for (const TaggedLine& t : readTaggedLines(fileName)) {
        if (t.xh != vLineGroupXh || t.useType != vLineGroupUseType || t.cv != vControlValue)
            continue;
        const TMyLine l = MyLineFromTextLine(t.text);
        if (n++ == 0)
            scratch.SetPropertyLine(l);
        else
            scratch.Add(l);
    }
    *this = scratch;
    return n;
}

// ---- TMyOLinesSet files -------------------------------------------------------

void TMyOLinesSet::SaveToStream(QIODevice* stream) const
{
    if (!stream)
        return;
    TBinaryWriter w;
    writeSet(w, *this);
    w.Flush(stream);
}

void TMyOLinesSet::LoadFromStream(QIODevice* stream) { loadAll(stream, *this, readSet); }

void TMyOLinesSet::SaveToFile(const QString& fileName, const QString& flg) const
{
    saveFlagged(fileName, flg, *this, writeSet);
}

bool TMyOLinesSet::LoadFromFile(const QString& fileName, const QString& flg)
{
    return loadFlagged(fileName, flg, *this, readSet);
}

int TMyOLinesSet::SaveToFile(const QString& fileName, int vLineGroupUseType, int vLineGroupXh, bool overWrite) const
{
    QStringList lines;
    const TMyOLines empty;
    for (int i = 0; i <= Count(); ++i) {
        const TMyOLines* o = GetOLines(i);
        lines += textLinesOf(o ? *o : empty, i, vLineGroupXh, vLineGroupUseType);
    }
    appendTextLines(fileName, lines, overWrite);
    return Count() + 1;
}

int TMyOLinesSet::LoadFromFile(const QString& fileName, int vLineGroupUseType, int vLineGroupXh)
{
    // The file is read once; object i is made of its lines tagged i, in file order.
    QMap<int, QList<TMyLine>> byIndex;
    for (const TaggedLine& t : readTaggedLines(fileName))
        if (t.xh == vLineGroupXh && t.useType == vLineGroupUseType && t.cv >= 0)
            byIndex[t.cv].append(MyLineFromTextLine(t.text));
    TMyOLinesSet scratch;
    scratch.Clear();
    int i = 0;
    for (; byIndex.contains(i); ++i) {
        TMyOLines o;
        o.Clear();
        const QList<TMyLine>& lines = byIndex[i];
        o.SetPropertyLine(lines[0]);
        for (qsizetype k = 1; k < lines.size(); ++k)
            o.Add(lines[k]);
        if (i == 0)
            scratch.SetPropertyOLines(o);
        else
            scratch.Add(o);
    }
    *this = scratch;
    return i;
}
