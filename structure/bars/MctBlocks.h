#pragma once
// The block writers of a Midas Civil command stream (MCT text): header,
// nodes, elements, materials, elastic links, load cases with beam loads and
// joint loads with the combination. Each block is a list of text lines that
// receives its header with its first entry; TMCTManger owns one of each and
// the section block. Numbers are written in the general number text.
#include "bars/MctSection.h"
#include "records/PubTypes.h"

#include <QStringList>

// Poisson's ratio of a material written into a stream: the element's own
// "u=" when given (> 0); steel (the type "钢材", or a modulus of 1.8e8 kN/m²
// or more) 0.3; anything else 0.2.
double MctPoissonRatio(double em, double u = 0, const QString& materialType = {});

class TMCTPointList : public QStringList
{
public:
    // Node numbered by position (1, 2, ... in order of addition).
    int AppendPoint(const TUserDefPoint3D& pt);
    int AppendPoint(const TUserDefPoint& pt);
    // Node with a given number; from the first such call the list stays in
    // case-insensitive text order behind its header and drops repeated lines.
    int AppendPoint(const TUserDefPoint3D& pt, int jointID);

private:
    bool FSorted = false;
};

class TMCTBeamList : public QStringList
{
public:
    int AppendBeamElement(int ie, int MAT, int TYP, int jtItem1, int jtItem2);
};

class TMCTMaterialList : public QStringList
{
public:
    // The number of an equal material already written (|ΔEm| + |ΔR| + |ΔBsb|
    // below 1e-7, the name not compared), else the new material's number.
    int AddMaterial(const QString& MatName, double Em, double R, double Bsb);

private:
    struct Values
    {
        double Em, R, Bsb;
    };
    QList<Values> FOlines;
};

class TMCTElasticLinkList : public QStringList
{
public:
    int AppendElasticLink(int jdh1, int jdh2);
};

class TMCTFBeamLoadList : public QStringList
{
public:
    void AppendBasicLoadInformation();
    // tag 100: the beam-load header; 1000: combination and end; otherwise
    // one load of type Typ 1..6 on element dyh (other types write nothing).
    int AppendBeamLoad(double q1, double q2, double Typ, double dyh, int tag);
};

class TMCTFJointLoadList : public QStringList
{
public:
    // tag 100: the nodal-load header; 1000: combination and end; otherwise one joint load.
    int AppendJointLoad(double px, double py, double pz, double mx, double my, double mz, int jointNum, int tag);
};

// The four closing lines of a stream: combination of the load cases (the
// self weight only when it is loaded) and the end mark.
QStringList MctCombinationLines(bool selfWeight = true);
// A stream declares its version once, in its header: the section block's
// own declaration (the version its sections are written for) takes the
// header's place; returns the section block without it.
QStringList MctSectionsUnderHeader(const QStringList& sections, QStringList& header);

class TMCTManger
{
public:
    TMCTManger();

    void GetBasicInformation();
    int AddMaterial(const QString& MatName, double Em, double R, double Bsb);
    void AddSection(int SecId, const QString& SecName, const TOLines& SecOlines);
    void AddSection(int SecId, const QString& SecName, const TOLines& SecOlines, const TMCTSectionOffset& Offset);
    // Material, section, node, element and free blocks, in that order.
    QStringList GetMCT() const;

    QStringList FBasicInformation;
    TMCTPointList FPointList;
    TMCTSection FSectionList;
    TMCTBeamList FBeamList;
    TMCTElasticLinkList FElasticLink;
    QStringList FFreeBeamList;
    TMCTMaterialList FMaterialList;
    TMCTFJointLoadList FJointLoadList;
    TMCTFBeamLoadList FBeamLoadList;
};
