#pragma once
// The beam-column check of a section object's steel member: gathers the
// section quantities and stability factors, writes the Word report and
// stores the entered values on line 2 of the object.
#include "docx/WordOMaths.h"
#include "records/PubTypes.h"
#include "sections/report/BeamColumnReport.h"

#include <QString>

// The inputs as the section form's group "压弯杆件计算" holds them.
struct TBeamColumnInputs
{
    QString M1 = QStringLiteral("10"); // kN·m, anticlockwise positive
    QString M2 = QStringLiteral("-10");
    QString N = QStringLiteral("10");  // kN, compression positive
    QString L = QStringLiteral("10");  // m
    QString Ly = QStringLiteral("10"); // m, buckling length about the other axis
    int Grade = 0;                     // 0 Q235, 1 Q345
    QString GammaX = QStringLiteral("1.05");
    bool NewDocument = true;
    int ClassOther = 1; // class of the axis out of the plane of bending, 0..3 = a..d
};

// Class code of the plane of bending: 1 (b) for an I-beam, channel or
// H-beam (steel-shape type 1, 2, 4) whose bounding box is wider than 0.8 of
// its height, else 0 (a).
int BeamColumnClassCode(const TOLines& section);

// The quantities of the report: section values, slenderness, the stability
// factors of the plane of bending (over L) and out of it (over Ly), the
// design strength. EConvertError on a text that is not a number,
// TarvolaError as below.
TBeamColumnData BeamColumnDataOf(const TOLines& section, const TBeamColumnInputs& in);
// Converts every input (EConvertError on a text that is not a number, before
// the report is started), writes the report into the document of `app`
// (new or continued) and returns the object with "V1=" M1, "V2=" M2,
// "V3=" N, "V4=" L, "V5=" Ly, "V6=" grade, "V7=" γx, "V8=" the class out of
// the plane on line 2. TarvolaError on a
// section without area, second moments or fibre distances.
TOLines RunBeamColumnCheck(TWordApp& app, const TOLines& section, const TBeamColumnInputs& in);
