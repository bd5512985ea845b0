#pragma once
// Chainage equations of a route: the displayed chainage V (km * 1000 + m as
// printed), the continuous chainage D (true distance from the chainage origin)
// and a position along one route (D - StartK). A long chain (K1 > K2) repeats
// the values K2..K1; the second occurrence is written with a leading "#". A
// short chain (K1 < K2) leaves the values strictly between them unused.
#include "records/PubTypes.h"

#include <QString>

class TBrokenLink
{
public:
    TBrokenLink() = default;

    static TBrokenLink CreateFromCs1605Olines(const TOLines& cs1605Olines);
    static TBrokenLink CreateFromDuanLianObject(const TOLines& duanLianObject);

    // Loads the table whose "ID=" the centre line's "DuanLianID=" names; an id
    // of 0 or less leaves the loaded table as it is.
    void GetDataFromCs160C5Olines(const TOLines& cs1605Olines);
    // Loads the table with that "Name="; an empty name changes nothing.
    void GetDataByName(const QString& name);
    // The equation lines ("LineType=" 2) of a table object.
    void GetDataFromDuanLianObject(const TOLines& duanLianObject);

    const TOLines& Data() const { return Fdata; }
    // The equations of the table as (K1, K2), in table order.
    QList<QPair<double, double>> Equations() const;
    void SetData(const TOLines& data) { Fdata = data; }

    // Displayed chainage text (optional "#") -> position.
    double GetNotBrokenLinkK(const QString& k, double startK) const;
    // Kilometre text (optional "#") and metre text -> position.
    double GetNotBrokenLinkK(const QString& lich, const QString& m, double startK) const;
    // Position -> kilometres and metres; true inside a repeated range.
    bool GetWithBrokenLinkK(double& lich, double& m0, double startK, double k) const;
    // The same with the metres as computed, not rounded to millimetres: for
    // chainages that are stored and added to later (a route's start chainage).
    bool GetWithBrokenLinkKUnrounded(double& lich, double& m0, double startK, double k) const;
    // Position -> number text, "#" in front inside a repeated range.
    QString GetWithBrokenLinkK(double startK, double k) const;
    // Position -> chainage text by Fmt ("K%d+%.3f"), DLHs in front inside a repeated range.
    QString GetWithBrokenLinkK(const QString& dlhs, const QString& fmt, double startK, double k) const;
    // Position -> kilometre text ("#" in a repeated range) and metre text.
    void GetWithBrokenLinkK(QString& lichStr, QString& miStr, double startK, double k) const;

    // Number text with optional "#" -> value; true when marked. Raises
    // "不是可用桩号" when the text is no number.
    static bool SplitKString(const QString& k, double& kValue);
    static bool SplitKString(const QString& k, double& lich, double& mi);
    // "长链后" (marked only) + "K" + km + "+" + metres.
    static QString GetKStringFromK(const QString& k);

    bool ComparedTwoK(const QString& k1, const QString& k2) const;
    TOLines GetArrangedOlinesByKFromMinToMax(const TOLines& olines, const QString& kName) const;

    // Writes "DuanLianH=", "DuanLianLich=", "DuanLianM=" of a stake line.
    void ModifyStakeLine(TLine& stakeLine) const;
    static void ModifyStakeLineToGetWithBrokenLinkK(TLine& stakeLine);
    static QString GetWithBrokenLinkKFromStakeLine(const TLine& stakeLine, const QString& nameS);

    // All tables of the project (entries from 1) and the one with that id
    // (0: the project's only table; -1: none). Returns its index or 0.
    // The "ID=" of a table object (0 without one).
    static int TableIdOf(const TOLines& table);
    static int GetBrokenLinkList(TOLinesSet& list, TOLines& activeObject, int duanLianID);

private:
    // The route start as a continuous chainage from a stake line's keys.
    double StakeLineStartK(const TLine& stakeLine) const;
    // Position -> displayed value (km × 1000 + metres); true inside a repeated range.
    bool displayedChainage(double& value, double startK, double k) const;

    TOLines Fdata;
};
