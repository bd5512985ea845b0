#pragma once
// What the beam template form and the girder profile form compute: the
// template's profile and section, the beam body joined from them, the
// template saved under a name no other template carries, the girder plan
// laid on the profile, the girder segments with their end sections as text
// of the line-format service, the 3D hand-over of the girder and its line
// loads. Every routine throws TarvolaError with the message for the user.
#include "records/PubTypes.h"

#include <QString>

class IExportACAD3D;
class ILineFormat;
class TBeamZDM;

// The template's profile ("LineType=" 1) and its cross section ("LineType="
// 2, shown: lsDeleted cleared, kind 153).
TOLines BeamTemplateProfile(const TOLines& t);
TOLines BeamTemplateSection(const TOLines& t);

// The profile (kind kept, "LineType=" 1) followed by the section hidden
// with "LineType=" 2, moved so that the top-left corners of both coincide.
TOLines JoinBeamBody(const TOLines& profile, const TOLines& section);

struct TBeamTemplateKeys
{
    QString Name;
    int Type = 0; // 0 连续梁, 1 简支梁
    double A = 4.5, B = 0.5, C = 0.5, D = 0.5;
};
TBeamTemplateKeys ReadBeamTemplateKeys(const TOLines& t);

// The message for a name already used by another template (empty when
// free): templates of all pages (page number in the header's ControlValue)
// except the edited one (same first line on activePage) and the placed
// copies ("TYP=" 100).
QString BeamTemplateNameRefusal(const QString& name, const TOLinesSet& templates, const TLine& editedFirst,
                                int activePage);
// The template (kind 7656) of the profile and section with its keys in line 1.
TOLines BuildBeamTemplate(const TOLines& profile, const TOLines& section, const TBeamTemplateKeys& keys);

// The girder plan moved so that the start of its box's left edge lies on
// that of the profile's. Throws "主梁纵断面长度为…" when the top edges of the
// two boxes differ in length at 4 decimals.
TOLines AlignBeamPlanToProfile(const TOLines& profile, const TOLines& plan);

// The calculator's segments as girder segments (kind 95), each carrying in
// line 3 the text of its two end sections (at the left and right edge of
// its box) written by the line-format service. Throws when a segment has
// fewer than three lines or a section cannot be cut at one of its ends.
TOLinesSet GirderSegmentObjects(const TBeamZDM& z, ILineFormat& format);

// The placed beam body of a profile and section handed to the exporter:
// the south-west view, one lofted element per segment, the extents view.
void AppendGirder3D(const TOLines& profile, const TOLines& section, IExportACAD3D& exporter);
// The beam body placed along the X axis as the 3D hand-over takes it.
TOLines PlacedBeamBody(const TOLines& profile, const TOLines& section);
