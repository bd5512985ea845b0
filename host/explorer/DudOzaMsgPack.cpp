#include "DudOzaMsgPack.h"

#include "JwDudOzaloreInf.h"
#include "records/TarvolaError.h"
#include "services/HostPaths.h"

#include <QFileInfo>
#include <QtEndian>

#include <msgpack.hpp>

#include <algorithm>

// ---- nodes -------------------------------------------------------------------

TMsgNode TMsgNode::FromBool(bool v)
{
    TMsgNode n;
    n.kind = mkBool;
    n.Bool = v;
    return n;
}
TMsgNode TMsgNode::FromInt(qint64 v)
{
    TMsgNode n;
    n.kind = mkInt;
    n.Int = v;
    return n;
}
TMsgNode TMsgNode::FromStr(const QString& v)
{
    TMsgNode n;
    n.kind = mkStr;
    n.Str = v;
    return n;
}
TMsgNode TMsgNode::FromBin(const QByteArray& v)
{
    TMsgNode n;
    n.kind = mkBin;
    n.Bin = v;
    return n;
}
TMsgNode TMsgNode::NewArray()
{
    TMsgNode n;
    n.kind = mkArray;
    return n;
}
TMsgNode TMsgNode::NewMap()
{
    TMsgNode n;
    n.kind = mkMap;
    return n;
}

void TMsgNode::Clear()
{
    const Kind k = kind == mkArray || kind == mkMap ? kind : mkNil;
    *this = TMsgNode();
    kind = k;
}

const TMsgNode* TMsgNode::ItemByName(const QString& name) const
{
    if (kind != mkMap)
        return nullptr;
    for (size_t i = 0; i < Keys.size(); ++i)
        if (Keys[i] == name)
            return &Items[i];
    return nullptr;
}

TMsgNode* TMsgNode::ItemByName(const QString& name)
{
    return const_cast<TMsgNode*>(static_cast<const TMsgNode*>(this)->ItemByName(name));
}

TMsgNode& TMsgNode::ForcePath(const QString& name)
{
    if (kind != mkMap)
        *this = NewMap();
    if (TMsgNode* n = ItemByName(name))
        return *n;
    Keys.push_back(name);
    Items.emplace_back();
    return Items.back();
}

bool TMsgNode::Delete(const QString& name)
{
    if (kind != mkMap)
        return false;
    for (size_t i = 0; i < Keys.size(); ++i) {
        if (Keys[i] == name) {
            Keys.erase(Keys.begin() + qsizetype(i));
            Items.erase(Items.begin() + qsizetype(i));
            return true;
        }
    }
    return false;
}

TMsgNode& TMsgNode::Add(const TMsgNode& value)
{
    if (kind != mkArray)
        *this = NewArray();
    Items.push_back(value);
    return Items.back();
}

QString TMsgNode::StrByName(const QString& name, const QString& def) const
{
    const TMsgNode* n = ItemByName(name);
    return n && n->kind == mkStr ? n->Str : def;
}

bool TMsgNode::BoolByName(const QString& name, bool def) const
{
    const TMsgNode* n = ItemByName(name);
    return n && n->kind == mkBool ? n->Bool : def;
}

qint64 TMsgNode::IntByName(const QString& name, qint64 def) const
{
    const TMsgNode* n = ItemByName(name);
    return n && n->kind == mkInt ? n->Int : def;
}

const std::vector<TMsgNode>* TMsgNode::ArrayByName(const QString& name) const
{
    const TMsgNode* n = ItemByName(name);
    return n && n->kind == mkArray ? &n->Items : nullptr;
}

// ---- MessagePack ---------------------------------------------------------------

namespace {
using Packer = msgpack::packer<msgpack::sbuffer>;

void PackStr(Packer& p, const QString& s)
{
    const QByteArray u = s.toUtf8();
    p.pack_str(uint32_t(u.size()));
    p.pack_str_body(u.constData(), uint32_t(u.size()));
}

// A float always as a float 64: the packer's pack_double writes whole values
// as integers, which reads back as another kind (and above 2^63 as an
// unsigned integer that no node holds).
void PackFloat(msgpack::sbuffer& b, double v)
{
    char c[9];
    c[0] = char(0xcb);
    qToBigEndian(v, c + 1);
    b.write(c, sizeof c);
}

void PackNode(Packer& p, msgpack::sbuffer& b, const TMsgNode& n)
{
    switch (n.kind) {
    case TMsgNode::mkNil: p.pack_nil(); break;
    case TMsgNode::mkBool: n.Bool ? p.pack_true() : p.pack_false(); break;
    case TMsgNode::mkInt: p.pack_int64(n.Int); break;
    case TMsgNode::mkFloat: PackFloat(b, n.Float); break;
    case TMsgNode::mkStr: PackStr(p, n.Str); break;
    case TMsgNode::mkBin:
        p.pack_bin(uint32_t(n.Bin.size()));
        p.pack_bin_body(n.Bin.constData(), uint32_t(n.Bin.size()));
        break;
    case TMsgNode::mkArray:
        p.pack_array(uint32_t(n.Items.size()));
        for (const TMsgNode& i : n.Items)
            PackNode(p, b, i);
        break;
    case TMsgNode::mkMap:
        p.pack_map(uint32_t(n.Items.size()));
        for (size_t i = 0; i < n.Items.size(); ++i) {
            PackStr(p, n.Keys[i]);
            PackNode(p, b, n.Items[i]);
        }
        break;
    }
}

[[noreturn]] void BadDocument() { throw TarvolaError(QStringLiteral("资源管理器数据格式错误")); }

constexpr int kMaxDepth = 64;

TMsgNode FromObject(const msgpack::object& o, int depth)
{
    if (depth > kMaxDepth)
        BadDocument();
    TMsgNode n;
    switch (o.type) {
    case msgpack::type::NIL: break;
    case msgpack::type::BOOLEAN: n = TMsgNode::FromBool(o.via.boolean); break;
    case msgpack::type::POSITIVE_INTEGER:
        // Above the 64-bit signed range only a float was ever written so
        // (as a whole number by earlier versions): it reads as that float.
        if (o.via.u64 > uint64_t(std::numeric_limits<qint64>::max())) {
            n.kind = TMsgNode::mkFloat;
            n.Float = double(o.via.u64);
        } else {
            n = TMsgNode::FromInt(qint64(o.via.u64));
        }
        break;
    case msgpack::type::NEGATIVE_INTEGER: n = TMsgNode::FromInt(o.via.i64); break;
    case msgpack::type::FLOAT32:
    case msgpack::type::FLOAT64:
        n.kind = TMsgNode::mkFloat;
        n.Float = o.via.f64;
        break;
    case msgpack::type::STR: n = TMsgNode::FromStr(QString::fromUtf8(o.via.str.ptr, qsizetype(o.via.str.size))); break;
    case msgpack::type::BIN: n = TMsgNode::FromBin(QByteArray(o.via.bin.ptr, qsizetype(o.via.bin.size))); break;
    case msgpack::type::ARRAY:
        n = TMsgNode::NewArray();
        n.Items.reserve(o.via.array.size);
        for (uint32_t i = 0; i < o.via.array.size; ++i)
            n.Items.push_back(FromObject(o.via.array.ptr[i], depth + 1));
        break;
    case msgpack::type::MAP:
        n = TMsgNode::NewMap();
        for (uint32_t i = 0; i < o.via.map.size; ++i) {
            const msgpack::object_kv& kv = o.via.map.ptr[i];
            if (kv.key.type != msgpack::type::STR)
                BadDocument();
            n.Keys.push_back(QString::fromUtf8(kv.key.via.str.ptr, qsizetype(kv.key.via.str.size)));
            n.Items.push_back(FromObject(kv.val, depth + 1));
        }
        break;
    default: BadDocument();
    }
    return n;
}
} // namespace

QByteArray TMsgNode::Encode() const
{
    msgpack::sbuffer buffer;
    Packer p(buffer);
    PackNode(p, buffer, *this);
    return QByteArray(buffer.data(), qsizetype(buffer.size()));
}

TMsgNode TMsgNode::Decode(const QByteArray& bytes)
{
    if (bytes.isEmpty())
        BadDocument();
    // Every count is bounded by the bytes there are, and the nesting by the
    // depth the explorer's documents use.
    const std::size_t n = std::size_t(bytes.size());
    const msgpack::unpack_limit limit(n, n, n, n, n, kMaxDepth);
    std::size_t offset = 0;
    try {
        msgpack::object_handle h = msgpack::unpack(bytes.constData(), n, offset, nullptr, nullptr, limit);
        if (offset != n)
            BadDocument();
        return FromObject(h.get(), 0);
    } catch (const TarvolaError&) {
        throw;
    } catch (const std::exception&) {
        BadDocument();
    }
}

// ---- the document's grids ----------------------------------------------------

namespace {
QString GridKey(const QString& id) { return QStringLiteral("Grid_") + id; }

QStringList SplitTitles(const QString& s) { return s.isEmpty() ? QStringList() : s.split(QLatin1Char(',')); }
} // namespace

void TDudOzaMsgPack::LoadFromBytes(const QByteArray& bytes)
{
    TMsgNode n = Decode(bytes);
    if (n.kind != mkMap)
        throw TarvolaError(QStringLiteral("资源管理器数据格式错误"));
    static_cast<TMsgNode&>(*this) = std::move(n);
}

bool TDudOzaMsgPack::HasGrid(const QString& gridId) const { return ItemByName(GridKey(gridId)) != nullptr; }

void TDudOzaMsgPack::InitializeGrid(const QString&, IDudOzaGrid* grid, const TDudOzaGridOption* option, bool isClear)
{
    if (!grid || !option)
        return;
    if (option->IsLoad) {
        const QString file =
            QFileInfo(option->xlsFile).isAbsolute() ? option->xlsFile : GetAbsolutePathEx(option->xlsFile);
        if (QFileInfo::exists(file))
            grid->ImportWorkbook(file);
        return;
    }
    if (isClear)
        grid->ClearCells();
    const QStringList cols = SplitTitles(option->Cols);
    grid->SetColCount(std::max<int>(1, int(cols.size())));
    // Row 0 takes the titles, so it must be there.
    if (grid->RowCount() < 1)
        grid->SetRowCount(1);
    for (int i = 0; i < cols.size(); ++i)
        grid->SetCell(i, 0, cols[i]);
    const QStringList rows = SplitTitles(option->Rows);
    grid->SetRowCount(int(rows.size()) + 1);
    for (int i = 0; i < rows.size(); ++i)
        grid->SetCell(0, i + 1, rows[i]);
    grid->AutoSizeColumns(20);
}

int TDudOzaMsgPack::RestoreGrid(const QString& gridId, IDudOzaGrid* grid, const TDudOzaGridOption* option)
{
    if (gridId.isEmpty())
        return 1;
    if (!grid)
        return 2;
    TMsgNode& member = ForcePath(GridKey(gridId));
    if (member.kind != mkBin || member.Bin.isEmpty()) {
        if (member.kind == mkNil)
            member = FromBin({});
        InitializeGrid(gridId, grid, option, true);
        return 3;
    }
    try {
        LoadGridFromStream(*grid, member.Bin);
    } catch (const TarvolaError&) {
        return 4;
    }
    return 0;
}

void TDudOzaMsgPack::SaveGrid(const QString& gridId, const IDudOzaGrid* grid)
{
    if (!grid)
        return;
    ForcePath(GridKey(gridId)) = FromBin(SaveGridToStream(*grid));
}

// ---- the grid stream -------------------------------------------------------------

namespace {
constexpr char kGridMagic[4] = {'D', 'O', 'Z', 'G'};
constexpr quint32 kGridVersion = 1;
constexpr qint64 kMaxGridCells = 1000000;

void PutU32(QByteArray& b, quint32 v)
{
    char c[4];
    qToLittleEndian(v, c);
    b.append(c, 4);
}

struct GridReader
{
    const QByteArray& bytes;
    qsizetype pos = 0;
    [[noreturn]] static void Bad() { throw TarvolaError(QStringLiteral("表格数据格式错误")); }
    quint32 U32()
    {
        if (bytes.size() - pos < 4)
            Bad();
        const quint32 v = qFromLittleEndian<quint32>(bytes.constData() + pos);
        pos += 4;
        return v;
    }
    qint32 I32() { return qint32(U32()); }
    QString Text()
    {
        const quint32 n = U32();
        if (quint64(bytes.size() - pos) < n)
            Bad();
        const QString s = QString::fromUtf8(bytes.constData() + pos, qsizetype(n));
        pos += qsizetype(n);
        return s;
    }
};
} // namespace

QByteArray SaveGridToStream(const IDudOzaGrid& grid)
{
    QByteArray b;
    b.append(kGridMagic, 4);
    PutU32(b, kGridVersion);
    PutU32(b, quint32(grid.ColCount()));
    PutU32(b, quint32(grid.RowCount()));
    PutU32(b, quint32(grid.FixedCols()));
    PutU32(b, quint32(grid.FixedRows()));
    for (int r = 0; r < grid.RowCount(); ++r) {
        for (int c = 0; c < grid.ColCount(); ++c) {
            const QByteArray u = grid.Cell(c, r).toUtf8();
            PutU32(b, quint32(u.size()));
            b.append(u);
        }
    }
    return b;
}

void LoadGridFromStream(IDudOzaGrid& grid, const QByteArray& bytes)
{
    GridReader r{bytes};
    if (bytes.size() < 4 || !std::equal(kGridMagic, kGridMagic + 4, bytes.constData()))
        GridReader::Bad();
    r.pos = 4;
    if (r.U32() != kGridVersion)
        GridReader::Bad();
    const qint32 cols = r.I32(), rows = r.I32(), fixedCols = r.I32(), fixedRows = r.I32();
    // Each count on its own as well: with the other one 0 the product says
    // nothing, yet every row (or column) would still be made.
    if (cols < 0 || rows < 0 || qint64(std::max(cols, 1)) * std::max(rows, 1) > kMaxGridCells || fixedCols < 0 ||
        fixedCols > cols || fixedRows < 0 || fixedRows > rows)
        GridReader::Bad();
    // Each cell takes at least its length word.
    if (qint64(cols) * rows * 4 > bytes.size() - r.pos)
        GridReader::Bad();
    std::vector<QString> cells;
    cells.reserve(size_t(cols) * size_t(rows));
    for (qint64 i = 0; i < qint64(cols) * rows; ++i)
        cells.push_back(r.Text());
    if (r.pos != bytes.size())
        GridReader::Bad();
    grid.ClearCells();
    grid.SetColCount(cols);
    grid.SetRowCount(rows);
    grid.SetFixedCols(fixedCols);
    grid.SetFixedRows(fixedRows);
    for (int row = 0; row < rows; ++row)
        for (int c = 0; c < cols; ++c)
            grid.SetCell(c, row, cells[size_t(row) * size_t(cols) + size_t(c)]);
}
