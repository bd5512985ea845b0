#include "sections/SteelShapes.h"

#include "records/PropertyText.h"

#include <QList>
#include <QStringList>

#include "SteelTables.inc"

namespace {

struct TSpec
{
    QString name;
    QString text;
};
using TCatalogue = QList<TSpec>; // element 0 unused

// Rows of a table: the designation, then the values under the header's keys
// (an empty cell leaves its key out; the keys listed in `keepEmpty` are
// written without a number).
TCatalogue Load(const char* table, const QStringList& keys, const QStringList& keepEmpty = {})
{
    TCatalogue c{TSpec()};
    const QStringList rows = QString::fromUtf8(table).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (qsizetype r = 1; r < rows.size(); ++r) {
        const QStringList cells = rows[r].split(QLatin1Char('\t'));
        TSpec s{cells[0].trimmed(), QString()};
        for (qsizetype k = 0; k < keys.size() && k + 1 < cells.size(); ++k) {
            const QString v = cells[k + 1].trimmed();
            if (v.isEmpty() && !keepEmpty.contains(keys[k]))
                continue;
            if (!s.text.isEmpty())
                s.text += QLatin1Char(' ');
            s.text += keys[k] + v;
        }
        if (s.text.isEmpty())
            s.text = s.name;
        c.append(s);
    }
    return c;
}

const TCatalogue& Channels()
{
    static const TCatalogue c = Load(kTable_channels, {"h=", "b=", "d=", "t=", "r=", "r1=", "a=", "ix=", "iy="});
    return c;
}
const TCatalogue& IBeams()
{
    static const TCatalogue c =
        Load(kTable_ibeams, {"A=", "B=", "C=", "D=", "Z=", "F=", "G=", "H=", "I=", "J=", "K=", "L=", "M=", "N=", "O="});
    return c;
}
const TCatalogue& EqualAngles()
{
    static const TCatalogue c = Load(kTable_equal_angles, {"A=", "B=", "C="});
    return c;
}
const TCatalogue& UnequalAngles()
{
    static const TCatalogue c = Load(kTable_unequal_angles, {"A=", "B=", "C=", "D="}, {"D="});
    return c;
}
const TCatalogue& HBeams()
{
    static const TCatalogue c = Load(kTable_hbeams, {});
    return c;
}

bool Get(const TCatalogue& c, int index, QString& name, QString& text)
{
    if (index < 1 || index >= c.size())
        return false;
    name = c[index].name;
    text = c[index].text;
    return true;
}

// The searched part of a catalogue: entries 1..last.
int Find(const TCatalogue& c, int last, const QString& name)
{
    for (int i = 1; i <= last && i < c.size(); ++i)
        if (c[i].name == name)
            return i;
    return 0;
}

} // namespace

int ChannelSteelCount() { return int(Channels().size()) - 1; }
int IBeamCount() { return int(IBeams().size()) - 1; }
int EqualAngleCount() { return int(EqualAngles().size()) - 1; }
int UnequalAngleCount() { return int(UnequalAngles().size()) - 1; }
int HBeamCount() { return int(HBeams().size()) - 1; }

void GetChannelSteelSpec(int index, QString& name, QString& text) { Get(Channels(), index, name, text); }
void GetIBeamSpec(int index, QString& name, QString& text) { Get(IBeams(), index, name, text); }
void GetEqualAngleSpec(int index, QString& name, QString& text) { Get(EqualAngles(), index, name, text); }
void GetUnequalAngleSpec(int index, QString& name, QString& text) { Get(UnequalAngles(), index, name, text); }

void GetHBeamSpec(int index, QString& name, QString& text)
{
    if (!Get(HBeams(), index, name, text)) {
        name.clear();
        text.clear();
    }
}

QString GetSteelShapeName(int type, int index)
{
    QString name, text;
    switch (type) {
    case sstIBeam: GetIBeamSpec(index, name, text); break;
    case sstChannel: GetChannelSteelSpec(index, name, text); break;
    case sstEqualAngle: GetEqualAngleSpec(index, name, text); break;
    case sstHBeam: GetHBeamSpec(index, name, text); break;
    case sstUnequalAngleLongHorizontal:
    case sstUnequalAngleLongVertical: GetUnequalAngleSpec(index, name, text); break;
    default: break;
    }
    return name;
}

int GetSteelShapeIndex(const QString& name)
{
    // The I-beam "I8" (entry 46) and the angles are not searched.
    if (const int i = Find(IBeams(), 45, name))
        return i;
    if (const int i = Find(Channels(), ChannelSteelCount(), name))
        return i;
    return Find(HBeams(), HBeamCount(), name);
}

double GetSteelSpecValue(const QString& text, const QString& key)
{
    TLine l;
    l.lineStr = text;
    return GetLineValue(l, key);
}
