#pragma once
// Plan types of pier caps with their bearing pads (kind 1638
// "铁路曲线平面布置"): six types, round-ended or rectangular caps with nine
// numbered feature points and pads drawn as rectangles with corner circles.
//
// Pad positions are measured from the cap's geometric top-left corner (its
// extent without the feature circles). Types 1 and 2 start W5 from the end and
// leave W3, W4 and W3 between the four pads, so the defaults close on the cap:
// 2·1.55 + 4·1.3 + 2·0.8 + 1.7 = 11.6.
#include "records/ObjectKinds.h"
#include "records/PubTypes.h"

#include <QStringList>

// Labels and default texts of the dimension table of a type (0..5).
QStringList DunMaoDimLabels(int type);
QStringList DunMaoDimDefaults(int type);
// Labels and default texts of the bearing table of a mode (0, 1).
QStringList ZhiZuoDimLabels(int mode);
QStringList ZhiZuoDimDefaults(int mode);

// The cell texts as numbers; a text that is not a number raises TarvolaError
// naming the table (caption) and row.
QList<double> ReadDimensionCells(const QStringList& cells, const QStringList& labels, const QString& caption);

// Outlines drawn from the origin, top edge on Y = 0, extending downwards.
TOLines GetDunMaoLunKuoOlines1(double W1, double W2); // round-ended
TOLines GetDunMaoLunKuoOlines2(double W1, double W2); // rectangular
// The outline of the type from its dimension values (rows 1.. as v[0..]).
TOLines GetDunMaoLunKuoOlines(int type, const QList<double>& v);
// The pads of the type for an outline whose geometric top-left corner is T.
TOLines GetDianShiOlinesOfType(int type, const QList<double>& v, const TUserDefPoint& T, double d);
TOLines GetDianShiOlines1(const TUserDefPoint& p0, double a, double b1, double b2, double W3, double W4, double d);
TOLines GetDianShiOlines2(const TUserDefPoint& p0, double a, double b1, double b2, double W3, double d);
TOLines GetDianShiOlines3(const TUserDefPoint& p1, const TUserDefPoint& p2, double a1, double b1, double a2, double b2,
                          double W3, double W4, double d);

// The stored type geometry (outline blue, pads green, kind 1638), turned,
// mirrored and placed so that the start of its bottom edge lies on that of
// the edited object (circles left out).
TOLines GetDunMaoOlinesAndDianShiOlines(const TOLines& edited, int type, const QList<double>& v);
// A stored cap type placed on an axis line: the middle of its across line on
// the middle of the axis, turned to the axis.
TOLines GetRotatedDunMaoLunKuoOlines(const TLine& axis, const TOLines& cap);
