#pragma once
// The Midas Civil command stream of a plane bar model: header, materials,
// sections, nodes, elements, beam-end releases, supports, load cases, nodal
// and beam loads, element temperatures, one combination. The plane model is written in the Midas
// X–Z plane (drawing Y becomes Z); a model already in space keeps its
// coordinates ("Z1=", "Z2=" give the heights).
//
// Loads and supports are read as the frame solver reads them: a load at a
// joint is a nodal load, a concentrated load inside an element a beam load
// at its place, a distributed load acts on the part of the element it
// covers in its own direction, and a support restrains what the solver's
// restraint table says; a restrained freedom with a spring constant ("k1=",
// "k2=", "k3=") is a linear point spring of that stiffness instead.
#include "records/PubTypes.h"

#include <QStringList>

// The section definition of an element ("nSec=", "JianJu=", "xgLx=",
// "xgGg=", "W1=", "H1=", "W2=", "H2=", "DuiQ=", "JiaQiangSec=") as one
// tuple: two elements share a section exactly when their tuples are equal
// (and, for elements typed as numbers, whose tuple is all 0, their area and
// inertia too).
QList<double> SectionKeysOf(const TLine& ele);

// The thermal coefficient of an element's material as the stream writes it:
// "@=" × 1e-5 per °C, the solver's; 1.0e-5 without "@=".
QString MctThermalCoefficient(const TLine& ele);

class TMidasCommandFlow
{
public:
    // Set element 1 is the element object; the others are loads (kinds 60,
    // 61, 62) and supports (kinds 10001 to 10018). Prepares everything.
    void SetBarEleOlinesSet(const TOLinesSet& set);
    // The whole stream.
    QStringList GetMidasCommandText();
    // The stream through the text sink, selected and on the clipboard.
    void ExtractMidasCommandFlowData();

    // Materials: the distinct (E, γ, ν, α) of the element lines, in order.
    void ExtractMaterialTypeDataOlinesForElementOlines();
    // Sections: one per distinct set of section definition keys (of area and
    // inertia for elements typed as numbers), in order of first use;
    // FSecTypeOlinesSet[s] is the outline of section s.
    void ExtractFSecOlinesForFEleOlines();
    // Appends the section of an element, its number: the outline of its
    // definition keys, or, for an element typed as numbers, the rectangle of
    // its area "a=" and inertia "iy=". Throws naming the element when neither
    // gives a section.
    int AppendSectionOfElement(const TLine& ele);
    int MaterialOfElement(const TLine& ele) const;
    int SectionOfElement(const TLine& ele) const;

    bool FIs3DStructure = false;
    // "计算自重": the self-weight case is loaded and combined.
    bool FSelfWeight = true;
    TOLinesSet FBarEleOlinesSet;
    TOLines FEleOlines;
    TOLinesSet FLoadOlinesSet;            // kinds 60 and 61
    TOLinesSet FDistributedLoadOlinesSet; // kind 62
    TOLinesSet FSupOlinesSet;
    TOLines FSectionOlines;       // one line per distinct set of section keys (slot 0 empty)
    TOLinesSet FSecTypeOlinesSet; // slot 0 empty

    struct TMaterial
    {
        double E, R, u;
        QString alpha; // the thermal coefficient as written
    };
    QList<TMaterial> FMaterials; // material m is entry m − 1

private:
    QList<TUserDefPoint3D> FNodes;
    QStringList FNodalLoadLines;
    QStringList FBeamLoadLines;
    QStringList FSupportLines;
    QStringList FSpringLines; // linear point springs of the supports with spring constants

    TUserDefPoint3D Point3D(const TLine& l, bool end) const;
    int NodeOf(const TUserDefPoint3D& p) const;
    // The node of an element end at the plane point; 0 when none.
    int JointAt(const TUserDefPoint& p) const;
    void ExtractNodes();
    void ExtractLoads();
    void ExtractSupports();
    // The element temperatures and gradients of the temperature case.
    QStringList TemperatureLines() const;
};
