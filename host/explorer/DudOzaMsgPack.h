#pragma once
// The document an explorer object keeps in its attachment: a MessagePack
// tree of maps with named members, arrays, texts, numbers, Booleans and byte
// strings; and the stream form of a grid's cells kept in it.
//
// Both are read from project files, so both readers check every length and
// count against the bytes that are there and fail with a Chinese message
// (TarvolaError), leaving their target untouched.
#include <QByteArray>
#include <QString>

#include <vector>

class TMsgNode
{
public:
    enum Kind
    {
        mkNil,
        mkBool,
        mkInt,
        mkFloat,
        mkStr,
        mkBin,
        mkArray,
        mkMap,
    };

    Kind kind = mkNil;
    bool Bool = false;
    qint64 Int = 0;
    double Float = 0;
    QString Str;
    QByteArray Bin;
    // Array elements, or the values of a map's members.
    std::vector<TMsgNode> Items;
    // The members' names of a map, parallel to Items.
    std::vector<QString> Keys;

    static TMsgNode FromBool(bool v);
    static TMsgNode FromInt(qint64 v);
    static TMsgNode FromStr(const QString& v);
    static TMsgNode FromBin(const QByteArray& v);
    static TMsgNode NewArray();
    static TMsgNode NewMap();

    void Clear();
    // Members of a map (nothing found in a node that is no map).
    const TMsgNode* ItemByName(const QString& name) const;
    TMsgNode* ItemByName(const QString& name);
    // The member, created as nil when missing (a nil node becomes a map).
    TMsgNode& ForcePath(const QString& name);
    bool Delete(const QString& name);
    // Appends an element to an array (a nil node becomes an array).
    TMsgNode& Add(const TMsgNode& value);
    TMsgNode& Add() { return Add(TMsgNode()); }

    // A member read as its kind; a missing member or one of another kind
    // reads as the default.
    QString StrByName(const QString& name, const QString& def = QString()) const;
    bool BoolByName(const QString& name, bool def = false) const;
    qint64 IntByName(const QString& name, qint64 def = 0) const;
    // The elements of an array member (none when missing or no array).
    const std::vector<TMsgNode>* ArrayByName(const QString& name) const;

    QByteArray Encode() const;
    // Raises "资源管理器数据格式错误" when the bytes are not one complete
    // document whose map members have text names.
    static TMsgNode Decode(const QByteArray& bytes);
};

class IDudOzaGrid;
class TDudOzaGridOption;

// An object's document with the operations on its grids.
class TDudOzaMsgPack : public TMsgNode
{
public:
    TDudOzaMsgPack() { kind = mkMap; }
    void LoadFromBytes(const QByteArray& bytes);
    QByteArray SaveToBytes() const { return Encode(); }

    bool HasGrid(const QString& gridId) const;
    // Fills the grid from the option (template or titles); nothing without a
    // grid or an option.
    static void InitializeGrid(const QString& gridId, IDudOzaGrid* grid, const TDudOzaGridOption* option, bool isClear);
    // 1 without an id, 2 without a grid, 3 when nothing was stored (the
    // grid is initialised from its option), 4 when the stored cells do not
    // read, 0 when they were loaded.
    int RestoreGrid(const QString& gridId, IDudOzaGrid* grid, const TDudOzaGridOption* option);
    void SaveGrid(const QString& gridId, const IDudOzaGrid* grid);
};

// The stream form of a grid, little-endian:
//   "DOZG" (4 bytes), version 1 (uint32),
//   column count, row count, fixed columns, fixed rows (int32 each),
//   then row by row every cell: byte length (uint32) and its UTF-8 text.
QByteArray SaveGridToStream(const IDudOzaGrid& grid);
// Raises "表格数据格式错误" (grid unchanged) when the bytes do not hold one
// whole grid of at most 1,000,000 cells.
void LoadGridFromStream(IDudOzaGrid& grid, const QByteArray& bytes);
