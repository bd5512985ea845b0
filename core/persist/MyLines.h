#pragma once
// The persistent line classes: a space point, one drawn entity, an object (an
// owning list of lines whose element 0 is its property line) and a set of
// objects (element 0 the property object), with their own key<value> property
// text, geometry operations and their binary, flagged and text file formats.
#include "records/PubTypes.h"

#include <QDateTime>
#include <QIODevice>
#include <QStringList>
#include <memory>
#include <vector>

class TMyUserDefPoint
{
public:
    double X = 0;
    double Y = 0;
    double Z = 0;

    TMyUserDefPoint() = default;
    TMyUserDefPoint(double x, double y, double z) : X(x), Y(y), Z(z) {}

    void SetCordinate(double x, double y, double z)
    {
        X = x;
        Y = y;
        Z = z;
    }
    void Assign(const TMyUserDefPoint* source);

    // Distance in space.
    double GetTwoPointLength(const TMyUserDefPoint& pt) const;
    bool TwoPointIsOne(const TMyUserDefPoint& pt) const { return GetTwoPointLength(pt) < 1e-7; }
    bool IsEqual(const TMyUserDefPoint& pt) const { return X == pt.X && Y == pt.Y && Z == pt.Z; }
    // Plane direction towards pt in [0, 2pi); -1 for the same plane point.
    double GetAngleOfXOY(const TMyUserDefPoint& pt) const;
    TMyUserDefPoint PointRotate(const TMyUserDefPoint& po, double a) const;
    TMyUserDefPoint LineJointPoint(const TMyUserDefPoint& linePt2, double lleft) const;
    double CalcuArcChordAlfa(const TMyUserDefPoint& pt2, const TMyUserDefPoint& po) const;
    double CalcuArcAlfa(const TMyUserDefPoint& pt2, const TMyUserDefPoint& po) const;
    double CalcuArcAlfaEx(const TMyUserDefPoint& pt2, const TMyUserDefPoint& po, double r) const;

    void SaveToStream(QIODevice* stream) const;
    void LoadFromStream(QIODevice* stream);
};

// Where each entry of a key<value> text with the delimiters '<' and '>'
// begins, for looking keys up without searching the text: kept only while
// the text is the one it was built on. It holds a reference to that text, so
// a change made to the text by any means gives the text new storage and the
// index is built again on the next look-up. A copy starts without one.
// Look-ups on one line from several threads at once are not supported.
class TLineKeyIndex
{
public:
    TLineKeyIndex();
    TLineKeyIndex(const TLineKeyIndex&);
    TLineKeyIndex& operator=(const TLineKeyIndex&);
    ~TLineKeyIndex();

    // The position of the name of the first entry `name` in text (as the
    // search for '>' + name + '<' in '>' + text finds it), or -1; the name
    // must hold neither delimiter.
    qsizetype Find(const QString& text, QStringView name) const;
    // Lets go of the text before it is changed in place.
    void Release() const;
    // After the value of the entry whose name starts at p was replaced,
    // the entry growing by delta characters (the new value holding no '>').
    void Replaced(const QString& text, qsizetype p, qsizetype delta) const;
    // After an entry whose name is nameLength long was appended at `start`
    // to a text that was empty or ended with '>'.
    void Appended(const QString& text, qsizetype start, qsizetype nameLength) const;

private:
    struct TData;
    mutable std::unique_ptr<TData> m_data;
};

class TMyLine
{
public:
    int32_t PageID = 1;
    TColor LineColor = 0;
    TLineStyle LineStyle = psSolid;
    int32_t LineWidth = 1;
    int32_t ControlValue = 0;
    double R = 0;
    int32_t LineGroupXh = 0;
    // 1 straight, 2 circle or arc, 3 arc kept by its ends and "SA=".
    int32_t LineType = 1;
    int32_t LineGroupUseType = 10001;
    int32_t LineGroupTag = 0;
    int32_t Tag1 = 0;
    int32_t Tag2 = 0;
    double TagD = 0;
    TLineString LineStr;
    bool lsSelected = false;
    bool lsDeleted = false;
    bool lsCopied = false;

    explicit TMyLine(const QString& lstr = QString(), const TMyUserDefPoint* spt = nullptr,
                     const TMyUserDefPoint* ept = nullptr);

    TMyUserDefPoint& StartPoint() { return m_points[0]; }
    TMyUserDefPoint& EndPoint() { return m_points[1]; }
    TMyUserDefPoint& CertenPoint() { return m_centre; }
    const TMyUserDefPoint& StartPoint() const { return m_points[0]; }
    const TMyUserDefPoint& EndPoint() const { return m_points[1]; }
    const TMyUserDefPoint& CertenPoint() const { return m_centre; }
    void SetStartPoint(const TMyUserDefPoint& p) { m_points[0].Assign(&p); }
    void SetEndPoint(const TMyUserDefPoint& p) { m_points[1].Assign(&p); }
    void SetCertenPoint(const TMyUserDefPoint& p) { m_centre.Assign(&p); }

    // Copies every field but PageID; a null source does nothing.
    void Assign(const TMyLine* source);
    // A fresh line (PageID 1) holding a copy of the source: what every list stores.
    static std::unique_ptr<TMyLine> CopyOf(const TMyLine& source);
    // Defaults again, PageID and the Z coordinates kept.
    void Initialize();

    // key<value> property text: entries Name chr1 Value chr2.
    void SetLineValue(const QString& name, const QString& value, QChar chr1 = '<', QChar chr2 = '>');
    void SetLineValue(const QString& name, const char* value, QChar chr1 = '<', QChar chr2 = '>')
    {
        SetLineValue(name, QString::fromUtf8(value), chr1, chr2);
    }
    void SetLineValue(const QString& name, int value, QChar chr1 = '<', QChar chr2 = '>');
    void SetLineValue(const QString& name, bool value, QChar chr1 = '<', QChar chr2 = '>');
    void SetLineValue(const QString& name, double value, int precision, QChar chr1 = '<', QChar chr2 = '>');
    void SetLIneValue(const QString& name, const QDateTime& value, QChar chr1 = '<', QChar chr2 = '>');
    // The getters raise "Not Exitst <Name>" for a missing entry.
    QString GetLineString(const QString& name, QChar chr1 = '<', QChar chr2 = '>') const;
    QString GetLineString(const QString& name, const QString& defaultValue, QChar chr1, QChar chr2) const;
    int GetLineInteger(const QString& name, QChar chr1 = '<', QChar chr2 = '>') const;
    double GetLineDouble(const QString& name, QChar chr1 = '<', QChar chr2 = '>') const;
    bool GetLineBoolean(const QString& name, QChar chr1 = '<', QChar chr2 = '>') const;
    QDateTime GetLineDateTime(const QString& name, QChar chr1 = '<', QChar chr2 = '>') const;

    // Geometry by this class's own shape rules (R >= 1e30 is straight).
    double GetLen() const;
    bool IsCircle() const;
    bool IsArc() const;
    double GetAngle() const;
    double GetAngleOfOtherLine(const TMyLine& line) const;
    bool IsInArc(double angle) const;
    void GetLineRect(double& minX, double& minY, double& maxX, double& maxY) const;
    TMyUserDefPoint JointPoint(double lleft) const;
    void GetFangChengOfLine(double& a, double& b, double& c) const;
    bool PointOnLine(const TMyUserDefPoint& point1) const;
    bool PointInLine(const TMyUserDefPoint& point1) const;
    bool IsVerticalPointInLine(const TMyUserDefPoint& point1) const;
    std::unique_ptr<TMyLine> GetVerticalLineOfOnePoint(const TMyUserDefPoint* point1, double l) const;
    std::unique_ptr<TMyLine> GetLineOfOnePointToLine(const TMyUserDefPoint& point1) const;
    int GetIntersectionPoint(const TMyLine& line1, TMyUserDefPoint& pt1, TMyUserDefPoint& pt2) const;
    void Move(const TMyUserDefPoint& point1, const TMyUserDefPoint& point2);
    void Rotate(const TMyUserDefPoint& basePoint, double rotationAngle);
    void ScaleEntity(const TMyUserDefPoint& basePoint, double scaleFactor);
    std::unique_ptr<TMyLine> Offset(double distance) const;
    // Not supported by this class: returns null and changes nothing.
    std::unique_ptr<TMyLine> Mirror(const TMyUserDefPoint& point1, const TMyUserDefPoint& point2) const;

    // Binary record of 136 + N bytes.
    void SaveToStream(QIODevice* stream) const;
    void LoadFromStream(QIODevice* stream);

private:
    qsizetype findKey(const QString& name, QChar chr1, QChar chr2, bool fallback) const;
    // The value text of the entry in place; false when there is none.
    bool valueOf(const QString& name, QChar chr1, QChar chr2, QStringView& value) const;

    TMyUserDefPoint m_points[2];
    TMyUserDefPoint m_centre;
    TLineKeyIndex m_keys;
};

class TMyOLines
{
public:
    // Property line (lsDeleted true), then a copy of `line` as line 1 when given.
    explicit TMyOLines(const TMyLine* line = nullptr);
    TMyOLines(const TMyOLines& other);
    TMyOLines& operator=(const TMyOLines& other);
    virtual ~TMyOLines() = default;

    int Count() const { return int(m_lines.size()) - 1; }
    void SetCount(int value);
    int Capacity() const { return int(m_lines.capacity()); }
    void SetCapacity(int value);
    TMyLine* PropertyLine() { return GetLine(0); }
    void SetPropertyLine(const TMyLine& line) { SetLine(0, line); }
    void SetLineGroupXh(int v);
    void SetLineGroupUseType(int v);
    void SetLineGroupTag(int v);
    void SetControlValue(int v);
    void SetPageID(int v);
    void SetlsSelected(bool v);
    void SetlsDeleted(bool v);
    void SetlsCopied(bool v);

    // Element `index` (0..Count); an empty slot gives null.
    TMyLine* GetLine(int index);
    const TMyLine* GetLine(int index) const;
    TMyLine* Lines(int index) { return GetLine(index); }
    // Copies `line` into the element; raises "非法的 Index:%d" above Count.
    void SetLine(int index, const TMyLine& line);

    int Add(const TMyLine& line);
    // With freeNil true the line itself is taken and the caller's pointer cleared.
    int Add(std::unique_ptr<TMyLine>& line, bool freeNil);
    void Insert(int id, const TMyLine& line);
    void Append(const TMyOLines& olines);
    TMyLine* IndexOf(int id);
    void Delete(int index);
    // Fresh property line with default fields (lsDeleted false).
    virtual void Clear();
    void Assign(const TMyOLines* source);

    int Index(const QString& name, double value, int sr) const;
    int Index(const QString& name, int value, int sr) const;
    int Index(const QString& name, const QString& value, int sr) const;
    int GetListID(const QString& name, const QString& value, const QString& lstr);
    int GetListID(const QString& name, double value, const QString& lstr);
    int GetListID(const QString& name, int value, const QString& lstr);
    // Stable bubble sort of lines startID..endID by the value of `name`:
    // lx 0 text, 1 integer, 2 float; upDown 0 ascending, 1 descending.
    void SortBy(const QString& name, int lx, int upDown, int startID, int endID);

    void MoveLine(const TMyUserDefPoint& point1, const TMyUserDefPoint& point2);
    void Rotate(const TMyUserDefPoint& basePoint, double rotationAngle);
    void ScaleEntity(const TMyUserDefPoint& basePoint, double scaleFactor);
    std::unique_ptr<TMyOLines> Mirror(const TMyUserDefPoint&, const TMyUserDefPoint&) const { return nullptr; }
    std::unique_ptr<TMyOLines> Offset(double) const { return nullptr; }

    // Count, then lines 0..Count. The reader leaves the object unchanged when
    // the stream is damaged.
    void SaveToStream(QIODevice* stream) const;
    void LoadFromStream(QIODevice* stream);
    // Flagged binary file: the identification text, then the object stream.
    virtual void SaveToFile(const QString& fileName, const QString& flg) const;
    // False (object unchanged) when the file is missing or its text differs.
    virtual bool LoadFromFile(const QString& fileName, const QString& flg);
    // key<value> text file: one text line per line 0..Count, tagged with the
    // three V values (the object itself keeps its own). Returns the lines written.
    virtual int SaveToFile(const QString& fileName, int vControlValue, int vLineGroupXh, int vLineGroupUseType,
                           bool overwrite) const;
    // Reads the lines tagged with the three values; returns their number.
    virtual int LoadFormFile(const QString& fileName, int vControlValue, int vLineGroupXh, int vLineGroupUseType);

protected:
    // A derived list that holds some of its lines' values back as numbers,
    // or keeps what it read of them, watches the list's own access to its
    // lines: every reader of a line or of the whole list (copy, append,
    // search, stream and file writers) has SettleLines write the held values
    // into the texts first; a line handed out to be changed, replaced or
    // added is reported to LineTaken, and lines moved, removed or replaced
    // all at once (assignment, reading, insertion, deletion, sorting, a new
    // count) to LinesReplaced, after the held values were written out. A
    // plain list (the flag false) pays one test per access.
    void WatchLines() { m_watched = true; }
    virtual void SettleLines() const {}
    virtual void LineTaken(int /*index*/) {}
    virtual void LinesReplaced() {}
    // The line itself, the derived list not told.
    TMyLine* LineAt(int index) const
    {
        checkSlot(index);
        return m_lines[size_t(index)].get();
    }

private:
    friend class TMyOLinesSet;
    void checkSlot(int index) const;
    void linesMoving() const;
    void linesMoved();
    std::vector<std::unique_ptr<TMyLine>> m_lines;
    bool m_watched = false;
};

class TMyOLinesSet
{
public:
    explicit TMyOLinesSet(const TMyOLines* olines = nullptr);
    TMyOLinesSet(const TMyOLinesSet& other);
    TMyOLinesSet& operator=(const TMyOLinesSet& other);
    virtual ~TMyOLinesSet() = default;

    int Count() const { return int(m_olines.size()) - 1; }
    void SetCount(int value);
    TMyOLines* PropertyOLines() { return GetOLines(0); }
    void SetPropertyOLines(const TMyOLines& o) { SetOlines(0, o); }
    void SetLineGroupXh(int v);
    void SetLineGroupUseType(int v);
    void SetLineGroupTag(int v);
    void SetPageID(int v);

    TMyOLines* GetOLines(int index);
    const TMyOLines* GetOLines(int index) const;
    TMyOLines* OLines(int index) { return GetOLines(index); }
    void SetOlines(int index, const TMyOLines& o);

    int Add(const TMyOLines& o);
    void Append(const TMyOLinesSet& set);
    TMyOLines* IndexOf(int id) { return GetOLines(id); }
    void Delete(int index);
    virtual void Clear();
    void Assign(const TMyOLinesSet* source);

    void SaveToStream(QIODevice* stream) const;
    void LoadFromStream(QIODevice* stream);
    virtual void SaveToFile(const QString& fileName, const QString& flg) const;
    virtual bool LoadFromFile(const QString& fileName, const QString& flg);
    // Object i (0 = property object) is written with ControlValue i.
    virtual int SaveToFile(const QString& fileName, int vLineGroupUseType, int vLineGroupXh, bool overWrite) const;
    // Returns the number of objects read, the property object included.
    virtual int LoadFromFile(const QString& fileName, int vLineGroupUseType, int vLineGroupXh);

protected:
    // A new empty element; a set whose elements are of a derived list class
    // makes them here (every element the set adds, copies or reads is made
    // by it, except element 0 of the constructor).
    virtual std::unique_ptr<TMyOLines> NewOLines() const;

private:
    void checkSlot(int index) const;
    std::vector<std::unique_ptr<TMyOLines>> m_olines;
};

// The 25-entry text line of one line, tagged with the three values.
QString MyLineToTextLine(const TMyLine& line, int controlValue, int lineGroupXh, int lineGroupUseType);
// Parses one text line (PageID 1); raises on a missing or bad entry.
TMyLine MyLineFromTextLine(const QString& text);
