#pragma once
// The five catalogues of hot-rolled steel shapes: channels, I-beams, equal
// and unequal angles and H-beams. An entry is addressed by its 1-based index
// (stored in section objects and element lines as "xgGg="; pick lists are
// filled from index 1, so list position + 1 is the index) and gives a
// designation and a numeric property text of its dimensions in mm (and, for
// channels and I-beams, its section values in cm units).
#include <QString>

// Steel shape type codes ("xgLx=").
enum TSteelShapeType
{
    sstIBeam = 1,
    sstChannel = 2,
    sstEqualAngle = 3,
    sstHBeam = 4,
    sstUnequalAngleLongHorizontal = 5,
    sstUnequalAngleLongVertical = 6,
};

int ChannelSteelCount();
int IBeamCount();
int EqualAngleCount();
int UnequalAngleCount();
int HBeamCount();

// An index outside the catalogue leaves both texts as they are.
void GetChannelSteelSpec(int index, QString& name, QString& text);
void GetIBeamSpec(int index, QString& name, QString& text);
void GetEqualAngleSpec(int index, QString& name, QString& text);
void GetUnequalAngleSpec(int index, QString& name, QString& text);
// The property text is the designation itself; both empty outside the catalogue.
void GetHBeamSpec(int index, QString& name, QString& text);
QString GetSteelShapeName(int type, int index);
// Index of the designation among the I-beams 1..45, then the channels, then
// the H-beams; 0 when none matches.
int GetSteelShapeIndex(const QString& name);
// A number of a catalogue property text ("A=" ...); 0 when missing.
double GetSteelSpecValue(const QString& text, const QString& key);
